/*
 * Builds the catalogue of goods, either from the JSON assets in a folder or from a given list.
 * Each asset is parsed and checked on its own, so a bad file costs one good and not the catalogue.
 * Both constructors pass through Add, which settles duplicate ids, and lookups then read the
 * finished map.
 */
#include "game/foundation/data/collectable_database.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "game/foundation/data/resource_folder.h"

namespace tollmere {

CollectableDatabase::CollectableDatabase() {
  std::filesystem::path folder = std::filesystem::path(ResourceFolder::Current()) / FOLDER;
  std::error_code error;
  std::vector<std::filesystem::path> files;
  // With the error code given, a folder that can't be opened yields an empty range instead of an
  // exception, and the error is logged after the loop.
  for (auto& entry : std::filesystem::directory_iterator(folder, error))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  if (error) engine::Log::Error("{}: the folder of goods is missing", FOLDER);
  // The order matters for duplicates too: Add keeps the first definition, so without sorting the
  // winner would depend on the directory's listing order.
  std::ranges::sort(files);  // the same order on every machine
  for (auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string name = fmt::format("{}/{}", FOLDER, file.filename().string());
    if (auto kind = ParseAsset(text.str(), name)) Add(std::move(*kind), name);
  }
}

CollectableDatabase::CollectableDatabase(std::vector<CollectableData> kinds) {
  for (auto& kind : kinds) Add(std::move(kind), "the given goods");
}

std::optional<CollectableData> CollectableDatabase::ParseAsset(std::string_view text, std::string_view fileName) {
  auto document = engine::Json::Parse(text);
  if (!document || document->GetType() != engine::Json::Type::Object) {
    engine::Log::Error("{}: not a JSON object", fileName);
    return std::nullopt;
  }
  const engine::Json& d = *document;
  // Logs a misfit and returns whether the field fits, so the loop below can count failures and go
  // on to the next field.
  auto field = [&](std::string_view key, bool number) {
    const engine::Json& value = d[key];
    bool fits = number ? value.IsNumber() : value.GetType() == engine::Json::Type::String;
    if (!fits) engine::Log::Error("{}: '{}' should be {}", fileName, key, number ? "a number" : "text");
    return fits;
  };
  int faults = 0;  // every misfit of the file is reported, not just the first
  for (auto [key, number] : {std::pair{"id", true}, {"icon", false}, {"spriteTextId", false}, {"tradeValue", true}})
    faults += !field(key, number);
  // Must come before the values are read: past this point the four fields are known to have the
  // right types.
  if (faults) return std::nullopt;
  // The name comes from the file and not from the document: "CollectableData/fruit.json" gives
  // "fruit".
  return CollectableData{
      .id = static_cast<int>(d["id"].AsInt()),
      .name = std::filesystem::path(fileName).stem().string(),
      .icon = d["icon"].AsString(),
      .spriteTextId = d["spriteTextId"].AsString(),
      .tradeValue = d["tradeValue"].AsFloat(),
  };
}

void CollectableDatabase::Add(CollectableData kind, std::string_view from) {
  if (collectableDatas_.contains(kind.id)) {
    engine::Log::Error("{}: good {} is defined twice; the first stays", from, kind.id);
    return;
  }
  // The id is a plain int, so moving the rest of the good into the map leaves the key intact.
  collectableDatas_.emplace(kind.id, std::move(kind));
}

const CollectableData* CollectableDatabase::GetCollectableData(int collectableId) const {
  auto it = collectableDatas_.find(collectableId);
  // The pointer leads into the map. Entries are added just during construction and map nodes don't
  // move, so it holds as long as the database does.
  if (it != collectableDatas_.end()) return &it->second;
  engine::Log::Error("No good of id {}", collectableId);
  return nullptr;
}

std::vector<int> CollectableDatabase::GetCollectableIds() const {
  std::vector<int> ids;
  for (auto& [id, kind] : collectableDatas_) ids.push_back(id);
  return ids;
}

}  // namespace tollmere
