/*
 * Runs an egg's hatching from StartHatching to EndHatching and signals when the egg is carried or
 * done. The clip's last event reaches EndHatching through EggAnimationEventHandler, while
 * GiveUpWaiting calls it after a fixed time; whichever comes first ends the hatching, and
 * hatching_ turns the later call into nothing. hatchWork_ holds the glow tween and the event
 * subscription, so ending it stops both.
 */
#include "game/eggs/dragon_egg.h"

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/tween/tween.h"
#include "game/eggs/egg_renderer.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

void EggAnimationEventHandler::Listen(engine::Animator& animator) {
  animator.OnEvent(std::string(HATCHING_DONE_EVENT), *this, [this](const engine::ClipEvent&) { OnHatchingDone(); });
}

void DragonEgg::OnPlaced() {
  isInteractable_ = false;
  if (engine::Collider* c = collider.Get()) c->SetEnabled(false);
}

// A stock that holds the egg clears its entry on this signal.
void DragonEgg::OnCarried() {
  isInteractable_ = false;
  onCarried_.OnNext();
}

void DragonEgg::StartHatching() {
  if (hatching_) return;
  hatching_ = true;
  engine::Object* light = hatchLightPoint ? hatchLightPoint.Get() : &GetObject();
  if (hatchLightVFXId >= 0) EventBroadcaster::Broadcast(Events::PlayFX(hatchLightVFXId, light->Position()));
  engine::Tween::Float(hatchWork_, 0, 1, GLOW_TIME, [this](float glow) { Glow = glow; }).Ease(engine::Ease::Linear);
  // An egg with a hatch look of its own lets it light the shell and start the clip.
  if (EggRenderer* look = GetObject().Get<EggRenderer>())
    look->PlayHatchAnimation();
  else if (engine::Animator* a = animator.Get())
    a->SetTrigger(START_HATCHING);
  // Without a handler only the 5 s wait ends the hatching.
  if (EggAnimationEventHandler* handler = eggAnimationEventHandler.Get())
    handler->OnEggHatchingDone().First().Subscribe(hatchWork_, [this] { EndHatching(); });
  StartRoutine(GiveUpWaiting());
}

engine::Routine DragonEgg::GiveUpWaiting() {
  co_await engine::Seconds(HATCH_GIVE_UP_TIME);
  EndHatching();  // nothing when the clip's event came
}

void DragonEgg::EndHatching() {
  if (!hatching_) return;
  // Cleared before anything is sent out, so a listener of onHatchingComplete_ finds IsHatching
  // false and the shell already hidden.
  hatching_ = false;
  hatchWork_.EndWork();
  engine::Object* at = hatchParticlePosition ? hatchParticlePosition.Get() : &GetObject();
  if (hatchParticleVFXId >= 0) EventBroadcaster::Broadcast(Events::PlayFX(hatchParticleVFXId, at->Position()));
  if (hatchSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(hatchSFXId, at->Position()));
  if (engine::Object* s = shell.Get()) s->SetActive(false);
  onHatchingComplete_.OnNext();
}

}  // namespace tollmere
