#pragma once
// Keeps its rect inside the screen's safe area (clear of notches and rounded corners); put the HUD under it.
#include "engine/core/component.h"

namespace engine {

struct SafeArea : Component {};

}  // namespace engine
