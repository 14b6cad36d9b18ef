#pragma once
// Moves its object along a list of points at a steady speed, optionally facing the way it goes, once or in a loop.
// It tells when it reaches each point and when it reaches the end.
//
//   mover.SetPath(outroPath);
//   mover.OnPathEnd().First().Subscribe(*this, [this] { JumpAboard(); });
//   mover.Play();
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/reactive/subject.h"

namespace engine {

enum class Facing { None, Horizontal, Full };

struct WaypointMoverSettings {
  float speed = 5;                 // units a second
  Facing facing = Facing::Horizontal;
  float turnSpeed = 0;             // degrees a second; 0 turns at once
  bool loop = false;               // after the last point, on to the first again
  bool startFromCurrent = false;   // travel first from where the object stands to the first point
};

class WaypointMover : public Component {
 public:
  explicit WaypointMover(WaypointMoverSettings settings = {}) : settings(settings) {}

  void SetPath(std::vector<glm::vec3> points);  // world positions; stops the mover
  const std::vector<glm::vec3>& Path() const { return points_; }
  // From the start: placed on the first point, or heading for it from where it stands.
  void Play();
  void Stop();
  void Pause() { paused_ = true; }
  void Resume() { paused_ = false; }
  // Puts the object on a point at once, heading next for the one after; no notice is given.
  void JumpTo(int index);
  bool Moving() const { return moving_ && !paused_; }
  int NextIndex() const { return next_; }

  Observable<int> OnWaypoint() const { return reached_; }  // the index of each point reached
  Observable<Unit> OnPathEnd() const { return ended_; }    // once a pass ends, when not looping

  WaypointMoverSettings settings;

  void Update() override;

 private:
  void Face(glm::vec3 direction, bool snap);
  void Arrive();

  std::vector<glm::vec3> points_;
  int next_ = 0;
  bool moving_ = false;
  bool paused_ = false;
  uint64_t runs_ = 0;  // grows whenever the run changes, so a handler's Stop or Play is noticed
  Subject<int> reached_;
  Subject<Unit> ended_;
};

}  // namespace engine
