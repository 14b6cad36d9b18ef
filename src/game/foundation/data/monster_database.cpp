/*
 * Reads the monster rows into a list in table order and finds a monster by walking that list.
 */
#include "game/foundation/data/monster_database.h"

#include "game/foundation/data/table_columns.h"

namespace tollmere {

MonsterDatabase::MonsterDatabase() { Read(columns::Load(TABLE), TABLE); }
MonsterDatabase::MonsterDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

void MonsterDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  for (const Row& row : rows) {
    auto id = columns::Int(row, "id", file);
    if (!id) continue;
    // A missing number becomes 0 and the row stays; only a row without an id is dropped.
    auto value = [&](std::string_view column) { return columns::ParsedFloat(row, column, file).value_or(0); };
    monsterData_.push_back({
        .id = *id,
        .maxHp = value("hp"),
        .perceiveDistance = value("distance_perceive"),
        .moveDistance = value("distance_move"),
        .attackPower = value("attack"),
        .attackRange = value("distance_attack"),
        .attackDelay = value("delay_attack"),
        .pursuitSpeed = value("speed_pursuit"),
        .backSpeed = value("speed_back"),
        .respawnDelay = value("delay_respawn"),
        .hitDelay = value("delay_hit"),
    });
  }
}

// The pointer leads into the list, which only Read fills, run from the constructors, so it must
// not outlive the database. An unknown id gives null without a log line, so callers must check.
const MonsterData* MonsterDatabase::GetMonsterData(int id) const {
  for (const MonsterData& monster : monsterData_)
    if (monster.id == id) return &monster;
  return nullptr;
}

}  // namespace tollmere
