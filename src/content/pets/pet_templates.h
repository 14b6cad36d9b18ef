#pragma once
// The pets as the island shows them: for every pet of the pet table its model (a PetDragonRenderer with hover,
// trot and attack clips, a worry effect, a mouth to shoot from and a rack for carried goods), its egg (a
// DragonEgg that glows and wobbles when its hatching starts) and its shot; and the pets' names and texts.
#include <memory>
#include <string>

#include "engine/core/resources.h"

namespace engine {
struct Model;
}
namespace tollmere {
struct PetData;
}

namespace content {

// The egg's hatching clip: its glow takes three quarters of it (DragonEgg::GLOW_TIME), the burst ends it.
inline constexpr float PET_EGG_HATCH_SECONDS = 2;
inline constexpr const char* PET_PROJECTILES = "PetSystem/Pet/Projectiles/";

// Adds the templates of every pet of the pet database (or of the fourteen pets the game ships with, when the
// database is not loaded), the shots and the texts; once per run, later calls add nothing.
void RegisterPetTemplates(engine::Resources& resources);

// The shared models, for the portraits and the line-up.
std::shared_ptr<const engine::Model> PetModel(int petId);
std::shared_ptr<const engine::Model> PetEggModel(int petId);  // a greyed egg for a pet id below 1

}  // namespace content
