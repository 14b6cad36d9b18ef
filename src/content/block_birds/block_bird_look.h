#pragma once
// What a block bird looks and sounds like: a round toy bird with its waiting and its happy face, its moves, and
// its chirp and wing beats.
#include <memory>

#include "engine/animation/controller.h"
#include "engine/core/resources.h"
#include "engine/mesh/model.h"

namespace content {

namespace Sfx {
inline constexpr int BIRD_CHIRP = 20, BIRD_FLY = 21;  // the bird's own defaults
}  // namespace Sfx

engine::Model BuildBlockBird(float detail, bool happy);
// Idle; "Eat" pecks once, "Happy" hops on the spot, "Fly" beats the wings for good.
std::shared_ptr<const engine::AnimatorController> BlockBirdMoves();
void RegisterBlockBirdSounds(engine::Resources& resources);

}  // namespace content
