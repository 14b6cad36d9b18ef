/*
 * Drives the loading manager with small tasks, then with real world scenes. Tasks of a sequence
 * run one after another, and one that is done at once hands over to the next inside the same call.
 * A task that waits holds up its own sequence and those pushed after it. The last test goes
 * through the world scene manager, which needs frames to swap one scene for another.
 */
#include "game/foundation/loading/loading_manager.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/foundation/loading/world_loader.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

// A task that ends when told to, and reports half its progress meanwhile.
struct Manual : ILoadingTask {
  bool started = false;
  float Progress() const override { return started ? .5f : 0; }
  void StartTask() override { started = true; }
  // Done tells the manager that the task is over, so the tasks behind it run before Finish
  // returns.
  void Finish() { Done(); }
};

class LoadingTest : public ::testing::Test {
 protected:
  std::vector<std::string> log;  // before the engine: scenes closing at its end still write here
  engine::Engine engine;
  LoadingManager& manager = LoadingManager::Instance();
  void Run(int frames = 1) {
    for (int i = 0; i < frames; i++) engine.Frame(1 / 30.f);
  }
};

TEST_F(LoadingTest, SequencesRunInTurnAndTheScreenStaysUp) {
  auto a = std::make_shared<Manual>(), b = std::make_shared<Manual>();
  manager.PushLoadingSequence({std::make_shared<ActionLoadingTask>([&] { log.push_back("first"); }), a,
                               std::make_shared<ActionLoadingTask>([&] { log.push_back("third"); }), b,
                               std::make_shared<ActionLoadingTask>([] {})});
  manager.PushLoadingSequence({std::make_shared<ActionLoadingTask>([&] { log.push_back("next sequence"); })});
  EXPECT_EQ(log, std::vector<std::string>{"first"});
  // Despite its name, this is a fraction from 0 to 1. One of five tasks is done and the second is
  // half way: 1.5 / 5 = .3.
  EXPECT_FLOAT_EQ(manager.GetProgressPercent(), (1 + .5f) / 5);
  a->Finish();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
  Run();
  // The context is read after a frame. Three tasks are done and b is half way: 3.5 / 5 = .7. The
  // waiting second sequence does not count in the five.
  EXPECT_FLOAT_EQ(manager.Context().LoadingProgress.Value(), (3 + .5f) / 5);
  EXPECT_TRUE(manager.Context().IsLoading.Value());
  // The closing task of this sequence and the whole next one run inside this call, so the screen
  // comes down without another frame.
  b->Finish();
  EXPECT_EQ(log.back(), "next sequence");
  EXPECT_FALSE(manager.Context().IsLoading.Value());
  EXPECT_FLOAT_EQ(manager.Context().LoadingProgress.Value(), 1);
}

TEST_F(LoadingTest, AllSynchronousCompletesInsideThePush) {
  manager.PushLoadingSequence({std::make_shared<ActionLoadingTask>([] {}), std::make_shared<ActionLoadingTask>([] {})});
  EXPECT_FALSE(manager.Context().IsLoading.Value());
  EXPECT_FALSE(manager.Loading());
}

TEST_F(LoadingTest, WorldsSwapAndTheOneLeftCountsAsCleared) {
  for (int world : {1, 2}) {
    // Each scene holds a WorldLoader and notes its end, so the log tells which world was really
    // closed.
    engine.scenes.Register(WorldSceneSelector::SceneName(world), [this, world](engine::Scene& scene) {
      scene.Create("Loader").Add<WorldLoader>(world);
      scene.OnEnd([this, world] { log.push_back(fmt::format("world {} ends", world)); });
    });
  }
  auto& worlds = WorldSceneManager::Instance();
  worlds.LoadWorldScene(1, false);
  EXPECT_TRUE(manager.Loading());
  Run(4);
  EXPECT_FALSE(manager.Loading());
  ASSERT_NE(engine.scenes.Active(), nullptr);
  EXPECT_EQ(engine.scenes.Active()->Name(), "World001");

  worlds.LoadWorldScene(2, false);
  Run(2);
  // Two frames into the swap the load must still be under way, which shows that it is spread over
  // frames.
  EXPECT_LT(manager.GetProgressPercent(), 1);
  Run(6);
  EXPECT_EQ(engine.scenes.Active()->Name(), "World002");
  EXPECT_EQ(engine.scenes.Get("World001"), nullptr);
  // World 2 is still open here. Its own note comes when the engine closes, after this check.
  EXPECT_EQ(log, std::vector<std::string>{"world 1 ends"});
  EXPECT_EQ(worlds.Selector()->LastClearedCraftedWorldIdMax, 1);
}

}  // namespace
}  // namespace tollmere
