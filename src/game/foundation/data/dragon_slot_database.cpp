/*
 * Keeps a map from slot id to nest state and hatch start, and stores it as one JSON document. The
 * getter and both setters create an entry for an id not seen before, so reading a slot also adds
 * it to the next save. The setters change memory without saving; Save must run for a change to
 * last. Load starts from an empty map.
 */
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
  // The default counts just for a new id: the slot of order 0 in a kind that starts with a dragon
  // is Hatched, another slot is Empty.
  auto [it, made] = slotStates_.try_emplace(
      slotId, DragonSlotData{IsFirstSlotWithDragon(slotId) ? HatchState::Hatched : HatchState::Empty, MIN_DATE_TIME});
  return it->second;
}

void DragonSlotDatabase::SetState(uint64_t slotId, HatchState state) {
  // For a known slot try_emplace changes nothing, so the assignment is what sets the state, and
  // the old start time stays.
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
  SavedDocument saved(SAVE_ID);
  if (!saved) return;
  for (auto& [key, entry] : saved.Object(*saved, "the slots").Members()) {
    auto id = saved.Key<uint64_t>(key, "slot");
    // A key that does not read as a slot id is passed over; the other slots still load.
    if (!id) continue;
    const engine::Json& slot = saved.Object(entry, fmt::format("slot {}", key), {"hatchState", "hatchStartTime"});
    // A state from a newer game reads as an empty nest: the egg can be placed again.
    HatchState state = slot.Has("hatchState")
                           ? saved.Enum(slot["hatchState"], {HatchState::Empty, HatchState::Hatching, HatchState::Hatched},
                                        HatchState::Empty, "hatch state")
                           : HatchState::Empty;
    slotStates_[*id] = {state, saved.Date(slot["hatchStartTime"], MIN_DATE_TIME, "hatch start")};
  }
}

}  // namespace tollmere
