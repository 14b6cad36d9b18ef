#include "app/installers/world_bindings.h"

namespace app {

void BindWorkPlaces(engine::Container&) {}

}  // namespace app
