/*
 * Builds tweens and offers the chained settings on them. Each factory picks a track, wraps it in a
 * shared state tied to an owner and hands that state to the runner; a Tween is a handle to it. The
 * settings write straight into the state and return the same handle, so calls can be chained. On
 * an empty handle the settings and controls do nothing and the queries return false or 0.
 */
#include "engine/tween/tween.h"

#include "engine/core/object.h"
#include "engine/tween/tracks.h"
#include "engine/tween/tween_runner.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

// Every tween made in this file comes through here. A negative duration becomes 0.
std::shared_ptr<TweenState> Make(Lifetime& owner, std::unique_ptr<Track> track, float duration) {
  auto s = std::make_shared<TweenState>();
  s->track = std::move(track);
  s->duration = std::max(0.f, duration);
  s->OwnedBy(owner);
  TweenRunner::Current().Add(s);
  return s;
}

// For tweens that move an object, which is then both owner and target. The target and its flag are
// what killing by object looks for; the value tweens below leave them unset, so they are not found
// that way.
std::shared_ptr<TweenState> On(Object& o, std::unique_ptr<Track> track, float duration) {
  auto s = Make(o, std::move(track), duration);
  s->target = o;
  s->hasTarget = true;
  return s;
}

}  // namespace

// Nothing is read from the object yet: the track takes its starting value in Capture, so the
// object may still be moved between making the tween and its start.
Tween Tween::Move(Object& o, glm::vec3 to, float d) { return Tween(On(o, MoveTrack(o, Channel::Position, to), d)); }
Tween Tween::LocalMove(Object& o, glm::vec3 to, float d) {
  return Tween(On(o, MoveTrack(o, Channel::LocalPosition, to), d));
}
Tween Tween::Scale(Object& o, glm::vec3 to, float d) { return Tween(On(o, MoveTrack(o, Channel::LocalScale, to), d)); }
Tween Tween::Rotate(Object& o, glm::vec3 euler, float d, RotateMode mode) {
  return Tween(On(o, RotateTrack(o, Channel::Rotation, euler, mode), d));
}
Tween Tween::LocalRotate(Object& o, glm::vec3 euler, float d, RotateMode mode) {
  return Tween(On(o, RotateTrack(o, Channel::LocalRotation, euler, mode), d));
}
Tween Tween::Path(Object& o, std::vector<glm::vec3> points, float d, Space space) {
  auto channel = space == Space::World ? Channel::Position : Channel::LocalPosition;
  return Tween(On(o, PathTrack(o, channel, std::move(points)), d));
}

// Punches and shakes use the local channels, so an object can be shaken while its parent carries
// it along.
Tween Tween::PunchPosition(Object& o, glm::vec3 punch, float d, PunchSettings p) {
  return Tween(On(o, PunchTrack(o, Channel::LocalPosition, punch, p.vibrato, p.elasticity), d));
}
Tween Tween::PunchScale(Object& o, glm::vec3 punch, float d, PunchSettings p) {
  return Tween(On(o, PunchTrack(o, Channel::LocalScale, punch, p.vibrato, p.elasticity), d));
}
Tween Tween::PunchRotation(Object& o, glm::vec3 punch, float d, PunchSettings p) {
  return Tween(On(o, PunchTrack(o, Channel::LocalRotation, punch, p.vibrato, p.elasticity), d));
}
Tween Tween::ShakePosition(Object& o, float d, glm::vec3 strength, ShakeSettings s) {
  // The duration is used twice: the track works out its number of jolts from it, and the state
  // plays for that long.
  return Tween(On(o, ShakeTrack(o, Channel::LocalPosition, d, strength, s.vibrato, s.randomness, s.fadeOut), d));
}
Tween Tween::ShakeScale(Object& o, float d, glm::vec3 strength, ShakeSettings s) {
  return Tween(On(o, ShakeTrack(o, Channel::LocalScale, d, strength, s.vibrato, s.randomness, s.fadeOut), d));
}
Tween Tween::ShakeRotation(Object& o, float d, glm::vec3 strength, ShakeSettings s) {
  return Tween(On(o, ShakeTrack(o, Channel::LocalRotation, d, strength, s.vibrato, s.randomness, s.fadeOut), d));
}

// With no getter, the track keeps `from` as its start.
Tween Tween::Float(Lifetime& owner, float from, float to, float d, std::function<void(float)> setter) {
  return Tween(Make(owner, std::make_unique<ValueTrack<float>>(nullptr, from, to, std::move(setter)), d));
}
Tween Tween::Float(Lifetime& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                   float d) {
  // The 0 is only a stand-by start, replaced by the getter's value in Capture.
  return Tween(Make(owner, std::make_unique<ValueTrack<float>>(std::move(getter), 0.f, to, std::move(setter)), d));
}
Tween Tween::Colour(Lifetime& owner, glm::vec4 from, glm::vec4 to, float d, std::function<void(glm::vec4)> setter) {
  return Tween(Make(owner, std::make_unique<ValueTrack<glm::vec4>>(nullptr, from, to, std::move(setter)), d));
}
Tween Tween::Colour(Lifetime& owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                    glm::vec4 to, float d) {
  return Tween(Make(owner,
                    std::make_unique<ValueTrack<glm::vec4>>(std::move(getter), glm::vec4(0), to, std::move(setter)),
                    d));
}

// Kills by object, whoever holds the handles, and returns the runner's count; the member Kill
// below ends just this tween.
int Tween::Kill(Object& o, bool complete) { return TweenRunner::Current().KillOn(o, complete); }

// The type is written engine::Ease because inside the class the plain name means this method.
Tween& Tween::Ease(engine::Ease ease) {
  if (state_) state_->ease = ease;
  return *this;
}
Tween& Tween::Delay(float seconds) {
  if (state_) state_->delay = std::max(0.f, seconds);
  return *this;
}
Tween& Tween::Loops(int count, LoopType type) {
  if (state_) {
    // Negative counts are all stored as -1, and 0 becomes 1: -5 gives -1, 0 gives 1, 3 stays 3.
    state_->loops = count < 0 ? -1 : std::max(1, count);
    state_->loopType = type;
  }
  return *this;
}
Tween& Tween::Speed(float factor) {
  // A negative factor becomes 0, so speed cannot be used to play backwards.
  if (state_) state_->speed = std::max(0.f, factor);
  return *this;
}
Tween& Tween::Unscaled(bool unscaled) {
  if (state_) state_->unscaled = unscaled;
  return *this;
}
Tween& Tween::FixedStep(bool fixed) {
  if (state_) state_->fixedStep = fixed;
  return *this;
}
Tween& Tween::Relative(bool relative) {
  // This lives on the track, and those that use it read it in Capture to work out their end. Set
  // it before the tween starts; later it has no effect until another Capture.
  if (state_ && state_->track) state_->track->relative = relative;
  return *this;
}

// The five hooks share one pattern: a killed tween takes no new callbacks, and each callback has
// an owner of its own, which may differ from the tween's.
Tween& Tween::OnStart(Lifetime& owner, std::function<void()> run) {
  if (state_ && !state_->killed) state_->AddCallback(TweenState::Hook::Start, owner, std::move(run));
  return *this;
}
Tween& Tween::OnUpdate(Lifetime& owner, std::function<void()> run) {
  if (state_ && !state_->killed) state_->AddCallback(TweenState::Hook::Update, owner, std::move(run));
  return *this;
}
Tween& Tween::OnStepComplete(Lifetime& owner, std::function<void()> run) {
  if (state_ && !state_->killed) state_->AddCallback(TweenState::Hook::StepComplete, owner, std::move(run));
  return *this;
}
Tween& Tween::OnComplete(Lifetime& owner, std::function<void()> run) {
  if (state_ && !state_->killed) state_->AddCallback(TweenState::Hook::Complete, owner, std::move(run));
  return *this;
}
Tween& Tween::OnKill(Lifetime& owner, std::function<void()> run) {
  if (state_ && !state_->killed) state_->AddCallback(TweenState::Hook::Kill, owner, std::move(run));
  return *this;
}

// Pause and Play only flip a flag; the position is kept, so play goes on from the same place.
void Tween::Pause() {
  if (state_) state_->playing = false;
}
void Tween::Play() {
  if (state_) state_->playing = true;
}
void Tween::Kill(bool complete) {
  if (state_) state_->Kill(complete);
}

bool Tween::IsActive() const { return state_ && !state_->killed; }
// Play can set the flag on a killed tween, so the flag alone is not enough.
bool Tween::IsPlaying() const { return IsActive() && state_->playing; }
float Tween::Elapsed() const { return state_ ? static_cast<float>(state_->position) : 0; }
// This is the state's duration, not its Total(). For a sequence it grows as steps are added.
float Tween::Duration() const { return state_ ? state_->duration : 0; }

}  // namespace engine
