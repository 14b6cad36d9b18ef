#pragma once
// The option screen: three switches (music, sound effects, vibration), the help, privacy and terms buttons, the
// credits panel, and three hidden spots that uncover the debug button.
namespace engine {
class Scene;
}
namespace tollmere {
class OptionUI;
}

namespace content {

// Builds the screen into the loading scene; the returned component gets its context from the system container.
tollmere::OptionUI& AddOptionScreen(engine::Scene& scene);

}  // namespace content
