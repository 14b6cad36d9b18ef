/*
 * Turns a clip's curves, or the function set in their place, into a joint pose at one moment, and
 * measures how the root travelled between two moments. Sample expects a time already mapped into
 * the clip, as LocalTime gives, while RootDelta takes unwrapped seconds of play and splits them
 * into loops itself. Both read the same root curves, so moving a character by RootDelta while
 * sampling with bakeRoot on counts the travel twice.
 */
#include "engine/animation/clip.h"

#include <cmath>

namespace engine {

namespace {
constexpr float MIN_LENGTH = 1e-4f;
// A root delta over a step longer than this many loops keeps only these; it is a runaway, not a walk.
constexpr int MAX_ROOT_LOOPS = 64;
const glm::vec3 UP{0, 1, 0};

glm::quat Yaw(float degrees) { return glm::angleAxis(glm::radians(degrees), UP); }
}  // namespace

std::shared_ptr<Clip> Clip::FromFunction(float duration, bool loop, std::function<void(float, Pose&)> pose) {
  auto clip = std::make_shared<Clip>();
  clip->duration = duration;
  clip->loop = loop;
  clip->procedural = std::move(pose);
  return clip;
}

float Clip::Length() const { return std::max(duration, MIN_LENGTH); }

float Clip::LocalTime(double elapsed) const {
  double length = Length();
  if (elapsed <= 0) return 0;
  if (!loop) return static_cast<float>(std::min(elapsed, length));
  return static_cast<float>(std::fmod(elapsed, length));
}

void Clip::Sample(float time, Pose& pose, bool bakeRoot) const {
  pose = Pose{};
  if (procedural) {
    procedural(time, pose);
  } else {
    for (int j = 0; j < JOINT_COUNT; j++) {
      const JointCurves& c = joints[j];
      if (!c.rotation.Empty()) pose[j].rotation = glm::normalize(c.rotation.Sample(time));
      if (!c.offset.Empty()) pose[j].offset = c.offset.Sample(time);
      if (!c.scale.Empty()) pose[j].scale = c.scale.Sample(time);
    }
  }
  if (bakeRoot && !root.Empty()) {
    pose[Root].offset += root.position.Sample(time);
    pose[Root].rotation = Yaw(root.yaw.Sample(time)) * pose[Root].rotation;
  }
}

RootMove Clip::RootDelta(double from, double to) const {
  RootMove move;
  if (root.Empty() || !(to > from)) return move;
  double length = Length();
  if (!loop) {
    // Past the end both moments clamp to the same value, so a finished clip adds no more movement.
    from = std::clamp(from, 0.0, length);
    to = std::clamp(to, 0.0, length);
  }
  // Walk the step one loop at a time, turning each piece by the yaw gathered so far.
  auto piece = [&](float a, float b) {
    glm::vec3 pa = root.position.Sample(a), pb = root.position.Sample(b);
    float ya = root.yaw.Sample(a), yb = root.yaw.Sample(b);
    // Undoes the clip's own facing at the start of the piece, then applies the turn gathered
    // before it; the yaw is therefore added only afterwards.
    move.position += Yaw(move.yaw) * (glm::inverse(Yaw(ya)) * (pb - pa));
    move.yaw += yb - ya;
  };
  // With length 2, a step from 1.5 to 4.5 becomes the pieces 1.5 to 2, 0 to 2 and 0 to 0.5.
  double cycle = std::floor(from / length);
  for (int loops = 0; from < to && loops < MAX_ROOT_LOOPS; loops++) {
    double end = std::min(to, (cycle + 1) * length);
    piece(static_cast<float>(from - cycle * length), static_cast<float>(end - cycle * length));
    from = end;
    cycle += 1;
  }
  return move;
}

std::vector<float> Clip::EventTimes() const {
  std::vector<float> times;
  times.reserve(events.size());
  for (auto& e : events) times.push_back(e.time);
  return times;
}

}  // namespace engine
