/*
 * Samples the animation clips at chosen times and measures how far the resulting poses lie apart.
 * Two parameterised tests run over a table of clips to show that they join and move without jumps,
 * and two more check the direction of the wings and the axe arm. No engine or model is needed,
 * since a clip is a plain function from time to pose.
 */
#include "content/clips/clips.h"

#include <gtest/gtest.h>

using namespace content::clips;

namespace {

struct ClipCase {
  const char* name;
  void (*play)(float, engine::Pose&);
  float seconds;
  bool loops;
};

const ClipCase CLIPS[] = {
    {"idle", Idle, IDLE_SECONDS, true},   {"walk", Walk, WALK_SECONDS, true},       {"run", Run, RUN_SECONDS, true},
    {"flap", Flap, FLAP_SECONDS, true},   {"hop", Hop, HOP_SECONDS, false},         {"squash", Squash, SQUASH_SECONDS, false},
    {"swing", Swing, SWING_SECONDS, false}, {"roar", Roar, ROAR_SECONDS, false},
};

// Sums the differences over all joints, giving about zero for equal poses. The absolute value of
// the dot product is needed because a quaternion and its negation are the same rotation.
float Apart(const engine::Pose& a, const engine::Pose& b) {
  float d = 0;
  for (int j = 0; j < engine::JOINT_COUNT; j++)
    d += 1 - std::abs(glm::dot(a[j].rotation, b[j].rotation)) + glm::distance(a[j].offset, b[j].offset) +
         glm::distance(a[j].scale, b[j].scale);
  return d;
}

// Starts from a fresh rest pose each time, so nothing from an earlier sample leaks into the
// comparison.
engine::Pose At(const ClipCase& c, float t) {
  engine::Pose p{};
  c.play(t, p);
  return p;
}

class Clips : public testing::TestWithParam<ClipCase> {};

// A loop ends where it starts; a one-shot starts and ends at rest, so clips chain without a jump.
TEST_P(Clips, JoinWithoutAJump) {
  const ClipCase& c = GetParam();
  engine::Pose rest{};
  EXPECT_LT(Apart(At(c, 0), At(c, c.seconds)), 1e-3f);
  if (!c.loops) {
    EXPECT_LT(Apart(At(c, 0), rest), 1e-3f);
    EXPECT_LT(Apart(At(c, c.seconds), rest), 1e-3f);
  }
  // Adds two moments together, because a cyclic clip may pass through its starting pose again at
  // one of them.
  EXPECT_GT(Apart(At(c, c.seconds * .25f), At(c, 0)) + Apart(At(c, c.seconds * .5f), At(c, 0)), .01f) << "it moves";
}

// Small steps in time make small steps in pose: no pops mid-clip.
TEST_P(Clips, MoveSmoothly) {
  const ClipCase& c = GetParam();
  constexpr int STEPS = 200;
  for (int i = 0; i < STEPS; i++) {
    float t = c.seconds * i / STEPS, dt = c.seconds / STEPS;
    EXPECT_LT(Apart(At(c, t), At(c, t + dt)), .1f) << "at " << t;
  }
}

INSTANTIATE_TEST_SUITE_P(All, Clips, testing::ValuesIn(CLIPS), [](auto& info) { return std::string(info.param.name); });

TEST(Clips, RightWingsMirrorTheLeft) {
  engine::Pose p{};
  Flap(FLAP_SECONDS / 4, p);
  // At rest the left wing points along +x and the right along -x, so each tip starts from its own
  // side.
  glm::vec3 tipL = p[engine::WingL].rotation * glm::vec3(1, 0, 0), tipR = p[engine::WingR].rotation * glm::vec3(-1, 0, 0);
  EXPECT_NEAR(glm::distance(tipL * glm::vec3(-1, 1, 1), tipR), 0, 1e-5f);
  EXPECT_GT(tipL.y, .3f) << "the wing is raised";
}

TEST(Clips, TheAxeIsDownAtTheBlow) {
  engine::Pose raised{}, blow{};
  Swing(SWING_HIT * .6f, raised);
  Swing(SWING_HIT, blow);
  EXPECT_GT((raised[engine::ArmR].rotation * glm::vec3(0, -1, 0)).y, .3f) << "the arm is over the head";
  EXPECT_LT((blow[engine::ArmR].rotation * glm::vec3(0, -1, 0)).y, -.5f) << "the arm points down and forward";
}

}  // namespace
