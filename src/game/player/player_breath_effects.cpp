/*
 * Puts the frozen or burnt look on the scene's Player when a breath is done. Freezing hangs the
 * character under a new ice object, takes away what would move it on its own, and leaves a routine
 * to push the block off later; burning swaps the material of each mesh renderer below it.
 */
#include "game/player/player_breath_effects.h"

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/player/player.h"
#include "game/player/player_ground_checker.h"

namespace tollmere {

namespace {
Player* ScenePlayer(engine::Component& from) { return from.GetObject().GetScene().FindComponent<Player>(); }
}  // namespace

void FreezePlayer::OnBreathDone() {
  Player* player = ScenePlayer(*this);
  if (!player || !icePrefab) return;
  engine::Object& body = player->GetObject();
  engine::Object& ice = engine::Instantiate(icePrefab);
  ice.SetPosition(body.Position());
  body.SetParent(&ice, true);
  if (auto* rb = body.GetInChildren<engine::Rigidbody>()) rb->SetKinematic(true);
  if (auto* animator = body.GetInChildren<engine::Animator>()) animator->Destroy();
  // The checker writes its object's local position every frame, which would go on shifting it
  // inside the ice.
  if (auto* ground = body.GetInChildren<PlayerGroundChecker>()) ground->Destroy();
  if (auto* iceBody = ice.Get<engine::Rigidbody>()) iceBody->SetKinematic(true);
  StartRoutine(KnockAway(ice));
}

engine::Routine FreezePlayer::KnockAway(engine::Object& ice) {
  // The block may be destroyed during the wait, so it is held by a Ref and tested afterwards.
  engine::Ref<engine::Object> block(ice);
  co_await engine::Seconds(KNOCK_DELAY);
  if (!block) co_return;
  if (auto* iceBody = block->Get<engine::Rigidbody>()) {
    // A kinematic body does not respond to impulses, so this has to come before the push.
    iceBody->SetKinematic(false);
    iceBody->AddImpulse({0, 0, -KNOCK_IMPULSE});
  }
}

void BurnPlayer::OnBreathDone() {
  Player* player = ScenePlayer(*this);
  if (!player) return;
  for (engine::MeshRenderer* r : player->GetObject().GetAllInChildren<engine::MeshRenderer>())
    r->material = burntMaterial;
}

}  // namespace tollmere
