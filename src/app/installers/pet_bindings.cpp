#include "app/installers/world_bindings.h"

#include "engine/di/container.h"

namespace app {

void BindPets(engine::Container&) {}

}  // namespace app
