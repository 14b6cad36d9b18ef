/*
 * Hands out clones of templates and takes them back. A clone of a pooled template moves between
 * two records: the idle list of its template's pool and the table of spawned clones, keyed by
 * address. Spawn takes it from the first to the second and Recycle brings it back. Both records
 * hold references that read as null once a clone is destroyed elsewhere, so readers check them.
 * The static calls work on the one component that Instance() finds or makes, and a template
 * without a pool gets clones that are not tracked.
 */
#include "game/foundation/pool/object_pool.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "game/foundation/pool/persistent_scene.h"

namespace tollmere {
namespace {

struct PoolDoor {
  engine::Ref<ObjectPool> instance;
};

PoolDoor& Door() { return engine::Engine::Current().Service<PoolDoor>(); }

// Ends what the clone's last life started: routines, tweens, subscriptions and timers of it and its parts.
void EndLife(engine::Object& o) {
  for (auto& c : o.Components()) c->EndWork();
  o.EndWork();
  for (engine::Object* child : o.Children()) EndLife(*child);
}

void Place(engine::Object& clone, engine::Object* parent, glm::vec3 position, glm::quat rotation) {
  clone.SetParent(parent, true);
  // A parked clone hangs under the pool's object, so without a parent it would stay in the pool's
  // scene; adopting it puts it in the active one, to end with that scene.
  if (!parent)
    if (engine::Scene* active = engine::Engine::Current().scenes.Active()) active->Adopt(clone);
  clone.SetLocalPosition(position);
  clone.SetLocalRotation(rotation);
}

}  // namespace

ObjectPool& ObjectPool::Instance() {
  PoolDoor& door = Door();
  if (ObjectPool* kept = door.instance.Get()) return *kept;
  for (auto& scene : engine::Engine::Current().scenes.Loaded())
    if (ObjectPool* found = scene->FindComponent<ObjectPool>(true)) {
      door.instance = found;
      return *found;
    }
  engine::Object& o = PersistentScene().Create(OBJECT_NAME);
  o.SetLocalPose(glm::vec3(0), IDENTITY, glm::vec3(1));
  ObjectPool& made = o.Add<ObjectPool>();
  door.instance = made;
  return made;
}

void ObjectPool::Awake() {
  if (startupPoolMode == SetPoolMode::Awake) CreateStartupPools();
}

void ObjectPool::Start() {
  if (startupPoolMode == SetPoolMode::Start) CreateStartupPools();
}

void ObjectPool::CreateStartupPools() {
  // The list read is that of the shared instance, not of the component whose Awake or Start
  // called; the flag makes a second call do nothing.
  ObjectPool& pool = Instance();
  if (pool.startupPoolsCreated_) return;
  pool.startupPoolsCreated_ = true;
  for (const StartupPool& entry : pool.startupPools)
    if (entry.prefab) CreatePool(*entry.prefab, entry.size);
}

ObjectPool::Pool* ObjectPool::Find(const engine::Template& prefab) {
  for (Pool& p : pooledObjects_)
    if (p.prefab == &prefab) return &p;
  return nullptr;
}

engine::Object& ObjectPool::Staging() {
  if (engine::Object* s = staging_.Get()) return *s;
  engine::Object& s = GetObject().GetScene().Create("Staging", &GetObject());
  s.SetActive(false);
  staging_ = s;
  return s;
}

void ObjectPool::Park(engine::Object& clone) {
  clone.SetActive(false);
  clone.SetParent(&GetObject(), true);
}

bool ObjectPool::IsIdle(const engine::Object& o) const {
  for (const Pool& p : pooledObjects_)
    for (auto& idle : p.idle)
      if (idle.Get() == &o) return true;
  return false;
}

void ObjectPool::CreatePool(const engine::Template& prefab, int initialPoolSize) {
  ObjectPool& pool = Instance();
  // A template has one pool; a repeated call leaves it as it is, even with a larger size.
  if (pool.Find(prefab)) return;
  pool.pooledObjects_.push_back({&prefab, {}});
  Fill(prefab, initialPoolSize);
}

void ObjectPool::Fill(const engine::Template& prefab, int size) {
  ObjectPool& pool = Instance();
  if (!pool.Find(prefab)) return;
  // Counts living idle clones alone: with size 3 and 1 idle, two are built, however many are
  // spawned.
  while (CountPooled(prefab) < size) {
    // Built under an inactive holder, a clone sleeps until it is first spawned.
    engine::Object& clone = engine::Instantiate(prefab, &pool.Staging());
    pool.Park(clone);
    // Looked up anew for each clone, since a pointer into pooledObjects_ would dangle if building
    // one added a pool and the vector grew.
    pool.Find(prefab)->idle.push_back(clone);
  }
}

engine::Object& ObjectPool::Spawn(const engine::Template& prefab, engine::Object* parent, glm::vec3 position,
                                  glm::quat rotation) {
  ObjectPool& pool = Instance();
  Pool* p = pool.Find(prefab);
  if (!p) {
    engine::Object& loose = engine::Instantiate(prefab, parent);
    Place(loose, parent, position, rotation);
    return loose;
  }
  engine::Object* clone = nullptr;
  while (!clone && !p->idle.empty()) {
    clone = p->idle.front().Get();  // clones destroyed behind the pool's back are dropped on the way
    p->idle.erase(p->idle.begin());
  }
  if (clone) {
    // Placed while still inactive, so what wakes on activation already sees its new parent and
    // pose.
    Place(*clone, parent, position, rotation);
    clone->SetActive(true);
  } else {
    clone = &engine::Instantiate(prefab, parent);
    Place(*clone, parent, position, rotation);
  }
  // Assignment replaces an entry left under the same address by a clone that is gone.
  pool.spawnedObjects_[clone] = {*clone, &prefab, pool.spawnCount_++};
  // Clones that ended with their world without coming back stay in the table until it sheds them: each time it
  // has doubled since, so every world loaded and left does not leave its goods' entries behind for good.
  if (pool.spawnedObjects_.size() >= pool.shedAt_) {
    std::erase_if(pool.spawnedObjects_, [](const auto& entry) { return !entry.second.clone; });
    // With 300 entries left the next shedding comes at 600; with 100 it comes at 256, the floor.
    pool.shedAt_ = std::max(FEWEST_TO_SHED, 2 * pool.spawnedObjects_.size());
  }
  return *clone;
}

void ObjectPool::Recycle(engine::Object& o) {
  ObjectPool& pool = Instance();
  auto tracked = pool.spawnedObjects_.find(&o);
  // An address can be reused after a clone ends, so the reference must still lead to this very
  // object.
  if (tracked != pool.spawnedObjects_.end() && tracked->second.clone.Get() == &o) {
    const engine::Template* prefab = tracked->second.prefab;
    pool.spawnedObjects_.erase(tracked);
    if (o.GetScene().Closing() || o.Destroying()) return;  // it ends with its scene; the pool forgets it
    pool.Park(o);
    EndLife(o);
    pool.Find(*prefab)->idle.push_back(o);
    return;
  }
  if (tracked != pool.spawnedObjects_.end()) pool.spawnedObjects_.erase(tracked);  // a stale address
  // Already back in its pool: a second Recycle must not destroy a clone that the idle list still
  // holds.
  if (pool.IsIdle(o)) return;
  o.Destroy();
}

void ObjectPool::RecycleAll(const engine::Template& prefab) {
  std::vector<engine::Object*> list;
  // The clones are listed first, because Recycle erases from the table they are read from.
  GetSpawned(prefab, list, false);
  for (engine::Object* o : list) Recycle(*o);
}

void ObjectPool::RecycleAll() {
  ObjectPool& pool = Instance();
  std::vector<Pool*> pools;
  for (Pool& p : pool.pooledObjects_) pools.push_back(&p);
  for (Pool* p : pools) RecycleAll(*p->prefab);
}

bool ObjectPool::IsSpawned(const engine::Object& o) {
  auto& spawned = Instance().spawnedObjects_;
  auto found = spawned.find(&o);
  return found != spawned.end() && found->second.clone.Get() == &o;
}

int ObjectPool::CountPooled(const engine::Template& prefab) {
  Pool* p = Instance().Find(prefab);
  if (!p) return 0;
  return static_cast<int>(std::count_if(p->idle.begin(), p->idle.end(), [](auto& r) { return bool(r); }));
}

int ObjectPool::CountSpawned(const engine::Template& prefab) {
  std::vector<engine::Object*> list;
  // GetSpawned sheds dead entries first, so this count can be lower than what CountTracked gave
  // before it.
  return static_cast<int>(GetSpawned(prefab, list, false).size());
}

int ObjectPool::CountTracked() { return static_cast<int>(Instance().spawnedObjects_.size()); }

int ObjectPool::CountAllPooled() {
  int count = 0;
  for (Pool& p : Instance().pooledObjects_) count += CountPooled(*p.prefab);
  return count;
}

std::vector<engine::Object*>& ObjectPool::GetPooled(const engine::Template& prefab, std::vector<engine::Object*>& list,
                                                    bool appendList) {
  if (!appendList) list.clear();
  if (Pool* p = Instance().Find(prefab))
    for (auto& r : p->idle)
      if (engine::Object* o = r.Get()) list.push_back(o);
  return list;
}

std::vector<engine::Object*>& ObjectPool::GetSpawned(const engine::Template& prefab,
                                                     std::vector<engine::Object*>& list, bool appendList) {
  if (!appendList) list.clear();
  ObjectPool& pool = Instance();
  // Forget clones that ended with their scenes.
  std::erase_if(pool.spawnedObjects_, [](auto& entry) { return !entry.second.clone; });
  std::vector<const Tracked*> found;
  for (auto& [o, t] : pool.spawnedObjects_)
    if (t.prefab == &prefab) found.push_back(&t);
  // The hash table has no useful order, so the spawn numbers give one: the oldest clone comes
  // first.
  std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->order < b->order; });
  for (const Tracked* t : found) list.push_back(t->clone.Get());
  return list;
}

void ObjectPool::DestroyPooled(const engine::Template& prefab) {
  Pool* p = Instance().Find(prefab);
  if (!p) return;
  for (auto& r : p->idle)
    if (engine::Object* o = r.Get()) o->Destroy();
  // The pool itself stays, so the template's next Spawn builds a clone that is tracked.
  p->idle.clear();
}

void ObjectPool::DestroyAll(const engine::Template& prefab) {
  // Recycling first brings spawned clones into the idle list, which the next call empties.
  RecycleAll(prefab);
  DestroyPooled(prefab);
}

}  // namespace tollmere
