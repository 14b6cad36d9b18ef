#include "game/foundation/data/dragon_slot_database.h"

#include <charconv>

#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

bool DragonSlotDatabase::IsFirstSlotWithDragon(uint64_t slotId) {
  auto kind = static_cast<DragonWorkPlaceType>(IdGenerator::GetWorkPlaceTypeFromSlotId(slotId));
  return DragonWorkPlaceDatabase::StartWithDragon(kind) && IdGenerator::GetSlotOrder(slotId) == 0;
}

DragonSlotData DragonSlotDatabase::GetData(uint64_t slotId) {
  auto [it, made] = slotStates_.try_emplace(
      slotId, DragonSlotData{IsFirstSlotWithDragon(slotId) ? HatchState::Hatched : HatchState::Empty, MIN_DATE_TIME});
  return it->second;
}

void DragonSlotDatabase::SetState(uint64_t slotId, HatchState state) {
  slotStates_.try_emplace(slotId, DragonSlotData{state, MIN_DATE_TIME}).first->second.hatchState = state;
}

void DragonSlotDatabase::SetHatchStartTime(uint64_t slotId, int64_t time) {
  slotStates_.try_emplace(slotId, DragonSlotData{HatchState::Hatching, time}).first->second.SetHatchStartTime(time);
}

void DragonSlotDatabase::Save() {
  engine::Json document = engine::Json::MakeObject();
  for (auto& [id, slot] : slotStates_) {
    engine::Json& entry = document[std::to_string(id)];
    entry["hatchState"] = static_cast<int>(slot.hatchState);
    entry["hatchStartTime"] = engine::Json::Date(slot.hatchStartTime);
  }
  SaveStore::Save(SAVE_ID, std::move(document));
}

void DragonSlotDatabase::Load() {
  slotStates_.clear();
  auto saved = SaveStore::Load(SAVE_ID);
  if (!saved) return;
  for (auto& [key, entry] : saved->Members()) {
    uint64_t id = 0;
    auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (ec != std::errc() || end != key.data() + key.size()) {
      engine::Log::Warning("{}: saved slot id '{}' is not a number, dropped", SAVE_ID, key);
      continue;
    }
    // A state from a newer game reads as an empty nest: the egg can be placed again.
    HatchState state = SavedEnum(entry["hatchState"], {HatchState::Empty, HatchState::Hatching, HatchState::Hatched},
                                 HatchState::Empty, SAVE_ID);
    slotStates_[id] = {state, entry["hatchStartTime"].AsDate(MIN_DATE_TIME)};
  }
}

}  // namespace tollmere
