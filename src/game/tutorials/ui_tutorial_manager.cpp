/*
 * Checks that a button can be pressed now, puts an overlay above its screen and ties the overlay's
 * life to the end of the highlight.
 */
#include "game/tutorials/ui_tutorial_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace tollmere {

UITutorial_Button* UITutorialManager::StartButtonTutorial(engine::Button& button) {
  // A highlight on a button the player cannot see could never be pressed away.
  if (!button.GetObject().ActiveInHierarchy() || !button.interactable) return nullptr;
  engine::Object* canvas = nullptr;
  // The walk goes on to the root and keeps the last canvas found: for a button in a panel canvas
  // inside a screen canvas, that is the screen canvas.
  for (engine::Object* o = &button.GetObject(); o; o = o->Parent())
    if (o->Get<engine::Canvas>()) canvas = o;
  if (!canvas) {
    engine::Log::Warning("A button tutorial needs its button under a canvas");
    return nullptr;
  }
  const engine::Template* overlay = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(TEMPLATE_PATH);
  if (!overlay) {
    engine::Log::Warning("No template at {}", TEMPLATE_PATH);
    return nullptr;
  }
  engine::Object& o = engine::Instantiate(*overlay, canvas);
  auto* tutorial = o.Get<UITutorial_Button>();
  if (!tutorial) {
    o.Destroy();
    return nullptr;
  }
  tutorial->StartTutorial(button);
  // The overlay destroys itself here, so a caller must not use the returned pointer after
  // OnTutorialEnd.
  tutorial->OnTutorialEnd.First().Subscribe(o, [&o] { o.Destroy(); });
  return tutorial;
}

}  // namespace tollmere
