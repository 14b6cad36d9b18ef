/*
 * Checks how JSON becomes the game's configuration, which files the override folder may replace,
 * and how a world finds its biome. Values that do not fit are logged and leave the field at its
 * default, so a faulty or absent file still gives a usable configuration. The asset tests write
 * files to a folder of their own and depend on the order of loading: the override path has to be
 * set before the configuration is read again.
 */
#include "game/foundation/data/game_config.h"

#include <filesystem>
#include <fstream>

#include "data_fixture.h"
#include "engine/core/resources.h"
#include "game/foundation/data/biome_database.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/resource_folder.h"

namespace tollmere {
namespace {

class GameConfigTest : public DataFixture {};

TEST_F(GameConfigTest, FieldsAreReadByNameAndKindsByTheirNames) {
  GameConfig config = GameConfig::Parse(R"({
    "workPlacesStartWithDragon": ["PigBarn", "Grill"], "dragonSlotHaveOrder": true,
    "rvTriggerObjectSpawnTime": 45, "repeatLastStage": 3,
    "stageParseInfos": [{"version": "1.2.0", "lastFixScene": 7, "forceRestartSceneIds": [5, 6]}]})",
                                        "GameConfig");
  EXPECT_TRUE(errors.empty());
  // Work places are written by name, and the list keeps the order of the file.
  EXPECT_EQ(config.workPlacesStartWithDragon,
            (std::vector{DragonWorkPlaceType::PigBarn, DragonWorkPlaceType::Grill}));
  EXPECT_TRUE(config.dragonSlotHaveOrder);
  EXPECT_FLOAT_EQ(config.rvTriggerObjectSpawnTime, 45) << "a whole number serves for a float";
  EXPECT_EQ(config.repeatLastStage, 3);
  ASSERT_EQ(config.stageParseInfos.size(), 1u);
  EXPECT_EQ(config.stageParseInfos[0].lastFixScene, 7);
  EXPECT_EQ(config.stageParseInfos[0].forceRestartSceneIds, (std::vector{5, 6}));
}

TEST_F(GameConfigTest, WhatDoesNotFitIsAProblemAndKeepsItsDefault) {
  GameConfig config = GameConfig::Parse(
      R"({"workPlacesStartWithDragon": ["Lake"], "dragonSlotHaveOrder": "yes", "repeatLastStage": 0})", "GameConfig");
  // One error for each field: an unknown work place, a string where a bool belongs and a 0 for
  // repeatLastStage. Each is judged by itself and falls back to its own default.
  EXPECT_EQ(errors.size(), 3u);
  EXPECT_TRUE(config.workPlacesStartWithDragon.empty());
  EXPECT_FALSE(config.dragonSlotHaveOrder);
  EXPECT_EQ(config.repeatLastStage, 1);
}

// Assets in a folder of the test's own.
class AssetFolderTest : public DataFixture {
 protected:
  void SetUp() override {
    DataFixture::SetUp();
    folder_ = std::filesystem::temp_directory_path() / fmt::format("tollmere-assets-{}", ::getpid());
    std::filesystem::create_directories(folder_ / "Over" / "Config");
    std::filesystem::create_directories(folder_ / "Config");
    // Assets are looked up under this folder from here on, so the tests write their files before
    // they load anything.
    ResourceFolder::Use(folder_.string());
  }
  void TearDown() override {
    std::filesystem::remove_all(folder_);
    DataFixture::TearDown();
  }
  void Write(const std::string& path, const std::string& text) { std::ofstream(folder_ / path) << text; }
  // Hides the private folder_ of DataFixture, which holds the save; this one holds the assets.
  std::filesystem::path folder_;
};

TEST_F(AssetFolderTest, TheConfigurationMayBeOverriddenButTheExperimentAndOverrideSettingMayNot) {
  // The two copies of each file hold different values, so the value that is read tells which
  // folder it came from.
  Write("Config/GameConfig.json", R"({"repeatLastStage": 2})");
  Write("Over/Config/GameConfig.json", R"({"repeatLastStage": 4})");
  Write("Config/PathOverrideSetting.json", R"({"resourceOverridePath": "Over"})");
  Write("Config/ExperimentData.json", R"({"eggNotRequireResources": true})");
  Write("Over/Config/ExperimentData.json", R"({"eggNotRequireResources": false})");
  GameConfig::LoadInstance();
  EXPECT_EQ(GameConfig::Instance().repeatLastStage, 2) << "no override folder is known yet";
  // The override path is itself read from a file, so the first load above could not use it.
  // Loading again after it is set replaces 2 with 4.
  GameContext::Current().ResourceOverridePath = PathOverrideSetting::Load().resourceOverridePath;
  GameConfig::LoadInstance();
  EXPECT_EQ(GameConfig::Instance().repeatLastStage, 4);
  EXPECT_FALSE(TollmereExperiment::Current().eggNotRequireResources) << "nothing loads the experiment by itself";
  TollmereExperiment::Initialize();
  // The override path is set by now and the copy in Over says false, so true means the experiment
  // was read from the main folder.
  EXPECT_TRUE(TollmereExperiment::Current().eggNotRequireResources);
}

TEST_F(AssetFolderTest, AMissingConfigurationIsAProblemAndTheDefaultsServe) {
  // Nothing has been written to the folder, so the load logs an error and the defaults, 1 and 60,
  // remain.
  GameConfig::LoadInstance();
  EXPECT_TRUE(Has(errors, "Config/GameConfig: the asset is missing"));
  EXPECT_EQ(GameConfig::Instance().repeatLastStage, 1);
  EXPECT_FLOAT_EQ(GameConfig::Instance().rvTriggerObjectSpawnTime, 60);
}

TEST_F(GameConfigTest, BiomesApplyFromTheirWorldOnAndComeFromTheResources) {
  BiomeDatabase biomes(Rows("biome,world\nmeadow,1\nsnow,5\n"));
  auto snow = std::make_shared<BiomeData>();
  // The key is BiomeData/ followed by the biome's name. Meadow is left without an asset on
  // purpose, so asking for world 1 gives null and an error naming its key.
  engine.Service<engine::Resources>().Add<BiomeData>("BiomeData/snow", snow);
  // Snow begins at world 5, so 4 is still meadow and 12 is snow. World 0 lies below the first row
  // and gets meadow as well.
  EXPECT_EQ(biomes.GetBiomeName(4), "meadow");
  EXPECT_EQ(biomes.GetBiomeName(12), "snow");
  EXPECT_EQ(biomes.GetBiomeName(0), "meadow");
  EXPECT_EQ(biomes.GetBiomeData(7), snow);
  EXPECT_EQ(biomes.GetBiomeData(1), nullptr);
  EXPECT_TRUE(Has(errors, "BiomeData/meadow"));
}

}  // namespace
}  // namespace tollmere
