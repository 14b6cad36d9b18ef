/*
 * Measures the curve once, at construction, by adding up straight distances between samples. At
 * then looks a distance up in that table and turns it back into a segment and a parameter for
 * OnSegment.
 */
#include "engine/tween/catmull_rom.h"

#include <algorithm>

namespace engine {

CatmullRom::CatmullRom(std::vector<glm::vec3> points) : points_(std::move(points)) {
  // With fewer than two points the table stays empty, Length is 0 and At never reaches OnSegment.
  if (points_.size() < 2) return;
  lengths_.push_back(0);
  glm::vec3 last = points_.front();
  for (int s = 0; s < Segments(); s++)
    for (int i = 1; i <= SAMPLES_PER_SEGMENT; i++) {
      glm::vec3 p = OnSegment(s, static_cast<float>(i) / SAMPLES_PER_SEGMENT);
      lengths_.push_back(lengths_.back() + glm::distance(last, p));
      last = p;
    }
}

glm::vec3 CatmullRom::OnSegment(int s, float t) const {
  // The ends are continued straight, so the curve starts and ends heading for its neighbours.
  int n = static_cast<int>(points_.size());
  glm::vec3 p1 = points_[s], p2 = points_[s + 1];
  glm::vec3 p0 = s > 0 ? points_[s - 1] : 2.f * p1 - p2;
  glm::vec3 p3 = s + 2 < n ? points_[s + 2] : 2.f * p2 - p1;
  float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

glm::vec3 CatmullRom::At(float fraction) const {
  if (points_.empty()) return glm::vec3(0);
  if (points_.size() == 1 || Length() <= 0) return points_.back();
  fraction = std::clamp(fraction, 0.f, 1.f);
  if (fraction >= 1) return points_.back();
  float walked = fraction * Length();
  auto it = std::upper_bound(lengths_.begin(), lengths_.end(), walked);
  // The table starts at 0, so a sample always lies before; the min keeps i + 1 in range. With two
  // segments there are 21 entries, and i = 13 means segment 1, t = (3 + within) / 10.
  size_t i = std::min(static_cast<size_t>(it - lengths_.begin()) - 1, lengths_.size() - 2);  // the sample before
  float span = lengths_[i + 1] - lengths_[i];
  float within = span > 0 ? (walked - lengths_[i]) / span : 0;
  float t = (static_cast<float>(i % SAMPLES_PER_SEGMENT) + within) / SAMPLES_PER_SEGMENT;
  return OnSegment(static_cast<int>(i / SAMPLES_PER_SEGMENT), t);
}

}  // namespace engine
