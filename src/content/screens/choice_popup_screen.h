#pragma once
// The choice pop-up's screen: a cream window with a blue ribbon for the title, the question, and two buttons.
namespace engine {
class Scene;
}
namespace tollmere {
class ChoicePopup;
}

namespace content {

// Builds the screen into the loading scene; the returned component gets its context from the system container.
tollmere::ChoicePopup& AddChoicePopupScreen(engine::Scene& scene);

}  // namespace content
