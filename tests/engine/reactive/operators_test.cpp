/*
 * Pushes values through operator chains built on Subject sources, then checks what comes out,
 * whether the result completes and who is still subscribed. Chains with one source run from a
 * table through a single parameterised test, while Merge, CombineLatest and WhenAll have their own
 * tests because they need two sources. A Lifetime owns the subscriptions, so ending it must take a
 * chain down, and ObserverCount on a source shows whether the operators have let go of it.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/reactive/observe.h"
#include "engine/reactive/subject.h"

using namespace engine;

namespace {

using Values = std::vector<int>;

struct Case {
  const char* name;
  std::function<Observable<int>(Observable<int>)> chain;
  Values in;
  Values out;
  // True if the chain ends on its own. The test never calls OnCompleted on the source, so
  // completion has to come from an operator such as First.
  bool completes;
};

class OperatorTest : public ::testing::TestWithParam<Case> {};

TEST_P(OperatorTest, TurnsInputIntoOutput) {
  const Case& c = GetParam();
  Subject<int> source;
  Values out;
  bool completed = false;
  Lifetime owner;  // ends first, before what its handlers write to
  c.chain(source).Subscribe(owner, [&](int v) { out.push_back(v); }, [&] { completed = true; });
  for (int v : c.in) source.OnNext(v);
  EXPECT_EQ(out, c.out);
  // Checked while the source is still alive: destroying a subject completes it, which would turn
  // the cases that expect false into true.
  EXPECT_EQ(completed, c.completes);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OperatorTest,
    ::testing::Values(
        Case{"FirstTakesOneAndCompletes", [](auto s) { return s.First(); }, {4, 5, 6}, {4}, true},
        Case{"FirstOfNothingWaits", [](auto s) { return s.First(); }, {}, {}, false},
        Case{"WhereFilters", [](auto s) { return s.Where([](int v) { return v % 2 == 0; }); }, {1, 2, 3, 4}, {2, 4},
             false},
        Case{"SelectMaps", [](auto s) { return s.Select([](int v) { return v * 10; }); }, {1, 2}, {10, 20}, false},
        Case{"SkipDropsTheFirstOnes", [](auto s) { return s.Skip(2); }, {1, 2, 3, 4}, {3, 4}, false},
        Case{"SkipThenFirst", [](auto s) { return s.Skip(1).First(); }, {1, 2, 3}, {2}, true},
        Case{"WhereThenFirst", [](auto s) { return s.Where([](int v) { return v > 2; }).First(); }, {1, 3, 5}, {3},
             true},
        Case{"FirstThenSelect", [](auto s) { return s.First().Select([](int v) { return -v; }); }, {7, 8}, {-7}, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MergeTest, PassesBothAndCompletesWhenBothHave) {
  Lifetime owner;
  Subject<int> a, b;
  Values out;
  bool completed = false;
  Observe::Merge<int>(a, b).Subscribe(owner, [&](int v) { out.push_back(v); }, [&] { completed = true; });
  a.OnNext(1);
  b.OnNext(2);
  a.OnCompleted();
  b.OnNext(3);
  EXPECT_FALSE(completed);
  b.OnCompleted();
  EXPECT_EQ(out, (Values{1, 2, 3}));
  EXPECT_TRUE(completed);
}

TEST(MergeTest, AFirstInsideAMergeLetsGoOfItsSource) {
  Lifetime owner;
  Subject<int> a, b;
  Values out;
  a.First().Merge(b).Subscribe(owner, [&](int v) { out.push_back(v); });
  // First passes this 1 and ends its own branch only. The 2 below finds no observer on a, while
  // the 3 from b still gets through the merge.
  a.OnNext(1);
  a.OnNext(2);
  b.OnNext(3);
  EXPECT_EQ(out, (Values{1, 3}));
  EXPECT_EQ(a.ObserverCount(), 0u);
}

TEST(CombineLatestTest, WaitsForBothThenCombinesEachChange) {
  Lifetime owner;
  Subject<int> capacity;
  Subject<float> bonus;
  std::vector<float> out;
  capacity.CombineLatest(Observable<float>(bonus), [](int c, float b) { return c + b; })
      .Subscribe(owner, [&](float v) { out.push_back(v); });
  // Nothing comes out until both sides have a value, and then the latest of each is used: 10 is
  // replaced by 20, 0.5 gives 20.5, 30 gives 30.5, and a bonus of 1 gives 31.
  capacity.OnNext(10);
  capacity.OnNext(20);
  bonus.OnNext(0.5f);
  capacity.OnNext(30);
  bonus.OnNext(1);
  EXPECT_EQ(out, (std::vector<float>{20.5f, 30.5f, 31}));
}

TEST(WhenAllTest, GivesTheLastOfEachOnceAllHaveCompleted) {
  Lifetime owner;
  Subject<int> a, b;
  std::vector<Values> out;
  Observe::WhenAll<int>(a.First(), b.First()).Subscribe(owner, [&](const Values& v) { out.push_back(v); });
  // b finishes before a, yet the result is {1, 2}: values stand in the order of the arguments, not
  // of completion.
  b.OnNext(2);
  EXPECT_TRUE(out.empty());
  a.OnNext(1);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], (Values{1, 2}));
}

TEST(WhenAllTest, AStreamEndingEmptyEndsTheWaitEmpty) {
  Lifetime owner;
  auto a = std::make_unique<Subject<int>>();
  Subject<int> b;
  int heard = 0;
  bool completed = false;
  Observe::WhenAll<int>(a->First(), b.First()).Subscribe(owner, [&] { heard++; }, [&] { completed = true; });
  // Destroying the subject completes it before First has passed a value. With nothing to give for
  // that stream, the result completes without calling the value handler.
  a.reset();
  EXPECT_EQ(heard, 0);
  EXPECT_TRUE(completed);
  EXPECT_EQ(b.ObserverCount(), 0u) << "the other stream is let go of";
}

TEST(ChainTest, OwnerEndingEndsEveryInnerSubscription) {
  Subject<int> a, b;
  auto owner = std::make_unique<Lifetime>();
  int heard = 0;
  a.Where([](int v) { return v > 0; }).Merge(b.Skip(1)).CombineLatest(Observable<int>(b), [](int x, int y) {
     return x + y;
   }).Subscribe(*owner, [&] { heard++; });
  EXPECT_EQ(a.ObserverCount(), 1u);
  // b is subscribed to twice, once through Skip inside the merge and once directly by
  // CombineLatest. Both must go when the owner ends.
  EXPECT_EQ(b.ObserverCount(), 2u);
  owner.reset();
  EXPECT_EQ(a.ObserverCount(), 0u);
  EXPECT_EQ(b.ObserverCount(), 0u);
  a.OnNext(1);
  b.OnNext(1);
  EXPECT_EQ(heard, 0);
}

TEST(ChainTest, DisposingEarlyEndsTheChainAndLeavesNothingOnTheOwner) {
  Lifetime owner;
  Subject<int> a;
  Subscription sub = a.Skip(1).Where([](int v) { return v > 0; }).Subscribe(owner, [] {});
  EXPECT_TRUE(sub.Active());
  sub.Dispose();
  EXPECT_FALSE(sub.Active());
  EXPECT_EQ(a.ObserverCount(), 0u);
  EXPECT_EQ(owner.TiedCount(), 0u);
}

}  // namespace
