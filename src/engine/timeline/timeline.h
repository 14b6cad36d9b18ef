#pragma once
// A timeline: a scripted sequence that a director plays. Tracks switch objects on and off, move them along
// curves, drive animators, and signals call the game back at set moments. Tracks name their objects by a
// binding; each director binds those names to objects of its scene.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/keys.h"

namespace engine {

class Object;

// A stretch of a track. Its weight ramps up over `easeIn` and down over `easeOut`.
struct Span {
  float start = 0, end = 0;
  float easeIn = 0, easeOut = 0;
  bool Contains(float t, float timelineEnd) const;
  float WeightAt(float t) const;
};

// What an activation track leaves behind when play stops.
enum class AfterPlay : uint8_t { LeaveAsIs, Active, Inactive, Revert };

struct ActivationTrack {
  std::string binding;
  std::vector<Span> active;  // the object is on inside these and off outside
  AfterPlay after = AfterPlay::LeaveAsIs;
};

struct TransformTrack {
  std::string binding;
  Keys<glm::vec3> position;  // local; an empty curve leaves its channel alone
  Keys<glm::quat> rotation;
  Keys<glm::vec3> scale;
};

struct AnimatorKey {
  enum Kind : uint8_t { Trigger, Bool, Float, Int, Play };
  float time = 0;
  Kind kind = Trigger;
  std::string name;  // a parameter, or the state to play
  float value = 0;   // the parameter's value, or the cross-fade seconds of Play
};

// Writes to the animator on the bound object as play passes each key.
struct AnimatorTrack {
  std::string binding;
  std::vector<AnimatorKey> keys;
};

struct Signal {
  float time = 0;
  std::string name;
};

// The play-time side of a track kind the game adds: told each frame the weight of every clip of its track.
class TrackMixer {
 public:
  virtual ~TrackMixer() = default;
  // `bound` is null when nothing live is bound.
  virtual void Process(Object* bound, std::span<const float> weights) = 0;
};

struct CustomTrack {
  std::string binding;
  std::vector<Span> clips;
  std::function<std::unique_ptr<TrackMixer>()> mixer;  // one per play
};

struct Timeline {
  float duration = 0;  // 0: to the end of the last span, key or signal
  std::vector<ActivationTrack> activations;
  std::vector<TransformTrack> transforms;
  std::vector<AnimatorTrack> animators;
  std::vector<CustomTrack> custom;
  std::vector<Signal> signals;

  float Duration() const;
};

}  // namespace engine
