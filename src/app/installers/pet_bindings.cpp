#include "app/installers/world_bindings.h"

#include "content/pets/pet_templates.h"
#include "engine/core/engine.h"
#include "engine/di/container.h"

namespace app {

void BindPets(engine::Container&) { content::RegisterPetTemplates(engine::Engine::Current().Service<engine::Resources>()); }

}  // namespace app
