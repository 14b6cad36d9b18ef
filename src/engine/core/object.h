#pragma once
// An object in a scene: a transform in a hierarchy, a layer, an active switch and its components.
// Angles are degrees; Euler angles apply z, then x, then y. y is up, z forward, x right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"

namespace engine {

class Scene;

glm::quat FromEuler(glm::vec3 degrees);
glm::vec3 EulerAngles(glm::quat rotation);  // each in [0, 360)

class Object : public Handled, public Lifetime {
 public:
  Object(Scene& scene, std::string name);
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  Scene& GetScene() const { return *scene_; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) {
    layer_ = layer;
    NoteMove();
  }
  void SetLayerInChildren(int layer);
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  // Active state. An object is active in the hierarchy when it and all its parents are active.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  void Destroy();  // this object and its children go at the end of the frame
  bool Destroying() const { return destroying_; }

  // Hierarchy.
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  void SetParent(Object* parent, bool keepWorldPose = true);
  Object* Find(std::string_view path) const;  // "child/grandchild"
  Object* FindInChildren(std::string_view name) const;  // depth first, any depth
  Object& Root();
  int SiblingIndex() const;
  void SetSiblingIndex(int index);

  // Local pose.
  glm::vec3 LocalPosition() const { return localPosition_; }
  glm::quat LocalRotation() const { return localRotation_; }
  glm::vec3 LocalScale() const { return localScale_; }
  glm::vec3 LocalEuler() const { return EulerAngles(localRotation_); }
  void SetLocalPosition(glm::vec3 p);
  void SetLocalRotation(glm::quat r);
  void SetLocalEuler(glm::vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(glm::vec3 s);
  void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }
  void SetLocalPose(glm::vec3 p, glm::quat r, glm::vec3 s);

  // World pose.
  glm::vec3 Position() const;
  glm::quat Rotation() const;
  glm::vec3 Euler() const { return EulerAngles(Rotation()); }
  glm::vec3 LossyScale() const;
  void SetPosition(glm::vec3 p);
  void SetRotation(glm::quat r);
  void SetPositionAndRotation(glm::vec3 p, glm::quat r);  // as the two, with one walk of the children
  void SetEuler(glm::vec3 degrees) { SetRotation(engine::FromEuler(degrees)); }
  const glm::mat4& WorldMatrix() const;
  glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
  glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
  glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});
  // Grows each time this object's world pose may have changed; lets caches skip work.
  uint64_t PoseVersion() const { return poseVersion_; }
  // From now on each change of this object's world pose or layer puts it on its scene's list of moved objects, for
  // what follows many objects of which few move (the physics world's static colliders).
  void WatchMoves() { watched_ = true; }
  void NoteMove();  // onto that list as if it had moved, when what follows it must look again

  // Components.
  template <class T, class... A>
  T& Add(A&&... args) {
    auto component = std::make_unique<T>(std::forward<A>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // The first live component that is a T. What each type found is remembered until the components change: the
  // frame asks the same objects for the same components over and over.
  template <class T>
  T* Get() const {
    const std::type_info* type = &typeid(T);
    for (const Found& f : found_)
      if (f.type == type) return static_cast<T*>(f.component);
    T* found = nullptr;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
        found = t;
        break;
      }
    found_.push_back({type, found});
    return found;
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) found.push_back(t);
    return found;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = Get<T>()) return t;
    for (Object* child : children_)
      if (!child->destroying_)
        if (T* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  template <class T>
  T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  // Grows whenever a component is added or goes: lets what holds on to an object's components know to look again.
  uint64_t ComponentsVersion() const { return componentsVersion_; }

 private:
  friend class Scene;
  friend class Component;
  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) found.push_back(t);
    for (Object* child : children_)
      if (!child->destroying_) child->CollectInChildren(found, includeInactive);
  }
  void Attach(std::unique_ptr<Component> component);
  void UpdateActive(bool parentActive);
  void Dirty();
  void Unlink();

  Scene* scene_;
  std::string name_, tag_;
  int layer_ = Layers::DEFAULT;
  bool activeSelf_ = true, activeInHierarchy_ = true, destroying_ = false, torn_ = false;
  bool watched_ = false, noted_ = false;  // noted_: on the scene's list of moved objects
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Found {
    const std::type_info* type;
    void* component;  // a T*, or null for none
  };
  mutable std::vector<Found> found_;  // what Get has found since the components last changed
  uint64_t componentsVersion_ = 0;
  void ComponentsChanged() {
    found_.clear();
    componentsVersion_++;
  }
  glm::vec3 localPosition_{0}, localScale_{1};
  glm::quat localRotation_{1, 0, 0, 0};
  mutable glm::mat4 world_{1};
  mutable bool worldDirty_ = true;
  uint64_t poseVersion_ = 0;
  size_t slot_ = 0;  // where it stands in its scene's list
};

}  // namespace engine
