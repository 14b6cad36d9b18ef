#pragma once
// A revealed work place shown as the zone where its price is paid. Each good flies into the zone; the good that
// completes the price shrinks the zone away and unlocks the work place.
#include <vector>

#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/requirements/consumer.h"
#include "game/workplaces/dragon_work_place.h"

namespace tollmere {

class Collectable;
class RequirementHandler;
class RequirementsUI;
class WorldBaseRequirementsIdConverter;

class LockedWorkPlaceZone : public Consumer,
                            public ILockedWorkPlaceZone,
                            public engine::Injectable<LockedWorkPlaceZone> {
 public:
  static constexpr float FLIGHT_TIME = 0.5f, FLIGHT_HEIGHT = 2, SHRINK_TIME = 0.35f;

  // Scene settings.
  engine::Ref<RequirementHandler> requirementHandler;
  engine::Ref<RequirementsUI> requirementsUI;

  void Inject(WorldBaseRequirementsIdConverter& requirementsIdConverter) { _requirementsIdConverter = &requirementsIdConverter; }
  void Initialize(DragonWorkPlace& target) override;
  void Consume(Collectable& collectable) override;
  const std::vector<ItemWithAmount>* GetRequirements() const override;

  DragonWorkPlace* Target() const { return _targetWorkPlace.Get(); }
  bool Unlocking() const { return unlocking_; }

  void Start() override;

 private:
  void Land(bool satisfied);
  void ShrinkAndUnlock();
  void Unlock();

  engine::Ref<DragonWorkPlace> _targetWorkPlace;
  WorldBaseRequirementsIdConverter* _requirementsIdConverter = nullptr;
  bool unlocking_ = false;
  bool paidBefore_ = false;  // met when set up: paid in full before a restart
  bool started_ = false;
};

}  // namespace tollmere
