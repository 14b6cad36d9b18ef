#pragma once
// The potion slot under the resource column's rows.
#include "engine/core/object.h"

namespace content {

// Under the column (its ResourcesUI object): a button named "Potion" with the potions held, a video mark at
// none, and the running buff's countdown beneath.
void BuildPotionSlot(engine::Object& column);

}  // namespace content
