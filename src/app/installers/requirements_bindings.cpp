#include "app/installers/world_bindings.h"

namespace app {

void BindRequirements(engine::Container&) {}

}  // namespace app
