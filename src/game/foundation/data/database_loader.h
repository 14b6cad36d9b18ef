#pragma once
// Creates and registers the databases at start-up. They are made in the order they were added; one whose
// dependencies are not registered yet goes to the back of the queue. A pass over the whole queue that
// registers nothing means a dependency that never comes: those databases are reported and left out.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/di/type_name.h"
#include "game/foundation/data/database.h"

namespace tollmere {

class DatabaseLoader {
 public:
  template <class T>
  DatabaseLoader& Add() {
    std::vector<const std::type_info*> dependencies;
    if constexpr (requires { T::Dependencies::Types(); }) dependencies = T::Dependencies::Types();
    return Add(std::string(engine::TypeName<T>()), std::move(dependencies),
               [] { DatabaseCenter::Register(std::make_unique<T>()); });
  }
  DatabaseLoader& Add(std::string name, std::vector<const std::type_info*> dependencies, std::function<void()> make);

  // Every error logged on the way is a problem: a missing table or column, a cell of the wrong type, a
  // reference to nothing. The game must not start (nor save) when the list is not empty.
  std::vector<std::string> Load();

  // The game's own databases, in the order they are declared.
  static DatabaseLoader Game();

 private:
  struct Entry {
    std::string name;
    std::vector<const std::type_info*> dependencies;
    std::function<void()> make;
  };
  std::deque<Entry> queue_;
};

}  // namespace tollmere
