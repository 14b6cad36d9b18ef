/*
 * Wraps procedural pose functions in clips, puts the clips into animator controllers, and attaches
 * such a controller to a figure. Each controller is built on the first call of its function, kept
 * in a static and shared as const by every figure that asks for it, so a change to one changes all
 * its users. What belongs to a single figure, its animator and its starting point, is set in
 * Animate.
 */
#include "content/scenes/cast_animation.h"

#include "content/clips/clips.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"

namespace content {
namespace {

using PoseFn = void (*)(float, engine::Pose&);

// A procedural clip with the head tipped towards the camera.
std::shared_ptr<const engine::Clip> Looped(PoseFn fn, float seconds, float tip = clips::HEAD_TIP) {
  // The function and the tip are captured by value because the clip outlives this call. The tip
  // comes after the pose function so that it works on the pose just written.
  return engine::Clip::FromFunction(seconds, true, [fn, tip](float t, engine::Pose& p) {
    fn(t, p);
    clips::TipHead(p, tip);
  });
}
std::shared_ptr<const engine::Clip> Once(PoseFn fn, float seconds, float tip = clips::HEAD_TIP) {
  return engine::Clip::FromFunction(seconds, false, [fn, tip](float t, engine::Pose& p) {
    fn(t, p);
    clips::TipHead(p, tip);
  });
}

std::shared_ptr<const engine::AnimatorController> IdleOnly(std::shared_ptr<const engine::Clip> idle) {
  auto c = std::make_shared<engine::AnimatorController>();
  c->layers.push_back({.name = "Base", .states = {{.name = "Idle", .clip = std::move(idle)}}});
  return c;
}

}  // namespace

std::shared_ptr<const engine::AnimatorController> AlphaMoves() {
  static const auto moves = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({.name = FEED_TRIGGER, .type = engine::ParameterType::Trigger});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Idle", .clip = Looped(clips::Idle, clips::IDLE_SECONDS)});
    base.states.push_back({.name = ROAR_STATE, .clip = Once(clips::Roar, clips::ROAR_SECONDS)});
    // Feeding can start the roar from whichever state is playing. The roar does not loop, and the
    // next transition leads back to idle once it has played to its end.
    base.transitions.push_back(
        {.from = engine::ANY_STATE, .to = ROAR_STATE, .when = {{.parameter = FEED_TRIGGER}}, .duration = .15f});
    base.transitions.push_back({.from = ROAR_STATE, .to = "Idle", .exitTime = 1, .duration = .3f});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return moves;
}

std::shared_ptr<const engine::AnimatorController> WorkerMoves() {
  static const auto moves = IdleOnly(Looped(clips::Flap, clips::FLAP_SECONDS * 2));
  return moves;
}

std::shared_ptr<const engine::AnimatorController> PlayerMoves() {
  static const auto moves = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({.name = "speed", .type = engine::ParameterType::Float});
    engine::Layer base{.name = "Base"};
    // The thresholds set the scale of "speed": 0 stands, .5 walks and 1 runs, so .25 lies midway
    // between standing and walking. Each clip takes half the usual head tip.
    base.states.push_back({.name = "Move",
                           .blendBy = "speed",
                           .blend = {{.threshold = 0, .clip = Looped(clips::Idle, clips::IDLE_SECONDS, clips::HEAD_TIP / 2)},
                                     {.threshold = .5f, .clip = Looped(clips::Walk, clips::WALK_SECONDS, clips::HEAD_TIP / 2)},
                                     {.threshold = 1, .clip = Looped(clips::Run, clips::RUN_SECONDS, clips::HEAD_TIP / 2)}}});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return moves;
}

std::shared_ptr<const engine::AnimatorController> PigMoves() {
  static const auto moves = IdleOnly(Looped(clips::Idle, clips::IDLE_SECONDS * .7f, clips::PIG_HEAD_TIP));
  return moves;
}

std::shared_ptr<const engine::AnimatorController> PersonMoves() {
  static const auto moves = IdleOnly(Looped(clips::Idle, clips::IDLE_SECONDS, clips::HEAD_TIP * .7f));
  return moves;
}

void Animate(engine::Object& figure, engine::MeshRenderer& look, std::shared_ptr<const engine::AnimatorController> moves) {
  auto& animator = figure.Add<engine::Animator>();
  animator.SetController(std::move(moves));
  animator.Bind(look.pose);
  // Read through the animator because moves has been moved from. The controller needs at least one
  // layer with one state, and its first state is the one every figure starts in.
  const auto& first = animator.Controller()->layers.front().states.front();
  animator.Play(first.name, 0, engine::Engine::Current().random.Value());
}

}  // namespace content
