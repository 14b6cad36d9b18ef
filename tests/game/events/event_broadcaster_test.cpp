/*
 * Checks that a broadcast reaches the listeners of its type at once and in order, and goes nowhere
 * when nobody has asked for that type. The broadcaster tests build an engine first, because
 * subjects belong to it and end with it. GetSubject creates a subject where there is none, and a
 * Lifetime holds each subscription. The last two tests look only at how sound and effect records
 * fill in their fields.
 */
#include "game/foundation/events/event_broadcaster.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "game/foundation/events/events.h"

namespace tollmere {
namespace {

using namespace Events;

TEST(EventBroadcasterTest, ARecordNobodyAskedForIsDroppedWithoutMakingASubject) {
  engine::Engine engine;
  EventBroadcaster::Broadcast(PlayerPaid{});
  EXPECT_FALSE(EventBroadcaster::HasSubject(typeid(PlayerPaid)));
  // A listener that comes later hears nothing of it.
  int heard = 0;
  engine::Lifetime listener;
  EventBroadcaster::GetSubject<PlayerPaid>().Subscribe(listener, [&] { heard++; });
  EXPECT_EQ(heard, 0);
}

TEST(EventBroadcasterTest, DeliversInSubscriptionOrderBeforeReturningAndNestsRebroadcasts) {
  engine::Engine engine;
  engine::Lifetime a, b;
  std::vector<std::string> log;
  EventBroadcaster::GetSubject<AlphaDragonLevelUp>().Subscribe(a, [&](const AlphaDragonLevelUp& e) {
    log.push_back("A" + std::to_string(e.currentLevel));
    // Sent from inside a delivery, so its listener runs to the end before the outer broadcast goes
    // on to B. That is why T7 stands between A3 and B.
    EventBroadcaster::Broadcast(TutorialCompleted{7});
  });
  EventBroadcaster::GetSubject<TutorialCompleted>().Subscribe(a, [&](const TutorialCompleted& e) {
    log.push_back("T" + std::to_string(e.id));
  });
  // A second GetSubject is the same channel.
  EventBroadcaster::GetSubject<AlphaDragonLevelUp>().Subscribe(b, [&](const AlphaDragonLevelUp&) { log.push_back("B"); });
  EXPECT_EQ(&EventBroadcaster::GetSubject<AlphaDragonLevelUp>(), &EventBroadcaster::GetSubject<AlphaDragonLevelUp>());
  // The third value is the current level, hence A3 in the log.
  EventBroadcaster::Broadcast(AlphaDragonLevelUp{1, 2, 3});
  EXPECT_EQ(log, (std::vector<std::string>{"A3", "T7", "B"}));
}

TEST(EventBroadcasterTest, ADisposedListenerHearsNoMoreAndTheOthersGoOn) {
  engine::Engine engine;
  engine::Lifetime a, b;
  int heardA = 0, heardB = 0;
  auto subA = EventBroadcaster::GetSubject<EggPlaced>().Subscribe(a, [&] { heardA++; });
  EventBroadcaster::GetSubject<EggPlaced>().Subscribe(b, [&] { heardB++; });
  EventBroadcaster::Broadcast(EggPlaced{});
  subA.Dispose();
  EventBroadcaster::Broadcast(EggPlaced{});
  EXPECT_EQ(heardA, 1);
  EXPECT_EQ(heardB, 2);
}

TEST(EventBroadcasterTest, ARestartedEngineHasNoSubjects) {
  {
    engine::Engine first;
    EventBroadcaster::GetSubject<StageClear>();
  }
  engine::Engine second;
  EXPECT_FALSE(EventBroadcaster::HasSubject(typeid(StageClear)));
}

TEST(PlaySFXTest, AListPicksOneOfItsIdsAndAnEmptyListPlaysNothing) {
  engine::Engine engine;
  EXPECT_EQ(PlaySFX(std::vector<int>{}, {}).sfxId, NO_SOUND);
  EXPECT_EQ(PlaySFX(std::vector<int>{9}, {}).sfxId, 9);
  std::vector<int> ids{3, 5};
  std::set<int> seen;
  // With an even pick, the chance that 64 draws miss one of the two ids is 1 in 2^63, so this does
  // not fail by luck.
  for (int i = 0; i < 64; i++) seen.insert(PlaySFX(ids, {}).sfxId);
  EXPECT_EQ(seen, (std::set<int>{3, 5}));
}

TEST(PlayFXTest, IncludesItsSoundUnlessTold) {
  EXPECT_TRUE(PlayFX(4, glm::vec3(1)).includeSFX);
  EXPECT_FALSE(PlayFX(4, false, glm::vec3(1)).includeSFX);
}

}  // namespace
}  // namespace tollmere
