/*
 * Checks when the pet tutorial's Initialize resets the received time of the first egg, on top of
 * the pet fixture. The save folder is opened and put in use before the pet system is composed, and
 * the side panel and the screen are made only because the tutorial must be given them.
 */
#include "game/tutorials/pet_system_tutorial.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/storage/storage.h"
#include "game/foundation/save/save_store.h"
#include "game/hud/game_play_side_ui.h"
#include "game/pets/pet_fixture.h"
#include "game/pets/screen/pet_system_ui.h"

namespace tollmere {
namespace {

class PetSystemTutorialTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    // The process id keeps test programs running side by side out of each other's saves. Tests in
    // one process share the name, so the folder is cleared before use.
    folder_ = std::filesystem::temp_directory_path() / ("tollmere-pet-tutorial-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
    Compose();
    side = &world.Create("Side").Add<GamePlaySideUI>();
    screen = &world.Create("Screen").Add<PetSystemUI>();
  }
  void TearDown() override {
    // The store lets go of the storage before it is destroyed, and the folder is deleted only
    // after the storage has closed.
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }

  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
  GamePlaySideUI* side = nullptr;
  PetSystemUI* screen = nullptr;
};

// Until the tutorial is done, every start of island 2 restarts the first egg's timer, so that the egg shown by the
// tutorial is still counting; other islands, and island 2 once done, leave it alone.
TEST_F(PetSystemTutorialTest, RestartsTheFirstEggsTimerOnlyOnIslandTwoUntilDone) {
  struct Case {
    int world;
    bool done, restarts;
  };
  // The case with the tutorial done comes last on purpose: the mark it stores is not cleared
  // inside the loop, so a case after it would run as done too.
  for (Case c : {Case{2, false, true}, Case{3, false, false}, Case{1, false, false}, Case{2, true, false}}) {
    if (c.done) Prefs::SetInt(PetSystemTutorial::KEY_TUTORIAL_DONE, 1);
    // Set again in each turn, because a restart in the turn before has moved the time.
    ReceivedAgo(1, 100);
    World island{c.world, c.world};
    PetSystemTutorial tutorial;
    tutorial.Inject(island, *system, *side, *screen);
    tutorial.Initialize();
    // A restart sets the received time to now, so the age reads 0. Left alone, it is still the 100
    // seconds given above.
    int64_t ago = engine::Time::CalendarSeconds() - Pets().GetPetData(1)->eggReceivedTime;
    EXPECT_EQ(ago, c.restarts ? 0 : 100) << "island " << c.world << (c.done ? ", done" : "");
    tutorial.Dispose();
  }
}

}  // namespace
}  // namespace tollmere
