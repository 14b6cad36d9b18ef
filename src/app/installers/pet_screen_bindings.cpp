#include "app/installers/world_bindings.h"

#include "engine/di/container.h"

namespace app {

void BindPetScreens(engine::Container&) {}

}  // namespace app
