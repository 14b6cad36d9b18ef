#pragma once
// Pieces of the play screen's look shared by its builders.
#include <memory>

#include "engine/core/scene.h"
#include "engine/render/render_texture.h"

namespace content {

std::shared_ptr<engine::RenderTexture> TickPortrait();  // a white tick, for reached check points
// The arrow on the ground that leads the player, with the runner of the island's tutorials.
void BuildNavigatorArrow(engine::Scene& scene);

}  // namespace content
