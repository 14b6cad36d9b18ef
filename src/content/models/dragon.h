#pragma once
// One recipe for every dragon: every species at any age, in outfits, and the alpha dragon's levels.
// Age stretches the neck, snout, horns and wings and hardly the head.
#include "content/models/species.h"
#include "engine/mesh/kit.h"

namespace content {

enum class Outfit : uint8_t { None, Shell, StrawHat, ChefHat, Scarf };
enum class WorkerLook : uint8_t { Farmer, Fisher, Cook };

constexpr float HATCHLING = 0, MAJESTIC = 1;  // ages
constexpr int ALPHA_LEVELS = 4;                // level 1 sits in its egg shell; level 4 is majestic

engine::Model BuildDragon(DragonKind kind, float age, Outfit outfit, float detail);
engine::Model BuildDragonHead(DragonKind kind, float age, Outfit outfit, float detail);  // for portraits
engine::Model BuildAlpha(DragonKind kind, int level, float detail);
engine::Model BuildWorker(WorkerLook look, float detail);  // a young dragon dressed for its work

}  // namespace content
