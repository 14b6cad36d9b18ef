#pragma once
// The process-wide message board: one subject per event record type. A broadcast reaches the subscribers of
// that moment, in the order they subscribed, before Broadcast returns; a record nobody has asked for is dropped.
// Subjects live as long as the running engine, so a restarted game starts with none.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/core/engine.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class EventBroadcaster {
 public:
  template <class T>
  static engine::Subject<T>& GetSubject() {
    auto& subjects = Registry().subjects;
    auto found = subjects.find(typeid(T));
    if (found == subjects.end())
      found = subjects.emplace(typeid(T), std::static_pointer_cast<void>(std::make_shared<engine::Subject<T>>())).first;
    return *static_cast<engine::Subject<T>*>(found->second.get());
  }

  template <class T>
  static void Broadcast(const T& record) {
    auto& subjects = Registry().subjects;
    auto found = subjects.find(typeid(T));
    if (found == subjects.end()) return;
    // Held while delivering: a handler may not end the subject under us.
    auto subject = std::static_pointer_cast<engine::Subject<T>>(found->second);
    subject->OnNext(record);
  }

  static bool HasSubject(std::type_index type) { return Registry().subjects.contains(type); }

 private:
  struct Subjects {
    std::unordered_map<std::type_index, std::shared_ptr<void>> subjects;
  };
  static Subjects& Registry() { return engine::Engine::Current().Service<Subjects>(); }
};

}  // namespace tollmere
