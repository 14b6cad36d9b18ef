/*
 * Keeps the loaded templates in a service of the current engine and turns an id into a live clone
 * and back. LoadPrefabs has to run before Instantiate, which finds nothing in an empty list. The
 * good's hooks bracket the pool: OnSpawn runs after a clone is handed out, OnRecycle before it is
 * taken back.
 */
#include "game/goods/collectable_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/pool/object_pool.h"
#include "game/goods/collectable.h"

namespace tollmere {

namespace {
struct Loaded {
  std::vector<std::shared_ptr<CollectableTemplate>> collectables;  // in load order
};
Loaded& State() { return engine::Engine::Current().Service<Loaded>(); }
engine::Resources& Assets() { return engine::Engine::Current().Service<engine::Resources>(); }
}  // namespace

void CollectableManager::LoadPrefabs() { LoadPrefabs(PathOverrideSetting::Load().resourceOverridePath); }

void CollectableManager::LoadPrefabs(std::string_view resourceOverridePath) {
  auto& collectables = State().collectables;
  collectables = Assets().LoadAll<CollectableTemplate>(DEFAULT_FOLDER);
  if (!resourceOverridePath.empty()) {
    std::string folder = std::string(FOLDER) + std::string(resourceOverridePath);
    for (auto& t : Assets().LoadAll<CollectableTemplate>(folder)) collectables.push_back(t);
  }
  for (auto& t : collectables) ObjectPool::CreatePool(t->prefab, POOL_SIZE);
}

const engine::Template* CollectableManager::FindTemplate(int collectableId) {
  for (auto& t : State().collectables)
    if (t->collectableId == collectableId) return &t->prefab;
  return nullptr;
}

// Counts templates, not kinds: a default and an override with the same id count as two.
size_t CollectableManager::TemplateCount() { return State().collectables.size(); }

Collectable* CollectableManager::Instantiate(int collectableId, engine::Object* parent) {
  const engine::Template* prefab = FindTemplate(collectableId);
  if (!prefab) return nullptr;
  auto* good = ObjectPool::Spawn<Collectable>(*prefab, parent);
  if (!good) {
    engine::Log::Error("The template of good {} has no Collectable", collectableId);
    return nullptr;
  }
  good->OnSpawn();
  return good;
}

void CollectableManager::Destroy(Collectable& collectable) {
  // Flags, tween and subscriptions are reset before the pool gets the clone, since from then on it
  // can be handed out again.
  collectable.OnRecycle();
  ObjectPool::Recycle(collectable);
}

void CollectableManager::Destroy(const std::vector<Collectable*>& collectables) {
  // The list is walked in place while recycle handlers run, so none of them may change it. Null
  // entries are skipped.
  for (Collectable* c : collectables)
    if (c) Destroy(*c);
}

}  // namespace tollmere
