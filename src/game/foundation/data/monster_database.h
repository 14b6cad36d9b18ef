#pragma once
// The roaming monsters' values, one row per monster kind.
#include <vector>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"

namespace tollmere {

struct MonsterData {
  int id = 0;
  float maxHp = 0;
  float perceiveDistance = 0;
  float moveDistance = 0;
  float attackPower = 0;
  float attackRange = 0;
  float attackDelay = 0;  // seconds
  float pursuitSpeed = 0;
  float backSpeed = 0;
  float respawnDelay = 0;  // seconds
  float hitDelay = 0;      // seconds
};

class MonsterDatabase : public Database {
 public:
  static constexpr std::string_view TABLE = "Tables/Monster/monster_data";
  MonsterDatabase();
  explicit MonsterDatabase(std::string_view tableText);
  const MonsterData* GetMonsterData(int id) const;  // the first row of the id, or null
  const std::vector<MonsterData>& All() const { return monsterData_; }

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  std::vector<MonsterData> monsterData_;
};

}  // namespace tollmere
