#include "content/screens/world_screens.h"

namespace content {

void BuildHudScreens(engine::Scene&) {}

}  // namespace content
