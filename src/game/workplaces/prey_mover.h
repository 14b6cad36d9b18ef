#pragma once
// A pig's wandering: idle for 2 to 5 s, then a walk to a nearby point with ground under it and nothing in the way;
// when hit it is pushed away from the blow, jumps, and idles again after 0.55 s.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/tween/tween.h"
#include "game/foundation/fsm/fsm.h"

namespace engine {
class Rigidbody;
}

namespace tollmere {

class Prey;

class PreyMover : public engine::Component {
 public:
  static constexpr int START_MOVING = 0, ARRIVE = 1, HIT = 2, IDLE = 3;
  static constexpr float IDLE_MIN = 2, IDLE_MAX = 5;
  static constexpr float WANDER = 3;           // a destination lies within this of the pig on each axis
  static constexpr int DESTINATION_TRIES = 5;  // tries around obstacles
  static constexpr int GROUND_TRIES = 8;       // redraws for want of ground, then the pig idles on
  static constexpr float ARRIVE_DISTANCE_SQ = 0.25f;
  static constexpr float SPEED_MIN = 0.8f, SPEED_MAX = 1.2f;
  static constexpr float HIT_IMPULSE = 350, HIT_JUMP = 1.2f, HIT_JUMP_TIME = 0.5f, HIT_TIME = 0.55f;

  class PreyMoverFSM : public FSM<PreyMover> {};
  class Idle : public State<PreyMover> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;

   private:
    float timer_ = 0;
  };
  class Moving : public State<PreyMover> {
   public:
    using State::State;
    void OnEnter() override;
    void OnUpdate() override;
    glm::vec3 Destination() const { return destination_; }

   private:
    glm::vec3 destination_{0};
    float speed_ = 0;
  };
  class Hit : public State<PreyMover> {
   public:
    using State::State;
    void OnEnter() override;
    void OnExit() override;
    void SetAttacker(engine::Ref<engine::Object> attacker) { attacker_ = attacker; }

   private:
    engine::Ref<engine::Object> attacker_;
    engine::Tween punchTween_;
  };

  // Set on the scene object.
  engine::Ref<Prey> prey;
  float speed = 2;
  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Object> rendererTransform;

  PreyMover() : idle_(*this), moving_(*this), hit_(*this) {}

  void Start() override;
  void OnEnable() override;
  PreyMoverFSM* Machine() const { return fsm_.Get(); }
  State<PreyMover>* CurrentState() const;
  bool IsIdle() const { return CurrentState() == &idle_; }
  bool IsMoving() const { return CurrentState() == &moving_; }
  bool IsHit() const { return CurrentState() == &hit_; }

  // A walkable point near the pig, or where it stands when none is found.
  glm::vec3 ChooseDestination(int attempts) const;

 private:
  engine::Routine EndHit();
  engine::RoutineHandle hitDone_;
  engine::Ref<PreyMoverFSM> fsm_;
  Idle idle_;
  Moving moving_;
  Hit hit_;
  bool started_ = false;
};

}  // namespace tollmere
