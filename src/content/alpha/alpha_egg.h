#pragma once
// An alpha dragon that is met as an egg: its first level is a big egg in its species' colours that rocks on its
// nest, jiggles when fed and hatches into the next level; and the closing hop and roar of the dragon it hatches
// into.
#include "content/models/species.h"

namespace engine {
class Object;
}

namespace content {

// The egg level's model on `o`, placed as every level's model is (feet at the origin), at its own scale; its
// requirement bubble reads as large as it does over a dragon of `dragonScale`.
engine::Object& AlphaEggModel(engine::Object& o, DragonKind kind, float dragonScale);

// The hatched dragon's closing sequence: a timeline of a little hop and a roar, whose signal ends the evolution.
void AddHatchedClosing(engine::Object& o);

}  // namespace content
