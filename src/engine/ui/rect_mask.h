#pragma once
// Clips what is inside its object to its rect, for drawing and for pointers (a scroll view clips the same way).
#include "engine/core/component.h"

namespace engine {

struct RectMask : Component {};

}  // namespace engine
