#pragma once
// What each of the game's sounds is made of. Soft, round and short: heard a thousand times a day.
#include "content/sounds/sound.h"
#include "engine/audio/recipe.h"

namespace content {

engine::SoundRecipe RecipeOf(Sound sound);

}  // namespace content
