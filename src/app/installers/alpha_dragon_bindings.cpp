#include "app/installers/world_bindings.h"

namespace app {

void BindAlphaDragon(engine::Container&) {}

}  // namespace app
