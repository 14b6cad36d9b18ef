/*
 * Checks that a value is its original passed through the buffs one after another, that removal
 * takes off one matching entry at a time, and that a subscriber gets the current value first and
 * changes after that.
 */
#include "game/foundation/buffs/buffable_status.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"

namespace tollmere {
namespace {

auto Adds(float n) { return std::make_shared<const Buff<float>>([n](float v) { return v + n; }); }
auto Doubles() { return std::make_shared<const Buff<float>>([](float v) { return v * 2; }); }

TEST(BuffableStatusTest, BuffsApplyInTheOrderTheyWereAdded) {
  // (7 + 3) * 2 is 20, while 7 * 2 + 3 is 17.
  BuffableStatus<float> addFirst{7}, doubleFirst{7};
  addFirst.AddBuff(Adds(3));
  addFirst.AddBuff(Doubles());
  doubleFirst.AddBuff(Doubles());
  doubleFirst.AddBuff(Adds(3));
  EXPECT_EQ(addFirst.Value(), 20);
  EXPECT_EQ(doubleFirst.Value(), 17);
}

TEST(BuffableStatusTest, TheSameBuffTwiceAppliesTwiceAndRemovingTakesOneOff) {
  BuffableStatus<int> bag{10};
  auto plusFive = std::make_shared<const Buff<int>>([](int v) { return v + 5; });
  bag.AddBuff(plusFive);
  bag.AddBuff(plusFive);
  EXPECT_EQ(bag.Value(), 20);
  bag.RemoveBuff(plusFive);
  EXPECT_EQ(bag.Value(), 15);
  EXPECT_TRUE(bag.HasBuff());
  // This buff was never added, so removing it leaves 15 as it was.
  bag.RemoveBuff(std::make_shared<const Buff<int>>([](int v) { return v * 100; }));
  EXPECT_EQ(bag.Value(), 15);
}

TEST(BuffableStatusTest, ObserversHearTheValueAtOnceThenOnlyChanges) {
  engine::Engine engine;
  engine::Lifetime owner;
  BuffableStatus<float> speed{4};
  std::vector<float> heard;
  speed.ReactiveValue().Subscribe(owner, [&](float v) { heard.push_back(v); });
  speed.SetOriginalValue(4);  // no change
  speed.AddBuff(Adds(3));
  speed.SetOriginalValue(5);
  // 4 comes on subscribing, 4 + 3 gives 7, and the new original 5 goes through the same buff to
  // give 8.
  EXPECT_EQ(heard, (std::vector<float>{4, 7, 8}));
}

}  // namespace
}  // namespace tollmere
