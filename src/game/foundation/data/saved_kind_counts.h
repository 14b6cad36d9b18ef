#pragma once
// A count per work-place kind as saved: an object keyed by the kind's name. A key that names no kind, or a
// count below 0, is dropped and the document set aside.
#include <map>
#include <string_view>

#include "engine/storage/json.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/data/saved_value.h"

namespace tollmere::SavedKindCounts {

engine::Json Write(const std::map<DragonWorkPlaceType, int>& counts);
std::map<DragonWorkPlaceType, int> Read(const SavedDocument& saved);

}  // namespace tollmere::SavedKindCounts
