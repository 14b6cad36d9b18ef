#pragma once
// How the player's character moves: its animator controller, with the parameters the game sets and the clip
// events it listens for.
#include <memory>

#include "engine/animation/controller.h"

namespace content {

// Clip events of the player's clips.
inline constexpr const char* START_ATTACKING = "StartAttacking";  // the axe starts to cut
inline constexpr const char* END_ATTACKING = "EndAttacking";      // the blow has landed
inline constexpr const char* ATTACK_ANIMATION_DONE = "AttackAnimationDone";  // once at the end of each swing
inline constexpr const char* LAND = "Land";  // the jump ashore touches the ground

// Layers the attack weighs: the swinging arms, and a lean of the body laid over the walk.
inline constexpr int ATTACK_LAYER = 1, LEAN_LAYER = 2;

// Parameters: "speed" (units a second), "isAttacking", "attackSpeed", "isFishing", "fishUp", "isDie",
// "powerUp", "itemReceived", and "jump" for the intro's leap ashore.
std::shared_ptr<const engine::AnimatorController> PlayerControllerMoves();

}  // namespace content
