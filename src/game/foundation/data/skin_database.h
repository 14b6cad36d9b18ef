#pragma once
// The player's skins: hats and whole models, which are owned and which is worn. Every change saves at once.
#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"

namespace tollmere {

enum class SkinType { Hat = 0, Model = 1 };
enum class SkinTagType { Basic = 0, Rare = 1, Store = 2, Pet = 3 };  // the tab a skin is listed on
enum class SkinPriceType { None = 0, Gem = 1, Iap = 2 };

struct SkinData {
  int id = 0;
  SkinType skinType = SkinType::Hat;
  SkinTagType skinTagType = SkinTagType::Basic;
  SkinPriceType skinPriceType = SkinPriceType::None;
  float priceCount = 0;  // gems
  std::string skinName;
  std::string skinPrefab;  // the model the preview and the player's look build
  int listOrder = 0;       // place on its tab
};

struct SkinSaveData {
  int equipmentId = 0;
  std::vector<int> hasItemList;  // in the order they were got
};

class SkinDatabase : public WritableDatabase {
 public:
  static constexpr std::string_view SAVE_KEY = "skin_data";
  static constexpr std::string_view TABLE = "Tables/skin_data";
  static constexpr std::string_view PREVIEW_ATLAS = "Skin/SkinPreview";
  static constexpr int DEFAULT_SKIN = 1000;  // every player owns and starts wearing it

  SkinDatabase();
  explicit SkinDatabase(std::string_view tableText);

  // Skin id -> data, in table order.
  const std::vector<std::pair<int, SkinData>>& SkinDataDictionary() const { return skins_; }
  const SkinData* Find(int id) const;
  SkinSaveData SaveData() const { return saveData_; }
  std::vector<SkinData> GetDataToTag(SkinTagType tag) const;
  bool HasSkin(int id) const;
  void ChangeEquipmentSkin(int id);
  void GetSkin(int id);
  void GetAllSkin();
  // Sprite paths in the preview atlas: "Skin/SkinPreview/skin_12", and the dark one of a skin not owned.
  static std::string GetPreivew(int id);
  static std::string GetBlackPreview(int id);

  engine::Observable<SkinData> OnChangeSkin() const { return onChangeSkin_.AsObservable(); }
  engine::Observable<SkinData> OnGetSkin() const { return onGetSkin_.AsObservable(); }

  void Save() override;
  void Load() override;

 private:
  void Read(const std::vector<Row>& rows, std::string_view file);
  SkinSaveData NewGame() const;
  void AddIapSkins();
  std::vector<std::pair<int, SkinData>> skins_;
  SkinSaveData saveData_;
  engine::Subject<SkinData> onChangeSkin_;
  engine::Subject<SkinData> onGetSkin_;
};

}  // namespace tollmere
