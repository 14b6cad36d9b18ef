/*
 * Checks the life of a pet from unknown through egg to hatched, and the reading of pet abilities.
 * A pet's starting state follows from its tag, then Load lays the save over it, and only hatched
 * pets can become the current one. Abilities come from cells that hold a key and up to two values.
 * The tests go through the public calls in the order a player would, and then feed in saves that
 * the table no longer matches.
 */
#include "game/foundation/data/pet_ability_database.h"
#include "game/foundation/data/pet_database.h"
#include "data_fixture.h"

namespace tollmere {
namespace {

// Island pets 1 (world 1) and 2 (world 2), special pet 4, shop pet 14.
constexpr std::string_view PETS =
    "id,egg_port_name,egg_prefab_name,pet_port_name,pet_prefab_name,hatch_time,world,desc_key,name_key,tag,"
    "unlcok_rv_count,unlock_island\n"
    "1,egg_1,Egg1,pet_1,Pet1,120,1,d1,n1,Island,0,1\n"
    "2,egg_2,Egg2,pet_2,Pet2,180,2,d2,n2,Island,0,2\n"
    "4,egg_4,Egg4,pet_4,Pet4,300,0,d4,n4,Special,3,0\n"
    "14,egg_14,Egg14,pet_14,Pet14,60,0,d14,n14,Shop,0,0\n";

class PetTest : public DataTest {
 protected:
  // Does what a game start does: the constructor reads the table and Load adds the save, so
  // calling it after Restart shows what was kept.
  std::unique_ptr<PetDatabase> Loaded() {
    auto pets = std::make_unique<PetDatabase>(PETS);
    pets->Load();
    return pets;
  }
  // Only for ids in the table, since the result is dereferenced without a check.
  PetState State(PetDatabase& pets, int id) { return pets.GetPetData(id)->state; }
};

TEST_F(PetTest, ANewGameHasSpecialAndShopEggsAndNoPetSelected) {
  auto pets = Loaded();
  // Island pets start Unknown until their egg is received, while special and shop pets are eggs
  // from the beginning.
  EXPECT_EQ(State(*pets, 1), PetState::Unknown);
  EXPECT_EQ(State(*pets, 4), PetState::Egg);
  EXPECT_EQ(State(*pets, 14), PetState::Egg);
  EXPECT_EQ(pets->GetCurrentPet(), nullptr);
  EXPECT_TRUE(pets->HaveNoDragon());
  EXPECT_EQ(pets->GetEggIdInWorld(2), 2);
  EXPECT_EQ(pets->GetEggIdInWorld(3), PetDatabase::NO_PET);
  // The table holds bare names; the database puts the resource folder in front.
  EXPECT_EQ(pets->GetPetData(1)->eggPrefab, "PetSystem/Egg/Prefabs/Egg1");
  EXPECT_EQ(pets->GetPetData(1)->petPortrait, "PetSystem/Pet/portraits/pet_1");
}

TEST_F(PetTest, ReceivingTheEggOfAHatchedPetLeavesItHatched) {
  auto pets = Loaded();
  pets->ReceiveEgg(1);
  EXPECT_EQ(State(*pets, 1), PetState::Egg);
  EXPECT_EQ(pets->GetPetData(1)->eggReceivedTime, engine::Time::CalendarSeconds());
  // Sets a time that cannot be mistaken for the present, so a restarted clock would show below.
  pets->ForceUpdateReceiveTime(1, 5);
  pets->Hatch(1);
  pets->ReceiveEgg(1);
  EXPECT_EQ(State(*pets, 1), PetState::Hatched);
  EXPECT_EQ(pets->GetPetData(1)->eggReceivedTime, 5) << "the hatched pet's clock is not restarted";
  pets->ReceiveEgg(77);  // not a pet: nothing happens
  // Pet 1 has hatched, which is enough to turn this false.
  EXPECT_FALSE(pets->HaveNoDragon());
}

TEST_F(PetTest, OnlyAHatchedPetCanBeSelected) {
  auto pets = Loaded();
  // A refused selection reports nothing, so callers have to look at GetCurrentPet to learn the
  // outcome.
  pets->TrySelect(4);  // still an egg
  EXPECT_EQ(pets->GetCurrentPet(), nullptr);
  pets->Hatch(4);
  pets->TrySelect(4);
  // A refusal does not clear the earlier choice, so pet 4 stays selected.
  pets->TrySelect(1);  // unknown: the selection stays
  ASSERT_NE(pets->GetCurrentPet(), nullptr);
  EXPECT_EQ(pets->GetCurrentPet()->id, 4);
}

TEST_F(PetTest, StateSurvivesARestart) {
  {
    // The inner scope destroys this database before the restart, so the second one can get its
    // state only from the save.
    auto pets = Loaded();
    pets->ReceiveEgg(2);
    pets->Hatch(4);
    pets->TrySelect(4);
    pets->AddSpecialRVcount(4);
    pets->Save();
  }
  Restart();
  auto pets = Loaded();
  EXPECT_EQ(State(*pets, 2), PetState::Egg);
  EXPECT_EQ(pets->GetPetData(2)->eggReceivedTime, engine::Time::CalendarSeconds());
  EXPECT_EQ(State(*pets, 4), PetState::Hatched);
  EXPECT_EQ(pets->GetPetData(4)->rvShowCount, 1);
  EXPECT_EQ(pets->CurrentPetId(), 4);
}

TEST_F(PetTest, OddSavesLoadAsSomethingPlayable) {
  // Four odd entries: a special pet saved as unknown, an island pet for which that is normal, a
  // state number that does not exist, and a pet that is not in the table.
  Store("pet_data",
        R"([{"id":4,"state":0,"eggReceivedTime":"0001-01-01T00:00:00Z","rvShowCount":0},
            {"id":1,"state":0,"eggReceivedTime":"0001-01-01T00:00:00Z","rvShowCount":0},
            {"id":2,"state":7,"eggReceivedTime":"0001-01-01T00:00:00Z","rvShowCount":0},
            {"id":99,"state":2,"eggReceivedTime":"0001-01-01T00:00:00Z","rvShowCount":0}])");
  Store("current_pet", "99");
  auto pets = Loaded();
  EXPECT_EQ(State(*pets, 4), PetState::Egg) << "a special pet is never unknown";
  EXPECT_EQ(State(*pets, 1), PetState::Unknown);
  EXPECT_EQ(State(*pets, 2), PetState::Unknown) << "an unknown state falls back";
  EXPECT_TRUE(Logged(warnings, "pet state"));
  EXPECT_EQ(pets->GetCurrentPet(), nullptr) << "a selected pet that is gone selects none";
  EXPECT_TRUE(errors.empty());
}

// The second value is optional and reads as 0 when it is missing or not a number. A key without a
// type of its own, such as dance, becomes a Task and keeps its name, so a misspelled key raises no
// alarm here.
TEST(PetAbilityTest, CellsGiveKeyTypeAndValues) {
  struct Case {
    std::string_view cell;
    PetAbilityData expected;
  } cases[] = {
      {"speed,2", {PetAbilityType::Speed, "speed", 2, 0}},
      {"dance,5,1.5", {PetAbilityType::Task, "dance", 5, 1.5f}},
      {"inventory,5,0", {PetAbilityType::Inventory, "inventory", 5, 0}},
      {"stack_limit,3", {PetAbilityType::StockBonus, "stack_limit", 3, 0}},
      {"attack_fish,1,x", {PetAbilityType::Task, "attack_fish", 1, 0}},
  };
  for (auto& c : cases) EXPECT_EQ(PetAbilityDatabase::ParseAbility(c.cell), c.expected) << c.cell;
}

TEST_F(DataTest, AbilitiesAreReadUpToTheFirstMissingOrEmptyParam) {
  // Inside a cell <c> stands for a comma, so the cell needs no quotes. The quoted form with real
  // commas below is read the same way.
  PetAbilityDatabase abilities(
      "id,param1,param3\n"
      "1,speed<c>2,inventory<c>5\n");
  PetAbilityDatabase quoted(
      "id,param1,param2,param3\n"
      "2,\"attack_all,2,1.2\",,speed<c>1\n");
  ASSERT_EQ(abilities.GetPetAbilityData(1).size(), 1u) << "no param2 column: param3 is not read";
  // The speed ability in param3 is not reached, so a gap in the middle of a row hides what follows
  // it.
  ASSERT_EQ(quoted.GetPetAbilityData(2).size(), 1u) << "an empty param2 ends the list";
  EXPECT_EQ(quoted.GetPetAbilityData(2)[0].value2, 1.2f);
}

}  // namespace
}  // namespace tollmere
