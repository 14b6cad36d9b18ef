/*
 * Sails the fixture's ship in and checks the intro from its start to the last good ashore. Each
 * test sets up the head-start rows and the harbour, then starts to listen, and only then
 * initialises the intro, because the start event is sent inside Initialize. From there frames
 * carry the ship along its path, the player leaps, and the landing frees the joystick, marks the
 * intro as shown and begins the unloading. Other tests stop partway to save or dispose, and the
 * last one tries the circle overlay by itself.
 */
#include <fmt/format.h>

#include "game/foundation/data/id_generator.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/stage/stage_fixture.h"

namespace tollmere {
namespace {

// Being a Lifetime itself, it ties both subscriptions to its own life. It must exist before
// Initialize or the start is missed.
struct Heard : engine::Lifetime {
  std::vector<std::string> events;
  int doneWorld = 0;
  Heard() {
    EventBroadcaster::GetSubject<Events::StageIntroStart>().Subscribe(*this, [this] { events.push_back("start"); });
    EventBroadcaster::GetSubject<Events::StageIntroDone>().Subscribe(*this, [this](const Events::StageIntroDone& e) {
      events.push_back("done");
      doneWorld = e.worldId;
    });
  }
};

TEST_F(StageTest, ANewIslandLocksUntilTheLandingAndTheGoodsGoAshoreTopmostFirst) {
  HeadStart(fmt::format("1,{},3\n1,{},2\n", FRUIT, FISH));
  MakeHarbour();
  Heard heard;
  // 99 on every axis is a place the ship never takes, so an event that was not heard shows up as a
  // mismatch.
  glm::vec3 shipBefore = ship->GetObject().Position(), shipAtStart{99};
  engine::Lifetime listening;
  EventBroadcaster::GetSubject<Events::StageIntroStart>().Subscribe(listening, [&] { shipAtStart = ship->GetObject().Position(); });
  Intro(1).Initialize();

  EXPECT_EQ(heard.events, std::vector<std::string>{"start"});
  EXPECT_EQ(shipAtStart, shipBefore) << "the start is told before the ship moves";
  EXPECT_NE(ship->GetObject().Position(), shipBefore);
  EXPECT_TRUE(Joystick::IsLock());
  EXPECT_EQ(Ids(*hold), (std::vector<int>{FRUIT, FRUIT, FRUIT, FISH, FISH}));
  EXPECT_EQ(player->GetObject().Parent(), ship->ShipPlayerPoint()) << "the player rides the deck";
  EXPECT_TRUE(cameras->playerSoftCamera->Enabled());

  RunUntil([&] { return !heard.events.empty() && heard.events.back() == "done"; });
  EXPECT_EQ(heard.events, (std::vector<std::string>{"start", "done"}));
  EXPECT_EQ(heard.doneWorld, 1);
  EXPECT_FALSE(Joystick::IsLock());
  EXPECT_EQ(player->GetObject().Parent(), nullptr);
  EXPECT_TRUE(DatabaseCenter::Get<PlayerStatusDatabase>()->IsIntroShown());
  // Of the five goods one is ashore when "done" is heard; the other four follow in the next
  // frames, well within the half second below.
  EXPECT_EQ(headStart->GetAlignedStock()->StockedCount(), 1) << "the first good moves at the landing, then one a frame";

  Run(0.5f);
  EXPECT_TRUE(hold->IsEmpty());
  // The hold was loaded fruit first, so the fish lie on top and leave first. The pile ashore is
  // the hold turned upside down.
  EXPECT_EQ(Ids(*headStart->GetAlignedStock()), (std::vector<int>{FISH, FISH, FRUIT, FRUIT, FRUIT}));
}

TEST_F(StageTest, ALeapWhoseLandingEventIsMissedStillLandsOnceTheLeapIsOver) {
  HeadStart(fmt::format("1,{},1\n", FRUIT));
  // Has to be set before MakeHarbour, which builds the leap's clip and reads this flag only then.
  leapTellsLanding = false;
  MakeHarbour();
  Heard heard;
  Intro(1).Initialize();
  RunUntil([&] { return !heard.events.empty() && heard.events.back() == "done"; });
  EXPECT_EQ(heard.events, (std::vector<std::string>{"start", "done"}));
  EXPECT_FALSE(Joystick::IsLock());
  EXPECT_EQ(player->GetObject().Parent(), nullptr) << "off the deck, free to run";
}

TEST_F(StageTest, AnIslandWhoseIntroWasShownOpensWithTheShipAtAnchorAndNothingTold) {
  HeadStart(fmt::format("1,{},3\n", FRUIT));
  DatabaseCenter::Get<PlayerStatusDatabase>()->SetIntroShown();
  MakeHarbour();
  Heard heard;
  Intro(1).Initialize();
  // Longer than the two seconds of sailing, so an intro that started by mistake would have been
  // noticed.
  Run(3);
  EXPECT_TRUE(heard.events.empty());
  EXPECT_FALSE(Joystick::IsLock());
  EXPECT_TRUE(hold->IsEmpty());
  EXPECT_FALSE(overlay->Shown());
  EXPECT_EQ(ship->GetObject().Position(), wayPoints->shipIncomingPath.back());
}

// Unloading is under way when the game saves (the phone is locked, say): each good is saved once, in the
// head-start stock, whether it has left the ship yet or not.
TEST_F(StageTest, ASaveDuringTheUnloadingKeepsEveryGoodOnce) {
  HeadStart(fmt::format("1,{},4\n1,{},2\n", FRUIT, FISH));
  MakeHarbour();
  Heard heard;
  Intro(1).Initialize();
  RunUntil([&] { return !heard.events.empty() && heard.events.back() == "done"; });
  Frame();
  // These two checks make sure the save falls in the middle of the unloading, with goods on both
  // sides. Without them the test could pass on a ship already empty.
  ASSERT_TRUE(intro->IsUnloading());
  ASSERT_FALSE(hold->IsEmpty());
  DatabaseCenter::Get<InventoryDatabase>()->Save();
  std::vector<int> saved = Saved(IdGenerator::Stock::HeadStart(1));
  // Which good was saved where does not matter, only how many of each, so order is removed. The
  // expected list puts fruit first because its id is the lower one.
  std::sort(saved.begin(), saved.end());
  EXPECT_EQ(saved, (std::vector<int>{FRUIT, FRUIT, FRUIT, FRUIT, FISH, FISH}));
}

TEST_F(StageTest, ASaveWhileSailingKeepsNoGoodsForTheReplayedIntro) {
  HeadStart(fmt::format("1,{},4\n", FRUIT));
  MakeHarbour();
  Intro(1).Initialize();
  // A quarter of the way in. The intro is not yet marked as shown and will play again, so goods
  // saved now would be there twice.
  Run(0.5f);
  DatabaseCenter::Get<InventoryDatabase>()->Save();
  EXPECT_TRUE(Saved(IdGenerator::Stock::HeadStart(1)).empty()) << "the intro will load the ship again";
}

TEST_F(StageTest, UnloadingTheWorldDuringTheIntroReleasesItsOneLock) {
  HeadStart(fmt::format("1,{},1\n", FRUIT));
  MakeHarbour();
  Joystick::Lock();  // someone else's
  Intro(1).Initialize();
  // One lock is the stranger's and one the intro's. The first Dispose gives back the intro's own,
  // and the second must not take the stranger's.
  EXPECT_EQ(JoystickLock::Count(), 2);
  intro->Dispose();
  EXPECT_EQ(JoystickLock::Count(), 1);
  intro->Dispose();
  EXPECT_EQ(JoystickLock::Count(), 1);
}

TEST_F(StageTest, TheCircleOpensOverASecondAndThenGoesClosingItStays) {
  MakeHarbour();
  overlay->FadeIn();
  Run(0.5f);
  EXPECT_TRUE(overlay->Shown());
  EXPECT_GT(overlay->HoleScale(), 0);
  // An even opening would stand at 0.5 after half of its second, so a smaller hole shows the slow
  // start.
  EXPECT_LT(overlay->HoleScale(), 0.5f) << "opening eases in";
  Run(0.6f);
  EXPECT_FALSE(overlay->Shown());
  bool closed = false;
  overlay->FadeOut().OnComplete(*overlay, [&] { closed = true; });
  Run(1.05f);
  EXPECT_TRUE(closed);
  EXPECT_TRUE(overlay->Shown());
  EXPECT_EQ(overlay->HoleScale(), 0);
}

}  // namespace
}  // namespace tollmere
