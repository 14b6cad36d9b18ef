#pragma once
// Faces are painted onto clay: big eyes, bead eyes and smiles. Hinged jaws and slanted brows looked grim.
#include <glm/glm.hpp>

#include "engine/mesh/kit.h"

namespace content {

// The iris sits towards the nose; both highlights fall on the same side of both eyes.
void AddEye(engine::Kit& k, const engine::Clay& head, glm::vec3 dir, float size, int iris);
void AddBeadEye(engine::Kit& k, const engine::Clay& head, glm::vec3 dir, float size);
void AddSmile(engine::Kit& k, const engine::Clay& head, glm::vec3 dir, float width, bool fangs);

}  // namespace content
