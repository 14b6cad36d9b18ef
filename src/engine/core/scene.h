#pragma once
// A scene owns its objects; the engine keeps several loaded at once and one of them active.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/object.h"

namespace engine {

class Scene : public Lifetime {
 public:
  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& Name() const { return name_; }
  Object& Create(std::string name, Object* parent = nullptr);
  std::vector<Object*> Roots() const;
  Object* Find(std::string_view path) const;  // "root/child"

  template <class T>
  T* FindComponent(bool includeInactive = false) const {
    for (Object* root : Roots())
      if (T* t = root->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindComponents(bool includeInactive = false) const {
    std::vector<T*> found;
    for (Object* root : Roots())
      for (T* t : root->GetAllInChildren<T>(includeInactive)) found.push_back(t);
    return found;
  }
  // Whether `a` comes before `b` in the walks of this scene's searches (roots as made, each object before its
  // children, children in their order). Both must be of this scene.
  bool Precedes(const Object& a, const Object& b) const;
  // Grows whenever an object of the scene changes parent or place among its siblings, so that what keeps objects
  // in walk order knows when to sort again.
  uint64_t OrderVersion() const { return orderVersion_; }
  size_t ObjectCount() const {
    return std::count_if(objects_.begin(), objects_.end(), [](auto& o) { return o && !o->torn_; });
  }
  bool Closing() const { return closing_; }
  // The watched objects whose pose or layer changed since the last call, each once (its one reader is the
  // physics world).
  std::vector<Object*> TakeMoved();
  // Moves a root object of another scene, with everything under it, into this one: an object re-parented under
  // an object of another scene goes with its parent. Refused (false) while either scene closes or the object is
  // being destroyed.
  bool Adopt(Object& o);

  // Called by the engine's frame, in this order.
  void FixedUpdate();
  void StartPending();
  void Update();
  void LateUpdate();
  void DestroyPending();
  // Ends everything: routines, tweens and subscriptions first; then what is tied to the scene (its services);
  // then the objects.
  void Close();

 private:
  friend class Object;
  friend class Component;
  template <class F>
  void EachLive(uint8_t hook, F&& f);
  void Register(Component& c);
  void WentLive(Component& c);  // Start before its first Update; into the frame's walks
  void Enlist(Component& c);
  void Forget(Component& c);  // out of the lists the frame walks, leaving a gap
  void CloseGaps();
  void QueueDestroy(Object& o);
  void QueueDestroy(Component& c);
  void Delete(Object& o);

  std::string name_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> components_;
  // For each frame hook, the slots of the live components not yet found idle in it, in the order of
  // `components_`: the frame walks these, so a scene of thousands of still or pooled goods costs only what moves.
  static constexpr int HOOKS = 3;
  std::vector<uint32_t> hooked_[HOOKS];
  bool walking_ = false;
  std::vector<uint32_t> enlisting_;  // slots gone live during a walk, enlisted after it
  std::vector<Component*> starting_;
  std::vector<Object*> dyingObjects_;
  std::vector<Object*> moved_;
  std::vector<Component*> dyingComponents_;
  bool closing_ = false;
  bool torn_ = false;          // objects were destroyed this frame
  size_t objectGaps_ = 0;      // places left in the lists by what moved to another scene
  size_t componentGaps_ = 0;
  uint64_t orderVersion_ = 0;
};

// The scenes of the running engine: additive loading and unloading, with progress, over frames.
class Scenes {
 public:
  using Builder = std::function<void(Scene&)>;
  struct Operation {
    float progress = 0;
    bool done = false;
    bool failed = false;
    std::vector<std::function<void()>> whenDone;
  };

  void Register(std::string name, Builder build);  // the build's scene list
  bool Has(std::string_view name) const;
  std::vector<std::string> Names() const;
  std::shared_ptr<Operation> LoadAdditive(const std::string& name);
  std::shared_ptr<Operation> Unload(Scene& scene);
  Scene& CreateEmpty(std::string name);  // a scene made by code, not from the list

  Scene* Active() const { return active_; }
  void SetActive(Scene& scene) { active_ = &scene; }
  Scene* Get(std::string_view name) const;
  const std::vector<std::unique_ptr<Scene>>& Loaded() const { return loaded_; }
  std::function<void(Scene&)> onLoaded;  // told of each scene once it has been built

  void Step();  // advances pending loads and unloads by one frame
  void CloseAll();

 private:
  struct Pending {
    std::string name;
    Scene* unload = nullptr;
    std::shared_ptr<Operation> op;
    int frames = 0;
  };
  std::vector<std::pair<std::string, Builder>> builders_;
  std::vector<std::unique_ptr<Scene>> loaded_;
  std::vector<Pending> pending_;
  Scene* active_ = nullptr;
};

}  // namespace engine
