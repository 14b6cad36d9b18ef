#pragma once
// Tweens: a value moved over time with an easing.
//
//   Tween::Scale(sign, 1, 0.35f).Ease(Ease::OutBack).OnComplete(*this, [this] { Arm(); });
//   Tween::LocalRotate(spinner, {0, heading + 360, 0}, 5, RotateMode::Beyond360).Ease(Ease::Linear).Loops(-1).Unscaled();
//
// A tween on an object is owned by it and ends with it (also when it is recycled into a pool); a tween through
// a setter takes its owner explicitly, and so does each callback. A tween starts on the next update, from what
// its object holds then; a tween of duration 0 completes on its first update. Angles are degrees.
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/tween/ease.h"

namespace engine {

class Object;
struct TweenState;

enum class LoopType {
  Restart,      // each loop starts again from the start
  Yoyo,         // every other loop plays backwards
  Incremental,  // each loop goes on from where the last ended
};

enum class RotateMode {
  Fast,       // the shortest way round
  Beyond360,  // each Euler angle goes the whole way given, so a turn of 360 is a full turn
};

enum class Space { World, Local };

struct PunchSettings {
  int vibrato = 10;        // swings back and forth
  float elasticity = 1;    // 0: never past the start; 1: as far past it as out
};

struct ShakeSettings {
  int vibrato = 10;        // jolts a second
  float randomness = 90;   // degrees each jolt may turn from straight back
  bool fadeOut = true;
};

class Tween {
 public:
  Tween() = default;  // no tween: every call on it does nothing

  static Tween Move(Object& o, glm::vec3 to, float duration);
  static Tween LocalMove(Object& o, glm::vec3 to, float duration);
  static Tween Scale(Object& o, glm::vec3 to, float duration);
  static Tween Scale(Object& o, float to, float duration) { return Scale(o, glm::vec3(to), duration); }
  static Tween Rotate(Object& o, glm::vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
  static Tween LocalRotate(Object& o, glm::vec3 euler, float duration, RotateMode mode = RotateMode::Fast);
  // A Catmull-Rom path from where the object is through each point, walked at an even speed.
  static Tween Path(Object& o, std::vector<glm::vec3> points, float duration, Space space = Space::World);

  // Punches and shakes leave the object where they found it.
  static Tween PunchPosition(Object& o, glm::vec3 punch, float duration, PunchSettings s = {});
  static Tween PunchScale(Object& o, glm::vec3 punch, float duration, PunchSettings s = {});
  static Tween PunchRotation(Object& o, glm::vec3 punch, float duration, PunchSettings s = {});
  static Tween ShakePosition(Object& o, float duration, glm::vec3 strength, ShakeSettings s = {});
  static Tween ShakeScale(Object& o, float duration, glm::vec3 strength, ShakeSettings s = {});
  static Tween ShakeRotation(Object& o, float duration, glm::vec3 strength, ShakeSettings s = {});

  static Tween Float(Lifetime& owner, float from, float to, float duration, std::function<void(float)> setter);
  static Tween Float(Lifetime& owner, std::function<float()> getter, std::function<void(float)> setter, float to,
                     float duration);
  static Tween Colour(Lifetime& owner, glm::vec4 from, glm::vec4 to, float duration,
                      std::function<void(glm::vec4)> setter);
  static Tween Colour(Lifetime& owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
                      glm::vec4 to, float duration);

  // Kills every tween on the object, those inside sequences too; returns how many.
  static int Kill(Object& o, bool complete = false);

  // Settings, before the tween starts.
  Tween& Ease(engine::Ease ease);
  Tween& Delay(float seconds);
  Tween& Loops(int count, LoopType type = LoopType::Restart);  // -1: for ever
  Tween& Speed(float factor);
  Tween& Unscaled(bool unscaled = true);    // real time: plays on while the game is paused
  Tween& FixedStep(bool fixed = true);      // moves with the fixed steps, as bodies do
  Tween& Relative(bool relative = true);    // the target is a change from the start

  Tween& OnStart(Lifetime& owner, std::function<void()> run);
  Tween& OnUpdate(Lifetime& owner, std::function<void()> run);
  Tween& OnStepComplete(Lifetime& owner, std::function<void()> run);  // at the end of each loop
  Tween& OnComplete(Lifetime& owner, std::function<void()> run);
  Tween& OnKill(Lifetime& owner, std::function<void()> run);  // however it ends

  void Pause();
  void Play();
  void Kill(bool complete = false);
  void Complete() { Kill(true); }

  bool IsActive() const;   // not yet killed or completed
  bool IsPlaying() const;  // active and not paused
  float Elapsed() const;   // seconds since it was made, its delay included
  float Duration() const;  // of one loop

 protected:
  friend class Sequence;
  explicit Tween(std::shared_ptr<TweenState> state) : state_(std::move(state)) {}
  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
