/*
 * Keeps the assets folder as a service of the current engine and reads whole files beneath it.
 */
#include "game/foundation/data/resource_folder.h"

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"

namespace tollmere::ResourceFolder {
namespace {
struct State {
  std::string folder = TOLLMERE_ASSETS;
};
State& Get() { return engine::Engine::Current().Service<State>(); }
}  // namespace

void Use(std::string folder) { Get().folder = std::move(folder); }
const std::string& Current() { return Get().folder; }

std::optional<std::string> ReadText(std::string_view path, std::string_view extension) {
  // Binary mode keeps line ends as they are in the file. An empty file gives an empty text, not
  // nullopt.
  std::ifstream in(fmt::format("{}/{}{}", Current(), path, extension), std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace tollmere::ResourceFolder
