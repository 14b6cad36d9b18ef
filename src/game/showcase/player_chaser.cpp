/*
 * Waits for its key, then moves and turns its object toward the player on every update. The player
 * is looked up once, at Start; without one the key still starts the chase, but the object stays
 * where it is.
 */
#include "game/showcase/player_chaser.h"

#include <glm/geometric.hpp>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/motion/angles.h"
#include "game/player/player.h"

namespace tollmere {

void PlayerChaser::Start() {
  if (Player* p = GetObject().GetScene().FindComponent<Player>()) player_ = *p;
}

void PlayerChaser::Update() {
  if (!chasing_ && engine::Engine::Current().Service<engine::KeyInput>().Down(keyCode)) {
    // Once it has no parent, a moving parent no longer carries it along.
    GetObject().SetParent(nullptr, true);
    chasing_ = true;
    if (animator) animator->SetTrigger("chase");
  }
  if (chasing_) Chase();
}

void PlayerChaser::Chase() {
  if (!player_) return;
  engine::Object& self = GetObject();
  glm::vec3 to = player_->GetObject().Position() - self.Position();
  // Only the level distance counts: a player 3 across, 2 up and 4 ahead gives the direction (0.6,
  // 0, 0.8), and the creature keeps its own height.
  to.y = 0;
  // Standing on the player there is no way to face: stay put rather than turn to nowhere.
  if (glm::dot(to, to) < 1e-8f) return;
  glm::vec3 way = glm::normalize(to);
  self.SetPosition(self.Position() + way * speed * engine::Time::Delta());
  self.SetRotation(engine::LookRotation(way));
}

}  // namespace tollmere
