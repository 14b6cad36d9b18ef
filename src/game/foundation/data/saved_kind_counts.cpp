#include "game/foundation/data/saved_kind_counts.h"

#include <climits>

#include "engine/core/log.h"
#include "game/foundation/data/work_place_kind_cell.h"

namespace tollmere::SavedKindCounts {

engine::Json Write(const std::map<DragonWorkPlaceType, int>& counts) {
  engine::Json document = engine::Json::MakeObject();
  for (auto& [kind, count] : counts) document[KindName(kind)] = count;
  return document;
}

std::map<DragonWorkPlaceType, int> Read(const engine::Json& saved, std::string_view what) {
  std::map<DragonWorkPlaceType, int> counts;
  for (auto& [name, value] : saved.Members()) {
    auto kind = DragonWorkPlaceTypeNamed(name);
    int64_t count = value.AsInt(-1);
    if (!kind || *kind == DragonWorkPlaceType::None || count < 0 || count > INT_MAX) {
      engine::Log::Warning("{}: saved entry {} = {} does not fit, dropped", what, name, value.Dump());
      continue;
    }
    counts[*kind] = static_cast<int>(count);
  }
  return counts;
}

}  // namespace tollmere::SavedKindCounts
