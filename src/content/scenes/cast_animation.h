#pragma once
// How the cast moves: an animator controller for each kind of figure, made from the procedural clips.
#include <memory>

#include "engine/animation/controller.h"

namespace engine {
class Object;
class MeshRenderer;
}  // namespace engine

namespace content {

// Triggers and states the game sets.
inline constexpr const char* FEED_TRIGGER = "feed";
inline constexpr const char* ROAR_STATE = "Roar";

std::shared_ptr<const engine::AnimatorController> AlphaMoves();   // breathes; roars when fed
std::shared_ptr<const engine::AnimatorController> WorkerMoves();  // hovers with beating wings
std::shared_ptr<const engine::AnimatorController> PlayerMoves();  // breathes, walks by "speed"
std::shared_ptr<const engine::AnimatorController> PigMoves();
std::shared_ptr<const engine::AnimatorController> PersonMoves();

// Gives a figure an animator that poses its look, starting at a random point of its idle so the cast does not
// breathe in step.
void Animate(engine::Object& figure, engine::MeshRenderer& look, std::shared_ptr<const engine::AnimatorController> moves);

}  // namespace content
