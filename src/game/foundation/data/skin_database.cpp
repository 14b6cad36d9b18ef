/*
 * Reads the skin table into a list at construction and keeps beside it the player's save record:
 * one worn id and a list of owned ids. Wearing or gaining a skin first looks the id up in the
 * table, then updates the record, tells the subscribers and writes the save, in that order. Load
 * starts from a new-game record and checks saved ids against the table, so the table has to be
 * read before it.
 */
#include "game/foundation/data/skin_database.h"

#include <algorithm>

#include "game/foundation/data/table_columns.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

// Text that names no value takes the first of the enumeration, with a note: a new tab or price is a typo more
// often than not.
template <class E>
E Named(const Row& row, std::string_view column, std::string_view file,
        std::initializer_list<std::pair<std::string_view, E>> names) {
  // Text has already logged a missing column or a cell that is not text, so the first name is
  // taken without a second message. The list of names must hold at least one pair.
  auto text = columns::Text(row, column, file);
  if (!text) return names.begin()->second;
  for (auto& [name, value] : names)
    if (*text == name) return value;
  engine::Log::Warning("{}: line {}: {} '{}' names nothing; using {}", file, row.line, column, *text,
                       names.begin()->first);
  return names.begin()->second;
}

}  // namespace

SkinDatabase::SkinDatabase() { Read(columns::Load(TABLE), TABLE); }
SkinDatabase::SkinDatabase(std::string_view tableText) { Read(CSVReader::Read(tableText), TABLE); }

void SkinDatabase::Read(const std::vector<Row>& rows, std::string_view file) {
  using namespace columns;
  for (const Row& row : rows) {
    auto id = Int(row, "id", file);
    if (!id) continue;
    // Find searches the rows added so far, so of two rows with id 5 the second is logged and
    // skipped.
    if (Find(*id)) {
      engine::Log::Error("{}: line {}: skin {} is listed twice; the first row stays", file, row.line, *id);
      continue;
    }
    // Only the id can reject a row: a failed price or order becomes 0, and a failed name or prefab
    // becomes empty text.
    SkinData skin{
        .id = *id,
        .skinType = Named<SkinType>(row, "skin_type", file, {{"Hat", SkinType::Hat}, {"Model", SkinType::Model}}),
        .skinTagType = Named<SkinTagType>(row, "tag", file,
                                          {{"Basic", SkinTagType::Basic},
                                           {"Rare", SkinTagType::Rare},
                                           {"Store", SkinTagType::Store},
                                           {"Pet", SkinTagType::Pet}}),
        .skinPriceType = Named<SkinPriceType>(
            row, "price_type", file,
            {{"None", SkinPriceType::None}, {"Gem", SkinPriceType::Gem}, {"Iap", SkinPriceType::Iap}}),
        .priceCount = static_cast<float>(Int(row, "price_count", file).value_or(0)),
        .skinName = Text(row, "skin_name", file).value_or(""),
        .skinPrefab = Text(row, "skin_prefab", file).value_or(""),
        .listOrder = Int(row, "list_order", file).value_or(0),
    };
    skins_.emplace_back(skin.id, skin);
  }
  // NewGame and Load fall back on this id without looking it up, so a table that lacks it is
  // reported here.
  if (!Find(DEFAULT_SKIN)) engine::Log::Error("{}: the default skin {} has no row", file, DEFAULT_SKIN);
}

// Walks the list row by row. The pointer aims into skins_, which only Read extends during
// construction, so it holds as long as the database does.
const SkinData* SkinDatabase::Find(int id) const {
  for (auto& [key, skin] : skins_)
    if (key == id) return &skin;
  return nullptr;
}

// Gives copies in table order; listOrder is not applied here.
std::vector<SkinData> SkinDatabase::GetDataToTag(SkinTagType tag) const {
  std::vector<SkinData> found;
  for (auto& [id, skin] : skins_)
    if (skin.skinTagType == tag) found.push_back(skin);
  return found;
}

bool SkinDatabase::HasSkin(int id) const {
  return std::ranges::find(saveData_.hasItemList, id) != saveData_.hasItemList.end();
}

void SkinDatabase::ChangeEquipmentSkin(int id) {
  const SkinData* skin = Find(id);
  if (!skin) {
    engine::Log::Error("ChangeEquipmentSkin: no skin {}", id);
    return;
  }
  // The id is stored before the notice, so a subscriber that reads SaveData() already sees the new
  // skin.
  saveData_.equipmentId = id;
  onChangeSkin_.OnNext(*skin);
  Save();
}

void SkinDatabase::GetSkin(int id) {
  const SkinData* skin = Find(id);
  if (!skin) {
    engine::Log::Error("GetSkin: no skin {}", id);
    return;
  }
  // An owned skin is not listed twice, but the notice and the save follow all the same.
  if (!HasSkin(id)) saveData_.hasItemList.push_back(id);
  onGetSkin_.OnNext(*skin);
  Save();
}

void SkinDatabase::GetAllSkin() {
  for (auto& [id, skin] : skins_) GetSkin(id);
}

std::string SkinDatabase::GetPreivew(int id) { return fmt::format("{}/skin_{}", PREVIEW_ATLAS, id); }
std::string SkinDatabase::GetBlackPreview(int id) { return fmt::format("{}/skin_B{}", PREVIEW_ATLAS, id); }

SkinSaveData SkinDatabase::NewGame() const {
  SkinSaveData fresh{.equipmentId = DEFAULT_SKIN, .hasItemList = {DEFAULT_SKIN}};
  return fresh;
}

// Adds to the record without a notice or a save. Load runs it last, because reading the saved list
// clears what was there before.
void SkinDatabase::AddIapSkins() {
  for (auto& [id, skin] : skins_)
    if (skin.skinPriceType == SkinPriceType::Iap && !HasSkin(id)) saveData_.hasItemList.push_back(id);
}

void SkinDatabase::Save() {
  engine::Json document = engine::Json::MakeObject();
  document["equipmentId"] = saveData_.equipmentId;
  engine::Json owned = engine::Json::MakeArray();
  for (int id : saveData_.hasItemList) owned.Push(id);
  document["hasItemList"] = std::move(owned);
  SaveStore::Save(SAVE_KEY, std::move(document));
}

void SkinDatabase::Load() {
  saveData_ = NewGame();
  if (SavedDocument saved(SAVE_KEY); saved) {
    const engine::Json& d = saved.Object(*saved, "the skins", {"equipmentId", "hasItemList"});
    int worn = saved.Int(d["equipmentId"], 0, DEFAULT_SKIN, "worn skin");
    if (Find(worn)) {
      saveData_.equipmentId = worn;
    } else {
      saved.DoesNotFit(fmt::format("the worn skin {} is not in the table; wearing {}", worn, DEFAULT_SKIN));
    }
    // A document without this key keeps the new-game list; one that has it replaces that list
    // whole.
    if (d.Has("hasItemList")) {
      saveData_.hasItemList.clear();
      for (const engine::Json& entry : saved.Array(d["hasItemList"], "hasItemList").Elements()) {
        int id = saved.Int(entry, 0, DEFAULT_SKIN, "owned skin");
        if (!Find(id)) {
          saved.DoesNotFit(fmt::format("the owned skin {} is not in the table; dropped", id));
          continue;
        }
        // Drops repeats: 1000, 1001, 1000 loads as 1000, 1001 when both have rows.
        if (!HasSkin(id)) saveData_.hasItemList.push_back(id);
      }
    }
  }
  AddIapSkins();
}

}  // namespace tollmere
