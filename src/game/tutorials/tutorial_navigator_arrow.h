#pragma once
// The arrow that shows the way to the running tutorial's target. It turns toward a marker left where the target
// stood, and once the player is near, flies onto the marker and points down at it. The scene decides what the
// arrow's own object follows (the player); distances are measured from it.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/foundation/fsm/fsm.h"

namespace tollmere {

class TutorialNavigatorArrow;
class TutorialFSM : public FSM<TutorialNavigatorArrow> {};

class TutorialNavigatorArrow : public engine::Component {
 public:
  static constexpr int POINT = 1, LOCK_ON = 2, DEACTIVATE = 3, RESET_TARGET = 4;
  static constexpr float LOCK_ON_DISTANCE = 5;
  static constexpr float GROW_TIME = 0.5f, FLY_TIME = 0.35f;

  // Set on the scene object.
  engine::Ref<engine::Object> target;          // the marker; leaves its parent so that it stays put in the world
  engine::Ref<engine::Object> targetHolder;    // where the visual sits while locked on
  engine::Ref<engine::Object> arrowTransform;  // the visual; its first child is what grows and shrinks
  engine::Ref<engine::Object> arrowHolder;     // where the visual sits while pointing; hidden while deactivated
  int appearSFXId = -1;                        // heard as the arrow shows up

  void SetTarget(engine::Object* subject);  // nothing deactivates
  void Deactivate();
  void SetInvisible(bool invisible);
  void LockOn();
  void LockOff();

  // For tests and the look: the state now.
  bool IsDeactivated() const;
  bool IsPointing() const;
  bool IsLockedOn() const;
  bool IsResetting() const;
  engine::Object* TargetedSubject() const { return targetedSubject_.Get(); }

  void Awake() override;
  void Start() override;

 private:
  class Deactivated : public State<TutorialNavigatorArrow> {
   public:
    using State::State;
    void OnEnter() override;
    void OnExit() override;
  };
  class Pointing : public State<TutorialNavigatorArrow> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
  };
  class LockedOn : public State<TutorialNavigatorArrow> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
  };
  class ResetTarget : public State<TutorialNavigatorArrow> {
   public:
    using State::State;
    void OnEnter() override;
    void OnExit() override;

   private:
    engine::Tween shrink_;
  };

  engine::Object* Grower() const;  // the visual's first child
  float DistanceToMarker() const;
  void TurnToward(glm::vec3 point);
  void FlyTo(engine::Object& holder);

  engine::Ref<TutorialFSM> fsm_;
  engine::Ref<engine::Object> targetedSubject_;
  Deactivated deactivated_{*this};
  Pointing pointing_{*this};
  LockedOn lockedOn_{*this};
  ResetTarget resetTarget_{*this};
};

}  // namespace tollmere
