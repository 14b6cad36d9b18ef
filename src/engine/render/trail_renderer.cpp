/*
 * Lays points behind the object and drops them after settings.time, whether or not it is still
 * emitting.
 */
#include "engine/render/trail_renderer.h"

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/render_world.h"

namespace engine {

float TrailRenderer::AgeOf(const Point& p) const {
  if (settings.time <= 0) return 1;
  return std::clamp(static_cast<float>((Time::Now() - p.born) / settings.time), 0.f, 1.f);
}

void TrailRenderer::LateUpdate() {
  double now = Time::Now();
  std::erase_if(points_, [&](const Point& p) { return now - p.born >= settings.time; });
  if (!emitting) return;
  glm::vec3 at = GetObject().Position();
  // Measured from the last point laid, not the last frame, so slow movement adds up.
  if (points_.empty() || glm::distance(points_.back().position, at) >= settings.minDistance)
    points_.push_back({at, now});
}

void TrailRenderer::OnEnable() { RenderWorld::Of().trails_.Join(*this, place_); }

void TrailRenderer::OnDisable() {
  RenderWorld::Of().trails_.Leave(place_);
  // Otherwise re-enabling could join the old place to the new.
  points_.clear();
}

}  // namespace engine
