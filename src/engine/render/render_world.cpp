/*
 * Finds the running engine's world and picks its screen camera.
 */
#include "engine/render/render_world.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"

namespace engine {

RenderWorld& RenderWorld::Of() { return Engine::Current().Service<RenderWorld>(); }

Camera* RenderWorld::MainCamera() const {
  Camera* best = nullptr;
  cameras_.Each([&](Camera& c) {
    // On equal priority the first visited stays; with no untargeted camera the result is null.
    if (!c.target && (!best || c.priority > best->priority)) best = &c;
  });
  return best;
}

}  // namespace engine
