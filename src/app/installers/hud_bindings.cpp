#include "app/installers/world_bindings.h"

namespace app {

void BindHud(engine::Container&) {}

}  // namespace app
