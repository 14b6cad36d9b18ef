#pragma once
// A worker dragon as the island shows it: the young dragon dressed for its work place's kind, its clips (the hop
// out of the nest, idling, the shot, breathing, happy and scared), its faces, emoji and sweat, the buff's glow,
// and its body: projectiles for the farm and the barn, fire for the grill, water for the pond.
#include "game/foundation/data/dragon_work_place_type.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content {

class ModelLibrary;

// A hidden worker under `slot` (a dragon slot's object), facing the slot's forward; it shows itself when it hatches.
engine::Object& AddWorkerDragon(engine::Scene& scene, ModelLibrary& models, engine::Object& slot,
                                tollmere::DragonWorkPlaceType type);

// The projectile templates, registered with the resources once per engine (the first AddWorkerDragon does it).
void RegisterWorkerProjectiles();

}  // namespace content
