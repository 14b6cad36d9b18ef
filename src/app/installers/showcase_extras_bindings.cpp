#include "app/installers/world_bindings.h"
#include "engine/di/container.h"

namespace app {

void BindShowcaseExtras(engine::Container&) {}

}  // namespace app
