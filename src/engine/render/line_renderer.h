#pragma once
// A line through points given in world space, drawn as a flat ribbon turned to the camera: the fishing line.
#include <vector>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/render/roster.h"

namespace engine {

class LineRenderer : public Component {
 public:
  std::vector<glm::vec3> positions;
  float width = .04f;
  glm::vec4 colour{1, 1, 1, 1};

  void SetPositions(std::vector<glm::vec3> points) { positions = std::move(points); }
  void SetPosition(size_t i, glm::vec3 p);  // grows the list when needed

  void OnEnable() override;
  void OnDisable() override;

 private:
  RosterPlace place_;
};

}  // namespace engine
