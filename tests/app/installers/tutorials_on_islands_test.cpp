// Which lessons each island's runner holds, in the game as composed: an island teaches what its own scene teaches,
// so a lesson left unfinished on an earlier island does not follow the player to the next one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/scene.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/player/player.h"
#include "game/tutorials/tutorial_handler.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

struct IslandLessons {
  int world;
  std::vector<int> ids;  // the runner's tutorials, in the order it activates them
};

const std::vector<IslandLessons> LESSONS = {
    {1, {0, 2, 1, 8}},         // fruit, pig, feeding, upgrade
    {2, {5, 6, 10}},           // placing an egg, the ship's goods, the offers' unlock
    {3, {14, 9, 12, 13, 4}},   // the block bird, the egg merchant, placing, the pig barn, the grill
    {4, {3}},                  // the pond
    {5, {3}},                  // the pond again, for one who never fished on island 4
    {6, {}},
};

std::vector<int> IdsOf(const TutorialHandler& runner) {
  std::vector<int> ids;
  for (const ITutorial* tutorial : runner.Tutorials()) ids.push_back(tutorial->Id());
  return ids;
}

TEST(TutorialsOnIslands, EachIslandsRunnerHoldsItsOwnLessonsInOrder) {
  std::vector<std::vector<int>> seen(LESSONS.size());
  Visit* visit = nullptr;
  std::vector<Step> steps;
  for (size_t i = 0; i < LESSONS.size(); i++) {
    int world = LESSONS[i].world;
    std::string name = WorldName(world);
    if (world > 1)
      steps.push_back({"load " + name, [world, previous = WorldName(LESSONS[i - 1].world)](engine::Engine& e) {
                         if (!InWorld<Player>(e, previous.c_str())) return false;
                         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(world);
                         WorldSceneManager::Instance().LoadWorldScene(world, true);
                         return true;
                       }});
    // Its container has run once the loading is over; a moment later the island is surely composed.
    steps.push_back({name + " is loaded", [&visit, name](engine::Engine& e) {
                       if (!InWorld<Player>(e, name.c_str()) || LoadingManager::Instance().Loading()) return false;
                       visit->Wait(.5f);
                       return true;
                     }});
    steps.push_back({name + "'s runner", [&seen, i, name](engine::Engine& e) {
                       auto* runner = InWorld<TutorialHandler>(e, name.c_str());
                       if (!runner) return false;
                       seen[i] = IdsOf(*runner);
                       return true;
                     }});
  }
  Visit driver(std::move(steps), {.maxFrames = 30 * 120, .drawing = false});
  visit = &driver;
  fs::path data = fs::temp_directory_path() / ("tollmere-lessons-" + std::to_string(::getpid()));
  fs::remove_all(data);
  RunGame(Options{.dataDir = data}, &driver);
  fs::remove_all(data);
  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  for (size_t i = 0; i < LESSONS.size(); i++) EXPECT_EQ(seen[i], LESSONS[i].ids) << "island " << LESSONS[i].world;
}

}  // namespace
}  // namespace app
