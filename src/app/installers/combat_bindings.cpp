/*
 * Takes the container and binds nothing, so calling it changes nothing.
 */
#include "app/installers/world_bindings.h"

namespace app {

void BindCombat(engine::Container&) {}

}  // namespace app
