#pragma once
// Each world's alpha dragon: its type, its last level, the eggs each level brings, and the level reached in
// the current world (saved).
#include <map>
#include <string_view>
#include <vector>

#include "game/foundation/data/database.h"

namespace tollmere {

struct WorldAlphaDragonData {
  int type = 0;      // which models the alpha dragon wears
  int levelMax = 0;  // reaching it clears the stage
  bool operator==(const WorldAlphaDragonData&) const = default;
};

class AlphaDragonDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_ID = "alpha_level";
  static constexpr std::string_view EGG_TABLE = "Tables/egg_data";
  static constexpr std::string_view WORLD_TABLE = "Tables/world_alpha_data";

  AlphaDragonDatabase();
  AlphaDragonDatabase(const std::vector<Row>& eggRows, const std::vector<Row>& worldRows);

  int CurrentLevel() const { return currentLevel_; }
  void LevelUp();
  void ResetLevel() { currentLevel_ = 0; }

  // The world's row or the nearest lower world's; below the lowest row, the lowest row.
  WorldAlphaDragonData GetWorldAlphaDragonData(int world) const;
  int GetLevelMax(int world) const { return GetWorldAlphaDragonData(world).levelMax; }
  // The world's own type when it has a row; otherwise the scene's world decides.
  int GetWorldAlphaDragonType(int worldId, int sceneId) const;
  // Eggs of exactly that world and level; the last level brings none.
  int GetEggCount(int world, int level) const;
  const std::map<int, WorldAlphaDragonData>& Worlds() const { return worldAlphaData_; }

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& eggRows, const std::vector<Row>& worldRows);
  int currentLevel_ = 0;
  std::map<int, std::map<int, int>> eggCountData_;
  std::map<int, WorldAlphaDragonData> worldAlphaData_;
};

}  // namespace tollmere
