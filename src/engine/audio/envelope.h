#pragma once
// The level of an envelope over a note's life.
#include "engine/audio/recipe.h"

namespace engine {

// The level `t` seconds after the note began, for a note released at `hold` seconds. Curved, not straight:
// straight decays and releases sound abrupt.
float Level(const Envelope& envelope, float t, float hold);

}  // namespace engine
