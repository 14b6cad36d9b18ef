// The tables the game ships: they load without a fault, and they keep the rules of the islands.
#include <algorithm>
#include <set>

#include "game/foundation/data/block_bird_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/monster_database.h"
#include "game/foundation/data/pet_ability_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/skin_database.h"
#include "game/foundation/data/treasure_box_database.h"
#include "game/foundation/data/upgrade_merchant_database.h"
#include "data_fixture.h"

namespace tollmere {
namespace {

// The last island these checks cover: the loops over islands run up to and including it, and an
// upgrade listed for a later world fails.
constexpr int ISLANDS = 10;

// The first island on which each good can be had: the pig barn opens on island 1, the grill on 3, the pond
// on 4, the freezer on 5, and monsters drop essence from 6.
int FirstIslandOf(int good) {
  switch (good) {
    case Goods::FRUIT:
    case Goods::PIG: return 1;
    case Goods::ROAST: return 3;
    case Goods::FISH: return 4;
    case Goods::FROZEN_FISH: return 5;
    case Goods::ESSENCE: return 6;
    // Goods outside the islands' own production, such as eggs and gems, count as later than any
    // island, so a table that asks for one fails ExpectAvailable instead of slipping through.
    default: return INT_MAX;
  }
}

// Holds the collectable table that several checks compare against; each test builds the other
// databases it needs as locals, with no table text passed in.
class RealTablesTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // The center takes ownership of the database, so the pointer kept below is only borrowed and
    // must not be deleted here.
    DatabaseCenter::Register(std::make_unique<CollectableDatabase>());
    goods = DatabaseCenter::Get<CollectableDatabase>();
  }
  // Fails for a good that cannot be had yet, and for one listed twice. Fish asked for on island 3
  // fails because 4 <= 3 is false. The checks are non-fatal, so one run reports all the bad goods
  // in the list.
  void ExpectAvailable(const std::vector<int>& asked, int island, std::string_view what) {
    std::set<int> seen;
    for (int good : asked) {
      EXPECT_LE(FirstIslandOf(good), island) << what << " on island " << island << " asks for good " << good;
      EXPECT_TRUE(seen.insert(good).second) << what << " on island " << island << " lists good " << good << " twice";
    }
  }
  CollectableDatabase* goods = nullptr;
};

TEST_F(RealTablesTest, EveryTableLoadsWithoutAProblem) {
  PetDatabase pets;
  PetAbilityDatabase abilities;
  SkinDatabase skins;
  UpgradeMerchantDatabase upgrades;
  MetaGoodDatabase gems;
  FreeSupplyDatabase supplies;
  TreasureBoxDatabase boxes;
  MonsterDatabase monsters;
  BlockBirdDatabase birds;
  InvasionDatabase invasions;
  // Comparing with an empty vector, rather than asking empty(), makes a failure print the messages
  // that were collected.
  EXPECT_EQ(errors, std::vector<std::string>{});
  EXPECT_EQ(warnings, std::vector<std::string>{});
  // The order counts as well as the ids, since two vectors are compared.
  EXPECT_EQ(goods->GetCollectableIds(), (std::vector<int>{0, 1, 2, 3, 4, 5, Goods::EGG, Goods::GEM}));
  for (int id : {0, 1}) EXPECT_EQ(goods->GetCollectableData(id)->tradeValue, 1.f) << "the ship's goods are worth 1";
}

TEST_F(RealTablesTest, PetsAreTenFromTheIslandsThreeSpecialAndOneInTheShopWithEveryAbility) {
  PetDatabase pets;
  PetAbilityDatabase abilities;
  // The counts and ids in this test are exact, so adding, removing or retagging a pet in the table
  // means changing them here too.
  EXPECT_EQ(pets.GetPetDataToTag(PetTag::Island).size(), 10u);
  EXPECT_EQ(pets.GetPetDataToTag(PetTag::Shop).size(), 1u);
  std::vector<int> special;
  for (PetData* pet : pets.GetPetDataToTag(PetTag::Special)) special.push_back(pet->id);
  EXPECT_EQ(special, (std::vector<int>{4, 6, 9}));
  // Follows the link both ways: the island names a pet, and that pet must name the same island as
  // the one that unlocks it. The fatal check comes first because GetPetData would otherwise be
  // asked for NO_PET and its result dereferenced.
  for (int island = 1; island <= ISLANDS; island++) {
    int egg = pets.GetEggIdInWorld(island);
    ASSERT_NE(egg, PetDatabase::NO_PET) << "island " << island << " gives no pet";
    EXPECT_EQ(pets.GetPetData(egg)->unlockIsland, island);
  }
  EXPECT_EQ(pets.GetEggIdInWorld(1), 1) << "clearing island 1 gives pet 1";
  std::set<std::string> keys;
  for (int id : pets.PetIds()) {
    auto& list = abilities.GetPetAbilityData(id);
    EXPECT_FALSE(list.empty()) << "pet " << id << " can do nothing";
    for (auto& ability : list) keys.insert(ability.abilityKey);
  }
  // Set equality fails in both directions: when no pet has one of these abilities, and when the
  // table holds a key that is not listed here.
  EXPECT_EQ(keys, (std::set<std::string>{"attack_all", "attack_creature", "attack_fish", "attack_fruitpig",
                                         "inventory", "speed", "stack_limit"}));
  EXPECT_TRUE(errors.empty());
}

TEST_F(RealTablesTest, SkinsFillThreeTabsWithHatsAndModels) {
  SkinDatabase skins;
  EXPECT_GE(skins.SkinDataDictionary().size(), 12u);
  for (SkinTagType tab : {SkinTagType::Basic, SkinTagType::Rare, SkinTagType::Store}) {
    auto listed = skins.GetDataToTag(tab);
    EXPECT_TRUE(std::ranges::any_of(listed, [](auto& s) { return s.skinType == SkinType::Hat; }));
    EXPECT_TRUE(std::ranges::any_of(listed, [](auto& s) { return s.skinType == SkinType::Model; }));
    // Created anew for each tab, so a place has to be unique within its tab only; two tabs may
    // both use place 1.
    std::set<int> places;
    for (auto& skin : listed) EXPECT_TRUE(places.insert(skin.listOrder).second) << "two skins share a place";
  }
  // Only skins sold for gems need a price above zero; the other price types may leave the count at
  // 0.
  for (auto& [id, skin] : skins.SkinDataDictionary())
    if (skin.skinPriceType == SkinPriceType::Gem) EXPECT_GT(skin.priceCount, 0) << "skin " << id;
  ASSERT_NE(skins.Find(SkinDatabase::DEFAULT_SKIN), nullptr);
}

TEST_F(RealTablesTest, UpgradesOfEveryTypeRaiseOnlyDragonsThatExistByThen) {
  UpgradeMerchantDatabase upgrades;
  // The first island with a worker of each kind (a slot to hatch in), and with a transporter.
  struct Kind {
    DragonWorkPlaceType type;
    int firstWorker;
    // INT_MAX stands for a place without transporters: no world reaches it, so a transporter
    // upgrade for the grill, pond or freezer fails.
    int firstTransporter;
  } kinds[] = {{DragonWorkPlaceType::DragonFruitFarm, 2, 4},
               {DragonWorkPlaceType::PigBarn, 2, 5},
               {DragonWorkPlaceType::Grill, 3, INT_MAX},
               {DragonWorkPlaceType::Pond, 4, INT_MAX},
               {DragonWorkPlaceType::Freezer, 5, INT_MAX}};
  std::map<UpgradeType, int> byType;
  // Lives outside both loops, so an id repeated in two different worlds is caught too.
  std::set<int> ids;
  for (auto& [world, list] : upgrades.ByWorld()) {
    EXPECT_TRUE(world >= 1 && world <= ISLANDS);
    for (const UpgradeData& upgrade : list) {
      byType[upgrade.upgradeType]++;
      EXPECT_TRUE(ids.insert(upgrade.id).second) << "upgrade " << upgrade.id << " twice";
      EXPECT_GT(upgrade.id, 99000);
      bool raisesDragons = upgrade.upgradeType == UpgradeType::Worker || upgrade.upgradeType == UpgradeType::Transporter;
      // Compares two yes-or-no answers, so it fails both for a worker or transporter upgrade
      // without a work place and for any other upgrade that names one.
      EXPECT_EQ(raisesDragons, upgrade.workPlaceType != DragonWorkPlaceType::None) << "upgrade " << upgrade.id;
      // The other upgrades have no work place to look up, and None has no row in kinds, so they
      // must not reach the search below.
      if (!raisesDragons) continue;
      // The result is used without a check for the end, so a new work place type that can be
      // upgraded needs its row in kinds.
      auto kind = std::ranges::find(kinds, upgrade.workPlaceType, &Kind::type);
      // For the pig barn this gives 2 for a worker and 5 for a transporter, so a barn transporter
      // sold in world 4 fails.
      int from = upgrade.upgradeType == UpgradeType::Worker ? kind->firstWorker : kind->firstTransporter;
      EXPECT_GE(world, from) << "upgrade " << upgrade.id << " raises dragons that do not exist yet";
    }
  }
  // Has to come before the sums below, because operator[] on the map adds a zero entry for a type
  // that is absent and would raise the size.
  EXPECT_EQ(byType.size(), 5u);
  int cosmetic = byType[UpgradeType::Inventory] + byType[UpgradeType::Weapon];
  // Strictly more than three to one: 4 inventory and weapon upgrades together call for at least 13
  // of the other three types.
  EXPECT_GT(byType[UpgradeType::Speed] + byType[UpgradeType::Worker] + byType[UpgradeType::Transporter], 3 * cosmetic);
  EXPECT_FALSE(upgrades.GetUpgradeDatas(1).empty()) << "the merchant of island 1 has something to sell";
}

TEST_F(RealTablesTest, TradersSuppliesAndBirdsAskOnlyForGoodsTheIslandHas) {
  MetaGoodDatabase gems;
  FreeSupplyDatabase supplies;
  BlockBirdDatabase birds;
  for (int island = 3; island <= ISLANDS; island++) {  // the gem trader stands from island 3
    auto trade = gems.GetMetaGoodTradeData(island);
    ExpectAvailable(trade.requestCollectables, island, "the gem trader");
    EXPECT_TRUE(trade.requestCollectables.size() >= 3 && trade.requestCollectables.size() <= 5);
    EXPECT_GT(trade.defaultRequest, 0);
    EXPECT_GE(trade.requestRatio, 1.f);
  }
  for (int island = 2; island <= ISLANDS; island++) {  // the supply spot stands from island 2
    std::vector<int> given;
    for (auto& [good, amount] : *supplies.BaseSupplies(island)) {
      given.push_back(good);
      EXPECT_GT(amount, 0);
    }
    ExpectAvailable(given, island, "the free supply");
    FreeSupplyInfo pin = supplies.GetPinPointSupplyData(island);
    // Holds in both directions: a good the island has must be given, and one it does not have yet
    // must count 0. On island 4 a frozen fish count above 0 fails, since frozen fish starts on 5.
    // The loop relies on these ids being consecutive.
    for (int good = Goods::FRUIT; good <= Goods::FROZEN_FISH; good++)
      EXPECT_EQ(pin.GetCollectableCount(good) > 0, FirstIslandOf(good) <= island) << "island " << island << " good " << good;
    EXPECT_GE(pin.showAddCount, 1.f);
  }
  std::set<int> birdIslands;
  for (int id : birds.BirdIds()) {
    // The island is the part of the id above the last two digits: 301 / 100 gives 3.
    int island = id / 100;
    birdIslands.insert(island);
    ExpectAvailable(birds.GetBlockBirdRequestKind(id), island, "the block bird");
    EXPECT_FALSE(birds.GetBlockBirdRequestKind(id).empty());
  }
  // A std::set is sorted, so its first element is the lowest island with a bird.
  EXPECT_EQ(*birdIslands.begin(), 3) << "the first block bird sits on island 3";
  // Island 3's bird eats what the ship brings: goods of trade value 1.
  for (int good : birds.GetBlockBirdRequestKind(301)) EXPECT_EQ(goods->GetCollectableData(good)->tradeValue, 1.f);
  EXPECT_TRUE(errors.empty());
}

TEST_F(RealTablesTest, InvasionsStartOnIsland3AtLevel2AndFromLevel1Afterwards) {
  InvasionDatabase invasions;
  MonsterDatabase monsters;
  for (int island : {1, 2}) EXPECT_EQ(invasions.GetInvasionData(island), InvasionDatabase::NEVER);
  EXPECT_EQ(invasions.GetInvasionData(3).appearTiming, 2);
  EXPECT_EQ(invasions.GetInvasionData(3).invasionMax, 1);
  // Island 3 is checked apart because its invasions start a level later than on the islands that
  // follow.
  for (int island = 4; island <= ISLANDS; island++) {
    InvasionData data = invasions.GetInvasionData(island);
    EXPECT_EQ(data.appearTiming, 1) << "island " << island;
    EXPECT_GT(data.invasionMax, 0);
    EXPECT_GT(data.creatureHP, 0);
    EXPECT_GT(data.appearFrequency, 30) << "invasions leave time to play";
  }
  // Without this an empty table would pass, as the loop below would check nothing.
  ASSERT_FALSE(monsters.All().empty());
  for (auto& monster : monsters.All()) {
    EXPECT_GT(monster.maxHp, 0);
    EXPECT_GT(monster.moveDistance, monster.attackRange) << "monster " << monster.id;
  }
}

TEST_F(RealTablesTest, TreasureBoxesStartOnIsland2OnePerIsland) {
  TreasureBoxDatabase boxes;
  EXPECT_EQ(boxes.GetBoxData(1).id, TreasureBoxDatabase::NONE);
  // Collects the ids over all islands, so two islands sharing one box fail.
  std::set<int> ids;
  for (int island = 2; island <= ISLANDS; island++) {
    TreasureBoxData box = boxes.GetBoxData(island);
    EXPECT_NE(box.id, TreasureBoxDatabase::NONE) << "island " << island;
    EXPECT_TRUE(ids.insert(box.id).second);
  }
}

}  // namespace
}  // namespace tollmere
