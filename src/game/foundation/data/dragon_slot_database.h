#pragma once
// The nest of every dragon slot (saved): empty, hatching since a time, or hatched. Slot ids hold the world,
// so a new world's slots are new keys.
#include <cstdint>
#include <map>
#include <string_view>

#include "game/foundation/data/database.h"
#include "game/foundation/data/hatch_state.h"
#include "game/foundation/data/work_place_database.h"

namespace tollmere {

struct DragonSlotData {
  HatchState hatchState = HatchState::Empty;
  int64_t hatchStartTime = 0;  // seconds since 1970; the earliest date when never set
  void SetHatchStartTime(int64_t time) { hatchStartTime = time; }
  bool operator==(const DragonSlotData&) const = default;
};

class DragonSlotDatabase : public WritableDatabase {
 public:
  using Dependencies = DependsOn<DragonWorkPlaceDatabase>;
  static constexpr std::string_view SAVE_ID = "dragon_slot_states";

  DragonSlotDatabase() = default;

  DragonSlotData GetData(uint64_t slotId);
  static bool IsFirstSlotWithDragon(uint64_t slotId);
  void SetState(uint64_t slotId, HatchState state);
  void SetHatchStartTime(uint64_t slotId, int64_t time);
  void Reset() { slotStates_.clear(); }

  void Save() override;
  void Load() override;

 private:
  std::map<uint64_t, DragonSlotData> slotStates_;
};

}  // namespace tollmere
