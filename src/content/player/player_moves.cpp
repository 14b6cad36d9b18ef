/*
 * Builds the animator controller that turns the game's parameters into the player's moves. Small
 * pose functions are wrapped into clips by Made, and the clips become the states of three layers:
 * Base for the whole body, Attack for arms and head, and an additive Lean for the root.
 * Transitions read the parameters by name, while events on the jump and swing clips report back
 * when the feet land and the axe cuts. The controller is made on the first call and shared from
 * then on.
 */
#include "content/player/player_moves.h"

#include <glm/gtc/quaternion.hpp>

#include "content/clips/clips.h"
#include "engine/animation/clip.h"

namespace content {
namespace {

using engine::Pose;
using Fn = void (*)(float, Pose&);

// Walking speeds (units a second) at which each gait is whole; the stick walks at up to 10.
constexpr float WALK_SPEED = 3, RUN_SPEED = 7;
constexpr float FISH_SECONDS = 2, FISH_UP_SECONDS = .5f, DIE_SECONDS = .8f, POWER_UP_SECONDS = 1.2f;
constexpr float RECEIVE_SECONDS = 1.5f, LEAN_SECONDS = .6f;
// Multiplied by the swing's length to time the START_ATTACKING event.
constexpr float SWING_START = .2f;  // of the swing, as a fraction: the axe is raised, now it cuts

glm::quat Turn(float degrees, glm::vec3 axis) { return glm::angleAxis(glm::radians(degrees), axis); }

// Idle sets the whole pose first and the arms are then overwritten, so the order matters. The bob
// takes about 2.03 s a round against a clip of 2 s, so the loop's seam is only a third of a
// degree.
void Fishing(float t, Pose& p) {  // both hands forward on the rod, bobbing slightly
  clips::Idle(t, p);
  float bob = std::sin(t * 3.1f) * 4;
  p[engine::ArmR].rotation = Turn(-70 + bob, {1, 0, 0});
  p[engine::ArmL].rotation = Turn(-60 + bob, {1, 0, 0});
}
// k goes 0, 1, 0 over the half second. The arms therefore start and end at the middle angles of
// Fishing, -70 and -60, and reach -160 and -150 at .25 s, which lets the two states join without a
// jerk.
void FishUp(float t, Pose& p) {  // a yank overhead
  float k = std::sin(std::min(t / FISH_UP_SECONDS, 1.f) * 3.14159f);
  p[engine::ArmR].rotation = Turn(-70 - 90 * k, {1, 0, 0});
  p[engine::ArmL].rotation = Turn(-60 - 90 * k, {1, 0, 0});
  p[engine::Root].offset.y = .08f * k;
}
// The square makes the fall start slowly: at .4 s k is .5, so the body has tipped 21 of its 85
// degrees and sunk .15. Past the end k is held at 1, which keeps the body down.
void Dying(float t, Pose& p) {  // topples backwards and stays down
  float k = std::min(t / DIE_SECONDS, 1.f);
  p[engine::Root].rotation = Turn(-85 * k * k, {1, 0, 0});
  p[engine::Root].offset.y = -.3f * k;
}
// The hop's time is clamped, so if the hop ends first its last pose holds while the arms finish.
// They peak at 150 degrees at .6 s, with opposite signs because they mirror each other.
void PowerUp(float t, Pose& p) {  // a hop with both arms flung up
  clips::Hop(std::min(t, clips::HOP_SECONDS), p);
  float k = std::sin(std::min(t / POWER_UP_SECONDS, 1.f) * 3.14159f);
  p[engine::ArmR].rotation = Turn(-150 * k, {0, 0, 1});
  p[engine::ArmL].rotation = Turn(150 * k, {0, 0, 1});
}
void Holding(float t, Pose& p) {  // holds the item up, proud
  clips::Idle(t, p);
  p[engine::ArmR].rotation = Turn(-160, {1, 0, 0});
  p[engine::ArmL].rotation = Turn(-160, {1, 0, 0});
}
// One full sine to a pass: 8 degrees at .15 s, -8 at .45 s and zero at both ends, so it loops
// without a jump.
void Lean(float t, Pose& p) {  // the body leans into the blow, in time with the swing
  p[engine::Root].rotation = Turn(8 * std::sin(t / LEAN_SECONDS * 6.2832f), {1, 0, 0});
}

// The head is tipped after the pose function has run, so a function that writes the whole pose
// cannot undo it. The clip is returned non-const because the jump and the swing still get their
// events.
std::shared_ptr<engine::Clip> Made(Fn fn, float seconds, bool loop) {
  return engine::Clip::FromFunction(seconds, loop, [fn](float t, Pose& p) {
    fn(t, p);
    clips::TipHead(p, clips::HEAD_TIP / 2);
  });
}

engine::Condition If(const char* parameter) { return {.parameter = parameter}; }
engine::Condition IfNot(const char* parameter) { return {.parameter = parameter, .test = engine::Test::IfNot}; }

}  // namespace

// The static is initialised once and its pointer is const, so animators can share the controller
// but not alter it. What differs between them has to go through the parameters.
std::shared_ptr<const engine::AnimatorController> PlayerControllerMoves() {
  static const auto moves = [] {
    using engine::ParameterType;
    auto c = std::make_shared<engine::AnimatorController>();
    // These names must match the strings in the transitions, blendBy and speedBy below.
    // attackSpeed starts at 1 so that the swing runs at its normal pace before anyone sets it.
    c->parameters = {{"speed", ParameterType::Float},       {"isAttacking", ParameterType::Bool},
                     {"attackSpeed", ParameterType::Float, 1}, {"isFishing", ParameterType::Bool},
                     {"fishUp", ParameterType::Trigger},    {"isDie", ParameterType::Bool},
                     {"powerUp", ParameterType::Trigger},   {"itemReceived", ParameterType::Bool},
                     {"jump", ParameterType::Trigger}};

    auto jump = Made(clips::Hop, clips::HOP_SECONDS, false);
    jump->events.push_back({.time = clips::HOP_LANDING, .name = LAND});

    engine::Layer base{.name = "Base"};
    // Move blends its gaits by speed: 0 is pure idle, 3 pure walk, 7 pure run, and 5 lies halfway
    // between walk and run. The clips marked true loop; the others play once and wait for a
    // transition.
    base.states = {
        {.name = "Move",
         .blendBy = "speed",
         .blend = {{.threshold = 0, .clip = Made(clips::Idle, clips::IDLE_SECONDS, true)},
                   {.threshold = WALK_SPEED, .clip = Made(clips::Walk, clips::WALK_SECONDS, true)},
                   {.threshold = RUN_SPEED, .clip = Made(clips::Run, clips::RUN_SECONDS, true)}}},
        {.name = "Fish", .clip = Made(Fishing, FISH_SECONDS, true)},
        {.name = "FishUp", .clip = Made(FishUp, FISH_UP_SECONDS, false)},
        {.name = "Die", .clip = Made(Dying, DIE_SECONDS, false)},
        {.name = "PowerUp", .clip = Made(PowerUp, POWER_UP_SECONDS, false)},
        {.name = "Receive", .clip = Made(Holding, RECEIVE_SECONDS, true)},
        {.name = "Jump", .clip = jump},
    };
    const char* any = engine::ANY_STATE;
    // An exitTime of 1 lets a clip play through first: a yank is finished, and then isFishing
    // decides between Fish and Move. Die and Receive have none, so they last until their bool is
    // cleared. Receive and Fish are entered from Move, whereas dying, jumping and powering up can
    // cut in from any state.
    base.transitions = {
        {.from = any, .to = "Die", .when = {If("isDie")}, .duration = .1f},
        {.from = "Die", .to = "Move", .when = {IfNot("isDie")}, .duration = .3f},
        {.from = any, .to = "Jump", .when = {If("jump")}, .duration = .1f},
        {.from = "Jump", .to = "Move", .exitTime = 1, .duration = .15f},
        {.from = any, .to = "PowerUp", .when = {If("powerUp")}, .duration = .1f},
        {.from = "PowerUp", .to = "Move", .exitTime = 1, .duration = .2f},
        {.from = "Move", .to = "Receive", .when = {If("itemReceived")}, .duration = .2f},
        {.from = "Receive", .to = "Move", .when = {IfNot("itemReceived")}, .duration = .3f},
        {.from = "Move", .to = "Fish", .when = {If("isFishing")}, .duration = .2f},
        {.from = "Fish", .to = "FishUp", .when = {If("fishUp")}, .duration = .05f},
        {.from = "FishUp", .to = "Fish", .when = {If("isFishing")}, .exitTime = 1, .duration = .1f},
        {.from = "FishUp", .to = "Move", .when = {IfNot("isFishing")}, .exitTime = 1, .duration = .2f},
        {.from = "Fish", .to = "Move", .when = {IfNot("isFishing")}, .duration = .2f},
    };
    // Base goes in first, as the other two are laid over it.
    c->layers.push_back(std::move(base));

    // The swing loops while attacking; each pass tells when the axe cuts, when the blow has landed and when
    // the swing is over, which is when the attack decides whether to go on.
    auto swing = Made(clips::Swing, clips::SWING_SECONDS, true);
    // The times are in the clip's own seconds, so they keep their place in the swing at any
    // attackSpeed. The last comes at 98 percent, just short of the loop's wrap, so it falls inside
    // the pass it reports on.
    swing->events = {{.time = clips::SWING_SECONDS * SWING_START, .name = START_ATTACKING},
                     {.time = clips::SWING_HIT, .name = END_ATTACKING},
                     {.time = clips::SWING_SECONDS * .98f, .name = ATTACK_ANIMATION_DONE}};
    // Arms and head only, so the legs go on walking under the swing. At weight 0 the layer has no
    // effect until its weight is raised.
    engine::Layer attack{.name = "Attack", .weight = 0, .mask = {engine::ArmR, engine::ArmL, engine::Head}};
    attack.states = {{.name = "Rest", .clip = Made(clips::Idle, clips::IDLE_SECONDS, true)},
                     {.name = "Swing", .clip = swing, .speedBy = "attackSpeed"}};
    attack.transitions = {{.from = "Rest", .to = "Swing", .when = {If("isAttacking")}, .duration = .05f},
                          {.from = "Swing", .to = "Rest", .when = {IfNot("isAttacking")}, .duration = .2f}};
    c->layers.push_back(std::move(attack));

    // Additive, so the lean is added to whatever the base layer does with the root. The mask also
    // drops the head tip that Made puts into the clip. It runs by attackSpeed like the swing,
    // which keeps the two in step.
    engine::Layer lean{.name = "Lean", .weight = 0, .mask = {engine::Root}, .blending = engine::LayerBlending::Additive};
    lean.states = {{.name = "Lean", .clip = Made(Lean, LEAN_SECONDS, true), .speedBy = "attackSpeed"}};
    c->layers.push_back(std::move(lean));
    return c;
  }();
  return moves;
}

}  // namespace content
