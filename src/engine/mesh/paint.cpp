#include "engine/mesh/paint.h"

namespace engine {

namespace {
constexpr float RAMP_SATURATION = 1.35f;  // the dark end is the colour raised to this power...
constexpr float RAMP_DARKEN = .92f;       // ...and dimmed by this much
}  // namespace

glm::vec3 Rgb(int hex) { return glm::vec3(hex >> 16 & 255, hex >> 8 & 255, hex & 255) / 255.f; }

Paint::Paint(int hex) : lo(glm::pow(Rgb(hex), glm::vec3(RAMP_SATURATION)) * RAMP_DARKEN), hi(Rgb(hex)) {}
Paint::Paint(int a, int b, float gloss) : lo(Rgb(a)), hi(Rgb(b)), gloss(gloss) {}

}  // namespace engine
