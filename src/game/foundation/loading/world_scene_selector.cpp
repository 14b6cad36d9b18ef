#include "game/foundation/loading/world_scene_selector.h"

#include <algorithm>
#include <climits>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/foundation/data/game_context.h"

namespace tollmere {

WorldSceneSelector::WorldSceneSelector(int lastClearedCraftedWorldIdMax, const std::vector<std::string>& names)
    : LastClearedCraftedWorldIdMax(lastClearedCraftedWorldIdMax), craftedWorldIdMax_(INT_MIN) {
  for (const std::string& name : names) {
    int id = GetWorldId(name);
    if (id >= 0) craftedWorldIds_.push_back(id);
  }
  std::sort(craftedWorldIds_.begin(), craftedWorldIds_.end());
  if (!craftedWorldIds_.empty()) craftedWorldIdMax_ = craftedWorldIds_.back();
}

int WorldSceneSelector::GetWorldId(const std::string& name) {
  size_t at = name.find("World");
  if (at == std::string::npos || at + 8 > name.size()) return -1;
  int id = 0;
  for (size_t i = at + 5; i < at + 8; i++) {
    if (name[i] < '0' || name[i] > '9') return -1;
    id = id * 10 + (name[i] - '0');
  }
  return id;
}

std::string WorldSceneSelector::SceneName(int worldId) { return fmt::format("World{:03}", worldId); }

void WorldSceneSelector::SetWorldCleared(const std::string& name) {
  LastClearedCraftedWorldIdMax = std::max(LastClearedCraftedWorldIdMax, GetWorldId(name));
}

void WorldSceneSelector::SetRepeatLast(int repeatLast) {
  // Between one and the number of built scenes, so that the wrap below always moves onto a built scene.
  int most = std::max<int>(1, static_cast<int>(craftedWorldIds_.size()));
  if (repeatLast < 1 || repeatLast > most) engine::Log::Warning("Repeat of the last {} scenes does not fit; using {}",
                                                                repeatLast, std::clamp(repeatLast, 1, most));
  repeatLast_ = std::clamp(repeatLast, 1, most);
}

bool WorldSceneSelector::Built(int worldId) const {
  return std::binary_search(craftedWorldIds_.begin(), craftedWorldIds_.end(), worldId);
}

std::string WorldSceneSelector::SelectWorldScene(int w, bool ignoreLastCleared) {
  if (craftedWorldIds_.empty()) {
    engine::Log::Error("The build has no world scene");
    return {};
  }
  const int n = static_cast<int>(craftedWorldIds_.size());
  const int L = LastClearedCraftedWorldIdMax, M = craftedWorldIdMax_, R = repeatLast_;
  // The scene after the last cleared one, when that scene is in the build (a gap in the numbers is walked past).
  const int fallback = !ignoreLastCleared && L >= 1 && L < M && Built(L + 1) ? L + 1 : -1;
  // Each pass either wraps a number past the last built one into the repeated range or steps one down, so the
  // walk ends; below the smallest built scene it stops there.
  while (true) {
    int x = Built(w) ? w : fallback;
    if (x >= 0) {
      GameContext::Current().CurrentSceneId = x;
      return SceneName(x);
    }
    if (w > M) {
      int wrapped = (n + 1 - R) + (w - n - 1) % R;
      w = wrapped == w ? w - 1 : wrapped;
    } else if (w <= craftedWorldIds_.front()) {
      w = craftedWorldIds_.front();
    } else {
      w--;
    }
  }
}

}  // namespace tollmere
