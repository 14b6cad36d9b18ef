/*
 * Tests folder membership for LoadAll and runs templates.
 */
#include "engine/core/resources.h"

#include "engine/core/object.h"

namespace engine {

bool Resources::InFolder(std::string_view path, std::string_view folder) {
  if (folder.empty()) return true;
  // The slash check keeps "FX" from matching "FXPrefabs/Smoke".
  return path.size() > folder.size() && path.starts_with(folder) && path[folder.size()] == '/';
}

Object& Instantiate(const Template& t, Object* parent) { return t(parent); }

}  // namespace engine
