#pragma once
// What each pet can do: a few abilities per pet, each a key the pet service knows and two values.
#include <map>
#include <string>
#include <vector>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"

namespace tollmere {

enum class PetAbilityType { Inventory = 0, Speed = 1, Task = 2, StockBonus = 3 };

struct PetAbilityData {
  PetAbilityType type = PetAbilityType::Task;
  std::string abilityKey;
  float value1 = 0;
  float value2 = 0;
  bool operator==(const PetAbilityData&) const = default;
};

class PetAbilityDatabase : public Database {
 public:
  static constexpr std::string_view TABLE = "Tables/pet_ability_data";
  PetAbilityDatabase();
  explicit PetAbilityDatabase(std::string_view tableText);
  // The pet's abilities in column order; empty, with an error, for a pet without a row.
  const std::vector<PetAbilityData>& GetPetAbilityData(int id) const;
  static PetAbilityData ParseAbility(std::string_view cell);

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  std::map<int, std::vector<PetAbilityData>> petAbilityData_;
};

}  // namespace tollmere
