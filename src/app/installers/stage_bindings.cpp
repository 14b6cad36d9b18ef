#include "app/installers/world_bindings.h"

namespace app {

void BindStage(engine::Container&) {}
void BindHeldBuffs(engine::Container&) {}

}  // namespace app
