#pragma once
// The base of components that live for the whole run: the first Instance() finds one in the loaded scenes or
// makes one, on an object named "<type> (Singleton)" that is kept across world changes.
//
//   class AutoSaver : public Singleton<AutoSaver> { ... };
//   AutoSaver::Instance().Save();
#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/di/type_name.h"
#include "game/foundation/pool/persistent_scene.h"

namespace tollmere {

template <class T>
class Singleton : public engine::Component {
 public:
  static T& Instance() {
    Door& door = engine::Engine::Current().Service<Door>();
    if (T* kept = door.instance.Get()) return *kept;
    for (auto& scene : engine::Engine::Current().scenes.Loaded())
      if (T* found = scene->template FindComponent<T>(true)) {
        door.instance = found;
        return *found;
      }
    engine::Object& o = PersistentScene().Create(ObjectName());
    T& made = o.Add<T>();
    door.instance = made;
    return made;
  }
  static std::string ObjectName() { return engine::TypeName<T>() + " (Singleton)"; }

 private:
  struct Door {
    engine::Ref<T> instance;
  };
};

}  // namespace tollmere
