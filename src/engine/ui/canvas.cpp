/*
 * Registers a canvas with the UI system while it is enabled, if an engine is running.
 */
#include "engine/ui/canvas.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_system.h"

namespace engine {

void Canvas::OnEnable() {
  if (Engine::Running()) UiSystem::Get().Join(*this);
}

void Canvas::OnDisable() {
  if (Engine::Running()) UiSystem::Get().Leave(*this);
}

}  // namespace engine
