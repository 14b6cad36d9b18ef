#pragma once
// Fishing: standing still in a pond's zone the character holds out its rod; a gauge fills over the fishing time
// and, when full, fish jump out of the pond over its head into the bag, and the gauge starts again. Walking
// away, leaving the zone or losing the pond ends it at once.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"
#include "game/player/player_interaction_handler.h"

namespace engine {
class LineRenderer;
}

namespace tollmere {

class Collectable;
class Player;
class PlayerMeshControl;
class PlayerMover;
class PlayerWeapon;

class AbstractFishingController : public engine::Component, public IFishingSpotUser {
 public:
  engine::Subject<> OnStartFishing;
  engine::Subject<> OnStopFishing;
  engine::Property<float> FishingGauge{0};  // 0 to 1: the current catch
  engine::ReadOnlyProperty<bool> IsNearPond() const { return isNearPond_.ReadOnly(); }

  // Set on the scene object.
  engine::Ref<Player> player;
  engine::Ref<PlayerMover> playerMover;
  engine::Ref<PlayerWeapon> fishingRod;  // shown and hidden only
  engine::Ref<engine::LineRenderer> fishingLineRenderer;
  engine::Ref<engine::Object> rodTip;
  engine::Ref<engine::Object> lineTip;

  void SetPond(IFishingSpot* pond) override;
  void SetFishingTime(float time) { fishingWaitTime_ = time; }
  void CancelFishing();
  bool IsFishing() const { return isFishing_; }
  IFishingSpot* Pond() const { return pond_; }

  void Start() override;
  void Update() override;
  void OnDisable() override { StopFishing(); }

 protected:
  // What differs between controllers: whether stopping in a zone may start fishing, how the character shows
  // it, and the catching itself, run while fishing.
  virtual bool MayFish() const { return true; }
  virtual void ShowFishing(bool fishing) = 0;
  virtual engine::Routine Catch() = 0;

  void StartFishing();
  void StopFishing();
  void LineBackToRod();

  engine::Property<bool> isNearPond_{false};
  IFishingSpot* pond_ = nullptr;
  engine::Ref<engine::Component> pondComponent_;  // reads false once the pond is gone
  float fishingWaitTime_ = 1.5f;

 private:
  engine::RoutineHandle catching_;
  bool isFishing_ = false;
};

class PlayerFishingController : public AbstractFishingController {
 public:
  static constexpr float RETURN_SECONDS = 0.7f;   // a fish in the air until the line comes back
  static constexpr float NEXT_FISH_SECONDS = 0.05f;
  static constexpr float DROP_BEHIND = 2;         // fish land this far behind the character

  engine::Ref<PlayerMeshControl> playerMeshControl;
  int fishPerHook = 1;
  bool disabled = false;  // stopping in a pond's zone starts nothing

 protected:
  bool MayFish() const override { return !disabled; }
  void ShowFishing(bool fishing) override;
  engine::Routine Catch() override;

 private:
  engine::Routine Stock(engine::Ref<Collectable> fish);
};

// The catch's gauge: pops in while a pond is near and fills from the left.
class PlayerFishingGauge : public engine::Component {
 public:
  static constexpr float POP_IN = 0.35f, POP_OUT = 0.1f;
  engine::Ref<AbstractFishingController> playerFishingController;
  engine::Ref<engine::Object> gaugeTransform;  // the fill, a rect transform
  engine::Ref<engine::Object> popped;          // what scales in and out; this object when unset

  void Start() override;

 private:
  engine::Tween tween_;
};

}  // namespace tollmere
