#pragma once
// How loud a sound in the world is at the listener: full up close, falling off as one over distance, and
// silent from its maximum distance on.
namespace engine {

// Closer than this a sound is at full volume.
inline constexpr float FULL_VOLUME_DISTANCE = 1.f;
inline constexpr float DEFAULT_MAX_DISTANCE = 5.f;

// The gain, in [0, 1], of a sound `distance` away whose maximum distance is `maxDistance`.
float Attenuation(float distance, float maxDistance);

}  // namespace engine
