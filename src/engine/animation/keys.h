#pragma once
// Keyframed curves: the values of one channel over time, linear or smooth between keys.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace engine {

// How a value moves from a key to the next one.
enum class Interpolation : uint8_t { Linear, Smooth };

template <class T>
struct Key {
  float time = 0;
  T value{};
  Interpolation interpolation = Interpolation::Linear;  // of the segment that starts at this key
};

// Keys sorted by time. Before the first key a curve holds the first value, after the last the last one.
// Smooth segments of points take tangents from the neighbouring keys, so a path through keys has no kinks;
// smooth rotations ease in and out of each key.
template <class T>
class Keys {
 public:
  Keys() = default;
  Keys(std::initializer_list<Key<T>> keys) : keys_(keys) {}
  bool Empty() const { return keys_.empty(); }
  const std::vector<Key<T>>& All() const { return keys_; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  T Sample(float t) const {
    if (keys_.empty()) return T{};
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    size_t i = 1;
    while (keys_[i].time < t) i++;
    const Key<T>& a = keys_[i - 1];
    const Key<T>& b = keys_[i];
    float span = b.time - a.time;
    float u = span > 0 ? (t - a.time) / span : 1;
    if (a.interpolation == Interpolation::Linear) return Mix(a.value, b.value, u);
    if constexpr (std::is_same_v<T, glm::quat>) {
      return Mix(a.value, b.value, u * u * (3 - 2 * u));
    } else {
      // Cubic Hermite with tangents from the neighbours (one-sided at the ends).
      T ta = Tangent(i - 1), tb = Tangent(i);
      float u2 = u * u, u3 = u2 * u;
      return a.value * (2 * u3 - 3 * u2 + 1) + ta * (span * (u3 - 2 * u2 + u)) + b.value * (-2 * u3 + 3 * u2) +
             tb * (span * (u3 - u2));
    }
  }

 private:
  static T Mix(const T& a, const T& b, float u) {
    if constexpr (std::is_same_v<T, glm::quat>) {
      return glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, u);
    } else {
      return a + (b - a) * u;
    }
  }
  T Tangent(size_t i) const {
    size_t lo = i > 0 ? i - 1 : i;
    size_t hi = i + 1 < keys_.size() ? i + 1 : i;
    float dt = keys_[hi].time - keys_[lo].time;
    return dt > 0 ? (keys_[hi].value - keys_[lo].value) / dt : T{};
  }
  std::vector<Key<T>> keys_;
};

}  // namespace engine
