/*
 * Decides once, in Start, whether the merchant is hidden at all; each early return there leaves
 * him as he stands. Once he is hidden, the dragon's evolution starts a short wait in frames, then
 * Reveal hands over to the guide camera or calls appear itself. The subscription and the routine
 * use this object, so it has to live as long as the owner's work.
 */
#include "game/merchants/merchant_reveal.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/sequences/guide_camera_controller.h"

namespace tollmere {

void MerchantReveal::Start(engine::Lifetime& owner, Rule rule, int worldId, AlphaDragonController* alpha,
                           GuideCameraController* guide, Merchant merchant) {
  if (!merchant.object || worldId > rule.firstWorld) return;
  if (!alpha) {
    engine::Log::Warning("{} stands on an island without an alpha dragon: he is shown from the start", merchant.who);
    return;
  }
  // On his first island and those before it he waits only while the dragon is below his level.
  if (alpha->CurrentLevel() >= rule.firstLevel) return;
  owner_ = &owner;
  guide_ = guide;
  object_ = *merchant.object;
  merchant_ = std::move(merchant);
  if (merchant_.hide) merchant_.hide();
  waiting_ = true;
  alpha->OnEvolvingSequenceDone.Where([level = rule.firstLevel](int l) { return l == level; })
      .First()
      .Subscribe(owner, [this](int) { engine::StartRoutine(*owner_, RevealAfterFrames()); });
}

engine::Routine MerchantReveal::RevealAfterFrames() {
  co_await engine::Frames(FRAMES_AFTER_EVOLUTION);
  Reveal();
}

void MerchantReveal::Reveal() {
  waiting_ = false;
  engine::Object* target = object_.Get();
  if (!target) return;
  if (!guide_) {
    if (merchant_.appear) merchant_.appear();
    return;
  }
  guide_->PlayCameraGuidingSequence(GUIDE_MOVE_TIME, *target, [this] {
    // The flight takes time, so the object is checked again on arrival: one destroyed meanwhile
    // gets no appear.
    if (object_ && merchant_.appear) merchant_.appear();
  });
}

}  // namespace tollmere
