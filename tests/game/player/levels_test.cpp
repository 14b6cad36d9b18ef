/*
 * Checks how saved levels, the power table and buffs combine into the player's bag size, walking
 * speed and fishing time. The adapter supplies the levels, the table turns a level into a value,
 * buffs are applied on top, and the result reaches the mover and the observable values. Storage
 * and databases are global, so the fixture sets them up before a player is made and lets go of the
 * storage afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/storage/storage.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/save/save_store.h"
#include "game/player/player_data_adapter.h"
#include "game/player/player_mover.h"
#include "game/player/tollmere_player.h"

namespace tollmere::testing {
namespace {

// Bag 12, 15, 18 by level; speed 6, 7.5, 9; fishing time 1.2 at level 0 and 0.5 above.
constexpr std::string_view POWERS =
    "type,level,value\n1,0,12\n1,1,15\n1,2,18\n2,0,6\n2,1,7.5\n2,2,9\n3,0,1.2\n3,1,0.5\n";

class LevelsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder bears the test's name, so that tests running side by side do not share a save. It
    // is emptied first, as a run that was cut short may have left files in it.
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-player-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
  }
  void TearDown() override {
    // The store holds a bare pointer to the storage, so it is cleared before the storage is
    // destroyed, and the folder is removed only once the storage is gone.
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }
  // Databases as a saved game with these levels would have them.
  void SavedGame(std::string_view progress = "{}") {
    // The progress is saved before the status database is made, so that the database finds it
    // there. The text must be valid JSON, as the parsed result is dereferenced unchecked.
    SaveStore::Save(PlayerStatusDatabase::SAVE_ID, *engine::Json::Parse(progress));
    DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
    DatabaseCenter::Register(std::make_unique<PlayerPowerDatabase>(CSVReader::Read(POWERS)));
  }
  // The adapter has to be injected before Initialize, which ties the player to its levels. The
  // mover is added first, so it is already on the object when the player wants to pass it a speed.
  TollmerePlayer& MakePlayer(IPlayerDataAdapter& adapter) {
    engine::Object& o = world.Create("Player");
    mover = &o.Add<PlayerMover>();
    auto& player = o.Add<TollmerePlayer>();
    player.Inject(adapter);
    player.Initialize();
    return player;
  }
  PlayerStatusDatabase& Status() { return *DatabaseCenter::Get<PlayerStatusDatabase>(); }

  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  PlayerMover* mover = nullptr;

 private:
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
};

TEST_F(LevelsTest, ANewGameRunsOnTheTablesFirstRow) {
  SavedGame();
  PlayerDatabaseAdapter adapter;
  auto& player = MakePlayer(adapter);
  EXPECT_EQ(player.BagCapacity().Value(), 12);
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 6);
  EXPECT_FLOAT_EQ(player.FishingTime().Value(), 1.2f);
}

TEST_F(LevelsTest, SavedLevelsAndVideoBagLevels) {
  SavedGame(R"({"speedLevel": 2, "inventoryLevel": 1, "inventoryRVLevel": 2, "weaponLevel": 3})");
  PlayerDatabaseAdapter adapter;
  auto& player = MakePlayer(adapter);
  // Level 1 gives 15 from the table, and each video level adds 2 on top. The third makes it 21,
  // and raising the bag level to 2 then gives 18 + 6 = 24.
  EXPECT_EQ(player.BagCapacity().Value(), 15 + 2 * 2);
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 9);
  EXPECT_EQ(player.WeaponLevel.Value(), 3);
  // The table does hold a faster 0.5 for level 1 and above, so 1.2 shows that fishing stays on the
  // level 0 row even in an advanced save.
  EXPECT_FLOAT_EQ(player.FishingTime().Value(), 1.2f) << "fishing never speeds up with a level";
  Status().IncreaseInventoryRVLevel();
  EXPECT_EQ(player.InventoryLevel.Value(), 1);
  EXPECT_EQ(player.BagCapacity().Value(), 15 + 2 * 3) << "a video bag level reaches the bag at once";
  player.IncreaseInventoryLevel();
  EXPECT_EQ(player.InventoryLevel.Value(), 2);
  EXPECT_EQ(player.BagCapacity().Value(), 18 + 2 * 3);
  EXPECT_EQ(Status().GetInventoryLevel(), 2) << "raised in the save";
}

TEST_F(LevelsTest, ASpeedBuffStacksOnTheTableSpeed) {
  SavedGame();
  PlayerDatabaseAdapter adapter;
  auto& player = MakePlayer(adapter);
  auto doubled = std::make_shared<Buff<float>>([](float v) { return v * 2; });
  player.GiveSpeedBuff(doubled);
  EXPECT_TRUE(player.GetHasSpeedBuff());
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 12);
  // The table speed rises from 6 to 7.5 and is doubled afresh to 15. Taking the buff away then
  // leaves exactly 7.5, so the buffed value must never be stored as the new base.
  player.IncreaseSpeedLevel();
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 15) << "the buff stays on the new level's speed";
  // The buff is taken off by the same pointer it was given with.
  player.RemoveSpeedBuff(doubled);
  EXPECT_FALSE(player.GetHasSpeedBuff());
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 7.5f);
}

TEST_F(LevelsTest, BagBuffsApplyInTheOrderGiven) {
  SavedGame();
  PlayerDatabaseAdapter adapter;
  auto& player = MakePlayer(adapter);
  auto plusThree = std::make_shared<Buff<int>>([](int v) { return v + 3; });
  auto doubled = std::make_shared<Buff<int>>([](int v) { return v * 2; });
  player.GiveInventoryBuff(plusThree);
  player.GiveInventoryBuff(doubled);
  // The order shows in the result: adding first gives 30, doubling first would give 27. With the
  // first buff gone, the other is applied again to the plain 12 and gives 24.
  EXPECT_EQ(player.BagCapacity().Value(), (12 + 3) * 2);
  player.RemoveInventoryBuff(plusThree);
  EXPECT_EQ(player.BagCapacity().Value(), 24);
}

TEST_F(LevelsTest, TheShowcaseLevelsNeverRise) {
  // The save holds four video levels, which would make the bag 18 + 8 = 26 if the fixed adapter
  // looked at them.
  SavedGame(R"({"inventoryRVLevel": 4})");
  engine::Object& scene = world.Create("Showcase Levels");
  auto& fixed = scene.Add<FixedPlayerDataAdapter>();
  fixed.speedLevel = 1;
  fixed.inventoryLevel = 2;
  auto& player = MakePlayer(fixed);
  EXPECT_EQ(player.BagCapacity().Value(), 18) << "no video levels here";
  player.IncreaseSpeedLevel();
  player.IncreaseInventoryLevel();
  player.IncreaseWeaponLevel();
  EXPECT_EQ(player.SpeedLevel.Value(), 1);
  EXPECT_EQ(player.InventoryLevel.Value(), 2);
  EXPECT_EQ(player.WeaponLevel.Value(), 0);
  EXPECT_EQ(player.BagCapacity().Value(), 18);
  EXPECT_FLOAT_EQ(mover->MoveSpeed(), 7.5f);
  EXPECT_EQ(Status().GetSpeedLevel(), 0) << "the save is left alone";
}

TEST_F(LevelsTest, StartingTwiceTiesNothingTwice) {
  SavedGame();
  PlayerDatabaseAdapter adapter;
  auto& player = MakePlayer(adapter);
  int heard = 0;
  player.BagCapacity().Subscribe(player, [&heard] { heard++; });
  // Subscribing may itself call the listener, so the count is cleared afterwards. It is cleared
  // before the second Initialize, so a needless notice from that call would be counted too.
  heard = 0;
  player.Initialize();
  Status().IncreaseInventoryRVLevel();
  // Two ties to the save would announce the one change twice. The bag itself goes from 12 to 12 +
  // 2 = 14.
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(player.BagCapacity().Value(), 14);
}

}  // namespace
}  // namespace tollmere::testing
