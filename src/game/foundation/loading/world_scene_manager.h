#pragma once
// Swaps world scenes: each world is a scene of its own, loaded beside the loading scene and unloaded before the
// next one comes.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "game/foundation/loading/loading_task.h"
#include "game/foundation/loading/world_scene_selector.h"
#include "game/foundation/pool/singleton.h"

namespace engine {
class Scene;
}

namespace tollmere {

class WorldSceneManager : public Singleton<WorldSceneManager> {
 public:
  static constexpr std::string_view KEY_LAST_CLEARED_CRAFTED_MAX = "last_cleared_world_max";

  // Queues the scene for a world number; the scene being left counts as cleared.
  void LoadWorldScene(int worldNumber, bool ignoreLastCleared);
  std::shared_ptr<ILoadingTask> GetWorldSceneLoadingTask(std::string sceneName);
  engine::Scene* CurrentScene() const;
  WorldSceneSelector* Selector() { return selector_ ? &*selector_ : nullptr; }

 private:
  friend class WorldSceneLoadingTask;
  void Initialize();
  std::string current_;  // the world scene loaded now; empty before the first
  std::vector<std::string> worldSceneNames_;
  std::optional<WorldSceneSelector> selector_;
};

}  // namespace tollmere
