/*
 * Builds ready-made ParticleSettings, a fresh value on each call, so a caller can adjust its own
 * without changing anyone else's. Sparkles, Leaves and Splash turn looping off and set the rate to
 * 0, leaving a single burst; the others combine a rate with a small burst. Fields not named keep
 * the defaults of ParticleSettings, and those named must stay in its declaration order, or the
 * designated initialisers do not compile.
 */
#include "engine/render/emitters.h"

#include "engine/mesh/paint.h"

namespace engine::Emitters {

// Alpha is separate from the hex value, so an end colour can fade to 0 while keeping its hue.
static glm::vec4 Colour(int hex, float alpha = 1) { return {Rgb(hex), alpha}; }

ParticleSettings Hearts() {
  return {.duration = 1.2f, .rate = 3, .bursts = {{0, 2}}, .lifetime = {1, 1.4f}, .speed = {.8f, 1.2f},
          .size = {.35f, .5f}, .endSize = .8f, .startAngle = {-15, 15}, .spin = {-30, 30}, .startColour = Colour(0xFF5CA8),
          .endColour = Colour(0xFF94AC, 0), .gravity = {0, .6f, 0}, .drag = .8f, .shape = ParticleShape::Cone,
          .radius = .3f, .coneAngle = 20, .sprite = ParticleSprite::Heart, .maxParticles = 12};
}

ParticleSettings Sparkles() {
  // The end alpha is .6, not 0: the glints go by shrinking to an endSize of 0.
  return {.duration = .6f, .looping = false, .rate = 0, .bursts = {{0, 24}}, .lifetime = {.45f, .8f},
          .speed = {2.5f, 5}, .size = {.22f, .4f}, .endSize = 0, .startAngle = {0, 360}, .spin = {-180, 180},
          .startColour = Colour(0xFFE04A), .endColour = Colour(0xFFFBEA, .6f), .gravity = {0, -2, 0},
          .drag = 2.5f, .shape = ParticleShape::Hemisphere, .radius = .3f, .sprite = ParticleSprite::Spark,
          .maxParticles = 48};
}

ParticleSettings Smoke() {
  // Upward gravity keeps the puffs rising against the drag.
  return {.duration = 1, .rate = 6, .bursts = {{0, 1}}, .lifetime = {1.4f, 2}, .speed = {.4f, .8f}, .size = {.5f, .8f},
          .endSize = 2.4f, .startAngle = {0, 360}, .spin = {-20, 20}, .startColour = Colour(0xD0D4E0, .7f),
          .endColour = Colour(0xF3F4F8, 0), .gravity = {0, .35f, 0}, .drag = .5f, .shape = ParticleShape::Cone,
          .radius = .35f, .coneAngle = 15, .sprite = ParticleSprite::Puff, .maxParticles = 32};
}

ParticleSettings Leaves() {
  // The cap is twice the burst of 10; raise both together.
  return {.duration = 1, .looping = false, .rate = 0, .bursts = {{0, 10}}, .lifetime = {1.2f, 1.8f},
          .speed = {1.2f, 2.4f}, .size = {.25f, .35f}, .endSize = .9f, .startAngle = {0, 360}, .spin = {-240, 240},
          .startColour = Colour(0x38C45C), .endColour = Colour(0x0C8450, 0), .gravity = {0, -2.5f, 0},
          .drag = 1.5f, .shape = ParticleShape::Sphere, .radius = .9f, .sprite = ParticleSprite::Leaf,
          .maxParticles = 20};
}

ParticleSettings Splash() {
  // No drag, angle or spin is set here, so those stay at their defaults.
  return {.duration = .5f, .looping = false, .rate = 0, .bursts = {{0, 16}}, .lifetime = {.5f, .8f},
          .speed = {3, 5}, .size = {.15f, .28f}, .endSize = .5f, .startColour = Colour(0xFFFFFF, .95f),
          .endColour = Colour(0x8CF2DC, 0), .gravity = {0, -12, 0}, .shape = ParticleShape::Cone, .radius = .3f,
          .coneAngle = 30, .sprite = ParticleSprite::Drop, .maxParticles = 32};
}

ParticleSettings Fire() {
  // The highest rate here: 18 over a longest life of .7 is about 13 flames, plus 2 from the burst,
  // well under the cap of 40.
  return {.duration = 1, .rate = 18, .bursts = {{0, 2}}, .lifetime = {.45f, .7f}, .speed = {1, 1.8f}, .size = {.35f, .55f},
          .endSize = .2f, .startColour = Colour(0xFFE04A), .endColour = Colour(0xE82C48, 0),
          .gravity = {0, 1.5f, 0}, .shape = ParticleShape::Cone, .radius = .35f, .coneAngle = 12,
          .sprite = ParticleSprite::Flame, .maxParticles = 40};
}

}  // namespace engine::Emitters
