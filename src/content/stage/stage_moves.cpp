/*
 * Builds the player's animator for the start and end of an island by copying the everyday
 * controller and adding states, triggers and transitions to its first layer. Poses come from
 * functions of time, and the two leaps also carry root keys that move the character. Arrival goes
 * from Ride through LeapAshore to the everyday Move state; departure goes through Dance,
 * WalkToShip and LeapAboard back to Ride.
 */
#include "content/stage/stage_moves.h"

#include <glm/gtc/quaternion.hpp>

#include "content/clips/clips.h"
#include "content/player/player_moves.h"
#include "engine/animation/clip.h"

namespace content {
namespace {

using engine::Pose;

constexpr float LEAP_SECONDS = 1, LEAP_LANDING = .78f, LEAP_APEX = 1.3f, DANCE_SECONDS = 1.2f;

glm::quat Turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Crouch, spring, arms up in the air, land squashed.
void Leap(float t, Pose& p) {
  clips::Hop(std::min(t * clips::HOP_SECONDS / LEAP_SECONDS, clips::HOP_SECONDS), p);
  // k is 0 until .15, 1 at .465 and 0 again at .78, so the arms rise and fall while LeapClip's
  // root keys have the body in the air.
  float k = std::sin(std::clamp((t - .15f) / (LEAP_LANDING - .15f), 0.f, 1.f) * 3.14159f);
  p[engine::ArmR].rotation = Turn(-120 * k, {0, 0, 1});
  p[engine::ArmL].rotation = Turn(120 * k, {0, 0, 1});
}

// A happy bounce, arms waving in turn, the body swaying.
void Dance(float t, Pose& p) {
  float phase = t / DANCE_SECONDS * 6.2832f;
  // Idle goes first because the lines below overwrite parts of its pose.
  clips::Idle(t, p);
  // The absolute value gives two bounces a loop, at .3 and .9 seconds.
  p[engine::Root].offset.y = .12f * std::abs(std::sin(phase));
  p[engine::Root].rotation = Turn(10 * std::sin(phase / 2), {0, 0, 1});
  // Both arms add the same swing to mirrored angles, -120 and 180 at one extreme, -180 and 120 at
  // the other, so they wave in turn.
  p[engine::ArmR].rotation = Turn(-150 + 30 * std::sin(phase), {0, 0, 1});
  p[engine::ArmL].rotation = Turn(150 + 30 * std::sin(phase), {0, 0, 1});
}

std::shared_ptr<engine::Clip> Made(void (*fn)(float, Pose&), float seconds, bool loop) {
  return engine::Clip::FromFunction(seconds, loop, [fn](float t, Pose& p) {
    fn(t, p);
    clips::TipHead(p, clips::HEAD_TIP / 2);
  });
}

// A leap that travels forward and ends `rise` higher (negative: lower).
std::shared_ptr<engine::Clip> LeapClip(float rise, bool tellsLanding) {
  auto clip = Made(Leap, LEAP_SECONDS, false);
  // The arc is measured from the higher end: a rise of .1 gives an apex of 1.4, a rise of -.1
  // gives 1.3.
  float apex = std::max(rise, 0.f) + LEAP_APEX;
  clip->root.position = {{.time = 0, .value = {0, 0, 0}},
                         {.time = .15f, .value = {0, 0, 0}},
                         {.time = (.15f + LEAP_LANDING) / 2, .value = {0, apex, LEAP_DISTANCE / 2}, .interpolation = engine::Interpolation::Smooth},
                         {.time = LEAP_LANDING, .value = {0, rise, LEAP_DISTANCE}}};
  if (tellsLanding) clip->events.push_back({.time = LEAP_LANDING, .name = LAND});
  return clip;
}

engine::Condition If(const char* parameter) { return {.parameter = parameter}; }

}  // namespace

std::shared_ptr<const engine::AnimatorController> PlayerStageMoves(std::shared_ptr<const engine::AnimatorController> everyday) {
  using engine::ParameterType;
  // Working on a copy leaves the shared everyday controller as it was.
  auto c = std::make_shared<engine::AnimatorController>(*everyday);
  for (const char* trigger : {"playIntro", "jumpDown", "introDone", "dance", "playOutro", "jumpUp"})
    c->parameters.push_back({trigger, ParameterType::Trigger});
  c->parameters.push_back({"isSpeedBuff", ParameterType::Bool});

  engine::Layer& base = c->layers.front();
  base.states.push_back({.name = "Ride", .clip = Made(clips::Idle, clips::IDLE_SECONDS, true)});
  base.states.push_back({.name = "LeapAshore", .clip = LeapClip(-LEAP_DROP, true)});
  base.states.push_back({.name = "Dance", .clip = Made(Dance, DANCE_SECONDS, true)});
  base.states.push_back({.name = "WalkToShip", .clip = Made(clips::Walk, clips::WALK_SECONDS, true)});
  base.states.push_back({.name = "LeapAboard", .clip = LeapClip(LEAP_DROP, false)});

  const char* any = engine::ANY_STATE;
  // LeapAshore has two ways out: introDone can end it from the landing on, at .78 of the clip, and
  // otherwise it plays through. Both lead to Move, which the everyday controller must supply.
  std::vector<engine::Transition> stage = {
      {.from = any, .to = "Ride", .when = {If("playIntro")}, .duration = .1f},
      {.from = "Ride", .to = "LeapAshore", .when = {If("jumpDown")}, .duration = .1f},
      {.from = "LeapAshore", .to = "Move", .exitTime = 1, .duration = .15f},
      {.from = "LeapAshore", .to = "Move", .when = {If("introDone")}, .exitTime = LEAP_LANDING / LEAP_SECONDS, .duration = .15f},
      {.from = any, .to = "Dance", .when = {If("dance")}, .duration = .2f},
      {.from = any, .to = "WalkToShip", .when = {If("playOutro")}, .duration = .2f},
      {.from = any, .to = "LeapAboard", .when = {If("jumpUp")}, .duration = .1f},
      {.from = "LeapAboard", .to = "Ride", .exitTime = 1, .duration = .2f},
  };
  // Before the everyday ones: a trigger of the stage is never taken by a state it does not mean.
  base.transitions.insert(base.transitions.begin(), stage.begin(), stage.end());
  return c;
}

}  // namespace content
