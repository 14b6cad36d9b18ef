/*
 * Turns each pet's row into a list of abilities, taken from its cells param1, param2 and so on. A
 * cell holds a key and two optional numbers, separated by commas, and the key picks the ability
 * type. Lookups then hand out the finished lists by reference.
 */
#include "game/foundation/data/pet_ability_database.h"

#include "game/foundation/data/table_columns.h"

namespace tollmere {

PetAbilityDatabase::PetAbilityDatabase() { Read(columns::Load(TABLE), TABLE); }
PetAbilityDatabase::PetAbilityDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

namespace {
// A missing part and one that does not type as a number both count as 0, so "speed" alone has the
// values 0 and 0.
float AbilityValue(const std::vector<std::string>& parts, size_t at) {
  if (at >= parts.size()) return 0;
  CellValue typed = CSVReader::Type(parts[at]);
  if (auto* i = std::get_if<int32_t>(&typed)) return static_cast<float>(*i);
  if (auto* u = std::get_if<uint64_t>(&typed)) return static_cast<float>(*u);
  if (auto* f = std::get_if<float>(&typed)) return *f;
  return 0;
}

// For "speed,10,5" the commas at 5 and 8 cut off "speed" and "10", and the step after the loop
// adds "5". Empty text still yields one empty part, which is why ParseAbility may read parts[0]
// unchecked.
std::vector<std::string> SplitCommas(std::string_view text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
  parts.emplace_back(text.substr(start));
  return parts;
}
}  // namespace

// Keys must match exactly and nothing is trimmed, so " speed" with a leading space becomes a Task.
PetAbilityData PetAbilityDatabase::ParseAbility(std::string_view cell) {
  std::vector<std::string> parts = SplitCommas(cell);
  PetAbilityData ability{.abilityKey = parts[0], .value1 = AbilityValue(parts, 1), .value2 = AbilityValue(parts, 2)};
  const std::string& key = ability.abilityKey;
  if (key == "speed")
    ability.type = PetAbilityType::Speed;
  else if (key == "inventory")
    ability.type = PetAbilityType::Inventory;
  else if (key == "stack_limit")
    ability.type = PetAbilityType::StockBonus;
  else
    ability.type = PetAbilityType::Task;  // "attack_fruitpig", "attack_fish" and whatever the pet service adds
  return ability;
}

void PetAbilityDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  for (const Row& row : rows) {
    auto id = columns::Int(row, "id", file);
    if (!id) continue;
    if (petAbilityData_.contains(*id)) {
      engine::Log::Error("{}: line {}: pet {} is listed twice; the first row stays", file, row.line, *id);
      continue;
    }
    // Made before any cell is read, so a listed pet without abilities answers an empty list and
    // logs no error.
    std::vector<PetAbilityData>& abilities = petAbilityData_[*id];
    // The first absent or empty param ends the row: with param2 empty, param3 is not read.
    for (int n = 1;; n++) {
      const Cell* cell = row.Find(fmt::format("param{}", n));
      if (!cell) break;
      auto* text = std::get_if<std::string>(&cell->value);
      if (text && text->empty()) break;
      // A lone key types as text; a cell that typed as a number has no key and is reported.
      if (!text) {
        engine::Log::Error("{}: line {}, column {}: param{} should be a key and two values, not {}", file,
                           cell->line, cell->column, n, DescribeCell(cell->value));
        break;
      }
      abilities.push_back(ParseAbility(*text));
    }
  }
}

const std::vector<PetAbilityData>& PetAbilityDatabase::GetPetAbilityData(int id) const {
  // Static, so the returned reference stays valid after the call.
  static const std::vector<PetAbilityData> none;
  auto it = petAbilityData_.find(id);
  if (it != petAbilityData_.end()) return it->second;
  engine::Log::Error("No abilities for pet {}", id);
  return none;
}

}  // namespace tollmere
