/*
 * Steps an engine by hand at a fixed 1/60 of a second, feeding it scripted pointer events. Frame
 * hands the events to the input service, steps the engine and keeps a copy with the UI's claims on
 * it; Press, MoveTo and Release each run one such frame and Tap runs two.
 */
#pragma once
// A screen of UI without a window: build canvases and widgets, lay them out, and press fingers on them.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine::testing {

class UiTest : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1 / 60.f;
  Engine engine;
  // The engine is declared above the references into it, because members are initialised in
  // declaration order.
  Scene& scene = engine.scenes.CreateEmpty("Ui");
  UiSystem& ui = engine.Service<UiSystem>();
  PointerInput& pointers = engine.Service<PointerInput>();
  std::vector<PointerEvent> seen;  // this frame's events after the UI had them

  UiTest() { ui.screen.size = {1080, 1920}; }

  Object& ScreenCanvas(int order = 0, ScalerSettings scaler = {}) {
    Object& o = scene.Create("Canvas");
    o.Add<Canvas>(CanvasSettings{.order = order, .scaler = scaler});
    o.Add<RectTransform>();
    return o;
  }
  Object& Element(Object& parent, RectSettings r, std::string name = "Element") {
    Object& o = scene.Create(std::move(name), &parent);
    o.Add<RectTransform>(r);
    return o;
  }
  // A panel-faced button at a centre, in canvas units.
  Button& ButtonAt(Object& parent, glm::vec2 centre, glm::vec2 size = {200, 100}) {
    // Both anchors sit on the parent's corner, so a centre of (300, 300) with the default size
    // covers x 200 to 400 and y 250 to 350.
    Object& o = Element(parent, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = centre, .size = size}, "Button");
    o.Add<Panel>();
    return o.Add<Button>();
  }
  void Frame(std::vector<PointerEvent> events = {}) {
    pointers.events = std::move(events);
    engine.Frame(FRAME);
    // The copy has to be taken after the step, which marks the claims, and before the clear.
    seen = pointers.events;
    pointers.events.clear();
  }
  static PointerEvent At(PointerEvent::Phase phase, glm::vec2 p, int id = 1) { return {.id = id, .phase = phase, .position = p}; }
  void Press(glm::vec2 p, int id = 1) { Frame({At(PointerEvent::Down, p, id)}); }
  void MoveTo(glm::vec2 p, int id = 1) { Frame({At(PointerEvent::Move, p, id)}); }
  void Release(glm::vec2 p, int id = 1) { Frame({At(PointerEvent::Up, p, id)}); }
  void Tap(glm::vec2 p) {
    Press(p);
    Release(p);
  }
  // Looks only at the first event of the last frame, so after a Tap it speaks of the release, and
  // after a frame without events it is false.
  bool Claimed() const { return !seen.empty() && seen.front().claimed; }
};

}  // namespace engine::testing
