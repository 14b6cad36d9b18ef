#include "game/player/player.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/motion/angles.h"
#include "engine/motion/smooth_damp.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/player/player_mesh_control.h"
#include "game/player/player_mover.h"

namespace tollmere {

void Player::Awake() {
  speedHash_ = engine::Animator::Hash("speed");
  playerMover_ = GetObject().Get<PlayerMover>();
  if (!rigidbody) rigidbody = GetObject().Get<engine::Rigidbody>();
}

// Run by the world's container before the levels are read and the saved bag comes back.
void Player::Initialize() {
  if (!inventory) inventory = GetObject().Add<LinkedInventory>();  // a bag there must be, if an empty one
  if (!collectHandler) collectHandler = GetObject().Add<CollectHandler>();
  const auto& members = inventory->Members();
  if (bagStock && std::find(members.begin(), members.end(), bagStock.Get()) == members.end())
    inventory->AddInventory(*bagStock);
  collectHandler->SetInventory(*inventory);
}

bool Player::Collect(Collectable& collectable) { return collectHandler->Collect(collectable); }
bool Player::DelayedCollect(Collectable& collectable) { return collectHandler->CollectWithDelay(collectable); }
bool Player::DoesHave(int collectableId) const { return inventory->Contains(collectableId); }
Collectable* Player::TakeOutFromBag(int collectableId) { return inventory->Release(collectableId); }
bool Player::IsBagFull() const { return collectHandler->IsInventoryFull(); }
void Player::NoticeInventoryFull() { collectHandler->NoticeInventoryFull(); }

Collectable* Player::PopFromBag() {
  Collectable* top = inventory->Peek();
  return top ? inventory->Release(top->Id()) : nullptr;
}

void Player::ClearInventory() {
  while (Collectable* top = inventory->Peek()) {
    Collectable* good = inventory->Release(top->Id());
    if (!good) break;  // a bag that will not let go must not hold the game here
    CollectableManager::Destroy(*good);
  }
}

bool Player::IsMoving() const { return playerMover_ && playerMover_->IsMoving(); }

engine::Observable<> Player::OnStartMoving() const {
  return playerMover_ ? playerMover_->OnStartMoving.AsObservable() : engine::Observable<>();
}
engine::Observable<> Player::OnStopMoving() const {
  return playerMover_ ? playerMover_->OnStopMoving.AsObservable() : engine::Observable<>();
}

void Player::LookAt(const engine::Object& target) { LookAt(target.Position()); }

void Player::LookAt(glm::vec3 worldPosition) {
  glm::vec3 direction = worldPosition - GetObject().Position();
  direction.y = 0;  // a point straight above or below gives no turn
  if (glm::dot(direction, direction) < 1e-8f) return;
  float yaw = engine::SignedAngle({0, 0, 1}, direction, {0, 1, 0});
  glm::quat facing = engine::FromEuler({0, yaw, 0});
  if (engine::Rigidbody* body = rigidbody.Get()) body->MoveRotation(facing);
  else GetObject().SetRotation(facing);
}

void Player::EnableInteraction() {
  if (interactionCollider) interactionCollider->SetEnabled(true);
}
void Player::DisableInteraction() {
  if (interactionCollider) interactionCollider->SetEnabled(false);
}

// The animator speed is the walking speed in units a second, eased so that starting and stopping blend.
void Player::Update() {
  float target = IsMoving() ? playerMover_->MoveSpeed() : 0;
  speedAnimatingParameter_ =
      engine::SmoothDamp(speedAnimatingParameter_, target, speedAnimatingParameterVelocity_, SPEED_SMOOTH_TIME);
  if (PlayerMeshControl* mesh = playerMeshControl.Get()) mesh->SetFloat(speedHash_, speedAnimatingParameter_);
}

}  // namespace tollmere
