#include "app/installers/world_bindings.h"

#include "engine/di/container.h"
#include "game/block_birds/block_bird.h"

namespace app {
using namespace tollmere;

// The island's bird, for the tutorial that teaches feeding it; an island without one binds nothing.
void BindBlockBirds(engine::Container& c) { c.Bind<BlockBirdConsumer>().FromScene(); }

}  // namespace app
