#pragma once
// The kinds of goods. Each is an asset of its own (assets/CollectableData/*.json); features that show or count
// goods by id look their kind up here.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/data/database.h"

namespace tollmere {

struct CollectableData {
  int id = 0;
  std::string name;          // the asset's own name ("fruit" for fruit.json)
  std::string icon;          // sprite path
  std::string spriteTextId;  // the sprite name used inline in text: "<sprite name=\"fruit\"> x 3"
  float tradeValue = 0;      // what the gem trader and block birds count
};

// Collectable ids the rules name.
namespace Goods {
inline constexpr int FRUIT = 0;
inline constexpr int PIG = 1;
inline constexpr int ROAST = 2;
inline constexpr int FISH = 3;
inline constexpr int FROZEN_FISH = 4;
inline constexpr int ESSENCE = 5;
inline constexpr int EGG = 99;  // counted in head starts and rewards, never carried
inline constexpr int GEM = 100;
}  // namespace Goods

class CollectableDatabase : public Database {
 public:
  static constexpr std::string_view FOLDER = "CollectableData";

  CollectableDatabase();  // every asset under the folder
  explicit CollectableDatabase(std::vector<CollectableData> kinds);

  // Reads one asset document; nothing, with an error naming the file, when it does not fit.
  static std::optional<CollectableData> ParseAsset(std::string_view text, std::string_view fileName);

  const CollectableData* GetCollectableData(int collectableId) const;  // null, with an error, for an unknown id
  bool Has(int collectableId) const { return collectableDatas_.contains(collectableId); }
  std::vector<int> GetCollectableIds() const;

 private:
  void Add(CollectableData kind, std::string_view from);
  std::map<int, CollectableData> collectableDatas_;
};

}  // namespace tollmere
