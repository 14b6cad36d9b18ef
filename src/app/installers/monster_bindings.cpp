#include "app/installers/world_bindings.h"

#include "engine/di/container.h"

namespace app {

void BindMonsters(engine::Container&) {}

}  // namespace app
