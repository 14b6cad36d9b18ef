#pragma once
// What the alpha dragon's bubble shows the next level brings: a revealed work place, a new slot (or
// transporter), or the clear.
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/work_place_reveal_database.h"

namespace engine {
class Object;
}

namespace tollmere {

enum class LevelUpRewardType { Reveal = 0, Expand = 1, Clear = 2, Expand_Transport = 3 };

struct LevelUpRewardImage {
  std::string prefabPath;  // under "UI/LevelUpRewardIcon/"
  std::string textTerm;
};

struct LevelUpReward {
  engine::Object* icon = nullptr;  // built under the parent; null when the level brings nothing to show
  std::string textTerm;
};

class AlphaDragonLevelUpRewardDatabase : public Database {
 public:
  using Dependencies = DependsOn<DragonWorkPlaceDatabase, DragonWorkPlaceRevealDatabase, AlphaDragonDatabase>;
  static constexpr std::string_view TABLE = "Tables/level_up_image_data";
  static constexpr std::string_view ICON_FOLDER = "UI/LevelUpRewardIcon/";

  AlphaDragonLevelUpRewardDatabase();
  AlphaDragonLevelUpRewardDatabase(DragonWorkPlaceDatabase& workPlaces, DragonWorkPlaceRevealDatabase& reveals,
                                   AlphaDragonDatabase& alpha, const std::vector<Row>& rows);

  // Which image the level shows, first match wins: a reveal, an expansion, the clear; none otherwise.
  std::optional<LevelUpRewardImage> GetLevelUpRewardImage(int world, int resultAlphaLevel) const;
  // The same, with the icon built under `parent` at its own local placement.
  LevelUpReward GetLevelUpRewardResources(int world, int resultAlphaLevel, engine::Object* parent) const;

 private:
  void Read(const std::vector<Row>& rows);
  void CheckEveryKindHasAnImage() const;
  DragonWorkPlaceDatabase* workPlaces_;
  DragonWorkPlaceRevealDatabase* reveals_;
  AlphaDragonDatabase* alpha_;
  std::map<DragonWorkPlaceType, LevelUpRewardImage> revealImages_, expandImages_, expandTransportImages_;
  std::optional<LevelUpRewardImage> clearImage_;
};

}  // namespace tollmere
