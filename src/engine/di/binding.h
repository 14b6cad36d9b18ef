#pragma once
// One binding of a container: the types it is found under, where its single instance comes from, whether it is
// made eagerly, and what the container does with it (inject, start, tick, dispose).
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace engine {

class Container;

struct BindingRecord {
  enum class Source { New, Instance, Scene, SceneAll };
  struct Contract {
    std::type_index type;
    void* (*cast)(void*);  // from the concrete type to this one
  };

  std::type_index concrete;
  std::string name;
  size_t index = 0;  // binding order
  std::vector<Contract> contracts;
  Source source = Source::New;
  bool eager = false;
  bool firstAnswersOne = false;  // a single request for several instances gets the first
  std::function<std::shared_ptr<void>()> make;
  std::function<std::vector<void*>(Scene*, Object*)> find;

  const void* (*identity)(void*) = nullptr;  // the whole object, to tell shared instances apart
  void (*inject)(Container&, void*) = nullptr;
  void (*initialize)(void*) = nullptr;
  void (*tick)(void*) = nullptr;
  void (*dispose)(void*) = nullptr;

  bool produced = false;
  std::shared_ptr<void> owned;
  std::vector<void*> instances;  // pointers to the concrete type
};

namespace binding {
template <class T, class I>
void* Upcast(void* p) {
  return static_cast<void*>(static_cast<I*>(static_cast<T*>(p)));
}
template <class T, class I>
BindingRecord::Contract ContractOf() {
  static_assert(std::is_base_of_v<I, T>, "a binding is found only under its own type and types it derives from");
  return {typeid(I), &Upcast<T, I>};
}
}  // namespace binding

// Says how one binding is made; returned by Container::Bind<T>().
//
//   container.Bind<WorkPlaceManager>().As<WorkPlaceManager, IWorkPlaces>().NonLazy();
//   container.Bind<CameraManager>().FromScene();
template <class T>
class Binding {
 public:
  explicit Binding(BindingRecord& record) : record_(&record) {}

  // The types the instance is found under, replacing the default (its own type). List T to keep it.
  template <class... I>
  Binding& As() {
    record_->contracts = {binding::ContractOf<T, I>()...};
    return *this;
  }
  // Made by the container with these constructor arguments; dependencies come through Inject.
  template <class... A>
  Binding& WithArguments(A... arguments) {
    record_->source = BindingRecord::Source::New;
    record_->make = [=] { return std::static_pointer_cast<void>(std::make_shared<T>(arguments...)); };
    return *this;
  }
  // An object that someone else owns and that outlives the container.
  Binding& FromInstance(T& instance) {
    record_->source = BindingRecord::Source::Instance;
    record_->make = nullptr;
    record_->instances = {static_cast<void*>(&instance)};
    return *this;
  }
  // The first T in the container's scene or hierarchy, inactive objects included; nothing when there is none.
  Binding& FromScene() {
    static_assert(std::is_base_of_v<Component, T>, "only components are found in a scene");
    record_->source = BindingRecord::Source::Scene;
    record_->find = [](Scene* scene, Object* root) {
      T* found = root ? root->GetInChildren<T>(true) : scene ? scene->FindComponent<T>(true) : nullptr;
      return found ? std::vector<void*>{static_cast<void*>(found)} : std::vector<void*>{};
    };
    return *this;
  }
  // Every T in the container's scene or hierarchy, in hierarchy order; resolved as a list.
  Binding& FromSceneAll() {
    static_assert(std::is_base_of_v<Component, T>, "only components are found in a scene");
    record_->source = BindingRecord::Source::SceneAll;
    record_->find = [](Scene* scene, Object* root) {
      std::vector<T*> found = root ? root->GetAllInChildren<T>(true)
                              : scene ? scene->FindComponents<T>(true)
                                      : std::vector<T*>{};
      return std::vector<void*>(found.begin(), found.end());
    };
    return *this;
  }
  // With FromSceneAll: a request for one instance gets the first found, in hierarchy order (the scene's main one
  // among several alike), where it would otherwise be refused.
  Binding& FirstAnswersOne() {
    record_->firstAnswersOne = true;
    return *this;
  }
  // Made when the container starts, whether or not anything asks for it.
  Binding& NonLazy() {
    record_->eager = true;
    return *this;
  }

 private:
  BindingRecord* record_;
};

}  // namespace engine
