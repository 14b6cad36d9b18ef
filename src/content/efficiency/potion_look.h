#pragma once
// The efficiency potion as the island shows it: a round bottle of glowing pink brew on a ring of light, and the
// little pop-up that explains the first one picked up.
#include "engine/core/resources.h"
#include "engine/mesh/model.h"

namespace content {

engine::Model BuildPotionModel(float detail = 1);
// Adds the potion's template and its guide pop-up, once per run.
void RegisterPotionTemplates(engine::Resources& resources);

}  // namespace content
