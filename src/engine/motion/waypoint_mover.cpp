/*
 * Walks an object along its points, spending each frame's distance across as many of them as it
 * reaches. Update moves the object and calls Arrive at each point, which advances the index and
 * tells subscribers; Face then turns the object once. Subscribers may stop or restart the mover in
 * the middle of this, so Update and Arrive compare runs_ with the value they began with.
 */
#include "engine/motion/waypoint_mover.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/motion/angles.h"

namespace engine {

void WaypointMover::SetPath(std::vector<glm::vec3> points) {
  Stop();
  points_ = std::move(points);
}

void WaypointMover::Play() {
  runs_++;
  next_ = 0;
  paused_ = false;
  moving_ = !points_.empty();
  // With a single point and no loop, JumpTo also ends the run here, without a path-end notice.
  if (moving_ && !settings.startFromCurrent) JumpTo(0);
}

void WaypointMover::Stop() {
  runs_++;
  moving_ = false;
}

void WaypointMover::JumpTo(int index) {
  if (points_.empty()) return;
  index = std::clamp(index, 0, static_cast<int>(points_.size()) - 1);
  GetObject().SetPosition(points_[static_cast<size_t>(index)]);
  next_ = index + 1;
  if (next_ < static_cast<int>(points_.size())) {
    Face(points_[static_cast<size_t>(next_)] - points_[static_cast<size_t>(index)], true);
  } else if (settings.loop) {
    next_ = 0;
  } else {
    moving_ = false;
  }
}

void WaypointMover::Update() {
  if (!Moving()) return;
  Object& o = GetObject();
  float left = settings.speed * Time::Delta();
  // Each point reached in this frame uses up part of the step; a path of one repeated point cannot spin here.
  int guard = static_cast<int>(points_.size()) + 1;
  uint64_t run = runs_;
  glm::vec3 heading(0);
  while (left > 0 && guard-- > 0 && moving_ && run == runs_) {
    glm::vec3 at = o.Position(), target = points_[static_cast<size_t>(next_)];
    float distance = glm::distance(at, target);
    if (distance > left) {
      heading = (target - at) / distance;
      o.SetPosition(at + heading * left);
      break;
    }
    if (distance > 0) heading = (target - at) / distance;
    o.SetPosition(target);
    // With .5 to travel and a point .2 away, .3 is left for the next leg.
    left -= distance;
    Arrive();
  }
  if (heading != glm::vec3(0) && run == runs_) Face(heading, false);
}

void WaypointMover::Arrive() {
  int reached = next_;
  uint64_t run = runs_;
  next_++;
  bool last = next_ >= static_cast<int>(points_.size());
  if (last) {
    if (settings.loop)
      next_ = 0;
    else
      moving_ = false;
  }
  // The index and moving_ are settled before this call, so a handler sees the new state and its
  // own changes are not overwritten afterwards.
  reached_.OnNext(reached);
  if (last && !settings.loop && run == runs_) ended_.OnNext();
}

void WaypointMover::Face(glm::vec3 direction, bool snap) {
  if (settings.facing == Facing::None) return;
  if (settings.facing == Facing::Horizontal) direction.y = 0;
  // A straight vertical move has no horizontal part, so the object keeps its rotation.
  if (glm::length(direction) < 1e-6f) return;
  Object& o = GetObject();
  glm::quat want = LookRotation(direction);
  o.SetRotation(settings.turnSpeed > 0 && !snap ? RotateTowards(o.Rotation(), want, settings.turnSpeed * Time::Delta()) : want);
}

}  // namespace engine
