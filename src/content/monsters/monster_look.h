#pragma once
// The volcano's monsters as the player meets them: a lava slime and a rock crab, built in code, each with its
// idle, walk, strike, flinch and fall, a health bar over it, and pooled for the zones that keep them in play.
#include <memory>

#include "engine/animation/controller.h"
#include "engine/core/resources.h"
#include "engine/mesh/kit.h"

namespace content {

class ModelLibrary;

enum class MonsterKind { LavaSlime, RockCrab };

// Rows of the monster table.
inline constexpr int LAVA_SLIME_ID = 1, ROCK_CRAB_ID = 2;

engine::Model BuildLavaSlime(float detail);
engine::Model BuildRockCrab(float detail);

std::shared_ptr<const engine::AnimatorController> MonsterMoves(MonsterKind kind);

// The kept template of a kind, made the first time it is asked for.
const engine::Template& MonsterPrefab(ModelLibrary& models, MonsterKind kind);
int MonsterIdOf(MonsterKind kind);

namespace clips {
inline constexpr float STRIKE_SECONDS = .6f, STRIKE_BLOW = .35f, FLINCH_SECONDS = .35f, FALL_SECONDS = .9f;
inline constexpr float SLIME_HOP_SECONDS = .55f, CRAB_SCUTTLE_SECONDS = .4f;
}  // namespace clips

}  // namespace content
