#pragma once
// The goods (and eggs) each world starts with, on the ship.
#include <map>
#include <string_view>
#include <vector>

#include "game/foundation/data/database.h"

namespace tollmere {

class HeadStartDatabase : public Database {
 public:
  static constexpr std::string_view TABLE = "Tables/headstart_data";
  static constexpr int EGG_ID = 99;

  HeadStartDatabase();
  explicit HeadStartDatabase(const std::vector<Row>& rows);

  // The world's goods or the nearest lower world's; nothing below world 1.
  const std::map<int, int>& GetHeadStartData(int worldId) const;
  int GetHeadStartEggsCount(int worldId) const;

 private:
  std::map<int, std::map<int, int>> headStarts_;
};

}  // namespace tollmere
