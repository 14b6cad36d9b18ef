/*
 * Runs the player's animation controller on a bare figure and checks the states it enters and the
 * clip events it raises. The fixture counts events by name in heard. A test sets parameters,
 * advances the engine through Run, then reads the counts or the current state.
 */
#include "content/player/player_moves.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace content {
namespace {

class PlayerMovesTest : public ::testing::Test {
 protected:
  // Declared first because figure is created from it and animator from figure; members are
  // initialised in this order.
  engine::Engine engine;
  engine::Object& figure = engine.scenes.CreateEmpty("World001").Create("Player");
  engine::Animator& animator = figure.Add<engine::Animator>();
  engine::Pose pose{};
  std::map<std::string, int> heard;

  PlayerMovesTest() {
    animator.SetController(PlayerControllerMoves());
    animator.Bind(pose);
    // The lambda copies name, since the loop variable is gone by the time an event fires.
    for (const char* name : {START_ATTACKING, END_ATTACKING, ATTACK_ANIMATION_DONE, LAND})
      animator.OnEvent(name, figure, [this, name](const engine::ClipEvent&) { heard[name]++; });
  }
  void Run(float seconds) {
    // Steps in whole frames until the time is covered, so 0.5 s is about 30 frames.
    for (float t = 0; t < seconds; t += 1 / 60.f) engine.Frame(1 / 60.f);
  }
};

TEST_F(PlayerMovesTest, EverySwingTellsItsCutItsBlowAndItsEndInOrder) {
  std::vector<std::string> order;
  animator.OnEvent(START_ATTACKING, figure, [&order](const engine::ClipEvent&) { order.push_back("start"); });
  animator.OnEvent(END_ATTACKING, figure, [&order](const engine::ClipEvent&) { order.push_back("end"); });
  animator.OnEvent(ATTACK_ANIMATION_DONE, figure, [&order](const engine::ClipEvent&) { order.push_back("done"); });
  animator.SetLayerWeight(ATTACK_LAYER, 1);
  animator.SetFloat("attackSpeed", 2);  // twice as fast: four swings in 1.2 s
  animator.SetBool("isAttacking", true);
  Run(1.25f);
  // A swing lasts 0.3 s here, so 1.25 s leaves 0.05 s after the fourth; three are accepted in case
  // the swings start a little late.
  EXPECT_GE(heard[ATTACK_ANIMATION_DONE], 3);
  EXPECT_LE(heard[ATTACK_ANIMATION_DONE], 4);
  // Stops the test before begin() + 3 could run past the end.
  ASSERT_GE(order.size(), 3u);
  EXPECT_EQ((std::vector<std::string>(order.begin(), order.begin() + 3)),
            (std::vector<std::string>{"start", "end", "done"}));
  animator.SetBool("isAttacking", false);
  // Gives a swing already under way time to finish before the count is taken; the next second must
  // then add nothing.
  Run(0.5f);
  int done = heard[ATTACK_ANIMATION_DONE];
  Run(1);
  EXPECT_EQ(heard[ATTACK_ANIMATION_DONE], done) << "no swing once the attack stops";
}

TEST_F(PlayerMovesTest, TheLeapAshoreLandsOnceAndWalksOn) {
  animator.SetTrigger("jump");
  Run(1.5f);
  EXPECT_EQ(heard[LAND], 1);
  EXPECT_EQ(animator.CurrentState(0).name, "Move");
}

TEST_F(PlayerMovesTest, TheGameParametersPickTheirStates) {
  struct Case {
    const char* parameter;
    const char* state;
  };
  // Each parameter is cleared and Move reached again before the next case, so no case starts from
  // another's state.
  for (Case c : {Case{"isFishing", "Fish"}, Case{"isDie", "Die"}, Case{"itemReceived", "Receive"}}) {
    animator.SetBool(c.parameter, true);
    Run(0.5f);
    EXPECT_EQ(animator.CurrentState(0).name, c.state) << c.parameter;
    animator.SetBool(c.parameter, false);
    Run(0.6f);
    EXPECT_EQ(animator.CurrentState(0).name, "Move") << c.parameter;
  }
}

}  // namespace
}  // namespace content
