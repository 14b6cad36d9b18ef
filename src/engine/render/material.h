#pragma once
// What a mesh is drawn as: a surface kind (the shader), a tint and a glow. Swapped freely at run time.
#include <glm/glm.hpp>

namespace engine {

enum class Surface {
  Toy,     // painted models, lit, with baked occlusion, stains and gloss
  Grass,   // the island's ground, coloured from the ground map: grass, paths, the pond
  Sea,     // water to the horizon, with foam along the coast
  Studio,  // the pale floor behind portraits and line-ups
  Ink,     // the model's own deep shade, unlit: silhouettes and painted-on lines
  Count
};

struct Material {
  Surface surface = Surface::Toy;
  glm::vec4 tint{1};         // multiplies the painted colour
  glm::vec3 emission{0};     // added after lighting: white makes the model glow white
};

}  // namespace engine
