#pragma once
// Screen buttons on a 1080 x 1920 canvas, the button highlight's template as the look builds it (a fading group
// with a cut-out), and taps at a button's place.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/cut_out.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/tutorials/ui_tutorial_manager.h"

namespace tollmere::testing {

inline constexpr glm::vec2 SCREEN{1080, 1920};

inline void AddButtonHighlightTemplate(engine::Engine& engine) {
  engine.Service<engine::Resources>().AddTemplate(UITutorialManager::TEMPLATE_PATH, [](engine::Object* parent) -> engine::Object& {
    engine::Object& o = parent->GetScene().Create("Highlight", parent);
    o.Add<engine::RectTransform>().Stretch();
    auto& tutorial = o.Add<UITutorial_Button>();
    tutorial.canvasGroup = o.Add<engine::CanvasGroup>();
    tutorial.unmask = o.Add<engine::CutOut>();
    return o;
  });
}

inline engine::Object& ScreenCanvas(engine::Scene& scene) {
  engine::Object& o = scene.Create("Canvas");
  o.Add<engine::Canvas>();
  o.Add<engine::RectTransform>();
  return o;
}

// A button centred at a point of the canvas.
inline engine::Button& ButtonAt(engine::Object& parent, glm::vec2 centre, std::string name = "Button") {
  engine::Object& o = parent.GetScene().Create(std::move(name), &parent);
  o.Add<engine::RectTransform>(engine::RectSettings{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = centre,
                                                    .size = {200, 200}});
  o.Add<engine::Panel>();
  return o.Add<engine::Button>();
}

inline void Tap(engine::Engine& engine, glm::vec2 at) {
  for (auto phase : {engine::PointerEvent::Down, engine::PointerEvent::Up}) {
    engine.Service<engine::PointerInput>().events = {{.id = 1, .phase = phase, .position = at}};
    engine.Frame(1 / 60.f);
  }
}

}  // namespace tollmere::testing
