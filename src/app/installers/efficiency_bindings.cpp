#include "app/installers/world_bindings.h"

#include "engine/di/container.h"

namespace app {

void BindEfficiency(engine::Container&) {}

void BindTimedBuffs(engine::Container&) {}

}  // namespace app
