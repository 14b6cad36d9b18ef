#pragma once
// Which biome each world scene wears: a row applies from its world on, until the next row.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/data/biome_data.h"
#include "game/foundation/data/database.h"

namespace tollmere {

class BiomeDatabase : public Database {
 public:
  static constexpr std::string_view TABLE = "Tables/biome_data";
  static constexpr std::string_view FOLDER = "BiomeData/";

  BiomeDatabase();
  explicit BiomeDatabase(const std::vector<Row>& rows);

  // The name for the scene's world, or the nearest lower world's; below the lowest row, the lowest row's.
  std::string GetBiomeName(int worldSceneId) const;
  // The biome asset as content registered it under "BiomeData/<name>"; null (logged) when there is none.
  std::shared_ptr<BiomeData> GetBiomeData(int worldSceneId) const;

 private:
  std::map<int, std::string> worldBiome_;
};

}  // namespace tollmere
