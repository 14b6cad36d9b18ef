#pragma once
// The alpha dragon's body: the consumer the paying loop and the transporters feed, one good at a time. Each good
// is paid against the level's requirement, flies into the mouth and is eaten; the good that completes the
// requirement tells the controller when it lands. A small state machine suspends feeding while the dragon evolves.
#include <memory>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "game/foundation/fsm/fsm.h"
#include "game/requirements/consumer.h"

namespace tollmere {

class Beacon;
class Collectable;
class RequirementHandler;

class AlphaDragon : public Consumer {
 public:
  static constexpr int EVOLVE = 1, LOOK_AT = 2;
  static constexpr const char* EAT = "eat";
  static constexpr const char* CLEAR = "clear";
  static constexpr const char* IDLE = "idle";
  static constexpr float FLIGHT_TIME = 0.5f, FLIGHT_HEIGHT = 1;
  static constexpr glm::vec3 MOUTH_RAISE{0, 1, 0};

  class AlphaDragonFSM : public FSM<AlphaDragon> {};
  class Idle : public State<AlphaDragon> {
   public:
    using State::State;
  };
  class Evolving : public State<AlphaDragon> {
   public:
    using State::State;
    void OnEnter() override;
    void OnExit() override;
  };
  class LookAt : public State<AlphaDragon> {
   public:
    using State::State;
    void OnUpdate() override;
  };

  // Set by the controller from the model shown.
  engine::Ref<engine::Object> mouth;
  engine::Ref<engine::Object> rendererTransform;
  // Scene settings.
  engine::Ref<Beacon> beacon;
  engine::Ref<RequirementHandler> requirementHandler;
  bool keepFeedingAfterEvolution = false;
  int eatFXId = -1;  // at the mouth, each time a good is eaten

  // Raised when the good that completed the requirement lands in the mouth.
  engine::Subject<engine::Unit> OnRequirementsSatisfied;

  AlphaDragon();
  void Awake() override;

  void Consume(Collectable& collectable) override;
  const std::vector<ItemWithAmount>* GetRequirements() const override;

  void StartEvolving();
  void OnEvolvingDone();
  void StageClearDance();
  void StartLookingAt(engine::Object& target);
  void SetAnimator(engine::Animator* animator) { _animator = animator; }
  engine::Animator* GetAnimator() const { return _animator.Get(); }

  AlphaDragonFSM* Machine() const { return _fsm.Get(); }
  bool IsEvolving() const;

 private:
  void Land(bool satisfied);
  void Trigger(const char* name);

  engine::Ref<AlphaDragonFSM> _fsm;
  Idle idle_{*this};
  Evolving evolving_{*this};
  LookAt lookAt_{*this};
  engine::Ref<engine::Animator> _animator;
  engine::Ref<engine::Object> _lookAtTarget;
};

}  // namespace tollmere
