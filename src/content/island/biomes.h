#pragma once
// Each biome's colours for the ground of work places, registered as resources "BiomeData/<name>".
namespace engine {
class Resources;
}

namespace content {

void RegisterBiomes(engine::Resources& resources);

}  // namespace content
