/*
 * Puts a player with a filled bag into a paying ring and checks which goods are taken, in what
 * order and at what moments. Entering the ring starts the loop; as frames run, the controller
 * moves goods from the bag to the consumer, which notes id and time and passes them to the
 * requirement handler. The tests read those two records, along with what is left in the bag and in
 * the requirement. Timings are compared within a frame's slack, since a wait can end only on a
 * frame.
 */
#include <gtest/gtest.h>

#include "game/foundation/data/inventory_database.h"
#include "game/goods/inventory_database_linker.h"
#include "game/requirements/paying_fixture.h"

namespace tollmere {
namespace {

constexpr uint64_t ALPHA_1 = 101;
constexpr uint64_t BAG = 0;
constexpr double FRAME_SLACK = 0.011;  // a wait ends at the first frame past it

class PayingLoopTest : public PayingTest {};

TEST_F(PayingLoopTest, StandingStillPaysFasterAfterTenAndAgainAfterTwenty) {
  Require(ALPHA_1, {{FRUIT, 30}});
  RequirementHandler& handler = Handler(ALPHA_1);
  Zone zone = PayingZone(&handler);
  TestPlayer& player = Player(std::vector<int>(25, FRUIT));
  double entered = engine::Time::Now();
  StandIn(*zone.beacon, player);
  Run(1.2f);
  const auto& t = zone.consumer->times;
  ASSERT_EQ(t.size(), 25u);
  // The first good has a wait of its own, counted from the moment of entering.
  EXPECT_NEAR(t[0] - entered, 0.05, FRAME_SLACK);
  for (size_t i = 1; i < t.size(); i++) {
    // The index i is zero-based, so i = 10 is the eleventh good and the first to come at the
    // faster pace.
    double expected = i < 10 ? 0.05 : i < 20 ? 0.03 : 0.02;
    EXPECT_NEAR(t[i] - t[i - 1], expected, FRAME_SLACK) << "good " << i + 1;
  }
  EXPECT_EQ(Left(handler, FRUIT), 5);
  EXPECT_EQ(Count(*player.bag, FRUIT), 0);
}

// A fish comes first in the bag and the goods are mixed, yet both fruits go before any fish
// because the requirement lists fruit first. Of four fish three are wanted, so one stays.
TEST_F(PayingLoopTest, TheRequirementsOrderDecidesWhatGoesFirstNotTheBags) {
  Require(ALPHA_1, {{FRUIT, 2}, {FISH, 3}});
  RequirementHandler& handler = Handler(ALPHA_1);
  Zone zone = PayingZone(&handler);
  TestPlayer& player = Player({FISH, FRUIT, FISH, FRUIT, FISH, FISH});
  StandIn(*zone.beacon, player);
  Run(1);
  EXPECT_EQ(zone.consumer->paid, (std::vector<int>{FRUIT, FRUIT, FISH, FISH, FISH}));
  EXPECT_EQ(Count(*player.bag, FISH), 1);  // more than wanted stays in the bag
  EXPECT_TRUE(handler.CheckRequirementsSatisfied());
}

TEST_F(PayingLoopTest, WalkingPausesThePayingWithoutSlowingItAndComingBackStartsSlowAgain) {
  Require(ALPHA_1, {{FRUIT, 40}});
  RequirementHandler& handler = Handler(ALPHA_1);
  Zone zone = PayingZone(&handler);
  // Thirty goods against a requirement of forty: neither the bag nor the requirement may run out
  // during the test, or a pause could not be told from an end.
  TestPlayer& player = Player(std::vector<int>(30, FRUIT));
  StandIn(*zone.beacon, player);
  RunUntilPaid(zone, 10);
  ASSERT_EQ(zone.consumer->paid.size(), 10u);
  Walk(player);
  Run(0.5f);
  EXPECT_EQ(zone.consumer->paid.size(), 10u);
  Stop(player);
  Run(0.2f);
  // At the slow pace 0.2 s would allow four more goods at most, ending at 14, so 15 proves the
  // pace survived the walk.
  EXPECT_GE(zone.consumer->paid.size(), 15u);  // on at the fast pace it had reached
  // A reference, not a copy: it goes on showing goods paid later, which the size checks below rely
  // on.
  const auto& t = zone.consumer->times;
  EXPECT_NEAR(t[t.size() - 1] - t[t.size() - 2], 0.03, FRAME_SLACK);

  Leave(*zone.beacon, player);
  size_t before = t.size();
  Run(0.3f);
  EXPECT_EQ(t.size(), before);
  double back = engine::Time::Now();
  StandIn(*zone.beacon, player);
  Run(0.2f);
  ASSERT_GE(t.size(), before + 2);
  // More than ten goods have been paid in this ring by now, but leaving it reset the count, so the
  // first waits are 0.05 s again.
  EXPECT_NEAR(t[before] - back, 0.05, FRAME_SLACK);
  EXPECT_NEAR(t[before + 1] - t[before], 0.05, FRAME_SLACK);
}

// Without a handler the consumer returns null for its requirements, and the loop must take that as
// wanting nothing.
TEST_F(PayingLoopTest, AConsumerThatWantsNothingYetTakesNothing) {
  Zone zone = PayingZone(nullptr);
  TestPlayer& player = Player({FRUIT, FRUIT});
  StandIn(*zone.beacon, player);
  Run(0.5f);
  EXPECT_TRUE(zone.consumer->paid.empty());
  EXPECT_EQ(Count(*player.bag, FRUIT), 2);
}

TEST_F(PayingLoopTest, ATrashCanTakesTheTopmostGoodAtOnceWhenNothingInTheBagIsWanted) {
  Require(ALPHA_1, {{Goods::ESSENCE, 5}});
  RequirementHandler& handler = Handler(ALPHA_1);
  Zone zone = PayingZone(&handler, true);
  TestPlayer& player = Player({FRUIT, FISH, FRUIT, FISH});
  // The order is read from the stock before paying empties it, and the Peek check confirms that
  // the back of the inventory is its top.
  std::vector<int> topFirst;
  for (auto good = player.bag->GetInventory().rbegin(); good != player.bag->GetInventory().rend(); ++good)
    topFirst.push_back((*good)->Id());
  ASSERT_EQ(player.bag->Peek()->Id(), topFirst.front());
  double entered = engine::Time::Now();
  StandIn(*zone.beacon, player);
  Run(0.5f);
  EXPECT_EQ(zone.consumer->paid, topFirst);
  ASSERT_FALSE(zone.consumer->times.empty());
  EXPECT_NEAR(zone.consumer->times.front() - entered, 0.05, FRAME_SLACK);  // no half-second turn first
  // The consumer passes the trashed goods to the handler as well, but they are not on its list, so
  // the amount asked for stays untouched.
  EXPECT_EQ(Left(handler, Goods::ESSENCE), 5);
}

// The requirement is still three fruits short when the bag has no more to give; the turn to trash
// depends on what the bag holds, not on the requirement being met. The fish should follow the last
// fruit by 0.6 s, with one frame's slack for each of the three waits.
TEST_F(PayingLoopTest, ATrashCanPaysWhatIsWantedFirstAndTurnsToTheRestHalfASecondLater) {
  Require(ALPHA_1, {{FRUIT, 5}});
  RequirementHandler& handler = Handler(ALPHA_1);
  Zone zone = PayingZone(&handler, true);
  TestPlayer& player = Player({FISH, FRUIT, FRUIT});
  StandIn(*zone.beacon, player);
  RunUntilPaid(zone, 2);
  ASSERT_EQ(zone.consumer->paid, (std::vector<int>{FRUIT, FRUIT}));
  double lastWanted = zone.consumer->times.back();
  Run(1);
  ASSERT_EQ(zone.consumer->paid, (std::vector<int>{FRUIT, FRUIT, FISH}));
  // The wait for a wanted good, the half second, then the trash can's first wait.
  EXPECT_NEAR(zone.consumer->times.back() - lastWanted, 0.05 + 0.5 + 0.05, 3 * FRAME_SLACK);
}

// Goods paid in must leave the bag's record as they enter the payments, whenever the game saves.
TEST_F(PayingLoopTest, ASaveWhilePayingNeitherLosesNorDoublesAGood) {
  Require(ALPHA_1, {{FRUIT, 10}});
  RequirementHandler& handler = Handler(ALPHA_1);
  Zone zone = PayingZone(&handler);
  TestPlayer& player = Player({});
  // Linked while the bag is still empty, so the six goods are loaded with the link already in
  // place.
  InventoryDatabaseLinker::LinkDatabase(*player.bag, BAG);
  Give(player, FRUIT, 6);
  Run(1);
  StandIn(*zone.beacon, player);
  RunUntilPaid(zone, 3);  // the bag's burst of changes not yet written
  ASSERT_EQ(zone.consumer->paid.size(), 3u);
  // Both databases are saved with no frame between them, so they record the same moment.
  DatabaseCenter::Get<InventoryDatabase>()->Save();
  Payments().Save();

  // Fresh databases that are not registered, so what they hold after Load comes from storage and
  // not from the running game. Three goods in the bag and three paid make up the six given.
  InventoryDatabase bag;
  bag.Load();
  PlayerPaymentDatabase payments;
  payments.Load();
  EXPECT_EQ(bag.GetInventory(BAG).size(), 3u);
  EXPECT_EQ(payments.GetPaidAmount(ALPHA_1, FRUIT), 3);
}

}  // namespace
}  // namespace tollmere
