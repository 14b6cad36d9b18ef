/*
 * Maps world numbers to biome names from a table, then turns the name found for a scene into a
 * resource path and loads the biome there.
 */
#include "game/foundation/data/biome_database.h"

#include "engine/core/resources.h"
#include "game/foundation/data/table_columns.h"

namespace tollmere {

BiomeDatabase::BiomeDatabase() : BiomeDatabase(ReadResource(TABLE)) {}

BiomeDatabase::BiomeDatabase(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    auto biome = columns::Text(row, "biome", TABLE);
    auto world = columns::Int(row, "world", TABLE);
    if (biome && world) worldBiome_[*world] = *biome;
  }
}

std::string BiomeDatabase::GetBiomeName(int worldSceneId) const {
  // With rows for worlds 1 and 5, world 3 tries 3, 2 and 1 and takes the name of 1.
  for (int w = worldSceneId; w >= 1; w--)
    if (auto it = worldBiome_.find(w); it != worldBiome_.end()) return it->second;
  // The map is ordered by world, so its first entry is the lowest row.
  return worldBiome_.empty() ? std::string() : worldBiome_.begin()->second;
}

std::shared_ptr<BiomeData> BiomeDatabase::GetBiomeData(int worldSceneId) const {
  std::string path = std::string(FOLDER) + GetBiomeName(worldSceneId);
  auto biome = engine::Engine::Current().Service<engine::Resources>().Load<BiomeData>(path);
  if (!biome) engine::Log::Error("{}: no such biome for world {}", path, worldSceneId);
  return biome;
}

}  // namespace tollmere
