/*
 * Each track turns an eased fraction and a loop number into a value written to one channel of an
 * object. Capture records where the object is at that moment; Apply works from that record and
 * never from the object's present state, so it can be called with any fraction, in any order,
 * without errors adding up. The object is held by a Ref and tested before each use, since it may
 * be gone while the tween lives on. The functions at the end are the only way to make these tracks
 * from outside.
 */
#include "engine/tween/tracks.h"

#include <glm/gtx/quaternion.hpp>
#include <numbers>

#include "engine/core/engine.h"

namespace engine {
namespace {

constexpr float PI = std::numbers::pi_v<float>;

glm::vec3 Read(const Object& o, Channel c) {
  switch (c) {
    case Channel::Position: return o.Position();
    case Channel::LocalPosition: return o.LocalPosition();
    case Channel::LocalScale: return o.LocalScale();
    case Channel::Rotation: return o.Euler();
    case Channel::LocalRotation: return o.LocalEuler();
  }
  return {};
}

void Write(Object& o, Channel c, glm::vec3 v) {
  switch (c) {
    case Channel::Position: o.SetPosition(v); break;
    case Channel::LocalPosition: o.SetLocalPosition(v); break;
    case Channel::LocalScale: o.SetLocalScale(v); break;
    case Channel::Rotation: o.SetEuler(v); break;
    case Channel::LocalRotation: o.SetLocalEuler(v); break;
  }
}

// Any channel but Rotation reads the local rotation, so Punch and Shake can call this for
// positions and scales too; they then ignore the result.
glm::quat ReadRotation(const Object& o, Channel c) {
  return c == Channel::Rotation ? o.Rotation() : o.LocalRotation();
}

void WriteRotation(Object& o, Channel c, glm::quat q) {
  if (c == Channel::Rotation)
    o.SetRotation(q);
  else
    o.SetLocalRotation(q);
}

// A turn taken `times` times over.
glm::quat Repeat(glm::quat turn, int times) {
  if (times == 0) return glm::quat(1, 0, 0, 0);
  float angle = glm::angle(turn);
  // A turn this small has no dependable axis, so it counts as none.
  if (angle < 1e-6f) return glm::quat(1, 0, 0, 0);
  // A quarter turn taken 3 times becomes 270 degrees about the same axis.
  return glm::angleAxis(angle * static_cast<float>(times), glm::axis(turn));
}

class ObjectTrack : public Track {
 public:
  ObjectTrack(Object& o, Channel c) : object_(o), channel_(c) {}

 protected:
  Ref<Object> object_;
  Channel channel_;
};

// The loop number adds whole trips to the fraction: from 2 to 5, with loop 2 and eased 0.5, the
// value is 2 + 3 * 2.5 = 9.5.
class Move : public ObjectTrack {
 public:
  Move(Object& o, Channel c, glm::vec3 to) : ObjectTrack(o, c), to_(to) {}
  void Capture() override {
    if (!object_) return;
    from_ = Read(*object_, channel_);
    end_ = relative ? from_ + to_ : to_;
  }
  void Apply(float eased, int loop) override {
    if (object_) Write(*object_, channel_, from_ + (end_ - from_) * (static_cast<float>(loop) + eased));
  }

 private:
  glm::vec3 to_, from_{0}, end_{0};
};

// Keeps the turn in two forms, as Euler angles and as quaternions, and the mode decides which one
// Apply uses.
class Rotate : public ObjectTrack {
 public:
  Rotate(Object& o, Channel c, glm::vec3 euler, RotateMode mode) : ObjectTrack(o, c), euler_(euler), mode_(mode) {}
  void Capture() override {
    if (!object_) return;
    from_ = ReadRotation(*object_, channel_);
    fromEuler_ = EulerAngles(from_);
    endEuler_ = relative ? fromEuler_ + euler_ : euler_;
    // Multiplying on the right makes a relative turn happen about the object's own axes as they
    // stand at the start.
    end_ = relative ? from_ * FromEuler(euler_) : FromEuler(euler_);
  }
  void Apply(float eased, int loop) override {
    if (!object_) return;
    // Angles are blended as plain numbers here, so 0 to 720 makes two full turns. As quaternions
    // the two ends would be the same orientation and nothing would move.
    if (mode_ == RotateMode::Beyond360) {
      Write(*object_, channel_, fromEuler_ + (endEuler_ - fromEuler_) * (static_cast<float>(loop) + eased));
      return;
    }
    glm::quat q = glm::slerp(from_, end_, eased);
    // The factor is the turn that takes the start to the end, so loop 1 begins exactly where loop
    // 0 finished.
    if (loop > 0) q = Repeat(end_ * glm::inverse(from_), loop) * q;
    WriteRotation(*object_, channel_, glm::normalize(q));
  }

 private:
  glm::vec3 euler_, fromEuler_{0}, endEuler_{0};
  RotateMode mode_;
  glm::quat from_{1, 0, 0, 0}, end_{1, 0, 0, 0};
};

class Path : public ObjectTrack {
 public:
  Path(Object& o, Channel c, std::vector<glm::vec3> points) : ObjectTrack(o, c), points_(std::move(points)) {}
  void Capture() override {
    if (!object_) return;
    // The object's own place is the first point, so the curve leaves from where it stands.
    std::vector<glm::vec3> through{Read(*object_, channel_)};
    through.insert(through.end(), points_.begin(), points_.end());
    curve_ = CatmullRom(std::move(through));
    if (!points_.empty()) step_ = points_.back() - curve_.At(0);
  }
  void Apply(float eased, int loop) override {
    if (object_) Write(*object_, channel_, curve_.At(eased) + step_ * static_cast<float>(loop));
  }

 private:
  std::vector<glm::vec3> points_;
  CatmullRom curve_{{}};
  glm::vec3 step_{0};  // start to end, for incremental loops
};

// Swings about the captured start. Rotations are combined as quaternions, the others by adding the
// offset.
class Punch : public ObjectTrack {
 public:
  Punch(Object& o, Channel c, glm::vec3 punch, int vibrato, float elasticity)
      : ObjectTrack(o, c), punch_(punch), vibrato_(vibrato), elasticity_(elasticity) {}
  void Capture() override {
    if (!object_) return;
    start_ = Read(*object_, channel_);
    startRotation_ = ReadRotation(*object_, channel_);
  }
  void Apply(float eased, int) override {
    if (!object_) return;
    glm::vec3 offset = punch_ * PunchSwing(eased, vibrato_, elasticity_);
    if (channel_ == Channel::LocalRotation || channel_ == Channel::Rotation)
      WriteRotation(*object_, channel_, startRotation_ * FromEuler(offset));
    else
      Write(*object_, channel_, start_ + offset);
  }

 private:
  glm::vec3 punch_, start_{0};
  glm::quat startRotation_{1, 0, 0, 0};
  int vibrato_;
  float elasticity_;
};

// Draws all its random offsets in Capture, so Apply only blends between neighbours and gives the
// same shake for the same fraction.
class Shake : public ObjectTrack {
 public:
  Shake(Object& o, Channel c, float duration, glm::vec3 strength, int vibrato, float randomness, bool fadeOut)
      : ObjectTrack(o, c), strength_(strength), randomness_(randomness), fadeOut_(fadeOut) {
    // The count comes from the duration: vibrato 10 over 0.5 seconds gives 5 jolts. There is at
    // least one.
    jolts_ = std::max(1, static_cast<int>(std::lround(static_cast<float>(vibrato) * duration)));
  }
  void Capture() override {
    if (!object_) return;
    start_ = Read(*object_, channel_);
    startRotation_ = ReadRotation(*object_, channel_);
    // Each jolt heads back the way the last one came from, turned by up to `randomness` degrees.
    Random& random = Engine::Current().random;
    // A zero at each end makes the shake start and finish at rest; 5 jolts make 7 offsets.
    offsets_.assign(1, glm::vec3(0));
    glm::vec3 direction = RandomDirection(random);
    for (int k = 0; k < jolts_; k++) {
      if (k > 0) direction = Turn(-direction, random.Range(-randomness_, randomness_), random);
      // With 5 jolts the strengths fall 1, 0.8, 0.6, 0.4, 0.2.
      float fade = fadeOut_ ? static_cast<float>(jolts_ - k) / static_cast<float>(jolts_) : 1.f;
      offsets_.push_back(direction * strength_ * fade);
    }
    offsets_.push_back(glm::vec3(0));
  }
  void Apply(float eased, int) override {
    if (!object_ || offsets_.size() < 2) return;
    // With 7 offsets, eased 0.25 lands at 1.5, halfway between the second and third. The clamp
    // matters for easings that overshoot, and the limit on i keeps i + 1 valid at the very end.
    float along = std::clamp(eased, 0.f, 1.f) * static_cast<float>(offsets_.size() - 1);
    size_t i = std::min(static_cast<size_t>(along), offsets_.size() - 2);
    glm::vec3 offset = glm::mix(offsets_[i], offsets_[i + 1], along - static_cast<float>(i));
    if (channel_ == Channel::LocalRotation || channel_ == Channel::Rotation)
      WriteRotation(*object_, channel_, startRotation_ * FromEuler(offset));
    else
      Write(*object_, channel_, start_ + offset);
  }

 private:
  static glm::vec3 RandomDirection(Random& random) {
    // An even height and an even angle spread the directions evenly over the sphere.
    float z = random.Range(-1.f, 1.f), a = random.Range(0.f, 2 * PI);
    float r = std::sqrt(std::max(0.f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
  }
  static glm::vec3 Turn(glm::vec3 v, float degrees, Random& random) {
    // The axis is square to v, so the direction swings by the full angle. If the random direction
    // lies almost along v there is no axis, and v is kept as it is.
    glm::vec3 axis = glm::cross(v, RandomDirection(random));
    if (glm::length(axis) < 1e-4f) return v;
    return glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * v;
  }

  glm::vec3 strength_, start_{0};
  glm::quat startRotation_{1, 0, 0, 0};
  float randomness_;
  bool fadeOut_;
  int jolts_;
  std::vector<glm::vec3> offsets_;
};

}  // namespace

// With vibrato 1 there are 2 half-swings and the peak is at t = 0.25, where the result is 1. At t
// = 0.75 the sine is -1 and the decay 1/3, so elasticity 0.5 gives about -0.17.
float PunchSwing(float t, int vibrato, float elasticity) {
  int halfSwings = std::max(0, vibrato) + 1;
  float s = std::sin(PI * static_cast<float>(halfSwings) * t);
  if (s < 0) s *= elasticity;
  float peak = 0.5f / static_cast<float>(halfSwings);
  // Full strength is held up to the first peak, so the punch reaches its whole size before fading.
  float decay = t <= peak ? 1 : std::max(0.f, (1 - t) / (1 - peak));
  return s * decay;
}

std::unique_ptr<Track> MoveTrack(Object& o, Channel c, glm::vec3 to) { return std::make_unique<Move>(o, c, to); }
std::unique_ptr<Track> RotateTrack(Object& o, Channel c, glm::vec3 euler, RotateMode mode) {
  return std::make_unique<Rotate>(o, c, euler, mode);
}
std::unique_ptr<Track> PathTrack(Object& o, Channel c, std::vector<glm::vec3> points) {
  return std::make_unique<Path>(o, c, std::move(points));
}
std::unique_ptr<Track> PunchTrack(Object& o, Channel c, glm::vec3 punch, int vibrato, float elasticity) {
  return std::make_unique<Punch>(o, c, punch, vibrato, elasticity);
}
std::unique_ptr<Track> ShakeTrack(Object& o, Channel c, float duration, glm::vec3 strength, int vibrato,
                                  float randomness, bool fadeOut) {
  return std::make_unique<Shake>(o, c, duration, strength, vibrato, randomness, fadeOut);
}

}  // namespace engine
