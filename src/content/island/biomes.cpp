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
  LandColours land;
};

// Locked ground is the island's own colour greyed; stocks are planks; areas are the paths' sand in the biome's light.
// The grass tints turn the shader's green: golden for autumn, lime for the tropics, ash for volcano. Snow greys the
// green before its tint: tinting the two greens white leaves a pink cast on the lighter one wherever it is shaded.
const Biome BIOMES[] = {
    {"meadow", 0xB8C0B0, 0xE0A868, 0xF3D8A0, {}},
    {"autumn", 0xC8B8A8, 0xD89858, 0xF0C890,
     {.grass = {1.95f, .92f, .78f}, .lip = 0xE0A838, .lipShade = 0xB8742C, .cliffDark = 0x8C5030, .cliffLight = 0xC88C5C,
      .sea = {.92f, .96f, 1}}},
    {"tropic", 0xB0C8B8, 0xE8B070, 0xFAE0A8,
     {.grass = {1.28f, 1.1f, .72f}, .lip = 0x9CDC3C, .lipShade = 0x5CB02C, .cliffDark = 0xC08850, .cliffLight = 0xF4CC88,
      .sea = {.72f, 1.06f, 1.02f}}},
    {"snow", 0xD0D8E8, 0xD8B088, 0xEAF2FA,
     {.grass = {1.42f, 1.46f, 1.58f}, .grassHue = 0, .lip = 0xF4FAFF, .lipShade = 0xB8D0EC, .cliffDark = 0x6C7C9C, .cliffLight = 0xA8B8D4,
      .sea = {.78f, .9f, 1.04f}}},
    {"volcano", 0xA8989C, 0xC88858, 0xE0B088,
     {.grass = {1.2f, .62f, .9f}, .lip = 0x7C6C64, .lipShade = 0x4C403C, .cliffDark = 0x3C3034, .cliffLight = 0x6C5850,
      .sea = {.8f, .85f, .95f}}},
};

std::shared_ptr<tollmere::BiomeMaterial> Tinted(uint32_t colour) {
  return std::make_shared<tollmere::BiomeMaterial>(tollmere::BiomeMaterial{{.tint = engine::Hex(colour)}});
}

}  // namespace

std::optional<LandColours> LandColoursOf(std::string_view biome) {
  for (const Biome& b : BIOMES)
    if (biome == b.name) return b.land;
  return std::nullopt;
}

void RegisterBiomes(engine::Resources& resources) {
  for (const Biome& b : BIOMES)
    resources.Add(std::string("BiomeData/") + b.name, std::make_shared<tollmere::BiomeData>(tollmere::BiomeData{
                                                          .locked = Tinted(b.locked),
                                                          .workPlaceStock = Tinted(b.stock),
                                                          .workPlaceArea = Tinted(b.area),
                                                      }));
}

}  // namespace content
