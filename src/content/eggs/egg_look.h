#pragma once
// What eggs, nests and hatching look like: the spotted egg, its wobble, cracks and burst, the egg on the
// player's back, the nest of straw in a ring of stones with its zone, its sign asking for an egg and its
// requirement bubble, and the stocks where eggs lie ready.
#include <glm/glm.hpp>
#include <vector>

#include "game/eggs/egg_containers.h"
#include "game/foundation/data/dragon_work_place_type.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine
namespace tollmere {
class DragonEggCarrier;
class PlayerInteractionHandler;
}  // namespace tollmere

namespace content {

struct PlaceBuild;

// Builds eggs into the island being played.
class DragonEggMaker : public tollmere::IDragonEggFactory {
 public:
  tollmere::DragonEgg* GetEggInstance() override;
};

// An island whose file places no egg stock gets one beside its alpha dragon, so that a level's eggs always
// have somewhere to land. Made before the island's container resolves its eggs.
class DefaultEggStock {
 public:
  DefaultEggStock();
};

// The carrier on the player's back, handed to the player's interaction collider.
tollmere::DragonEggCarrier& AddEggCarrier(engine::Scene& scene, engine::Object& player, engine::Object& visual,
                                          tollmere::PlayerInteractionHandler& reach);

// The dragon slots of a work place at these spots of its own space, in slot order, each with its nest, the zone
// beside it (at `zoneOffset` from the nest) and its worker dragon.
void AddDragonSlots(PlaceBuild& build, engine::Object& workPlace, tollmere::DragonWorkPlaceType type,
                    const std::vector<glm::vec3>& spots, glm::vec3 zoneOffset);

}  // namespace content
