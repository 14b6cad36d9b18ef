#pragma once
// A ribbon left behind a moving object (a swung axe, a running player), fading along its length.
#include <vector>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/roster.h"

namespace engine {

struct TrailSettings {
  float time = .35f;          // how long a point of the trail lasts, in seconds
  float startWidth = .3f, endWidth = 0;  // at the object, and at the tail
  glm::vec4 startColour{1, 1, 1, .8f}, endColour{1, 1, 1, 0};
  float minDistance = .1f;    // the object moves this far before a new point is laid
};

class TrailRenderer : public Component {
 public:
  struct Point {
    glm::vec3 position;
    double born;  // game time
  };

  explicit TrailRenderer(TrailSettings settings = {}) : settings(settings) {}
  TrailSettings settings;
  bool emitting = true;  // when off, no new points; the trail's tail still fades away

  const std::vector<Point>& Points() const { return points_; }  // oldest first
  void Clear() { points_.clear(); }
  // How far along its life a point is, 0 new to 1 gone.
  float AgeOf(const Point& p) const;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  std::vector<Point> points_;
  RosterPlace place_;
};

}  // namespace engine
