/*
 * Checks what a clip gives off while it plays: named events sent to handlers, and root motion that
 * moves an object or the pose. The event tests write each name they hear into one list, so both
 * order and repeats show. Tests that need one large step switch the animator to manual and advance
 * it themselves; the others run frames.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator_fixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

// An empty component, needed only because each handler is registered with an owner.
struct Listener : Component {};

class ClipEventTest : public AnimatorTest {
 protected:
  std::vector<std::string> heard;
  Listener& listener = scene.Create("Listener").Add<Listener>();

  // One state whose clip says "start" at 0, "swing" at 0.5 and "done" at its end.
  void UseSwing(bool loop) {
    auto swing = Holding(0, 1, loop);
    // An event has a time in seconds, a name and, if wanted, an argument that may be an int or a
    // string. "done" sits exactly at the clip's end, the edge where an event could be lost or
    // heard twice.
    swing->events = {{0, "start"}, {0.5f, "swing", 3}, {1, "done", std::string("roar")}};
    Use({.layers = {{.states = {{.name = "Swing", .clip = swing}}}}});
    for (const char* name : {"start", "swing", "done"})
      animator.OnEvent(name, listener, [this](const ClipEvent& e) { heard.push_back(e.name); });
  }
  using Heard = std::vector<std::string>;
};

// Runs for two seconds on a clip of one second, so the held second half must stay silent.
TEST_F(ClipEventTest, EachEventOncePerPassInSmallSteps) {
  UseSwing(false);
  Run(2);
  EXPECT_EQ(heard, (Heard{"start", "swing", "done"}));
}

TEST_F(ClipEventTest, LargeStepStillPassesEveryEventInOrder) {
  UseSwing(false);
  animator.update = AnimatorUpdate::Manual;
  animator.Advance(5);
  EXPECT_EQ(heard, (Heard{"start", "swing", "done"}));
}

// The steps add up to 2.25 s: two whole passes and the start of a third. At each seam the end of
// one pass is heard before the start of the next.
TEST_F(ClipEventTest, LoopingClipSpeaksEachPass) {
  UseSwing(true);
  animator.update = AnimatorUpdate::Manual;
  animator.Advance(0.75f);
  animator.Advance(1.5f);  // over the end of the first pass, through the whole second
  EXPECT_EQ(heard, (Heard{"start", "swing", "done", "start", "swing", "done", "start"}));
}

TEST_F(ClipEventTest, HandlerGetsTheArgument) {
  UseSwing(false);
  int argument = 0;
  // std::get throws if the argument is not an int, so the type is checked along with the value.
  animator.OnEvent("swing", listener, [&](const ClipEvent& e) { argument = std::get<int>(e.argument); });
  Run(1);
  EXPECT_EQ(argument, 3);
}

TEST_F(ClipEventTest, HandlerEndsWithItsOwner) {
  UseSwing(true);
  listener.GetObject().Destroy();
  Run(FRAME);  // the start is heard in the frame the owner goes, at its end
  heard.clear();
  Run(1.5f);
  EXPECT_TRUE(heard.empty());
}

TEST_F(ClipEventTest, HandlerMayPlayAnotherStateMidDelivery) {
  auto swing = Holding(0, 1, false);
  swing->events = {{0.5f, "hit"}, {0.6f, "late"}};
  Use({.layers = {{.states = {{.name = "Swing", .clip = swing}, {.name = "Idle", .clip = Holding(1)}}}}});
  animator.OnEvent("hit", listener, [this](const ClipEvent&) { animator.Play("Idle"); });
  animator.OnEvent("late", listener, [this](const ClipEvent& e) { heard.push_back(e.name); });
  animator.update = AnimatorUpdate::Manual;
  animator.Advance(0.7f);  // both passed in one step: the second still arrives, then Idle plays
  Run(FRAME);
  animator.Advance(0.1f);
  EXPECT_EQ(StateName(), "Idle");
  EXPECT_EQ(heard, (Heard{"late"}));
}

class RootMotionTest : public AnimatorTest {
 protected:
  void UseWalk() {
    auto walk = std::make_shared<Clip>();
    walk->duration = 1;
    walk->loop = true;
    // The root moves 2 units along z in each pass of 1 s.
    walk->root.position = Keys<glm::vec3>{{0, glm::vec3(0)}, {1, glm::vec3(0, 0, 2)}};
    Use({.layers = {{.states = {{.name = "Walk", .clip = walk}}}}});
  }
};

// One and a half passes make 3 units, so the distance must keep adding up over the loop's seam.
// The turn of 90 degrees carries the clip's z onto the world's x.
TEST_F(RootMotionTest, MovesTheObjectAlongItsFacing) {
  UseWalk();
  animator.applyRootMotion = true;
  hero.SetEuler({0, 90, 0});  // facing +x
  Run(1.5f);
  EXPECT_NEAR(hero.Position().x, 3, 0.05f);
  EXPECT_NEAR(hero.Position().z, 0, 1e-3f);
  EXPECT_NEAR(glm::length(pose[Root].offset), 0, 1e-5f);  // the pose walks in place
}

// Here the object stays put and the pose's root takes the offset, 1 unit at half a pass.
TEST_F(RootMotionTest, OffItMovesThePoseInstead) {
  UseWalk();
  Run(0.5f);
  EXPECT_EQ(hero.Position(), glm::vec3(0));
  EXPECT_NEAR(pose[Root].offset.z, 1, 0.05f);
}

// The listener adds up the step of each frame and gives it to another object, while the hero
// itself stays at zero.
TEST_F(RootMotionTest, ListenerMovesWhatItChooses) {
  UseWalk();
  Object& ship = scene.Create("Ship");
  Listener& applier = hero.Add<Listener>();
  animator.OnMove(applier, [&] { ship.SetPosition(ship.Position() + animator.DeltaPosition()); });
  Run(0.5f);
  EXPECT_NEAR(ship.Position().z, 1, 0.05f);
  EXPECT_EQ(hero.Position(), glm::vec3(0));
}

}  // namespace
