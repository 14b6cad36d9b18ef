#pragma once
// The alpha dragon's look: the model of each level as a resource the game loads by its path, the requirement
// bubble that hangs over a payable thing, and the pay-to-unlock zone a revealed work place is first shown as.
#include <vector>

#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "content/models/model_library.h"

namespace engine {
class Container;
}

namespace tollmere {
class DragonWorkPlace;
class RequirementsUI;
}  // namespace tollmere

namespace content {

// The head of a type's dragon at a look (1, a hatchling in its shell, to the last), coloured as its body: for
// portraits.
ModelLibrary::Shared AlphaHead(int type, int look);
// The golden glints that rise around the alpha dragon (or its egg) as it changes, for `seconds`.
engine::ParticleSettings ChangeGlints(float seconds, float rate, float radius);

// "AlphaDragon/Type001/Level0" and on, once per engine.
void RegisterAlphaDragonModels(engine::Resources& resources);

// A world-space panel of goods still wanted, its pointer at the parent's origin.
tollmere::RequirementsUI& BuildRequirementBubble(engine::Scene& scene, engine::Object& parent, const char* name);

// Settles the locked zone of every work place that has an empty one: the ring, the paying loop, the bubble and
// the zone itself. Runs while the island's container injects, after every place is built and before the work
// places start.
class LockedWorkPlaceZoneDresser {
 public:
  explicit LockedWorkPlaceZoneDresser(engine::Container* container = nullptr) : container_(container) {}
  void Inject(std::vector<tollmere::DragonWorkPlace*> workPlaces);

 private:
  engine::Container* container_;
};

}  // namespace content
