/*
 * Keeps a spawn point's creatures from their making to their release. Spawn takes them from the
 * pool, readies them, hides them and adds them to spawned_; Release then walks that list in a
 * routine and lets them out one by one. ClearList and KillAll empty the same list, which leaves a
 * release under way nothing more to let out. IsCanSpawn answers from the blockers linked in Start,
 * or earlier by a direct call to LinkBlockers.
 */
#include "game/invasions/creature_spawner.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/tween/tween.h"
#include "game/foundation/pool/object_pool.h"
#include "game/invasions/creature.h"
#include "game/invasions/spawn_blocker.h"

namespace tollmere {

void CreatureSpawner::Start() {
  if (!linked_) LinkBlockers(GetObject().GetScene().FindComponents<ISpawnBlocker>(true));
}

void CreatureSpawner::LinkBlockers(const std::vector<ISpawnBlocker*>& blockers) {
  linked_ = true;
  blockers_.clear();
  blockerObjects_.clear();
  for (ISpawnBlocker* b : blockers) {
    if (!b || std::find(blockerIds.begin(), blockerIds.end(), b->BlockerId()) == blockerIds.end()) continue;
    blockers_.push_back(b);
    auto* c = dynamic_cast<engine::Component*>(b);
    // Adds an entry even when it is empty, so that blockers_ and blockerObjects_ share an index.
    blockerObjects_.push_back(c ? engine::Ref<engine::Object>(c->GetObject()) : engine::Ref<engine::Object>());
  }
}

bool CreatureSpawner::IsCanSpawn() const {
  for (size_t i = 0; i < blockers_.size(); i++) {
    // A blocker that is not a scene component cannot be checked for being gone: its own word counts.
    bool gone = dynamic_cast<engine::Component*>(blockers_[i]) && !blockerObjects_[i];
    if (!gone && blockers_[i]->IsBlocking()) return false;
  }
  return true;
}

std::vector<Creature*> CreatureSpawner::Spawn(const engine::Template& prefab, int hp, float speed, int count) {
  std::vector<Creature*> made;
  engine::Object* born = bornTransform.Get();
  for (int i = 0; i < count; i++) {
    engine::Object& o = ObjectPool::Spawn(prefab, &GetObject(), born ? born->LocalPosition() : glm::vec3(0));
    Creature* creature = o.Get<Creature>();
    // A template without a Creature goes straight back, so the result can be shorter than count.
    if (!creature) {
      ObjectPool::Recycle(o);
      continue;
    }
    creature->Initialize(hp, speed);
    o.SetActive(false);
    made.push_back(creature);
    spawned_.push_back(engine::Ref<Creature>(*creature));
  }
  return made;
}

std::vector<Creature*> CreatureSpawner::SpawnedCreatureList() const {
  std::vector<Creature*> list;
  for (const auto& c : spawned_)
    if (Creature* creature = c.Get(); creature && creature->IsAlive()) list.push_back(creature);
  return list;
}

void CreatureSpawner::KillAll() {
  // The list is moved out first: Kill fires OnDead, and a subscriber may touch spawned_ during the
  // loop.
  std::vector<engine::Ref<Creature>> spawned = std::move(spawned_);
  spawned_.clear();
  for (auto& c : spawned)
    if (Creature* creature = c.Get()) creature->Kill();
}

void CreatureSpawner::Release() { StartRoutine(ReleaseRoutine()); }

engine::Routine CreatureSpawner::ReleaseRoutine() {
  // The size is read anew after each wait, as the list may be cleared or grown meanwhile.
  // Creatures start about 1.2 s apart, at 0, 1.2 and 2.4 s for three; a missing one still takes
  // its gap.
  for (size_t i = 0; i < spawned_.size(); i++) {
    Creature* creature = spawned_[i].Get();
    engine::Object* born = bornTransform.Get();
    engine::Object* start = startTrackTransform.Get();
    if (creature && born && start) {
      engine::Object& o = creature->GetObject();
      o.SetActive(true);
      o.SetLocalScale(0);
      engine::Tween::Scale(o, 1, POP_TIME);
      creature->StartRunning(*born, *start);
    }
    co_await engine::Seconds(RELEASE_GAP);
  }
}

}  // namespace tollmere
