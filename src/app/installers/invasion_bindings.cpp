#include "app/installers/world_bindings.h"

#include "engine/di/container.h"

namespace app {

void BindInvasions(engine::Container&) {}

}  // namespace app
