#pragma once
// The goods that are carried, stacked and traded, each about one unit across and centred on the origin.
// Goods come by the thousand, so each has a coarse form too.
#include <cstdint>

#include "engine/mesh/kit.h"

namespace content {

enum class Good : uint8_t { Fruit, Piglet, Roast, Fish, FrozenFish, Essence, Egg, Gem };
constexpr int GOOD_COUNT = 8;

void AddGood(engine::Kit& k, Good g);
engine::Model BuildGood(Good g, float detail);
engine::Model BuildCoarseGood(Good g);  // the same silhouette and colours in a couple of hundred triangles

// The dragon egg in a shell and spot paint of its own (the egg good wears cream with teal spots), and the dark
// zigzags of its cracks, on the same shell.
void AddEgg(engine::Kit& k, engine::Paint shell, engine::Paint spots);
void AddEggCracks(engine::Kit& k);

}  // namespace content
