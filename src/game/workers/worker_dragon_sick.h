#pragma once
// A worker made sick on purpose, for recordings: key A makes it ask for goods again, and paying them heals it.
#include <vector>

#include "engine/core/ref.h"
#include "game/requirements/consumer.h"

namespace tollmere {

class Beacon;
class Collectable;
class ConsumeController;
class RequirementHandler;
class RequirementsUI;
class WorkerDragonEmotionController;

class WorkerDragonSick : public Consumer {
 public:
  static constexpr float FLIGHT_TIME = 0.5f, ARC_HEIGHT = 1, LANDING_HEIGHT = 1;
  static constexpr float HAPPY_TIME = 1.5f;  // then back to normal

  // Set on the scene object.
  uint64_t requirementId = 0;
  int healId = -1;  // effect played when healed; -1 for none
  engine::Ref<Beacon> beacon;
  engine::Ref<ConsumeController> consumeController;
  engine::Ref<RequirementHandler> requirementHandler;
  engine::Ref<RequirementsUI> requirementsUI;
  engine::Ref<WorkerDragonEmotionController> emotion;

  bool Sick() const { return sick_; }
  void MakeSick();
  void Consume(Collectable& collectable) override;
  const std::vector<ItemWithAmount>* GetRequirements() const override;

  void Start() override;
  void Update() override;

 private:
  void Heal();
  engine::Routine BackToNormal();
  bool sick_ = false;
  bool healing_ = false;  // the last good is paid and on its way
};

}  // namespace tollmere
