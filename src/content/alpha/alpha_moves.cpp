/*
 * Builds the one animator controller that the alpha dragon models share, along with the two
 * procedural moves, a chomp and a dance, that it needs beyond the clips library. Each move is a
 * function from time to pose; it is wrapped so the head tip is applied on top, then made into a
 * clip for a state. Triggers from the game pick the state: the roar, the dance and the return to
 * idle can cut in from any state, while eating starts only from idle or from eating itself. The
 * roar clip also carries the event that reports it done.
 */
#include "content/alpha/alpha_moves.h"

#include <algorithm>
#include <cmath>

#include "content/clips/clips.h"
#include "engine/animation/clip.h"
#include "engine/core/object.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_evolution.h"

namespace content {

namespace clips {
namespace {
constexpr float PI = 3.14159265f;
constexpr float CHOMP_HEAD = 24, CHOMP_SQUASH = .06f;
constexpr float DANCE_SWAY = 12, DANCE_WINGS = 30, DANCE_HOP = .12f;
}  // namespace

// The dip is half a sine, so the head starts and ends level and is 24 degrees down midway. The
// body squashes, then stretches less as (1 - f) fades it: at f = .25 y is .955, at f = .75 it is
// 1.015. Width and depth take 1 / sqrt(y) to keep the volume constant.
void Chomp(float t, engine::Pose& pose) {
  float f = std::clamp(t / EAT_SECONDS, 0.f, 1.f);
  float dip = std::sin(f * PI);
  pose[engine::Head].rotation = engine::FromEuler({CHOMP_HEAD * dip, 0, 0});
  float y = 1 - CHOMP_SQUASH * std::sin(f * 2 * PI) * (1 - f);
  pose[engine::Root].scale = {1 / std::sqrt(y), y, 1 / std::sqrt(y)};
}

// The hop uses the swing's absolute value, so the body rises twice a cycle, once at each lean. The
// wings go between 21 and 39 degrees. Swing is zero at both ends of the period, so the loop joins
// without a jump.
void Dance(float t, engine::Pose& pose) {
  float swing = std::sin(2 * PI * t / DANCE_SECONDS);
  pose[engine::Root].rotation = engine::FromEuler({0, 0, DANCE_SWAY * swing});
  pose[engine::Root].offset.y = DANCE_HOP * std::abs(swing);
  pose[engine::WingL].rotation = engine::FromEuler({0, 0, DANCE_WINGS * (1 + .3f * swing)});
  pose[engine::WingR] = Mirrored(pose[engine::WingL]);
}
}  // namespace clips

namespace {

using PoseFn = void (*)(float, engine::Pose&);

// The move must run before the tip: Chomp assigns the head's rotation outright and would overwrite
// one set earlier.
std::shared_ptr<engine::Clip> Tipped(PoseFn fn, float seconds, bool loop) {
  return engine::Clip::FromFunction(seconds, loop, [fn](float t, engine::Pose& p) {
    fn(t, p);
    clips::TipHead(p, clips::HEAD_TIP);
  });
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> AlphaDragonMoves() {
  static const auto moves = [] {
    using tollmere::AlphaDragon;
    using tollmere::EvolutionCompleteAnimationListener;
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* trigger : {AlphaDragon::EAT, AlphaDragon::CLEAR, AlphaDragon::IDLE,
                                EvolutionCompleteAnimationListener::TRIGGER})
      c->parameters.push_back({.name = trigger, .type = engine::ParameterType::Trigger});
    auto roar = Tipped(clips::Roar, clips::ROAR_SECONDS, false);
    // Near the end rather than at it: an event at the very end of a clip could be left behind by the fade out.
    roar->events.push_back({.time = clips::ROAR_SECONDS * .92f, .name = EvolutionCompleteAnimationListener::ROARING_DONE});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Idle", .clip = Tipped(clips::Idle, clips::IDLE_SECONDS, true)});
    base.states.push_back({.name = "Eat", .clip = Tipped(clips::Chomp, EAT_SECONDS, false)});
    base.states.push_back({.name = "Roar", .clip = roar});
    base.states.push_back({.name = "Dance", .clip = Tipped(clips::Dance, DANCE_SECONDS, true)});
    base.transitions.push_back({.from = engine::ANY_STATE, .to = "Roar",
                                .when = {{.parameter = EvolutionCompleteAnimationListener::TRIGGER}}, .duration = .1f});
    // The dance loops with no timed exit, so it lasts until the idle or roar trigger; food landing
    // meanwhile starts no chomp.
    base.transitions.push_back({.from = engine::ANY_STATE, .to = "Dance", .when = {{.parameter = AlphaDragon::CLEAR}},
                                .duration = .2f});
    base.transitions.push_back({.from = engine::ANY_STATE, .to = "Idle", .when = {{.parameter = AlphaDragon::IDLE}},
                                .duration = .2f});
    // A good landing during a roar waits: the roar's end is what the level-up listens for.
    base.transitions.push_back({.from = "Idle", .to = "Eat", .when = {{.parameter = AlphaDragon::EAT}}, .duration = .08f});
    // Another good landing mid-chomp restarts the chomp.
    base.transitions.push_back({.from = "Eat", .to = "Eat", .when = {{.parameter = AlphaDragon::EAT}}, .duration = .05f,
                                .toSelf = true});
    base.transitions.push_back({.from = "Eat", .to = "Idle", .exitTime = 1, .duration = .15f});
    base.transitions.push_back({.from = "Roar", .to = "Idle", .exitTime = 1, .duration = .3f});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return moves;
}

}  // namespace content
