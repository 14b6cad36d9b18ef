#pragma once
// The play screen's side column (options button, pet button, running buff), on a canvas of its own above the HUD
// so that a highlight on one of its buttons darkens the whole play screen.
namespace engine {
class Resources;
class Scene;
}
namespace tollmere {
class GamePlaySideUI;
}

namespace content {

tollmere::GamePlaySideUI& BuildSidePanel(engine::Scene& scene);
// The dark overlay with a hole that highlights one screen button.
void RegisterButtonTutorialTemplate(engine::Resources& resources);

}  // namespace content
