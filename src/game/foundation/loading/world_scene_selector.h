#pragma once
// Chooses the scene that plays a world number. Past the last built world the last scenes repeat; a world that is
// not built falls back to the scene after the last one cleared, or walks down to the nearest built one.
#include <string>
#include <vector>

namespace tollmere {

class WorldSceneSelector {
 public:
  WorldSceneSelector(int lastClearedCraftedWorldIdMax, const std::vector<std::string>& worldSceneNames);

  int LastClearedCraftedWorldIdMax = -1;

  // The scene name ("World007"); sets GameContext::CurrentSceneId to its number. Empty when the build has no world.
  std::string SelectWorldScene(int worldId, bool ignoreLastCleared);
  void SetWorldCleared(const std::string& worldSceneName);
  void SetRepeatLast(int repeatLast);
  // The number after the first "World" in a scene name; -1 when there are no three digits there.
  static int GetWorldId(const std::string& worldSceneName);
  static std::string SceneName(int worldId);

 private:
  bool Built(int worldId) const;
  int repeatLast_ = 1;
  int craftedWorldIdMax_;
  std::vector<int> craftedWorldIds_;
};

}  // namespace tollmere
