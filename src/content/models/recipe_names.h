#pragma once
// The names every recipe file writes in: the kit's shapes and paints and glm's vectors, without their prefixes.
// For the .cpp files of recipes only.
#include <glm/glm.hpp>

#include "engine/mesh/kit.h"

namespace content {

using namespace engine;
using glm::mat4;
using glm::vec2;
using glm::vec3;
using glm::vec4;

}  // namespace content
