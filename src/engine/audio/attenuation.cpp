#include "engine/audio/attenuation.h"

#include <cmath>

namespace engine {

float Attenuation(float distance, float maxDistance) {
  if (!(distance > FULL_VOLUME_DISTANCE)) return 1.f;  // also takes NaN as close rather than silencing
  if (!(maxDistance > FULL_VOLUME_DISTANCE)) return 0.f;
  if (distance >= maxDistance) return 0.f;
  // One over distance, lowered so it meets zero at the maximum instead of stopping there with a jump.
  float atEdge = FULL_VOLUME_DISTANCE / maxDistance;
  return (FULL_VOLUME_DISTANCE / distance - atEdge) / (1.f - atEdge);
}

}  // namespace engine
