#pragma once
// Resources by path ("FXPrefabs/Smoke") and by folder, and templates: recipes that build an object.
// Content registers them at start; features load them by the paths the game's data names.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class Scene;

// A template builds one object (with its children and components) under `parent`, in the engine's active scene.
using Template = std::function<Object&(Object* parent)>;

class Resources {
 public:
  template <class T>
  void Add(std::string path, std::shared_ptr<T> asset) {
    entries_.push_back({std::move(path), Key<T>(), std::move(asset)});
  }
  template <class T>
  std::shared_ptr<T> Load(std::string_view path) const {
    for (auto& e : entries_)
      if (e.key == Key<T>() && e.path == path) return std::static_pointer_cast<T>(e.asset);
    return nullptr;
  }
  // Everything of type T under a folder, at any depth, in the order it was added.
  template <class T>
  std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder) const {
    std::vector<std::shared_ptr<T>> found;
    for (auto& e : entries_)
      if (e.key == Key<T>() && InFolder(e.path, folder)) found.push_back(std::static_pointer_cast<T>(e.asset));
    return found;
  }
  void AddTemplate(std::string path, Template t) { Add(std::move(path), std::make_shared<Template>(std::move(t))); }
  const Template* LoadTemplate(std::string_view path) const { return Load<Template>(path).get(); }

 private:
  template <class T>
  static const void* Key() {
    static const char key = 0;
    return &key;
  }
  static bool InFolder(std::string_view path, std::string_view folder);
  struct Entry {
    std::string path;
    const void* key;
    std::shared_ptr<void> asset;
  };
  std::vector<Entry> entries_;
};

// Builds a template into the active scene.
Object& Instantiate(const Template& t, Object* parent = nullptr);

}  // namespace engine
