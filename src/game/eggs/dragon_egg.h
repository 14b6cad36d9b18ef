#pragma once
// A dragon egg: picked up by touching it, carried on the player's back, set on a nest where it hatches. The egg
// itself only knows whether it lies free, how to settle and how to hatch; the look fills in its pieces.
#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/player/player_interaction_handler.h"

namespace tollmere {

// Beside the egg's animator: the hatching clip's last event ends the hatching.
class EggAnimationEventHandler : public engine::Component {
 public:
  static constexpr std::string_view HATCHING_DONE_EVENT = "HatchingDone";

  engine::Observable<> OnEggHatchingDone() const { return onEggHatchingDone_; }
  void OnHatchingDone() { onEggHatchingDone_.OnNext(); }
  // Listens to the clip events of the animator.
  void Listen(engine::Animator& animator);

 private:
  engine::Subject<> onEggHatchingDone_;
};

class DragonEgg : public engine::Component, public IPickableEgg {
 public:
  static constexpr std::string_view START_HATCHING = "startHatching";
  static constexpr float GLOW_TIME = 1.5f;
  // A hatching clip whose last event never comes must not keep the nest waiting for ever.
  static constexpr float HATCH_GIVE_UP_TIME = 5;

  // Set on the scene object.
  engine::Ref<engine::Animator> animator;
  engine::Ref<EggAnimationEventHandler> eggAnimationEventHandler;
  engine::Ref<engine::Object> shell;  // hidden when the hatching ends
  engine::Ref<engine::Object> hatchLightPoint, hatchParticlePosition;
  engine::Ref<engine::Collider> collider;  // switched off once placed
  int hatchLightVFXId = -1, hatchParticleVFXId = -1;
  int hatchSFXId = -1;
  // The shell's glow while it hatches, 0 to 1; the look paints it.
  engine::Property<float> Glow{0};

  bool IsInteractable() const override { return isInteractable_; }
  void SetInteractable(bool interactable) { isInteractable_ = interactable; }

  void StartHatching();
  void OnPlaced();   // set on a nest or a spot: no more touching
  void OnCarried();  // picked up: whatever held it lets it go
  bool IsHatching() const { return hatching_; }

  engine::Observable<> OnHatchingComplete() const { return onHatchingComplete_; }
  engine::Observable<> OnCarriedSubject() const { return onCarried_; }

 private:
  void EndHatching();
  engine::Routine GiveUpWaiting();

  bool isInteractable_ = true;
  bool hatching_ = false;
  engine::Lifetime hatchWork_;
  engine::Subject<> onHatchingComplete_, onCarried_;
};

}  // namespace tollmere
