#include "app/installers/world_bindings.h"

#include "content/pets/pet_templates.h"
#include "engine/core/engine.h"
#include "engine/di/container.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/pets/pet_dragon.h"
#include "game/pets/pet_egg_receiving_sequence_player.h"
#include "game/pets/pet_system.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/player/player_celebrations.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace app {
using namespace tollmere;

// The pet that follows the player, its followee, the work places' and the player's task providers are made with
// the scene and injected by the container as it starts.
void BindPets(engine::Container& c) {
  content::RegisterPetTemplates(engine::Engine::Current().Service<engine::Resources>());
  c.Bind<Contexts::Pet::PetSystemUIContext>().NonLazy();
  c.Bind<PetSystem>().NonLazy();
  c.Bind<PetSystemDaemon>().NonLazy();
  c.Bind<PetEggReceivingSequencePlayer>().As<PetEggReceivingSequencePlayer, IPetEggReceivingSequence>().NonLazy();
}

}  // namespace app
