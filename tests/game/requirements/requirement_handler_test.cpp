/*
 * Checks how a requirement handler turns the rows of a requirement and the payments recorded under
 * its id into the list of what is still owed. Setup subtracts earlier payments from the rows;
 * Consume then lowers the list, records the payment and tells the listeners. Amounts may reach
 * zero or go below it, and a requirement counts as met once no row is above zero. The last tests
 * cover the sum over the handlers in the world.
 */
#include <gtest/gtest.h>

#include "game/requirements/paying_fixture.h"

namespace tollmere {
namespace {

constexpr uint64_t ALPHA_1 = 101, SLOT = 1010100, UNKNOWN = 777;

class RequirementHandlerTest : public PayingTest {};

TEST_F(RequirementHandlerTest, APartPaymentIsSavedAndAfterARestartOnlyTheRestIsAskedFor) {
  Require(ALPHA_1, {{FRUIT, 5}});
  RequirementHandler& handler = Handler(ALPHA_1);
  for (int i = 0; i < 3; i++) handler.Consume(FRUIT, 1);
  Payments().Save();

  // A separate database filled from storage, so the three fruits it reports must have been written
  // by the save above.
  PlayerPaymentDatabase restarted;
  restarted.Load();
  EXPECT_EQ(restarted.GetPaidAmount(ALPHA_1, FRUIT), 3);
  // A second handler with the same id starts from the recorded payments: 5 - 3 leaves 2.
  RequirementHandler& again = Handler(ALPHA_1);
  EXPECT_EQ(*again.GetRequirements(), (std::vector<ItemWithAmount>{{FRUIT, 2}}));
  EXPECT_FALSE(again.CheckRequirementsSatisfied());
}

// The rows are what the requirement asks, paid is what was recorded before the handler existed,
// and open is the list expected after Setup.
struct SetupCase {
  const char* name;
  std::vector<ItemWithAmount> rows;
  std::vector<ItemWithAmount> paid;
  std::vector<ItemWithAmount> open;
  bool satisfied;
};

class SetupCases : public RequirementHandlerTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(SetupCases, OpenListAfterSetup) {
  const SetupCase& c = GetParam();
  Require(SLOT, c.rows);
  // Paid before the handler is made, because Setup works out the open amounts from what is
  // recorded at that time.
  for (const ItemWithAmount& p : c.paid) Payments().Pay(SLOT, p.itemId, p.amount);
  RequirementHandler& handler = Handler(SLOT);
  EXPECT_EQ(*handler.GetRequirements(), c.open);
  EXPECT_EQ(handler.CheckRequirementsSatisfied(), c.satisfied);
  // The maximum stays the full rows, whatever has been paid.
  EXPECT_EQ(handler.GetMaxRequirements(), c.rows);
}

// Rows paid in full stay in the list at zero, and an overpaid one goes negative: 2 - 3 = -1. When
// a good has two rows, the whole payment is taken off both: with 2 fruits paid, 4 becomes 2 and 3
// becomes 1.
INSTANTIATE_TEST_SUITE_P(
    Requirements, SetupCases,
    ::testing::Values(SetupCase{"NothingPaid", {{FRUIT, 5}, {FISH, 2}}, {}, {{FRUIT, 5}, {FISH, 2}}, false},
                      SetupCase{"AllPaid", {{FRUIT, 5}, {FISH, 2}}, {{FRUIT, 5}, {FISH, 2}}, {{FRUIT, 0}, {FISH, 0}}, true},
                      SetupCase{"Overpaid", {{FRUIT, 2}}, {{FRUIT, 3}}, {{FRUIT, -1}}, true},
                      SetupCase{"Empty", {}, {}, {}, true},
                      SetupCase{"OneGoodInTwoRows", {{FRUIT, 4}, {FISH, 1}, {FRUIT, 3}}, {{FRUIT, 2}},
                                {{FRUIT, 2}, {FISH, 1}, {FRUIT, 1}}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// An id that was never registered differs from one registered with no rows: the latter gives an
// empty list and is met at once, while this one gets a default entry.
TEST_F(RequirementHandlerTest, AnIdWithoutRowsAsksForFourOfGoodZero) {
  RequirementHandler& handler = Handler(UNKNOWN);
  EXPECT_EQ(*handler.GetRequirements(), (std::vector<ItemWithAmount>{{0, 4}}));
}

// The second fruit is not wanted any more but is neither refused nor cut: the open amount goes
// from 0 to -1 and the record says 2.
TEST_F(RequirementHandlerTest, PayingTooMuchRecordsTheWholePaymentAndMeetsIt) {
  Require(ALPHA_1, {{FRUIT, 1}});
  RequirementHandler& handler = Handler(ALPHA_1);
  handler.Consume(FRUIT, 1);
  handler.Consume(FRUIT, 1);
  EXPECT_EQ(Left(handler, FRUIT), -1);
  EXPECT_EQ(Payments().GetPaidAmount(ALPHA_1, FRUIT), 2);
  EXPECT_TRUE(handler.CheckRequirementsSatisfied());
}

TEST_F(RequirementHandlerTest, EachPaymentTellsItsListenersAndTheIslandButAnUnlistedGoodTellsNoOne) {
  Require(ALPHA_1, {{FRUIT, 3}});
  // Made by hand because the fixture's Handler runs Setup at once, and the listeners here must be
  // subscribed first to hear the list it sends out.
  RequirementHandler& handler = world.Create("Handler").Add<RequirementHandler>();
  std::vector<std::vector<ItemWithAmount>> heard;
  int paidBroadcasts = 0;
  handler.OnRequirementsUpdated().Subscribe(world.Create("Listener"),
                                            [&](const std::vector<ItemWithAmount>& list) { heard.push_back(list); });
  EventBroadcaster::GetSubject<Events::PlayerPaid>().Subscribe(handler, [&](auto) { paidBroadcasts++; });
  handler.Setup(ALPHA_1);
  handler.Consume(FISH, 1);
  handler.Consume(FRUIT, 1);
  // Two lists are heard, one from Setup and one from the fruit. The fish adds none and leaves no
  // payment behind, and Setup does not count as a payment for the broadcast.
  EXPECT_EQ(heard, (std::vector<std::vector<ItemWithAmount>>{{{FRUIT, 3}}, {{FRUIT, 2}}}));
  EXPECT_EQ(paidBroadcasts, 1);
  EXPECT_EQ(Payments().GetPaidAmount(ALPHA_1, FISH), 0);
}

TEST_F(RequirementHandlerTest, ANewIdReplacesTheListAndKeepsItsListeners) {
  Require(ALPHA_1, {{FRUIT, 3}});
  Require(ALPHA_1 + 1, {{FISH, 6}});
  RequirementHandler& handler = Handler(ALPHA_1);
  std::vector<ItemWithAmount> last;
  // Subscribed after the first Setup, so what it hears can come only from the second.
  handler.OnRequirementsUpdated().Subscribe(handler, [&](const std::vector<ItemWithAmount>& list) { last = list; });
  handler.Setup(ALPHA_1 + 1);
  EXPECT_EQ(last, (std::vector<ItemWithAmount>{{FISH, 6}}));
  EXPECT_EQ(handler.RequirementsId(), ALPHA_1 + 1);
}

TEST_F(RequirementHandlerTest, EveryOpenRequirementIsSummedPerGoodAndAGoneHandlerDropsOutAtOnce) {
  Require(1, {{FRUIT, 5}});
  Require(2, {{FRUIT, 3}, {FISH, 2}});
  // A handler without an id must add nothing to the sum.
  world.Create("Not set up").Add<RequirementHandler>();
  Handler(1);
  RequirementHandler& second = Handler(2);
  EXPECT_EQ(RequirementsManager::GetEveryRequirements(), (std::vector<ItemWithAmount>{{FRUIT, 8}, {FISH, 2}}));
  // No frame runs between this and the next check, so the handler has to leave the sum on
  // destruction itself. Fruit falls from 8 to 5, and the fish entry disappears with its only
  // source.
  second.GetObject().Destroy();
  EXPECT_EQ(RequirementsManager::GetEveryRequirements(), (std::vector<ItemWithAmount>{{FRUIT, 5}}));
}

// Fish enters at zero and must keep its place: when 3 is added later it is still ahead of fruit.
// Had the zero been dropped, fish would come last.
TEST_F(RequirementHandlerTest, TheSumKeepsZeroAndNegativeAmounts) {
  std::vector<ItemWithAmount> result;
  RequirementsManager::Add(result, {FISH, 0});
  RequirementsManager::Add(result, {FRUIT, -2});
  RequirementsManager::Add(result, {FISH, 3});
  EXPECT_EQ(result, (std::vector<ItemWithAmount>{{FISH, 3}, {FRUIT, -2}}));
}

}  // namespace
}  // namespace tollmere
