#pragma once
// Which work places each alpha level reveals, and how many of each kind are revealed in the current world
// (saved; recomputed at every world start).
#include <map>
#include <string_view>
#include <vector>

#include "game/foundation/data/database.h"
#include "game/foundation/data/dragon_work_place_type.h"

namespace tollmere {

class DragonWorkPlaceRevealDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "type_reveal_count";
  static constexpr std::string_view TABLE = "Tables/reveal_data";

  DragonWorkPlaceRevealDatabase();
  explicit DragonWorkPlaceRevealDatabase(const std::vector<Row>& rows);

  // The kinds revealed at exactly that world and level, in row order; null when none.
  const std::vector<DragonWorkPlaceType>* GetRevealedWorkPlaceType(int world, int alphaLevel) const;
  int GetWorkPlaceRevealedCount(DragonWorkPlaceType type) const;
  int IncreaseRevealCount(DragonWorkPlaceType type);
  void SetRevealCount(DragonWorkPlaceType type, int count) { revealCount_[type] = count; }
  const std::map<int, std::map<int, std::vector<DragonWorkPlaceType>>>& Reveals() const { return revealData_; }

  void Save() override;
  void Load() override;

 private:
  std::map<int, std::map<int, std::vector<DragonWorkPlaceType>>> revealData_;
  std::map<DragonWorkPlaceType, int> revealCount_;
};

}  // namespace tollmere
