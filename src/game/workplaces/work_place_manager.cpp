/*
 * Derives each work place's id from world, kind and position in the list, so SetUp must come
 * before Initialize and reordering places of one kind changes their ids.
 */
#include "game/workplaces/work_place_manager.h"

#include "game/foundation/data/id_generator.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

void WorkPlaceManager::SetUp(World& world, std::vector<DragonWorkPlace*> workPlaces, IRevealDataAdapter& revealDataAdapter) {
  world_ = world;
  workPlaces_ = std::move(workPlaces);
  revealDataAdapter_ = &revealDataAdapter;
}

void WorkPlaceManager::Initialize() {
  std::map<DragonWorkPlaceType, int> counters;
  for (DragonWorkPlace* workPlace : workPlaces_) {
    DragonWorkPlaceType type = workPlace->workPlaceType;
    // Counters start at -1 and are raised before use, so the first of a kind gets index 0.
    int index = counters.try_emplace(type, -1).first->second += 1;
    uint64_t id = IdGenerator::Req::WorkPlace(world_.id, static_cast<int>(type), index);
    // A revealed count of 2 shows indices 0 and 1.
    bool revealed = revealDataAdapter_ && index < revealDataAdapter_->GetWorkPlaceRevealedCount(type);
    workPlace->Initialize(id, revealed);
    workPlace->OnDragonSlotAppear().Subscribe(*this, [this] { onDragonSlotAppear_.OnNext(); });
    workPlace->OnUnlocked().Subscribe(*this, [this] { onWorkPlaceUnlocked_.OnNext(); });
  }
}

}  // namespace tollmere
