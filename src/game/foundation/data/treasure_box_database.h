#pragma once
// The treasure box of each world and which boxes were opened. A box stays on the islands until opened.
#include <map>
#include <vector>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"

namespace tollmere {

enum class TreasureBoxRewardType { Inventory = 1, Speed = 2, Weapon = 3 };  // a bag, speed or weapon level

struct TreasureBoxData {
  int id = -1;
  TreasureBoxRewardType rewardType{};
  bool operator==(const TreasureBoxData&) const = default;
};

class TreasureBoxDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "treasure_box";
  static constexpr std::string_view TABLE = "Tables/treasure_box_data";
  static constexpr int NONE = -1;

  TreasureBoxDatabase();
  explicit TreasureBoxDatabase(std::string_view tableText);

  TreasureBoxData GetBoxData(int world) const;  // id NONE when the world has no box
  std::vector<TreasureBoxData> GetUnopenedBoxes(int world) const;
  void OpenBox(int id);
  const std::vector<int>& OpenedBoxIds() const { return openedBoxIds_; }
  const std::map<int, TreasureBoxData>& Boxes() const { return treasureBoxInWorld_; }

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  std::map<int, TreasureBoxData> treasureBoxInWorld_;
  std::vector<int> openedBoxIds_;
};

}  // namespace tollmere
