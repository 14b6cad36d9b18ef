#pragma once
// What treasure boxes look like: a round-lidded chest with gold bands and a jewel, its lid that swings open on a
// golden glow, the grid they stand in near where each island begins, and the pop-up of what a box held.
namespace engine {
struct Model;
class Scene;
}  // namespace engine
namespace tollmere {
class TreasureBoxLoader;
}

namespace content {

class ModelLibrary;

engine::Model BuildTreasureChest(float detail);  // the chest without its lid
engine::Model BuildTreasureLid(float detail);    // hinged at its back edge, on the origin
engine::Model BuildTreasureGlow(float detail);   // the light that rises out of an open chest
engine::Model BuildOpenTreasureChest(float detail);  // lid up and glowing, for the pop-up's portrait

// Builds the box grid into the island and hands the loader the grid and the box template.
void DressTreasureBoxLoader(tollmere::TreasureBoxLoader& loader, engine::Scene& scene, ModelLibrary& models);
// "UI/PopUp/TreasureBox/Box01" and one for each box of the table, once per engine.
void RegisterTreasureBoxPopUps(ModelLibrary& models);

}  // namespace content
