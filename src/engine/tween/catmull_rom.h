#pragma once
// A Catmull-Rom curve through points, walked at an even speed: At(0.5) is half the curve's length along it.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

class CatmullRom {
 public:
  static constexpr int SAMPLES_PER_SEGMENT = 10;  // how finely the length is measured

  explicit CatmullRom(std::vector<glm::vec3> points);
  glm::vec3 At(float fraction) const;       // by length, 0 to 1
  glm::vec3 OnSegment(int segment, float t) const;  // by the curve's own parameter
  float Length() const { return lengths_.empty() ? 0 : lengths_.back(); }
  int Segments() const { return static_cast<int>(points_.size()) - 1; }

 private:
  std::vector<glm::vec3> points_;
  std::vector<float> lengths_;  // the length walked at each sample
};

}  // namespace engine
