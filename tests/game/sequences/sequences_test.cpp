/*
 * Checks that sequences play strictly one at a time, that camera guides hold the joystick lock
 * while they play, and that the camera rig follows its targets. A sequence pairs an action that
 * starts it with a subject whose event ends it, and that end starts the next in the queue. Guides
 * go through the same queue, so a waiting guide neither moves nor locks until the one before it is
 * over. Queue and lock count are reached through static calls, not through the fixture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/foundation/sequences/mutex_sequence.h"

namespace tollmere {
namespace {

// A sixteenth is exact in binary floating point, so frame times add up without rounding: 1.5 s is
// 24 frames.
constexpr float FRAME = 1 / 16.f;

// A sequence that ends when told.
struct Scripted {
  std::string name;
  std::vector<std::string>* log;
  engine::Subject<engine::Unit> end;
  void Play() { log->push_back(name); }
};

class SequencesTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  std::vector<std::string> log;
  Scripted a{"a", &log}, b{"b", &log};
  std::shared_ptr<MutexSequence> Schedule(Scripted& s) {
    // Binding a method and its object gives an action that can be built again later and found with
    // HasSequenceAction.
    return MutexSequenceManager::Schedule(MutexSequence(MutexSequence::Action::Of<&Scripted::Play>(s), s.end));
  }
  void Run(float seconds) {
    // The half rounds to the nearest frame: 2.1 s is 33.6 frames and runs 34, 0.2 s is 3.2 and
    // runs 3.
    for (int i = 0; i < int(seconds / FRAME + 0.5f); i++) engine.Frame(FRAME);
  }
};

TEST_F(SequencesTest, OnePlaysAtATimeAndTheNextStartsAtTheFirstsEnd) {
  Schedule(a);
  Schedule(b);
  // The first one starts inside Schedule, with no frame needed.
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  EXPECT_TRUE(MutexSequenceManager::HasSequenceAction(MutexSequence::Action::Of<&Scripted::Play>(a)));
  EXPECT_TRUE(MutexSequenceManager::HasSequenceAction(MutexSequence::Action::Of<&Scripted::Play>(b)));
  b.end.OnNext();  // an end before its turn ends nothing
  EXPECT_EQ(MutexSequenceManager::Count(), 2u);
  a.end.OnNext();
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
  b.end.OnNext();
  EXPECT_EQ(MutexSequenceManager::Count(), 0u);
}

TEST_F(SequencesTest, ASequenceThatEndsInsideItsStartHandsOverAtOnce) {
  // One subject ends all three sequences, so an event must count only for the one playing when it
  // is sent.
  engine::Subject<engine::Unit> shared;
  int plays = 0;
  auto instant = [&] {
    plays++;
    shared.OnNext();
  };
  MutexSequenceManager::Schedule(MutexSequence([&] { log.push_back("x"); }, shared));
  MutexSequenceManager::Schedule(MutexSequence(instant, shared));
  MutexSequenceManager::Schedule(MutexSequence([&] { log.push_back("z"); }, shared));
  shared.OnNext();  // x ends; the instant one plays, ends itself, and z starts
  EXPECT_EQ(plays, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"x", "z"}));
  // z is still playing: the outer event and the nested one were both sent before its turn, so
  // neither may end it.
  EXPECT_EQ(MutexSequenceManager::Count(), 1u);
}

class GuideTest : public SequencesTest {
 protected:
  GuideTest() {
    engine::Object& rig = world.Create("Cameras");
    cameras = &rig.Add<CameraManager>();
    // Has to be set before SetUp, which is given nothing but the manager.
    cameras->guideCamera = rig.GetScene().Create("Guide", &rig).Add<engine::VirtualCamera>();
    guide.SetUp(*cameras);
  }
  CameraManager* cameras;
  GuideCameraController guide;
  engine::Object& place = world.Create("Place");
};

TEST_F(GuideTest, AGuideCallsBackAtTheTargetAndLocksInputForItsWholeSpan) {
  EXPECT_FALSE(guide.GuideCamera()->Enabled()) << "off until a guide starts";
  // Stays at -1 if the callback never comes, which fails the checks below.
  double arrivedAt = -1, endedAt = -1;
  guide.OnGuideEnd.Subscribe(guide, [&] { endedAt = engine::Time::Now(); });
  // The first time runs up to the arrival and the second from there to the end, so the end is due
  // at 1.5 + 1.0 = 2.5 s.
  guide.PlayCameraGuidingSequence(1.5f, 1.0f, place, [&] { arrivedAt = engine::Time::Now(); });
  EXPECT_TRUE(JoystickLock::IsLocked());
  EXPECT_TRUE(guide.GuideCamera()->Enabled());
  EXPECT_EQ(guide.GuideCamera()->follow.Get(), &place);
  Run(3);
  EXPECT_NEAR(arrivedAt, 1.5, FRAME + 1e-6);
  EXPECT_NEAR(endedAt, 2.5, FRAME + 1e-6);
  EXPECT_EQ(JoystickLock::Count(), 0);
  EXPECT_FALSE(guide.GuideCamera()->Enabled());
}

TEST_F(GuideTest, TwoGuidesPlayOneAfterTheOtherAndTheFirstsEndDoesNotEndTheSecond) {
  int arrivals = 0;
  guide.PlayCameraGuidingSequence(1, place, [&] { arrivals++; });
  guide.PlayCameraGuidingSequence(1, place, [&] { arrivals++; });
  // This is past the first guide's end but before the second arrives, so there is one arrival and
  // the one lock held is the second's.
  Run(2.1f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(MutexSequenceManager::Count(), 1u) << "the second started in the first's end and is still playing";
  EXPECT_EQ(JoystickLock::Count(), 1);
  Run(2);
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(MutexSequenceManager::Count(), 0u);
  EXPECT_EQ(JoystickLock::Count(), 0);
}

TEST_F(GuideTest, WhenTheWorldEndsTheQueueEmptiesAndItsLocksAreGivenBack) {
  JoystickLock::Lock();  // someone else's lock stays
  guide.PlayCameraGuidingSequence(1, place, [] {});
  Schedule(a);
  // One lock is the outsider's and one the guide's; the scripted sequence waiting behind takes
  // none.
  EXPECT_EQ(JoystickLock::Count(), 2);
  engine.scenes.Unload(world);
  Run(0.2f);
  EXPECT_EQ(MutexSequenceManager::Count(), 0u);
  // Only the guide's own lock goes back. Resetting the count to 0 would also free the outsider's.
  EXPECT_EQ(JoystickLock::Count(), 1);
  // The next world's sequences play.
  engine.scenes.CreateEmpty("World002");
  // b can start only if the queue is not left waiting for a guide that will never end.
  Schedule(b);
  EXPECT_EQ(log.back(), "b");
}

TEST(JoystickLockTest, CountsAndNeverGoesBelowZero) {
  engine::Engine engine;
  // SetListener hands back the listener it replaces, which is kept here and put back at the end so
  // later tests log as before.
  auto quiet = engine::Log::SetListener([](engine::LogLevel, const std::string&) {});
  // The count goes 1, 2, 1, then 0 at SetLock(false), and the surplus Unlock leaves it at 0.
  JoystickLock::SetLock(true);
  JoystickLock::Lock();
  JoystickLock::Unlock();
  EXPECT_TRUE(JoystickLock::IsLocked());
  JoystickLock::SetLock(false);
  JoystickLock::Unlock();
  EXPECT_EQ(JoystickLock::Count(), 0);
  engine::Log::SetListener(quiet);
}

TEST(CameraManagerTest, FramingsWeighThePlayerAndTheDragon) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& rig = world.Create("Cameras");
  auto& cameras = rig.Add<CameraManager>();
  cameras.playerCamera = world.Create("Play", &rig).Add<engine::VirtualCamera>();
  cameras.alphaDragonCamera = world.Create("Alpha", &rig).Add<engine::VirtualCamera>();
  cameras.targetGroup = world.Create("Group", &rig).Add<engine::TargetGroup>();
  cameras.targetGroupClear = world.Create("Clear", &rig).Add<engine::TargetGroup>();
  engine::Object& player = world.Create("Player");
  engine::Object& dragon = world.Create("Dragon");
  cameras.SetUp(player, dragon);
  EXPECT_EQ(cameras.playerCamera->follow.Get(), &player);
  EXPECT_EQ(cameras.AlphaDragonCamera()->follow.Get(), &dragon);
  auto& play = cameras.targetGroup->Members();
  auto& clear = cameras.targetGroupClear->Members();
  ASSERT_EQ(play.size(), 2u);
  ASSERT_EQ(clear.size(), 2u);
  // A ratio of 9 gives the first member nine tenths of the weight. In the clear group both weigh
  // the same and the second has twice the radius.
  EXPECT_FLOAT_EQ(play[0].weight / play[1].weight, 9);
  EXPECT_FLOAT_EQ(clear[0].weight, clear[1].weight);
  EXPECT_FLOAT_EQ(clear[1].radius, 2 * clear[0].radius);
}

}  // namespace
}  // namespace tollmere
