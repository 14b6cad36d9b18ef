#pragma once
// What invasions look like: the three invader kinds with their moves, the spawn point's burrow, the reward box,
// and the creature and reward-box templates the rules clone.
#include <memory>

#include "engine/animation/controller.h"
#include "engine/core/resources.h"
#include "engine/mesh/model.h"

namespace engine {
class Object;
}

namespace content {

class ModelLibrary;

inline constexpr int INVADER_KINDS = 3;

// Kind 1: the horned brute with a club; 2: the spiky beetle; 3: the bat-winged imp.
engine::Model BuildInvaderKind(int kind, float detail);
engine::Model BuildBurrow(float detail);     // a spawn point: a dark hole in a ring of rocks
engine::Model BuildRewardBox(float detail);  // a banded crate with a star on its lid
engine::Model BuildThreatSign(float detail); // the "!" over a threatening invader

// Run, idle, threat (a shaking attack), hit and die, by the creature's triggers.
std::shared_ptr<const engine::AnimatorController> InvaderMoves();
float InvaderDieSeconds();

// "Creature/Creature1" ... and "Invasion/RewardBox", once per engine.
void RegisterInvasionTemplates(engine::Resources& resources, ModelLibrary& models);

// The invasion panel of the progress display: a counter of the creatures left.
void DressInvasionPanel(engine::Object& panel);

}  // namespace content
