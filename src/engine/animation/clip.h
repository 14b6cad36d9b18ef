#pragma once
// A clip: how a model's joints move over a stretch of time, where its root travels, and the named moments
// (events) the game waits for: the end of a swing, a landing, a roar.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/keys.h"
#include "engine/mesh/model.h"

namespace engine {

struct JointCurves {
  Keys<glm::quat> rotation;
  Keys<glm::vec3> offset;
  Keys<glm::vec3> scale;
};

// Where the root stands over time, in the clip's own space: position and yaw (degrees, clockwise from above).
struct RootCurves {
  Keys<glm::vec3> position;
  Keys<float> yaw;
  bool Empty() const { return position.Empty() && yaw.Empty(); }
};

struct RootMove {
  glm::vec3 position{0};  // in the character's space where the move began
  float yaw = 0;
};

using EventArgument = std::variant<std::monostate, int, float, std::string>;

struct ClipEvent {
  float time = 0;
  std::string name;
  EventArgument argument;
};

struct Clip {
  std::string name;
  float duration = 1;
  bool loop = false;
  std::array<JointCurves, JOINT_COUNT> joints;
  RootCurves root;
  std::vector<ClipEvent> events;
  // When set, it writes the pose at a time instead of the curves: procedural cycles (breathing, flapping).
  std::function<void(float time, Pose& pose)> procedural;

  static std::shared_ptr<Clip> FromFunction(float duration, bool loop, std::function<void(float, Pose&)> pose);

  float Length() const;  // the duration, kept away from zero
  // The clip's own time after `elapsed` seconds of play: wrapped when looping, else held at the end.
  float LocalTime(double elapsed) const;
  // Writes the pose at a clip time over the rest pose. With `bakeRoot` the root curves move the Root joint.
  void Sample(float time, Pose& pose, bool bakeRoot = true) const;
  // How the root moved between two moments of play (unwrapped seconds).
  RootMove RootDelta(double from, double to) const;
  std::vector<float> EventTimes() const;
};

}  // namespace engine
