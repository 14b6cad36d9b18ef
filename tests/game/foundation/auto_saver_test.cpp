/*
 * Counts the saves that reach registered objects while a real engine steps time in small frames.
 * SaveAll is a request that may be held until a window closes, whereas SaveNow saves during the
 * call. The engine member is declared before the saver, so it is running when the saver is
 * fetched. The last test reaches the saver through a container and its daemon manager.
 */
#include "game/foundation/save/auto_saver.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "game/foundation/save/daemon_manager.h"

namespace tollmere {
namespace {

struct Counter : ISaveable {
  int saves = 0;
  void Save() override { saves++; }
};

class AutoSaverTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  AutoSaver& saver = AutoSaver::Get();
  Counter records;
  void Run(float seconds) {
    // The float sum of 0.1 steps can end just under the limit and add a frame, so keep test times
    // well clear of the window's edge.
    for (float t = 0; t < seconds; t += 0.1f) engine.Frame(0.1f);
  }
};

TEST_F(AutoSaverTest, PlaySavesWaitForTheWindowAndAreNotLost) {
  saver.Register(records);
  saver.SaveAll();
  EXPECT_EQ(records.saves, 1) << "the first save of a run always saves";
  Run(3);
  saver.SaveAll();  // a level-up three seconds after a hatch
  EXPECT_EQ(records.saves, 1);
  EXPECT_TRUE(saver.Pending());
  Run(2.5f);
  EXPECT_EQ(records.saves, 2) << "the held save is made when the window closes";
  saver.SaveAll();
  saver.SaveAll();
  Run(6);
  EXPECT_EQ(records.saves, 3) << "requests inside one window make one save";
}

TEST_F(AutoSaverTest, LeavingTheAppAlwaysSaves) {
  saver.Register(records);
  saver.SaveAll();
  saver.SaveNow();  // paused
  saver.SaveNow();  // and focus lost in the same moment
  EXPECT_EQ(records.saves, 3);
}

TEST_F(AutoSaverTest, StoppedTimeHoldsTheWindow) {
  saver.Register(records);
  saver.SaveAll();
  engine::Time::SetScale(0);
  saver.SaveAll();
  // At scale 0 these ten seconds of frames do not age the window, so the request stays held.
  Run(10);
  EXPECT_EQ(records.saves, 1);
  engine::Time::SetScale(1);
  Run(6);
  EXPECT_EQ(records.saves, 2);
}

TEST_F(AutoSaverTest, AWorldsSaveableLeavesWithItsWorld) {
  Counter eggs;
  {
    // This lifetime ends with the block and takes the eggs' registration with it, so the second
    // SaveNow reaches the records alone.
    engine::Lifetime world;
    saver.Register(records);
    saver.Register(eggs, world);
    saver.SaveNow();
  }
  saver.SaveNow();
  EXPECT_EQ(records.saves, 2);
  EXPECT_EQ(eggs.saves, 1);
}

struct PlayClock : ITickableDaemon, ISaveable {
  int ticks = 0, saves = 0;
  void Tick() override { ticks++; }
  void Save() override { saves++; }
};
// Has no Tick or Save, so the manager must list it and pass it over in both rounds.
struct Quiet : IDaemon {};

TEST_F(AutoSaverTest, DaemonsAreTickedAndSaved) {
  engine::Container system;
  system.Bind<Quiet>().As<Quiet, IDaemon>().NonLazy();
  system.Bind<PlayClock>().As<PlayClock, IDaemon>().NonLazy();
  system.Bind<DaemonManager>().NonLazy();
  system.Start();
  auto& manager = system.Resolve<DaemonManager>();
  ASSERT_EQ(manager.Daemons().size(), 2u);
  engine.Frame(.02f);  // the container ticks the manager, and the manager its daemons: once each
  saver.SaveNow();
  EXPECT_EQ(system.Resolve<PlayClock>().ticks, 1);
  EXPECT_EQ(system.Resolve<PlayClock>().saves, 1);
}

}  // namespace
}  // namespace tollmere
