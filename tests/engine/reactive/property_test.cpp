/*
 * Checks that a Property gives its current value on subscribing and then its changes, and that a
 * Collection reports each kind of edit through a separate stream. Handlers append to a list, so
 * the tests compare the order of notifications as well as their content. Subscriptions are tied to
 * a Lifetime declared at the top of each test.
 */
#include "engine/reactive/property.h"

#include <gtest/gtest.h>

#include "engine/reactive/collection.h"

using namespace engine;

namespace {

TEST(PropertyTest, NewSubscriberHearsTheCurrentValueThenChanges) {
  Lifetime owner;
  Property<int> count{3};
  std::vector<int> heard;
  count.Subscribe(owner, [&](int v) { heard.push_back(v); });
  count = 4;
  count = 4;  // equal: no one is told
  count.SetAndForceNotify(4);
  EXPECT_EQ(heard, (std::vector<int>{3, 4, 4}));
  EXPECT_EQ(count.Value(), 4);
}

TEST(PropertyTest, FirstOfAPropertyIsItsCurrentValue) {
  Lifetime owner;
  Property<bool> open{false};
  int heard = 0;
  // The weights tell the outcomes apart: 1 means that only the starting false was heard, while 11
  // would mean the later true got through as well.
  open.First().Subscribe(owner, [&](bool v) { heard += v ? 10 : 1; });
  open = true;
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(open.ObserverCount(), 0u);
}

TEST(PropertyTest, ReadOnlyViewFollowsAndCannotSet) {
  Lifetime owner;
  Property<float> hp{10};
  ReadOnlyProperty<float> view = hp.ReadOnly();
  std::vector<float> heard;
  view.Where([](float v) { return v < 5; }).Subscribe(owner, [&](float v) { heard.push_back(v); });
  hp = 4;
  hp = 8;
  EXPECT_EQ(view.Value(), 8);
  EXPECT_EQ(heard, (std::vector<float>{4}));
  // Checked at compile time: the test does not build if a float can be assigned to the read-only
  // view.
  static_assert(!std::is_assignable_v<ReadOnlyProperty<float>&, float>);
}

TEST(PropertyTest, AHandlerSettingThePropertySeesEveryValueInOrder) {
  Lifetime owner;
  Property<int> level{0};
  std::vector<int> heard;
  level.Subscribe(owner, [&](int v) {
    heard.push_back(v);
    // This sets the property while its own change to 1 is being delivered. The nested change calls
    // the handler again with 2, which fails the test for 1, so the nesting stops there.
    if (v == 1) level = 2;  // clamps, as a level-up might
  });
  level = 1;
  EXPECT_EQ(heard, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(level.Value(), 2);
}

TEST(CollectionTest, TellsOfEachKindOfChange) {
  Lifetime owner;
  Collection<std::string> rows;
  std::vector<std::string> log;
  rows.ObserveAdd().Subscribe(owner, [&](const auto& e) { log.push_back("add " + e.value + "@" + std::to_string(e.index)); });
  rows.ObserveRemove().Subscribe(owner, [&](const auto& e) { log.push_back("remove " + e.value); });
  rows.ObserveReplace().Subscribe(owner, [&](const auto& e) { log.push_back("replace " + e.oldValue + ">" + e.newValue); });
  rows.ObserveMove().Subscribe(owner, [&](const auto& e) {
    log.push_back("move " + e.value + " " + std::to_string(e.oldIndex) + ">" + std::to_string(e.newIndex));
  });
  rows.ObserveReset().Subscribe(owner, [&] { log.push_back("reset"); });
  // Subscribed last, yet the log starts with "add", so ObserveCount does not report the current
  // count on subscribing. Replace and Move leave the size alone and log no count.
  rows.ObserveCount().Subscribe(owner, [&](int n) { log.push_back("count " + std::to_string(n)); });
  rows.Add("fruit");
  rows.Add("pig");
  rows.Insert(0, "fish");
  // The rows are fish, fruit, pig here. Replacing index 1 gives fish, egg, pig, and moving index 0
  // to 2 gives egg, pig, fish, so the target index is the row's place after the move.
  rows.Replace(1, "egg");
  rows.Move(0, 2);
  EXPECT_EQ(rows.Items(), (std::vector<std::string>{"egg", "pig", "fish"}));
  EXPECT_TRUE(rows.Remove("pig"));
  EXPECT_FALSE(rows.Remove("gem"));
  rows.Clear();
  EXPECT_EQ(log, (std::vector<std::string>{"add fruit@0", "count 1", "add pig@1", "count 2", "add fish@0", "count 3",
                                           "replace fruit>egg", "move fish 0>2", "remove pig", "count 2", "reset",
                                           "count 0"}));
  EXPECT_EQ(rows.Count(), 0);
}

}  // namespace
