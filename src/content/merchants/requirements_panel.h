#pragma once
// The look of the requirement panel every payable thing shows: a white bubble over it with a row per good still
// wanted, the good's portrait and the amount left, standing on a tip that points at its owner. The alpha dragon,
// locked work places and the merchant share it.
#include <glm/glm.hpp>

namespace engine {
class Object;
}
namespace tollmere {
class RequirementsUI;
}

namespace content {

struct RequirementsPanelSettings {
  glm::vec3 offset{0, 3, 0};  // where the bubble's tip points, from the object it floats over, in world units
  int rows = 2;               // placed at first; a panel that needs more makes them
  float scale = 1;            // of the whole bubble
};

// Hidden until its owner links a handler and pops it up.
tollmere::RequirementsUI& AddRequirementsPanel(engine::Object& over, RequirementsPanelSettings settings = {});

}  // namespace content
