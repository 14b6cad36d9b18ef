#pragma once
// Numbers every work place of the island in hierarchy order (its index within its kind), tells each whether it
// is revealed, and relays their slot expansions and unlocks.
#include <map>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class DragonWorkPlace;
class IRevealDataAdapter;

class WorkPlaceManager : public engine::Lifetime {
 public:
  static constexpr int EXECUTION_ORDER = -99;  // after the alpha dragon's controller, before the workers

  void Inject(World& world, std::vector<DragonWorkPlace*> workPlaces, IRevealDataAdapter& revealDataAdapter) {
    SetUp(world, std::move(workPlaces), revealDataAdapter);
  }
  void SetUp(World& world, std::vector<DragonWorkPlace*> workPlaces, IRevealDataAdapter& revealDataAdapter);
  void Initialize();

  const std::vector<DragonWorkPlace*>& WorkPlaces() const { return workPlaces_; }
  engine::Observable<> OnDragonSlotAppear() const { return onDragonSlotAppear_; }
  engine::Observable<> OnWorkPlaceUnlocked() const { return onWorkPlaceUnlocked_; }

 private:
  World world_;
  std::vector<DragonWorkPlace*> workPlaces_;  // scene components, gone with the world as this manager is
  IRevealDataAdapter* revealDataAdapter_ = nullptr;
  engine::Subject<> onDragonSlotAppear_, onWorkPlaceUnlocked_;
};

}  // namespace tollmere
