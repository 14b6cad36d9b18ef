#include "content/scenes/showcase_extras.h"

#include "content/island/island_builder.h"

namespace content {

void AddShowcaseExtras(engine::Scene&, const BuiltIsland&) {}

}  // namespace content
