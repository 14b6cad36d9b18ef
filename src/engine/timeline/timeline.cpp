#include "engine/timeline/timeline.h"

#include <algorithm>

namespace engine {

bool Span::Contains(float t, float timelineEnd) const {
  // The end of the timeline is inside a span that reaches it, so a held last frame keeps it.
  return t >= start && (t < end || (t == end && end >= timelineEnd));
}

float Span::WeightAt(float t) const {
  if (t < start || t > end) return 0;
  float w = 1;
  if (easeIn > 0) w = std::min(w, (t - start) / easeIn);
  if (easeOut > 0) w = std::min(w, (end - t) / easeOut);
  return std::clamp(w, 0.f, 1.f);
}

float Timeline::Duration() const {
  if (duration > 0) return duration;
  float end = 0;
  for (auto& t : activations)
    for (auto& s : t.active) end = std::max(end, s.end);
  for (auto& t : transforms)
    end = std::max({end, t.position.EndTime(), t.rotation.EndTime(), t.scale.EndTime()});
  for (auto& t : animators)
    for (auto& k : t.keys) end = std::max(end, k.time);
  for (auto& t : custom)
    for (auto& s : t.clips) end = std::max(end, s.end);
  for (auto& s : signals) end = std::max(end, s.time);
  return end;
}

}  // namespace engine
