/*
 * Pins down what a Subject does when its handlers change things during delivery: subscribe,
 * dispose, send again, end an owner or destroy the subject itself. Handlers write a name and value
 * into a shared log, so one comparison shows who heard what and in which order. The owner's
 * TiedCount and the subject's ObserverCount show that ended subscriptions leave nothing behind on
 * either side.
 */
#include "engine/reactive/subject.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

// Listeners that write what they hear into one log.
class SubjectTest : public ::testing::Test {
 protected:
  Lifetime owner;
  std::vector<std::string> log;
  // The name is copied into the handler, but the log is reached through the fixture, so the
  // handler must not run after the fixture is gone.
  auto Hear(std::string name) {
    return [this, name](int v) { log.push_back(name + std::to_string(v)); };
  }
};

TEST_F(SubjectTest, DeliversInSubscriptionOrder) {
  Subject<int> s;
  s.Subscribe(owner, Hear("a"));
  s.Subscribe(owner, Hear("b"));
  s.Subscribe(owner, Hear("c"));
  s.OnNext(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "c1"}));
}

TEST_F(SubjectTest, OneSubscribedDuringDeliveryHearsFromTheNextValue) {
  Subject<int> s;
  s.Subscribe(owner, [&](int v) {
    log.push_back("a" + std::to_string(v));
    if (v == 1) s.Subscribe(owner, Hear("late"));
  });
  s.OnNext(1);
  s.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "late2"}));
}

TEST_F(SubjectTest, OneDisposedDuringDeliveryHearsNoMore) {
  Subject<int> s;
  // Declared before the first handler so that it can capture the variable by reference; the real
  // subscription is assigned below. The handler disposes it again on the value 2, so a repeated
  // Dispose must do no harm.
  Subscription b;
  s.Subscribe(owner, [&](int v) {
    log.push_back("a" + std::to_string(v));
    b.Dispose();
  });
  b = s.Subscribe(owner, Hear("b"));
  Subscription self;
  self = s.Subscribe(owner, [&](int v) {
    log.push_back("c" + std::to_string(v));
    self.Dispose();
  });
  s.OnNext(1);
  s.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "c1", "a2"}));
  EXPECT_EQ(s.ObserverCount(), 1u);
}

TEST_F(SubjectTest, NestedDeliveryReachesEveryoneInOrder) {
  Subject<int> s;
  s.Subscribe(owner, [&](int v) {
    log.push_back("a" + std::to_string(v));
    // The inner delivery runs to its end before the outer one goes on, so b hears 2 before 1.
    if (v == 1) s.OnNext(2);
  });
  s.Subscribe(owner, Hear("b"));
  s.OnNext(1);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b2", "b1"}));
}

TEST_F(SubjectTest, SurvivesItsOwnDestructionInsideAHandler) {
  auto s = std::make_unique<Subject<int>>();
  bool completed = false;
  s->Subscribe(owner, [&](int v) {
    log.push_back("a" + std::to_string(v));
    s.reset();
  });
  s->Subscribe(owner, Hear("b"), [&] { completed = true; });
  s->OnNext(1);
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1"})) << "the delivery that was under way finishes";
  EXPECT_TRUE(completed) << "destroying a subject completes it";
  EXPECT_EQ(owner.TiedCount(), 0u) << "nothing is left tied to the owner";
}

TEST_F(SubjectTest, OwnerEndingStopsDeliveryEvenMidway) {
  Subject<int> s;
  auto first = std::make_unique<Lifetime>();
  auto second = std::make_unique<Lifetime>();
  s.Subscribe(*first, [&](int v) {
    log.push_back("a" + std::to_string(v));
    // Ends the owner of the handler next in line, so b must miss even the value now being
    // delivered.
    second.reset();
  });
  s.Subscribe(*second, Hear("b"));
  s.OnNext(1);
  first.reset();
  s.OnNext(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
  EXPECT_EQ(s.ObserverCount(), 0u);
}

TEST_F(SubjectTest, HandlersMayIgnoreTheValueAndUnitSubjectsTakeNone) {
  Subject<> clear;
  int heard = 0;
  clear.Subscribe(owner, [&] { heard++; });
  clear.OnNext();
  Subject<int> numbers;
  numbers.Subscribe(owner, [&] { heard++; });
  numbers.OnNext(7);
  EXPECT_EQ(heard, 2);
}

TEST_F(SubjectTest, CompletingEndsSubscriptionsAndLateComersCompleteAtOnce) {
  Subject<int> s;
  int completions = 0;
  Subscription sub = s.Subscribe(owner, Hear("a"), [&] { completions++; });
  s.OnCompleted();
  EXPECT_FALSE(sub.Active());
  // Sent after completion, so it must reach no one; the empty log below proves it.
  s.OnNext(1);
  s.Subscribe(owner, Hear("b"), [&] { completions++; });
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(owner.TiedCount(), 0u);
}

}  // namespace
