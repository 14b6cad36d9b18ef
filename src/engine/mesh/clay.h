#pragma once
// Clay: ellipsoids melted together, the shape of heads and round bodies. Faces are wrapped onto it.
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct Lump {
  glm::vec3 p, r;  // centre and radii
};

// Must be seen whole from its own origin: each ray from there leaves the surface once.
struct Clay {
  std::vector<Lump> lumps;
  float soft;  // how wide the melted seams are

  float Distance(glm::vec3 p) const;  // negative inside
  glm::vec3 Hit(glm::vec3 dir) const;  // where a ray from the origin leaves the surface
  // A frame on the skin facing `dir`, +z outwards; `forward` leans it towards +z (faces look ahead).
  glm::mat4 On(glm::vec3 dir, float size = 1, float forward = 0) const;
};

}  // namespace engine
