#pragma once
// Spawns goods by their collectable id and takes them back. The templates are loaded once at start-up, the
// default folder before the override folder, each with a pool of clones; the first template of an id wins.
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/resources.h"

namespace tollmere {

class Collectable;

// A good's template as content registers it: the kind it builds and how to build it.
struct CollectableTemplate {
  int collectableId = 0;
  engine::Template prefab;
};

class CollectableManager {
 public:
  static constexpr std::string_view DEFAULT_FOLDER = "CollectablePrefabs/Default";
  static constexpr std::string_view FOLDER = "CollectablePrefabs/";
  static constexpr int POOL_SIZE = 20;

  // Default templates, then those under the override folder when the setting names one.
  static void LoadPrefabs();
  static void LoadPrefabs(std::string_view resourceOverridePath);
  // A clone under parent at its origin; null, and nothing spawned, for an id without a template.
  static Collectable* Instantiate(int collectableId, engine::Object* parent = nullptr);
  static void Destroy(Collectable& collectable);
  static void Destroy(const std::vector<Collectable*>& collectables);
  static const engine::Template* FindTemplate(int collectableId);
  static size_t TemplateCount();
};

}  // namespace tollmere
