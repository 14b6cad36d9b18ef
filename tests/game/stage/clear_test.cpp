/*
 * Plays the end of an island on the harbour of the stage fixture, from the dragon's clear signal
 * to the request for the next world. The signal reaches the handler, which saves, takes the
 * joystick lock and, about a second later, opens the screen's context. Closing that context starts
 * the outro, which brings the player aboard and ends by asking for the next world. The loader is
 * replaced by one that notes the number, so the scene stays there to be checked. Time moves only
 * as the tests run frames.
 */
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/goods/inventory_database_linker.h"
#include "game/stage/stage_clear_context.h"
#include "game/stage/stage_clear_handler.h"
#include "game/stage/stage_fixture.h"
#include "game/stage/stage_outro_player.h"

namespace tollmere {
namespace {

class StageClearTest : public StageTest {
 protected:
  // The row gives world 1 an amount of 0, so the head-start stock begins empty. The intro is
  // marked as shown so that a test can see the clear take that mark away. MakeHarbour has to run
  // before the injections, as it fills the pointers they pass on.
  void SetUp() override {
    StageTest::SetUp();
    HeadStart("1,0,0\n");
    DatabaseCenter::Get<PlayerStatusDatabase>()->SetIntroShown();
    MakeHarbour();
    alpha = &world.Create("Alpha").Add<AlphaDragonController>();
    alpha->GetObject().SetPosition({0, 0, 10});
    outro.Inject(ship, player, overlay, wayPoints, cameras, alpha, mesh);
    worldRecord = World{.id = 1};
    handler.Inject(alpha, outro, context, worldRecord, nullptr, nullptr);
    handler.loadWorld = [this](int next) { loaded.push_back(next); };
    handler.Initialize();
    EventBroadcaster::GetSubject<Events::StageClear>().Subscribe(heard, [this] { events.push_back("clear"); });
    EventBroadcaster::GetSubject<Events::StageOutroStart>().Subscribe(heard, [this] { events.push_back("outro"); });
  }
  void Clear() { alpha->OnStageClear.OnNext(); }

  AlphaDragonController* alpha = nullptr;
  StageOuttroPlayer outro;
  StageClearContext context;
  StageClearHandler handler;
  std::vector<int> loaded;
  std::vector<std::string> events;
  // Declared after the list its subscriptions write to, so it is destroyed before that list.
  engine::Lifetime heard;
};

TEST_F(StageClearTest, ThePlayerGathersAtTheDragonOnlyFromBeyondFiveUnits) {
  struct Case {
    float distance;
    bool moved;
  } cases[] = {{5.0f, false}, {5.01f, true}, {1, false}, {30, true}};
  // The player stands at the dragon's height and z, so the x value is the whole distance. At 5 the
  // player stays put; at 5.01 the player is set exactly on the dragon's place.
  for (auto c : cases) {
    player->GetObject().SetPosition({c.distance, 0, 10});
    outro.OnStageClear();
    glm::vec3 at = player->GetObject().Position();
    EXPECT_EQ(at, c.moved ? glm::vec3(0, 0, 10) : glm::vec3(c.distance, 0, 10)) << c.distance;
  }
}

// What the saver writes, as it writes it.
struct SaveWatch : ISaveable {
  std::vector<int> worlds;
  std::vector<size_t> headStartGoods;
  // Each save adds one entry to both lists, so their lengths count the saves and the entries show
  // what each one held.
  void Save() override {
    DatabaseCenter::Get<InventoryDatabase>()->Save();  // its links write their latest goods first
    worlds.push_back(DatabaseCenter::Get<PlayerStatusDatabase>()->GetWorld());
    headStartGoods.push_back(DatabaseCenter::Get<InventoryDatabase>()->GetInventory(IdGenerator::Stock::HeadStart(1)).size());
  }
};

// A quit right after the clear must find the next island, with nothing of this one left in the save.
TEST_F(StageClearTest, TheClearSavesThePromotedWorldAndTheEmptiedRecordsAtOnce) {
  SaveWatch watch;
  AutoSaver::Get().Register(watch);
  AlignedStock& stock = *headStart->GetAlignedStock();
  stock.Load(Spawn(FRUIT));
  stock.Load(Spawn(FRUIT));
  Run(1);
  ASSERT_EQ(Saved(IdGenerator::Stock::HeadStart(1)).size(), 2u);
  // This save notes world 1 with two goods. No frame runs between the clear and the checks, so the
  // second entry can only have been written during the clear itself.
  AutoSaver::Get().SaveNow();  // a save a moment before: the clear's save must not wait for the window

  Clear();
  EXPECT_EQ(watch.worlds, (std::vector<int>{1, 2}));
  EXPECT_EQ(watch.headStartGoods, (std::vector<size_t>{2, 0}));
  EXPECT_FALSE(DatabaseCenter::Get<PlayerStatusDatabase>()->IsIntroShown());
  Run(1);  // the stock still holds its goods, but its link ended with the clear
  AutoSaver::Get().SaveNow();
  EXPECT_EQ(watch.headStartGoods.back(), 0u);
  // The saver outlives this test and the watch is a local, so it must be taken off before it goes
  // out of scope.
  AutoSaver::Get().Remove(watch);
  EXPECT_EQ(events, std::vector<std::string>{"clear"});
}

TEST_F(StageClearTest, TheScreenOpensASecondLaterAndContinuingSailsOffToTheNextIsland) {
  Clear();
  EXPECT_TRUE(JoystickLock::IsLocked());
  EXPECT_TRUE(cameras->clearCamera == nullptr || cameras->clearCamera->Enabled());
  // The two runs enclose the one-second wait: closed at 0.9, open at 1.1.
  Run(0.9f);
  EXPECT_FALSE(context.IsOpen.Value());
  Run(0.2f);
  ASSERT_TRUE(context.IsOpen.Value());
  Run(5);
  EXPECT_TRUE(context.IsOpen.Value()) << "it waits for the player";
  EXPECT_EQ(events, std::vector<std::string>{"clear"});

  context.close.OnNext();
  EXPECT_FALSE(context.IsOpen.Value());
  EXPECT_EQ(events, (std::vector<std::string>{"clear", "outro"}));
  // RunUntil also returns when its time is up, so the result is checked again right after it.
  RunUntil([&] { return ship->ShipPlayerPoint() == player->GetObject().Parent(); }, 10);
  EXPECT_EQ(player->GetObject().Parent(), ship->ShipPlayerPoint()) << "aboard after the walk and the leap";
  EXPECT_TRUE(loaded.empty());
  RunUntil([&] { return !loaded.empty(); }, 5);
  EXPECT_EQ(loaded, std::vector<int>{2});
  EXPECT_FALSE(JoystickLock::IsLocked());
  EXPECT_TRUE(overlay->Shown());
  EXPECT_EQ(overlay->HoleScale(), 0) << "the screen closed in a circle";
}

TEST_F(StageClearTest, TheClearHappensOnceAnIsland) {
  Clear();
  // One lock is released at the end of the outro. A second clear that locked again would raise the
  // count to 2 and leave the joystick stuck.
  Clear();
  EXPECT_EQ(events, std::vector<std::string>{"clear"});
  EXPECT_EQ(JoystickLock::Count(), 1);
}

}  // namespace
}  // namespace tollmere
