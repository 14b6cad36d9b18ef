#include "app/scene_list.h"

#include "content/scenes/showcase.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/text/font.h"
#include "engine/ui/ui_system.h"

namespace app {

constexpr const char* FONT = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

bool StartGame(engine::Engine& engine, std::string& error) {
  auto font = engine::Font::Load(FONT);
  if (!font) {
    error = fmt::format("cannot read the game's font {} (install fonts-quicksand)", FONT);
    return false;
  }
  engine::UiSystem::Get().SetFont(std::move(font));
  engine::Scene& scene = engine.scenes.CreateEmpty(content::SHOWCASE_SCENE);
  return content::BuildShowcase(scene, error);
}

}  // namespace app
