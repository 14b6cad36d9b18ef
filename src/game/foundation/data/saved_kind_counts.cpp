/*
 * Converts counts per kind to JSON and back, keyed by name so that saves do not depend on the
 * enum's numbers.
 */
#include "game/foundation/data/saved_kind_counts.h"

#include "game/foundation/data/work_place_kind_cell.h"

namespace tollmere::SavedKindCounts {

engine::Json Write(const std::map<DragonWorkPlaceType, int>& counts) {
  engine::Json document = engine::Json::MakeObject();
  for (auto& [kind, count] : counts) document[KindName(kind)] = count;
  return document;
}

std::map<DragonWorkPlaceType, int> Read(const SavedDocument& saved) {
  std::map<DragonWorkPlaceType, int> counts;
  if (!saved) return counts;
  for (auto& [name, value] : saved.Object(*saved, "the counts").Members()) {
    auto kind = DragonWorkPlaceTypeNamed(name);
    if (!kind || *kind == DragonWorkPlaceType::None) {
      saved.DoesNotFit(fmt::format("kind '{}' is unknown; dropped", name));
      continue;
    }
    // -1 marks an unusable count, so a saved 0 is kept while -5 is dropped; a null is dropped too,
    // but without setting the document aside.
    if (int count = saved.Int(value, 0, -1, name); count >= 0) counts[*kind] = count;
  }
  return counts;
}

}  // namespace tollmere::SavedKindCounts
