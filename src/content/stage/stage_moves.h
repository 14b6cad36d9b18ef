#pragma once
// The player's moves at the start and end of an island, laid over its everyday moves: riding the deck, the leap
// ashore (it lands with the "Land" clip event), the dance at the clear, the walk to the ship and the leap aboard.
// The leaps carry the root forward, so a root-motion applier moves the character with them.
#include <memory>

#include "engine/animation/controller.h"

namespace content {

inline constexpr float LEAP_DISTANCE = 5.2f, LEAP_DROP = .1f;  // from the deck over the beach to the grass, and back

std::shared_ptr<const engine::AnimatorController> PlayerStageMoves(std::shared_ptr<const engine::AnimatorController> everyday);

}  // namespace content
