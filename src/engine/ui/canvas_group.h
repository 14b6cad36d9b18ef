#pragma once
// Settings for a whole branch of a canvas: fade it, switch its widgets off, or let pointers pass through it.
#include "engine/core/component.h"

namespace engine {

struct CanvasGroup : Component {
  float alpha = 1;
  bool interactable = true;    // its buttons, toggles and fields take no input when off
  bool blocksPointer = true;   // when off its graphics are never hit: pointers reach what lies below
};

}  // namespace engine
