#pragma once
// Each biome's look: the colours of the land (grass, cliff, sea) and of the ground of work places, the latter
// registered as resources "BiomeData/<name>".
#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine {
class Resources;
}

namespace content {

struct LandColours {
  glm::vec3 grass{1};                     // over the ground shader's own green; paths and the pond keep theirs
  float grassHue = 1;                     // how much of that green's hue the tint keeps: 0 greys it first (snow)
  int lip = 0x78CC46, lipShade = 0x44A43C;  // the grass's rounded edge
  int cliffDark = 0xA8643C, cliffLight = 0xE2A468;
  glm::vec3 sea{1};
};

// The land of a biome by its name ("meadow", "autumn", "tropic", "snow", "volcano"); nothing for another name.
std::optional<LandColours> LandColoursOf(std::string_view biome);

void RegisterBiomes(engine::Resources& resources);

}  // namespace content
