/*
 * Poses the shared joints from sines and simple curves of the time in seconds. A clip writes just
 * the joints it moves and assigns them outright, so anything layered on top, such as TipHead, has
 * to be applied after it. Walk and Run share one stride with different sizes, and the winged clips
 * pose the left wing and mirror it to the right. The one-shots clamp their progress, so a time
 * past the end keeps the last pose.
 */
#include "content/clips/clips.h"

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "engine/mesh/place.h"

namespace content::clips {

using engine::JointPose;
using engine::Pose;

namespace {
using engine::PI;
constexpr float TAU = 2 * PI;
constexpr float BREATH = .025f, IDLE_TAIL = 8, IDLE_NOD = 2;
constexpr float WALK_STRIDE = 35, WALK_ARMS = 25, WALK_BOB = .04f;
constexpr float RUN_STRIDE = 55, RUN_ARMS = 45, RUN_BOB = .09f, RUN_LEAN = 12;
constexpr float FLAP_BEAT = 38, FLAP_LIFT = .08f, FLAP_TAIL = 10;
constexpr float HOP_HEIGHT = .5f, HOP_SQUASH = .22f;
constexpr float SQUASH_DEPTH = .25f, STRETCH = .12f;
constexpr float AXE_RAISED = -150, AXE_DOWN = 30, SWING_LEAN = 8, WIND_UP = .35f;
constexpr float ROAR_HEAD = -28, ROAR_WINGS = 40, ROAR_SWELL = .08f;

glm::quat Turn(float x, float y = 0, float z = 0) { return engine::FromEuler({x, y, z}); }
float Wave(float t, float period) { return std::sin(TAU * t / period); }
float Progress(float t, float length) { return std::clamp(t / length, 0.f, 1.f); }
// Keeps volume: squashed to `y` tall, a body grows as wide.
glm::vec3 Keeping(float y) { return {1 / std::sqrt(y), y, 1 / std::sqrt(y)}; }

// An arm swings against the leg on its own side. The root's rotation is left alone here, which
// lets Run add its lean afterwards.
void Stride(float t, float period, float stride, float arms, float bob, Pose& pose) {
  float swing = Wave(t, period);
  pose[engine::LegL].rotation = Turn(stride * swing);
  pose[engine::LegR].rotation = Turn(-stride * swing);
  pose[engine::ArmL].rotation = Turn(-arms * swing);
  pose[engine::ArmR].rotation = Turn(arms * swing);
  pose[engine::Root].offset.y = bob * std::abs(Wave(t, period));  // twice a stride: once per foot
  pose[engine::Tail].rotation = Turn(0, stride * .3f * swing);
}
}  // namespace

// A mirror across x keeps the turn about x and reverses those about y and z: a left wing raised 38
// degrees about z becomes a right wing at -38. The offset changes side and the scale is kept.
JointPose Mirrored(const JointPose& left) {
  glm::quat q = left.rotation;
  return {glm::quat(q.w, q.x, -q.y, -q.z), left.offset * glm::vec3(-1, 1, 1), left.scale};
}

void Idle(float t, Pose& pose) {
  float breath = Wave(t, IDLE_SECONDS);
  pose[engine::Root].scale = {1 + BREATH * breath, 1 + BREATH * breath, 1 + BREATH * breath * .5f};
  pose[engine::Head].rotation = Turn(IDLE_NOD * breath);
  // The tail sways at half the period, two whole sways a loop, so it still joins up at the end.
  pose[engine::Tail].rotation = Turn(0, IDLE_TAIL * Wave(t, IDLE_SECONDS / 2));
}

void Walk(float t, Pose& pose) { Stride(t, WALK_SECONDS, WALK_STRIDE, WALK_ARMS, WALK_BOB, pose); }

void Run(float t, Pose& pose) {
  Stride(t, RUN_SECONDS, RUN_STRIDE, RUN_ARMS, RUN_BOB, pose);
  pose[engine::Root].rotation = Turn(RUN_LEAN);
}

void Flap(float t, Pose& pose) {
  float beat = Wave(t, FLAP_SECONDS);
  pose[engine::WingL].rotation = Turn(0, 0, FLAP_BEAT * beat);
  // Copies the left wing's pose, so that must be set first.
  pose[engine::WingR] = Mirrored(pose[engine::WingL]);
  // Each downstroke lifts the body a little after it.
  pose[engine::Root].offset.y = FLAP_LIFT * (1 - std::cos(TAU * t / FLAP_SECONDS - 1)) / 2;
  pose[engine::Tail].rotation = Turn(FLAP_TAIL * std::cos(TAU * t / FLAP_SECONDS));
}

void Hop(float t, Pose& pose) {
  float f = Progress(t, HOP_SECONDS), air = Progress(t, HOP_LANDING);
  // A parabola that is 0 at both ends and 1 in the middle: the top, .5 up, comes at .2625 s and
  // the landing at .525 s.
  pose[engine::Root].offset.y = HOP_HEIGHT * 4 * air * (1 - air);
  // A squash on the landing that springs back before the end.
  float after = Progress(t - HOP_LANDING, HOP_SECONDS - HOP_LANDING);
  // Zero in the air. After the landing it rises and falls within .175 s, at its most leaving the
  // body .78 tall and about 1.13 wide.
  float squash = f < HOP_LANDING / HOP_SECONDS ? 0 : HOP_SQUASH * std::sin(after * PI);
  pose[engine::Root].scale = Keeping(1 - squash);
}

void Squash(float t, Pose& pose) {
  float f = Progress(t, SQUASH_SECONDS);
  // Down, up past rest, and settle: one and a half waves fading out.
  float y = 1 - SQUASH_DEPTH * std::sin(f * PI) * (1 - f) + STRETCH * std::sin(f * 2 * PI) * f * (1 - f) * 4;
  pose[engine::Root].scale = Keeping(y);
}

void Swing(float t, Pose& pose) {
  // The pieces meet at their ends: 0 to -150 degrees in the first .21 s, down to 30 by .3 s, which
  // is SWING_HIT, then back to 0 at .6 s. Moving the .5 means moving SWING_HIT too.
  float f = Progress(t, SWING_SECONDS);
  // Raise slowly, strike fast so the blow lands at the middle, then bring the arm back.
  float arm = f < WIND_UP ? AXE_RAISED * std::sin(f / WIND_UP * PI / 2)
              : f < .5f   ? glm::mix(AXE_RAISED, AXE_DOWN, (f - WIND_UP) / (.5f - WIND_UP))
                          : AXE_DOWN * (1 - (f - .5f) * 2);
  pose[engine::ArmR].rotation = Turn(arm);
  pose[engine::Root].rotation = Turn(SWING_LEAN * std::sin(f * PI));
}

void Roar(float t, Pose& pose) {
  float rise = std::sin(Progress(t, ROAR_SECONDS) * PI);  // peaks at the middle
  pose[engine::Head].rotation = Turn(ROAR_HEAD * rise);
  pose[engine::WingL].rotation = Turn(0, 0, ROAR_WINGS * rise);
  pose[engine::WingR] = Mirrored(pose[engine::WingL]);
  pose[engine::Root].scale = glm::vec3(1 + ROAR_SWELL * rise);
}

void EggRest(float t, Pose& pose) {
  // It rocks for the first .6 s of the 3, fading out, and rests for the remainder.
  float f = std::fmod(t, EGG_REST_SECONDS);
  float rock = f < .6f ? std::sin(f / .6f * 2 * PI) * (1 - f / .6f) : 0;
  pose[engine::Root].rotation = engine::FromEuler({0, 0, 6 * rock});
}

void EggHatching(float t, Pose& pose) {
  constexpr float WOBBLE_PERIOD = .24f;
  float f = std::clamp(t / EGG_HATCH_SECONDS, 0.f, 1.f);
  float wobble = std::sin(t * 2 * PI / WOBBLE_PERIOD) * 12 * f;
  pose[engine::Root].rotation = engine::FromEuler({wobble * .4f, 0, wobble});
  // Grows slowly to 1.12, with a jump in size over the last .2 s that brings it to 1.52. The clip
  // ends swollen and not at rest, so what follows has to replace the egg or reset its pose.
  float swell = 1 + .12f * f + (f > .9f ? (f - .9f) * 4 : 0);
  pose[engine::Root].scale = glm::vec3(swell);
}

void TipHead(engine::Pose& pose, float degrees) {
  // Turns the head on top of the pose it already has, so call it once per pose: two calls with 22
  // tip it by 44.
  pose[engine::Head].rotation = glm::angleAxis(glm::radians(-degrees), glm::vec3(1, 0, 0)) * pose[engine::Head].rotation;
}

}  // namespace content::clips
