#pragma once
// Colours for the kit: a ramp from one colour to another across a shape, with a gloss.
#include <glm/glm.hpp>

namespace engine {

glm::vec3 Rgb(int hex);

// Bottom to top on solids, root to tip on tubes, centre to rim on puffs. Gloss below zero means unlit.
struct Paint {
  static constexpr float DEFAULT_GLOSS = .25f;
  static constexpr float UNLIT = -1;

  glm::vec3 lo, hi;
  float gloss = DEFAULT_GLOSS;
  // One colour makes its own ramp, darker and more saturated at the bottom.
  Paint(int hex);  // implicit, so a bare colour reads as a paint in recipes
  Paint(int lo, int hi, float gloss = DEFAULT_GLOSS);
};

// A colour that ignores the light: eyes, embers, glints.
inline Paint Glow(int hex) { return {hex, hex, Paint::UNLIT}; }

}  // namespace engine
