#pragma once
// Starts a highlight on any screen button. The overlay is built from the template "UI/UITutorial_Button" under
// the outermost canvas above the button, and goes when its highlight ends.
//
//   if (auto* highlight = UITutorialManager::StartButtonTutorial(petButton))
//     highlight->OnTutorialComplete.First().Subscribe(*this, [this] { ShowTheNextOne(); });
#include "game/tutorials/ui_tutorial_button.h"

namespace tollmere {

class UITutorialManager {
 public:
  static constexpr const char* TEMPLATE_PATH = "UI/UITutorial_Button";
  // Null, and nothing shown, when the button is not shown now, lies under no canvas, or there is no template.
  static UITutorial_Button* StartButtonTutorial(engine::Button& button);
};

}  // namespace tollmere
