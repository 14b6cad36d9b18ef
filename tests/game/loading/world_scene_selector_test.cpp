/*
 * Checks which scene is chosen for a world number, given the scenes in the build, the highest
 * world cleared and how many of the last scenes repeat. Worlds past the end cycle through those
 * last scenes, and gaps in the build fall back to a lower scene. The choice is also written to the
 * game context.
 */
#include "game/foundation/loading/world_scene_selector.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/foundation/data/game_context.h"

namespace tollmere {
namespace {

// Builds paths in the form the selector reads its world numbers from.
std::vector<std::string> Scenes(std::vector<int> ids) {
  std::vector<std::string> names;
  for (int id : ids) names.push_back("Assets/Scenes/" + WorldSceneSelector::SceneName(id) + ".scene");
  return names;
}

TEST(WorldSceneSelectorTest, ChoosesRepeatsAndFallsBack) {
  engine::Engine engine;
  struct Case {
    std::vector<int> built;
    // With ten scenes and a repeat of 3, worlds 11 to 13 get 8, 9 and 10, and 14 starts again at
    // 8. A repeat of 0 acts like 1, and 40 is cut to ten: world 15 is the fifth past the end and
    // gets scene 5.
    int repeat, lastCleared, world;
    // With 7 cleared, world 12 gets scene 8, the next one not cleared yet; setting this gives 10
    // instead.
    bool ignoreLastCleared;
    int scene;
  };
  const std::vector<int> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Case cases[] = {
      {ten, 1, -1, 5, false, 5},   {ten, 1, 10, 12, false, 10}, {ten, 1, 7, 12, false, 8},
      {ten, 1, 7, 12, true, 10},   {ten, 3, 10, 11, false, 8},  {ten, 3, 10, 12, false, 9},
      {ten, 3, 10, 13, false, 10}, {ten, 3, 10, 14, false, 8},  {{1, 2, 3, 5}, 1, -1, 4, false, 3},
      {{1, 2, 3, 5}, 1, -1, 6, false, 3},
      // The scene after the last cleared one is missing from the build: walk down instead of naming it.
      {{1, 2, 3, 5}, 1, 3, 4, false, 3},
      // Nothing at or below the world asked for, and a repeat that does not fit: still a built scene.
      {{3, 4}, 1, -1, 1, false, 3},       {ten, 0, 10, 15, false, 10}, {ten, 40, 10, 15, false, 5},
  };
  for (const Case& c : cases) {
    WorldSceneSelector selector(c.lastCleared, Scenes(c.built));
    selector.SetRepeatLast(c.repeat);
    SCOPED_TRACE(::testing::Message() << "world " << c.world << " repeat " << c.repeat << " cleared " << c.lastCleared);
    EXPECT_EQ(selector.SelectWorldScene(c.world, c.ignoreLastCleared), WorldSceneSelector::SceneName(c.scene));
    EXPECT_EQ(GameContext::Current().CurrentSceneId, c.scene);
  }
}

TEST(WorldSceneSelectorTest, ClearingOnlyRaisesTheRecord) {
  engine::Engine engine;
  WorldSceneSelector selector(5, Scenes({1, 2, 3, 4, 5, 6}));
  // World 3 is below the record of 5 and must leave it alone.
  selector.SetWorldCleared("World003");
  EXPECT_EQ(selector.LastClearedCraftedWorldIdMax, 5);
  selector.SetWorldCleared("World006");
  EXPECT_EQ(selector.LastClearedCraftedWorldIdMax, 6);
  EXPECT_EQ(WorldSceneSelector::GetWorldId("Scenes/World012.scene"), 12);
  // The prefix alone is not enough: without digits after it the answer is -1.
  EXPECT_EQ(WorldSceneSelector::GetWorldId("Worldly"), -1);
}

}  // namespace
}  // namespace tollmere
