// The tables the game ships with: they load without a problem, and the islands keep the campaign's rules.
#include <gtest/gtest.h>

#include <set>

#include "data_fixture.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database_loader.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/level_up_reward_database.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/head_start_database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/work_place_kind_cell.h"
#include "game/foundation/data/work_place_reveal_database.h"
#include "game/foundation/data/world_data_corrector.h"

namespace tollmere {
namespace {

// Item ids as the requirement rows carry them. The tests compare them directly with itemId, so a
// renumbered good has to be renumbered here too.
constexpr int FRUIT = 0, PIG = 1, ROAST = 2, FISH = 3, FROZEN = 4, ESSENCE = 5;
// The level and price tests stop at this island, while the egg balance below runs on to island 12.
constexpr int LAST_ISLAND = 10;
// Eggs the egg merchant sells on each island (from island 11 on, the last entry).
constexpr int EGGS_TO_BUY[] = {0, 0, 0, 3, 3, 4, 4, 6, 8, 10, 10, 16};
// Used for worlds past the end of the array, and also as the highest purchase number that must
// have a price.
constexpr int EGGS_FROM_ISLAND_11 = 16;

// Loads the real tables anew for each test and answers questions about one world and level at a
// time. The helpers move the player to the world they ask about, so a count read straight from a
// database belongs to the last world entered.
class ShippedTablesTest : public DataFixture {
 protected:
  // The problems are kept and not checked here, so that one test reports them and the others still
  // run on what was loaded.
  void SetUp() override {
    DataFixture::SetUp();
    GameConfig::LoadInstance();
    problems = DatabaseLoader::Game().Load();
  }
  // What is open and revealed at one moment, copied out of the databases so that it stays valid
  // after the next Enter.
  struct Counts {
    std::map<DragonWorkPlaceType, int> slots, revealed;
    // The slot count holds for each place of a kind, so the two numbers are multiplied: 2 slots at
    // 3 revealed places make 6 nests. at() relies on both maps having the same kinds, which Enter
    // sees to.
    int Nests() const {
      int n = 0;
      for (auto& [kind, count] : slots) n += count * revealed.at(kind);
      return n;
    }
  };
  // The two count getters take no world, so the player has to be moved first. The move stays in
  // force after the return.
  Counts Enter(int world, int level) {
    EnterWorld(world, level);
    Counts c;
    for (auto kind : WORK_PLACE_KINDS) {
      c.slots[kind] = DatabaseCenter::Get<DragonWorkPlaceDatabase>()->GetWorkPlaceOpenSlotCount(kind);
      c.revealed[kind] = DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>()->GetWorkPlaceRevealedCount(kind);
    }
    return c;
  }
  int LevelMax(int world) { return DatabaseCenter::Get<AlphaDragonDatabase>()->GetLevelMax(world); }
  const std::vector<ItemWithAmount>& Asks(uint64_t id) {
    return DatabaseCenter::Get<RequirementDatabase>()->GetRequirements(id);
  }
  bool HasRows(uint64_t id) { return DatabaseCenter::Get<RequirementDatabase>()->HaveRequirementData(id); }
  // The goods the player can have while the alpha dragon of a world stands at a level.
  std::set<int> Available(int world, int level) {
    // This moves the player as well, so a caller that needs another world's counts must take them
    // by value beforehand.
    Counts c = Enter(world, level);
    // Fruit is taken for granted. The other farmed goods count as soon as their place is revealed,
    // whether or not it has been paid for.
    std::set<int> goods{FRUIT};
    if (c.revealed[DragonWorkPlaceType::PigBarn]) goods.insert(PIG);
    if (c.revealed[DragonWorkPlaceType::Grill]) goods.insert(ROAST);
    if (c.revealed[DragonWorkPlaceType::Pond]) goods.insert(FISH);
    if (c.revealed[DragonWorkPlaceType::Freezer]) goods.insert(FROZEN);
    if (world >= 6 && level >= 2) goods.insert(ESSENCE);  // the monster zone opens at level 2
    return goods;
  }
  std::vector<std::string> problems;
};

TEST_F(ShippedTablesTest, EveryTableLoadsWithoutAProblemAndEveryDatabaseIsRegistered) {
  // One failure for each problem, so that a single run shows the whole list.
  for (auto& p : problems) ADD_FAILURE() << p;
  EXPECT_EQ(DatabaseCenter::GetAll().size(), 27u);
}

// The order the saver saves them in: those that wait for others come last.
TEST_F(ShippedTablesTest, TheDatabasesRegisterInTheirDeclaredOrderWithTheWaitingOnesLast) {
  std::vector<std::string> order;
  // typeid of the dereferenced pointer gives the concrete database class, not the base class.
  for (Database* database : DatabaseCenter::GetAll()) order.push_back(engine::ReadableName(typeid(*database)));
  // Has to stop the test on a mismatch, because the fixed indexes below reach up to 26.
  ASSERT_EQ(order.size(), 27u);
  EXPECT_EQ(order.front(), engine::TypeName<AlphaDragonDatabase>());
  EXPECT_EQ(order[4], engine::TypeName<DragonWorkPlaceRevealDatabase>());
  EXPECT_EQ(order[23], engine::TypeName<WorkerDragonDatabase>());
  EXPECT_EQ(order[24], engine::TypeName<DragonWorkPlaceDatabase>());
  EXPECT_EQ(order[25], engine::TypeName<AlphaDragonLevelUpRewardDatabase>());
  EXPECT_EQ(order[26], engine::TypeName<DragonSlotDatabase>());
}

// Keeps a running sum of the eggs received and compares it with the nests at every level. Up to
// the last level the sum may fall short, since bought eggs fill the rest, but it may never exceed
// the nests, or an egg would have nowhere to go.
TEST_F(ShippedTablesTest, EveryNestOfAnIslandGetsAnEggAndNoEggWaitsWithoutANest) {
  auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>();
  auto* starts = DatabaseCenter::Get<HeadStartDatabase>();
  for (int world = 1; world <= 12; world++) {
    int last = LevelMax(world);
    // Eggs from the ship are there on arrival, so they are already counted against the nests of
    // level 0.
    int eggs = starts->GetHeadStartEggsCount(world);
    EXPECT_LE(eggs, Enter(world, 0).Nests()) << "ship eggs of island " << world;
    for (int level = 1; level <= last; level++) {
      eggs += alpha->GetEggCount(world, level);
      EXPECT_LE(eggs, Enter(world, level).Nests()) << "island " << world << " level " << level;
    }
    // The array has 12 entries, so island 11 still reads its own and island 12 is the first to
    // take the constant.
    int toBuy = world < static_cast<int>(std::size(EGGS_TO_BUY)) ? EGGS_TO_BUY[world] : EGGS_FROM_ISLAND_11;
    // At the last level the sum must match exactly: one nest too many stays empty for good, one
    // too few leaves a bought egg over.
    EXPECT_EQ(eggs + toBuy, Enter(world, last).Nests()) << "island " << world;
  }
}

TEST_F(ShippedTablesTest, EveryIslandHasLevelsZeroToThreeAndAskOnlyForGoodsItCanHave) {
  for (int world = 1; world <= LAST_ISLAND; world++) {
    ASSERT_EQ(LevelMax(world), 3) << "island " << world;
    // Stops before level 3, the last one, as no further level has to be paid for from there.
    for (int level = 0; level < 3; level++) {
      uint64_t id = IdGenerator::Req::AlphaDragon(world, level);
      ASSERT_TRUE(HasRows(id)) << id;
      // Goods are judged at the level the player stands on while paying, not at the one the
      // payment leads to.
      std::set<int> can = Available(world, level);
      for (auto& item : Asks(id)) {
        EXPECT_GE(item.amount, 10) << "alpha " << id;
        EXPECT_TRUE(can.contains(item.itemId)) << "alpha " << id << " asks for good " << item.itemId;
      }
    }
  }
}

TEST_F(ShippedTablesTest, EveryWorkPlaceAndSlotHasItsPriceInGoodsThatCanBeHad) {
  for (int world = 1; world <= LAST_ISLAND; world++) {
    // Counts at the last level take in the places that earlier levels have not revealed yet.
    Counts c = Enter(world, LevelMax(world));
    std::set<int> can = Available(world, 0);
    for (auto kind : WORK_PLACE_KINDS) {
      for (int place = 0; place < c.revealed[kind]; place++) {
        uint64_t placeId = IdGenerator::Req::WorkPlace(world, static_cast<int>(kind), place);
        WorldBaseRequirementsIdConverter converter;
        // A place's price is looked up under the converted id, while the slot ids below are built
        // from the unconverted one.
        EXPECT_TRUE(HasRows(converter.ConvertWorkPlaceId(placeId))) << "work place " << placeId;
        for (int slot = 0; slot < c.slots[kind]; slot++) {
          uint64_t slotId = IdGenerator::Req::DragonSlot(placeId, slot);
          ASSERT_TRUE(HasRows(slotId)) << "slot " << slotId;
          // Slots are held to three raw goods, even on islands where roast, frozen fish or essence
          // can be had.
          for (auto& item : Asks(slotId))
            EXPECT_TRUE(item.itemId == FRUIT || item.itemId == PIG || item.itemId == FISH) << "slot " << slotId;
        }
      }
    }
  }
  ASSERT_TRUE(HasRows(10100));
  // Being open from the start is written as a row with amount 0. Leaving the row out would fail
  // the check above.
  EXPECT_EQ(Asks(10100), (std::vector<ItemWithAmount>{{FRUIT, 0}})) << "the first fruit farm starts open";
}

// The price id is made from the purchase number alone, so the same prices serve every island.
// Numbers start at 1 and run to 16, the most eggs one island sells.
TEST_F(ShippedTablesTest, EggsAreBoughtWithFruitPigsOrFish) {
  for (int n = 1; n <= EGGS_FROM_ISLAND_11; n++) {
    uint64_t id = IdGenerator::Req::EggPurchase(n);
    ASSERT_TRUE(HasRows(id)) << id;
    for (auto& item : Asks(id)) EXPECT_TRUE(item.itemId == FRUIT || item.itemId == PIG || item.itemId == FISH) << id;
  }
}

TEST_F(ShippedTablesTest, EveryUpgradeHasAPriceItsIslandCanPay) {
  auto upgrades = Database::ReadResource("Tables/upgrade_merchant_data");
  // Without this an empty table would pass, because the loop would check nothing.
  ASSERT_FALSE(upgrades.empty());
  for (const Row& row : upgrades) {
    int id = std::get<int32_t>(row.Find("id")->value);
    int world = std::get<int32_t>(row.Find("world")->value);
    ASSERT_TRUE(HasRows(id)) << "upgrade " << id;
    // Apart from island 1, an upgrade must be payable with the goods of level 0, even if a later
    // level would reveal more.
    std::set<int> can = Available(world, world == 1 ? 1 : 0);  // the first merchant comes at level 1
    for (auto& item : Asks(id)) EXPECT_TRUE(can.contains(item.itemId)) << "upgrade " << id << " good " << item.itemId;
  }
}

TEST_F(ShippedTablesTest, TheSecondAndThirdIslandsOpenAsTheirStoryGoes) {
  auto* starts = DatabaseCenter::Get<HeadStartDatabase>();
  EXPECT_GE(starts->GetHeadStartData(2).at(FRUIT), 10) << "fruit on the ship of island 2";
  std::map<int, int> level0;
  // Reading a good that is not asked for gives 0 from the map, so the checks below fail plainly
  // instead of throwing.
  for (auto& item : Asks(200)) level0[item.itemId] = item.amount;
  EXPECT_GE(level0[FRUIT], 10);
  EXPECT_GT(level0[PIG], 0);
  WorldBaseRequirementsIdConverter converter;
  EXPECT_GT(Asks(converter.ConvertWorkPlaceId(20200)).at(0).amount, 0) << "island 2's pig barn is locked";
  std::map<int, int> island3Barn;
  for (auto& item : Asks(converter.ConvertWorkPlaceId(30200))) island3Barn[item.itemId] = item.amount;
  // Has to come before the next line, whose [] would add a fruit entry if there were none. That
  // line accepts 6 to 10 fruit.
  EXPECT_EQ(island3Barn.size(), 1u);
  EXPECT_NEAR(island3Barn[FRUIT], 8, 2);
  bool roast = false;
  for (auto& item : Asks(301)) roast = roast || item.itemId == ROAST;
  EXPECT_TRUE(roast) << "island 3's level 1 asks for roast";
  EXPECT_EQ(DatabaseCenter::Get<AlphaDragonDatabase>()->GetEggCount(3, 1), 0) << "so the first egg is bought";
  int birdWants = 0;
  // The hundreds of a bird row's id are its island: 301 / 100 is 3 in whole numbers. The wants of
  // all such rows are added up.
  for (const Row& row : Database::ReadResource("Tables/BlockBird/block_bird_data"))
    if (std::get<int32_t>(row.Find("id")->value) / 100 == 3)
      birdWants += static_cast<int>(std::get<int32_t>(row.Find("requirement")->value));
  ASSERT_EQ(Asks(IdGenerator::Req::EggPurchase(1)).size(), 1u);
  EXPECT_EQ(Asks(IdGenerator::Req::EggPurchase(1))[0].itemId, FRUIT);
  // The fruit on the ship must cover both costs together, since no egg comes with level 1 and the
  // first one has to be bought.
  EXPECT_GE(starts->GetHeadStartData(3).at(FRUIT), birdWants + Asks(IdGenerator::Req::EggPurchase(1))[0].amount)
      << "island 3's ship feeds the bird and pays the first egg";
  // A kind listed here would have the first slot of its places hatched from the start, and that
  // nest would need no egg.
  EXPECT_TRUE(GameConfig::Instance().workPlacesStartWithDragon.empty());
  EXPECT_TRUE(GameConfig::Instance().dragonSlotHaveOrder);
  EXPECT_EQ(GameConfig::Instance().repeatLastStage, 3);
}

}  // namespace
}  // namespace tollmere
