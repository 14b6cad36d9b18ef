#pragma once
// The player's pet as a world places it: the point it follows behind the player, the zone in which it notices
// monsters and creatures, and the pet object itself, which leaves the player on waking and flies on its own.
// Its model comes from the selected pet's template.
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content {

void AddPlayerPet(engine::Scene& scene, engine::Object& root);

}  // namespace content
