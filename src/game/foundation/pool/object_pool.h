#pragma once
// The pool of inactive clones of templates, so that what appears often (goods, effects, sound sources, pigs) is
// reused instead of built and destroyed. One pool object, kept across world changes, answers every static call.
//
//   ObjectPool::CreatePool(*fxTemplate, 3);
//   engine::Object& puff = ObjectPool::Spawn(*fxTemplate, nullptr, position);
//   ObjectPool::Recycle(puff);  // its routines, tweens and subscriptions end; a second recycle does nothing
//
// Templates are keyed by address: pass the one the resources hold, not a copy.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"

namespace tollmere {

enum class SetPoolMode { Awake = 0, Start = 1, CallSelf = 2 };

struct StartupPool {
  int size = 0;
  const engine::Template* prefab = nullptr;
};

class ObjectPool : public engine::Component {
 public:
  static constexpr const char* OBJECT_NAME = "ObjectPool";

  SetPoolMode startupPoolMode = SetPoolMode::Awake;
  std::vector<StartupPool> startupPools;

  // The pool every static call uses: the one kept, else the first found in a loaded scene, else a new one.
  static ObjectPool& Instance();

  static void CreateStartupPools();
  static void CreatePool(const engine::Template& prefab, int initialPoolSize);
  // Builds idle clones until the template's pool holds `size` of them; nothing for a template without a pool.
  static void Fill(const engine::Template& prefab, int size);

  // Position and rotation are local to the parent; with no parent they are world values.
  static engine::Object& Spawn(const engine::Template& prefab, engine::Object* parent, glm::vec3 position,
                               glm::quat rotation);
  static engine::Object& Spawn(const engine::Template& prefab, glm::vec3 position, glm::quat rotation) {
    return Spawn(prefab, nullptr, position, rotation);
  }
  static engine::Object& Spawn(const engine::Template& prefab, engine::Object* parent, glm::vec3 position) {
    return Spawn(prefab, parent, position, IDENTITY);
  }
  static engine::Object& Spawn(const engine::Template& prefab, glm::vec3 position) {
    return Spawn(prefab, nullptr, position, IDENTITY);
  }
  static engine::Object& Spawn(const engine::Template& prefab, engine::Object* parent = nullptr) {
    return Spawn(prefab, parent, glm::vec3(0), IDENTITY);
  }
  // The clone's component of type T (null when the template has none).
  template <class T>
  static T* Spawn(const engine::Template& prefab, engine::Object* parent, glm::vec3 position, glm::quat rotation) {
    return Spawn(prefab, parent, position, rotation).Get<T>();
  }
  template <class T>
  static T* Spawn(const engine::Template& prefab, engine::Object* parent = nullptr) {
    return Spawn(prefab, parent).Get<T>();
  }
  template <class T>
  static T* Spawn(const engine::Template& prefab, glm::vec3 position) {
    return Spawn(prefab, position).Get<T>();
  }

  // A tracked clone goes back to its pool; an idle one stays; anything else is destroyed.
  static void Recycle(engine::Object& o);
  static void Recycle(engine::Component& c) { Recycle(c.GetObject()); }
  static void RecycleAll(const engine::Template& prefab);
  static void RecycleAll();

  static bool IsSpawned(const engine::Object& o);
  static int CountPooled(const engine::Template& prefab);
  static int CountSpawned(const engine::Template& prefab);
  static int CountAllPooled();
  // Entries of the table of spawned clones, those that ended with their scene included until the table next sheds
  // them.
  static int CountTracked();
  // The idle or tracked clones of a template, appended to `list` or replacing what it held.
  static std::vector<engine::Object*>& GetPooled(const engine::Template& prefab, std::vector<engine::Object*>& list,
                                                 bool appendList);
  static std::vector<engine::Object*>& GetSpawned(const engine::Template& prefab, std::vector<engine::Object*>& list,
                                                  bool appendList);
  static void DestroyPooled(const engine::Template& prefab);
  static void DestroyAll(const engine::Template& prefab);

  void Awake() override;
  void Start() override;

 private:
  static constexpr glm::quat IDENTITY{1, 0, 0, 0};
  static constexpr size_t FEWEST_TO_SHED = 256;
  struct Tracked {
    engine::Ref<engine::Object> clone;
    const engine::Template* prefab;
    uint64_t order;  // when it was spawned: listings keep that order
  };
  struct Pool {
    const engine::Template* prefab;
    std::vector<engine::Ref<engine::Object>> idle;
  };
  Pool* Find(const engine::Template& prefab);
  engine::Object& Staging();
  void Park(engine::Object& clone);
  bool IsIdle(const engine::Object& o) const;

  std::vector<Pool> pooledObjects_;  // in the order pools were made
  std::unordered_map<const engine::Object*, Tracked> spawnedObjects_;
  engine::Ref<engine::Object> staging_;  // an inactive holder: clones are built there so they wake when spawned
  uint64_t spawnCount_ = 0;
  size_t shedAt_ = FEWEST_TO_SHED;  // the table's size at which it next drops clones that are gone
  bool startupPoolsCreated_ = false;
};

}  // namespace tollmere
