/*
 * Keeps a ribbon's points and lists it in RenderWorld while enabled.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/render_world.h"

namespace engine {

void LineRenderer::SetPosition(size_t i, glm::vec3 p) {
  // Index 4 on two points fills 2, 3 and 4 with `p`.
  if (positions.size() <= i) positions.resize(i + 1, p);
  positions[i] = p;
}

void LineRenderer::OnEnable() { RenderWorld::Of().lines_.Join(*this, place_); }
void LineRenderer::OnDisable() { RenderWorld::Of().lines_.Leave(place_); }

}  // namespace engine
