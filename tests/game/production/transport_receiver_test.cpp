// The alpha dragon as the transporters' receiver: it needs a good while its requirement lacks some, and nothing
// from the moment the last good is paid until the level-up it asks for has played.
#include <gtest/gtest.h>

#include "../alpha/alpha_fixture.h"
#include "game/workplaces/transport_receiver.h"

namespace tollmere {
namespace {

TEST_F(AlphaTest, TheAlphaDragonNeedsNothingWhileItsLevelUpWaitsOrPlays) {
  Build();
  AlphaDragonTransportReceiver receiver(*dragon, *controller);
  EXPECT_TRUE(receiver.IsRequiring(FRUIT));
  EXPECT_FALSE(receiver.IsRequiring(PIG)) << "level 0 asks for fruit only";
  Feed(FRUIT, 2);
  EXPECT_TRUE(receiver.IsRequiring(FRUIT));
  Feed(FRUIT, 1);
  EXPECT_FALSE(receiver.IsRequiring(FRUIT)) << "paid in full: the level-up is asked for";
  Run(AlphaDragon::FLIGHT_TIME + 2 * FRAME);
  ASSERT_EQ(controller->CurrentLevel(), 1);
  EXPECT_FALSE(receiver.IsRequiring(FRUIT)) << "level 1 wants fruit, but not while it evolves";
  EXPECT_FALSE(receiver.IsRequiring(PIG));
  PlayEvolutionTo(1);
  EXPECT_TRUE(receiver.IsRequiring(FRUIT));
  EXPECT_TRUE(receiver.IsRequiring(PIG));
  Collectable& good = Good(PIG);
  receiver.Receive(good);
  Run(AlphaDragon::FLIGHT_TIME + 2 * FRAME);
  EXPECT_FALSE(receiver.IsRequiring(PIG)) << "what it was given is paid";
  EXPECT_EQ(receiver.GetReceivingPoint(), &dragon->GetObject());
}

TEST_F(AlphaTest, AtItsLastLevelTheAlphaDragonNeedsNothing) {
  Build(LEVEL_MAX);
  AlphaDragonTransportReceiver receiver(*dragon, *controller);
  EXPECT_FALSE(receiver.IsRequiring(FRUIT));
}

}  // namespace
}  // namespace tollmere
