#pragma once
// How the alpha dragon moves: it breathes on its nest, chomps each good it is fed, roars in its new size at the
// end of an evolution (the roar's end is the moment the level-up waits for), and dances at the clear.
#include <memory>

#include "engine/animation/controller.h"
#include "engine/mesh/model.h"

namespace content {

inline constexpr float EAT_SECONDS = .45f, DANCE_SECONDS = .9f;

std::shared_ptr<const engine::AnimatorController> AlphaDragonMoves();

namespace clips {
void Chomp(float t, engine::Pose& pose);  // the head dips to the good and comes back up, the body squashes
void Dance(float t, engine::Pose& pose);  // a sway from foot to foot with the wings up
}  // namespace clips

}  // namespace content
