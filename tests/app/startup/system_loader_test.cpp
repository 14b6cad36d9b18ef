/*
 * Starts the game's systems on a temporary data folder and checks what they set up, what they save
 * and what the next start finds. A Run stands for one launch: it opens the storage, makes an
 * engine whose calendar begins at a chosen time and points SaveStore at that storage. The test
 * body then calls SystemLoader or StartGame, and the end of the Run writes out what is pending.
 * Tests of several launches create one Run after another on the same folder, and must end each
 * before the next begins because SaveStore, GameContext and DatabaseCenter are shared by the whole
 * process.
 */
#include "app/system_loader.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "app/scene_list.h"
#include "game/foundation/data/resource_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "engine/render/render_world.h"
#include "engine/storage/date.h"
#include "engine/storage/storage.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database_loader.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/save/save_store.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/loading/loading_manager.h"

namespace app {
namespace {
using namespace tollmere;
namespace fs = std::filesystem;

constexpr int64_t DAY = 24 * 60 * 60;
constexpr int64_t MONDAY_NOON = 1767182400 + 12 * 60 * 60;  // 2025-12-31T12:00:00Z

// One run of the game's start-up against a data folder that survives between runs.
class StartupTest : public ::testing::Test {
 protected:
  // Each test runs in a process of its own, maybe at the same time as the others: a folder each.
  fs::path folder = fs::temp_directory_path() /
                    fmt::format("tollmere-startup-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                                getpid());
  // Clearing before the test as well as after it removes what an interrupted run with the same
  // process id may have left. Removing a folder that does not exist is not an error.
  void SetUp() override { fs::remove_all(folder); }
  void TearDown() override { fs::remove_all(folder); }

  // Members are destroyed in reverse order, so the engine goes before the storage that was hooked
  // to its frames. Keep storage declared first.
  struct Run {
    std::unique_ptr<engine::Storage> storage;
    std::unique_ptr<engine::Engine> engine;
    Run(const fs::path& folder, int64_t now) {
      storage = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder});
      EXPECT_TRUE(storage->Open());
      engine = std::make_unique<engine::Engine>(engine::EngineSettings{.calendarStart = now});
      storage->CommitEachFrame(*engine);
      SaveStore::Use(storage.get());
    }
    // The last frame lets the storage commit what was written since the previous one, and only
    // then is it flushed. Tests that call no Frame themselves rely on this for their saves to
    // reach the next Run.
    ~Run() {
      engine->Frame(.02f);
      storage->Flush();
    }
  };
};

TEST_F(StartupTest, GraphicsFollowTheDevicesMemoryAndASoftwareRasteriserGetsALowEndPhonesQuality) {
  engine::Engine engine;
  struct Case {
    int64_t megabytes;
    bool software;
    int frameRate, quality;
    float scale;
    int samples;
  };
  // 2048 MB is the last size that gets 30 frames a second, and 2049 already gets 60. A software
  // rasteriser lowers quality, scale and samples but not the frame rate: with 16384 MB it keeps
  // 60. The cases share one engine, so a low one after a high one also shows that every setting is
  // written again.
  for (Case c : {Case{2048, false, 30, 1, .6f, 0}, Case{2049, false, 60, 0, .8f, 4}, Case{512, false, 30, 1, .6f, 0},
                 Case{16384, true, 60, 1, .6f, 0}, Case{512, true, 30, 1, .6f, 0}}) {
    SystemLoader::SetGraphicSetting(c.megabytes, c.software);
    auto& s = engine::RenderWorld::Of().settings;
    EXPECT_EQ(s.targetFrameRate, c.frameRate) << c.megabytes << " software " << c.software;
    EXPECT_EQ(s.quality, c.quality) << c.megabytes << " software " << c.software;
    EXPECT_FLOAT_EQ(s.renderScale, c.scale) << c.megabytes << " software " << c.software;
    EXPECT_EQ(s.msaa, c.samples) << c.megabytes << " software " << c.software;
  }
}

TEST_F(StartupTest, SessionsAndDaysAreCounted) {
  {
    // The inner block ends this launch, and so saves it, before the next one opens the same
    // folder.
    Run first(folder, MONDAY_NOON);
    SystemLoader::SetUpGameContext();
    auto& c = GameContext::Current();
    EXPECT_TRUE(c.IsFirstSession);
    EXPECT_EQ(c.SessionCount, 1);
    EXPECT_EQ(c.DayCount, 0);
    // Integer division drops the part of the day already gone, so the stored first date is
    // compared with the start of its UTC day.
    EXPECT_EQ(engine::ParseDate(Prefs::GetString(SystemLoader::KEY_FIRST_DATE)), MONDAY_NOON / DAY * DAY);
  }
  {
    // Three days and a minute after the first start. Days are counted from the first date, so this
    // gives 3, while sessions go up by one per launch whatever the gap.
    Run later(folder, MONDAY_NOON + 3 * DAY + 60);
    SystemLoader::SetUpGameContext();
    auto& c = GameContext::Current();
    EXPECT_FALSE(c.IsFirstSession);
    EXPECT_EQ(c.SessionCount, 2);
    EXPECT_EQ(c.DayCount, 3);
  }
}

TEST_F(StartupTest, AMigrationRestartsAWorldAndIsSavedWithItsMarker) {
  {
    Run played(folder, MONDAY_NOON);
    ASSERT_TRUE(DatabaseLoader::Game().Load().empty());
    DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(7);
    // Two level-ups give the migration something to reset; without them the later check for level
    // 0 would prove nothing.
    DatabaseCenter::Get<AlphaDragonDatabase>()->LevelUp();
    DatabaseCenter::Get<AlphaDragonDatabase>()->LevelUp();
    for (Database* db : DatabaseCenter::GetAll())
      if (auto* w = dynamic_cast<WritableDatabase*>(db)) w->Save();
  }
  Run next(folder, MONDAY_NOON);
  GameConfig config;
  // The app version passed below is 1.5, so the 1.2 entry applies and takes the player from world
  // 7 to world 5.
  config.stageParseInfos = {{.version = "1.2", .lastFixScene = 5, .forceRestartSceneIds = {5}},
                            {.version = "9.9", .lastFixScene = 1}};  // newer than the app: not applied
  GameConfig::SetInstance(config);
  ASSERT_TRUE(SystemLoader::LoadDatabases().empty());
  SystemLoader::LoadPlayerWorldInfo("1.5");
  EXPECT_EQ(DatabaseCenter::Get<PlayerStatusDatabase>()->GetWorld(), 5);
  EXPECT_EQ(DatabaseCenter::Get<AlphaDragonDatabase>()->CurrentLevel(), 0);
  EXPECT_EQ(Prefs::GetString(SystemLoader::KEY_WORLD_APPLY_VERSION), "1.5");
  // Reads the stored progress and not the database in memory. No frame has run and nothing here
  // has asked for a save, so the 5 must have been written by the migration itself.
  auto saved = SaveStore::Load("player_progress");
  ASSERT_TRUE(saved);
  EXPECT_EQ((*saved)["world"].AsInt(), 5) << "the migration is saved at once, with its marker";
}

}  // namespace
}  // namespace app

namespace app {
namespace {

// A copy of the game's assets with one table broken: the game must stop and leave the saves as they were.
TEST_F(StartupTest, BrokenDataStopsTheGameWithoutTouchingTheSave) {
  fs::create_directories(folder);
  fs::path assets = folder / "assets";
  fs::copy(TOLLMERE_ASSETS, assets, fs::copy_options::recursive);
  {
    // The leading newline puts the bad row on a line of its own even if the table does not end
    // with one. The block closes the file, and so writes it out, before the game reads it.
    std::ofstream broken(assets / "Tables" / "egg_data.csv", std::ios::app);
    broken << "\nnot,a,number,row\n";
  }
  Run run(folder / "data", MONDAY_NOON);
  tollmere::ResourceFolder::Use(assets.string());
  std::string error;
  // StartGame still succeeds with the broken table. The problem shows up during the frames that
  // follow, as a request to quit and an entry in StartupProblems.
  ASSERT_TRUE(StartGame(*run.engine, Options{.dataDir = folder / "data"}, error)) << error;
  for (int i = 0; i < 5 && !run.engine->QuitRequested(); i++) run.engine->Frame(.02f);
  EXPECT_TRUE(run.engine->QuitRequested());
  auto& problems = run.engine->Service<StartupProblems>().problems;
  ASSERT_FALSE(problems.empty());
  EXPECT_NE(problems.front().find("egg_data"), std::string::npos) << problems.front();
  // One more frame after the request to quit, so that a write still waiting to be committed would
  // appear as a file before the check.
  run.engine->Frame(.02f);
  EXPECT_FALSE(fs::exists(folder / "data" / "save" / "preferences.json"));
}

}  // namespace
}  // namespace app

namespace app {
namespace {

TEST_F(StartupTest, TheGameEntersIslandOneSavesOnQuitAndRestoresOnTheNextStart) {
  auto play = [&](int64_t now) {
    Run run(folder, now);
    std::string error;
    EXPECT_TRUE(StartGame(*run.engine, Options{.dataDir = folder}, error)) << error;
    auto& loading = LoadingManager::Instance();
    run.engine->Frame(1 / 30.f);
    EXPECT_TRUE(loading.Context().IsLoading.Value()) << "the loading screen is up from the first frame";
    // Waits until loading has ended and the island's scene exists, for at most 200 frames, about
    // 6.7 seconds of game time. If it never happens, the checks below fail instead of the test
    // hanging.
    for (int i = 0; i < 200 && (loading.Loading() || !run.engine->scenes.Get("World001")); i++)
      run.engine->Frame(1 / 30.f);
    EXPECT_FALSE(loading.Context().IsLoading.Value());
    EXPECT_EQ(run.engine->scenes.Active()->Name(), "World001");
    EXPECT_TRUE(run.engine->Service<StartupProblems>().problems.empty());
    int session = GameContext::Current().SessionCount;
    DatabaseCenter::Get<AlphaDragonDatabase>()->LevelUp();
    AutoSaver::Get().SaveNow();  // as quitting does
    return session;
  };
  EXPECT_EQ(play(MONDAY_NOON), 1);
  EXPECT_EQ(play(MONDAY_NOON + 60), 2);
  // This launch only loads the databases. Level 2 means the second play started from the first
  // one's saved level 1 and added to it.
  Run last(folder, MONDAY_NOON + 120);
  ASSERT_TRUE(SystemLoader::LoadDatabases().empty());
  EXPECT_EQ(DatabaseCenter::Get<AlphaDragonDatabase>()->CurrentLevel(), 2) << "each run's level-up was kept";
}

}  // namespace
}  // namespace app
