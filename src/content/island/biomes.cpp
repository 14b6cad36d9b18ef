#include "content/island/biomes.h"

#include <string>

#include "engine/core/resources.h"
#include "engine/ui/colour.h"
#include "game/foundation/data/biome_data.h"

namespace content {
namespace {

struct Biome {
  const char* name;
  uint32_t locked, stock, area;  // tints over the painted ground: greyed for locked, wood for stocks, trodden areas
};

// Locked ground is the island's own colour greyed; stocks are planks; areas are the paths' sand in the biome's light.
constexpr Biome BIOMES[] = {
    {"meadow", 0xB8C0B0, 0xE0A868, 0xF3D8A0},
    {"autumn", 0xC8B8A8, 0xD89858, 0xF0C890},
    {"tropic", 0xB0C8B8, 0xE8B070, 0xFAE0A8},
    {"snow", 0xD0D8E8, 0xD8B088, 0xEAF2FA},
    {"volcano", 0xA8989C, 0xC88858, 0xE0B088},
};

std::shared_ptr<tollmere::BiomeMaterial> Tinted(uint32_t colour) {
  return std::make_shared<tollmere::BiomeMaterial>(tollmere::BiomeMaterial{{.tint = engine::Hex(colour)}});
}

}  // namespace

void RegisterBiomes(engine::Resources& resources) {
  for (const Biome& b : BIOMES)
    resources.Add(std::string("BiomeData/") + b.name, std::make_shared<tollmere::BiomeData>(tollmere::BiomeData{
                                                          .locked = Tinted(b.locked),
                                                          .workPlaceStock = Tinted(b.stock),
                                                          .workPlaceArea = Tinted(b.area),
                                                      }));
}

}  // namespace content
