#pragma once
// The pets: their table (portraits, models, hatch time, where they come from, how they unlock), each pet's
// saved state and the selected pet.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/saved_value.h"

namespace tollmere {

enum class PetState { Unknown = 0, Egg = 1, Hatched = 2 };
// Island pets come from an island's clear, special ones are unlocked by videos or gems, one is sold in the shop.
enum class PetTag { Island = 0, Special = 1, Shop = 2 };

struct PetData {
  int id = 0;
  PetState state = PetState::Unknown;
  int64_t eggReceivedTime = MIN_DATE_TIME;  // seconds since 1970, universal time
  int hatchTime = 0;                        // seconds from receiving the egg until it can hatch
  int rvShowCount = 0;                      // videos watched towards unlocking
  std::string eggPortrait;                  // sprite paths and template paths, for the screens to load
  std::string petPortrait;
  std::string eggPrefab;
  std::string petPrefab;
  std::string descriptionKey;
  std::string nameKey;
  PetTag tag = PetTag::Island;
  int unlockRVCount = 0;  // videos (or gems) a special pet asks for
  int unlockIsland = 0;   // the island an island pet's unlock condition names
};

class PetDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_KEY = "pet_data";
  static constexpr std::string_view SAVE_KEY_CURRENT = "current_pet";
  static constexpr std::string_view TABLE = "Tables/pet_data";
  static constexpr std::string_view EGG_PORTRAITS = "PetSystem/Egg/portraits";
  static constexpr std::string_view PET_PORTRAITS = "PetSystem/Pet/portraits";
  static constexpr std::string_view EGG_PREFABS = "PetSystem/Egg/Prefabs/";
  static constexpr std::string_view PET_PREFABS = "PetSystem/Pet/Prefabs/";
  static constexpr int NO_PET = -1;
  static constexpr int DUMMY_PET_ID = -404;

  PetDatabase();
  explicit PetDatabase(std::string_view tableText);  // a table given as text, as the tests and test scenes do

  PetData* GetPetData(int id);
  std::vector<PetData*> GetPetDataToTag(PetTag tag);
  PetData* GetCurrentPet();
  int CurrentPetId() const { return currentPet_; }
  void TrySelect(int petId);
  int GetEggIdInWorld(int worldId) const;
  void ReceiveEgg(int id);
  void Hatch(int id);
  void AddSpecialRVcount(int id);
  void ForceUpdateReceiveTime(int petId, int64_t time);
  bool HaveNoDragon() const;
  void SetAllHatched();
  const PetData& GetDummyPetData() const { return dummy_; }
  const std::vector<int>& PetIds() const { return petIdList_; }

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  std::map<int, PetData> petData_;
  std::map<int, int> worldMatch_;
  std::vector<int> petIdList_;
  int currentPet_ = NO_PET;
  PetData dummy_{.id = DUMMY_PET_ID, .state = PetState::Unknown, .tag = PetTag::Special};
};

}  // namespace tollmere
