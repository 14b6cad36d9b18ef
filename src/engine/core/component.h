#pragma once
// A component: behaviour attached to an object. The engine calls its hooks; it owns the work it starts.
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace engine {

class Object;
class Collider;
struct Collision;

class Component : public Handled, public Lifetime {
 public:
  ~Component() override = default;

  Object& GetObject() const { return *object_; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool ActiveAndEnabled() const;
  bool Destroying() const { return destroying_; }  // queued for destruction at the end of the frame
  void Destroy();  // removes this component at the end of the frame

  // Starts a routine owned by this component; it ends when the component is destroyed or its object recycled.
  RoutineHandle StartRoutine(Routine routine);

  // Hooks, in the order the engine calls them.
  virtual void Awake() {}       // once, when the object is first active
  virtual void OnEnable() {}    // each time it becomes active and enabled
  virtual void Start() {}       // once, before its first Update
  // The frame's hooks. The engine's own do nothing but say so, and are not called again: a scene of thousands of
  // goods pays only for the components that have something to do each frame.
  virtual void FixedUpdate() { idle_ |= FIXED; }
  virtual void Update() { idle_ |= UPDATE; }
  virtual void LateUpdate() { idle_ |= LATE; }  // after every Update, routine and tween of the frame
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& other) {}
  virtual void OnTriggerExit(Collider& other) {}
  virtual void OnCollisionEnter(const Collision& collision) {}
  virtual void OnCollisionExit(const Collision& collision) {}

 private:
  friend class Object;
  friend class Scene;
  Object* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;  // between OnEnable and OnDisable
  bool destroying_ = false;
  size_t slot_ = 0;  // where it stands in its scene's list of components
  enum : uint8_t { FIXED = 1, UPDATE = 2, LATE = 4 };
  uint8_t idle_ = 0;  // the frame hooks found to do nothing
  bool queued_ = false;  // waiting for its Start
};

}  // namespace engine
