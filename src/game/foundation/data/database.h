#pragma once
// Databases: one per kind of game data, made from the data tables at start-up and fetched by type.
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/di/type_name.h"
#include "game/foundation/data/csv_reader.h"

namespace tollmere {

class Database {
 public:
  virtual ~Database() = default;
  // The rows of a table resource, looked for under the override folder first. A table found in neither place
  // is logged as an error and gives no rows.
  static std::vector<Row> ReadResource(std::string_view path);
};

// The databases that must be registered before one is made: a database names them as
// `using Dependencies = DependsOn<A, B>;`.
template <class... D>
struct DependsOn {
  static std::vector<const std::type_info*> Types() { return {&typeid(D)...}; }
};

// Anything that can save itself.
class ISaveable {
 public:
  virtual ~ISaveable() = default;
  virtual void Save() = 0;
};

// A database whose state is saved. Load runs once, when it is registered.
class WritableDatabase : public Database, public ISaveable {
 public:
  virtual void Load() = 0;
};

// The registry of databases. It lives in the running engine, so a restarted game starts with an empty one.
class DatabaseCenter {
 public:
  template <class T>
  static void Register(std::unique_ptr<T> database) {
    auto& list = Entries();
    const std::type_info& type = typeid(*database);
    for (auto& e : list)
      if (*e.type == type) {
        engine::Log::Error("DB of type {} was already registered!", engine::ReadableName(type));
        return;
      }
    Database* raw = database.get();
    list.push_back({&type, std::move(database)});
    if (auto* writable = dynamic_cast<WritableDatabase*>(raw)) writable->Load();
  }
  template <class T>
  static T* Get() {
    for (auto& e : Entries())
      if (*e.type == typeid(T)) return static_cast<T*>(e.database.get());
    engine::Log::Error("No DB of type {} exists!", engine::TypeName<T>());
    return nullptr;
  }
  static bool IsRegistered(const std::type_info& type) {
    for (auto& e : Entries())
      if (*e.type == type) return true;
    return false;
  }
  static std::vector<Database*> GetAll() {
    std::vector<Database*> all;
    for (auto& e : Entries()) all.push_back(e.database.get());
    return all;
  }

 private:
  struct Entry {
    const std::type_info* type;
    std::unique_ptr<Database> database;
  };
  struct Registry {
    std::vector<Entry> entries;
  };
  static std::vector<Entry>& Entries() { return engine::Engine::Current().Service<Registry>().entries; }
};

}  // namespace tollmere
