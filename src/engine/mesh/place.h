#pragma once
// Small helpers that recipes place shapes with. Angles are degrees, turned z, then x, then y.
#include <glm/glm.hpp>

namespace engine {

constexpr float PI = 3.14159265f;

glm::mat4 Place(glm::vec3 pos, glm::vec3 turn = {}, float size = 1);
// A point on a level circle of radius r, `deg` clockwise from +z seen from above.
glm::vec3 Around(float deg, float r, float y = 0);
// The smaller of two distances, rounded over a band of width k so shapes melt together.
float SmoothMin(float a, float b, float k);

}  // namespace engine
