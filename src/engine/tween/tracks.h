#pragma once
// What each kind of tween moves. Only the tween module reads this.
#include <functional>

#include "engine/tween/catmull_rom.h"
#include "engine/tween/tween_state.h"

namespace engine {

enum class Channel { Position, LocalPosition, LocalScale, Rotation, LocalRotation };

std::unique_ptr<Track> MoveTrack(Object& o, Channel channel, glm::vec3 to);
std::unique_ptr<Track> RotateTrack(Object& o, Channel channel, glm::vec3 euler, RotateMode mode);
std::unique_ptr<Track> PathTrack(Object& o, Channel channel, std::vector<glm::vec3> points);
std::unique_ptr<Track> PunchTrack(Object& o, Channel channel, glm::vec3 punch, int vibrato, float elasticity);
std::unique_ptr<Track> ShakeTrack(Object& o, Channel channel, float duration, glm::vec3 strength, int vibrato,
                                  float randomness, bool fadeOut);

// A value reached through a setter; the start is `from`, or what `getter` reads when the tween starts.
template <class V>
class ValueTrack : public Track {
 public:
  ValueTrack(std::function<V()> getter, V from, V to, std::function<void(V)> setter)
      : getter_(std::move(getter)), from_(from), to_(to), setter_(std::move(setter)) {}
  void Capture() override {
    if (getter_) from_ = getter_();
    end_ = relative ? from_ + to_ : to_;
  }
  void Apply(float eased, int loop) override {
    if (setter_) setter_(from_ + (end_ - from_) * (static_cast<float>(loop) + eased));
  }
  void Ended() override {
    getter_ = nullptr;
    setter_ = nullptr;
  }

 private:
  std::function<V()> getter_;
  V from_, to_, end_{};
  std::function<void(V)> setter_;
};

// The way a punch swings: out to the full punch first, then back and forth about the start, dying away to
// nothing at the end. Half-swings past the start are scaled by the elasticity.
float PunchSwing(float t, int vibrato, float elasticity);

}  // namespace engine
