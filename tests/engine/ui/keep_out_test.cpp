// World canvases whose point is on screen keep out of the areas the HUD stands in: moved the short way that stays on
// the screen, drawn and hit where they were moved to.
#include <gtest/gtest.h>

#include "ui_fixture.h"

namespace engine::testing {
namespace {

class KeepOutTest : public UiTest {
 protected:
  // A camera straight down the z axis, 10 units across the screen's width: 108 pixels a unit, the origin in the
  // middle of the screen.
  KeepOutTest() {
    ui.screen.camera = glm::mat4(1);
    ui.screen.camera[0][0] = 2 / 10.f;
    ui.screen.camera[1][1] = 2 / (10.f * 1920 / 1080);
    ui.screen.camera[2][2] = 0.01f;
  }
  // A bubble of 2 by 1 units (216 by 108 pixels) over a nest.
  Canvas& BubbleOver(Object& nest, Button*& button) {
    Object& bubble = scene.Create("Bubble");
    auto& canvas = bubble.Add<Canvas>(CanvasSettings{.space = CanvasSpace::World, .unitsPerPixel = 0.01f});
    bubble.Add<RectTransform>(RectSettings{.size = {600, 600}});  // a generous frame: only what is drawn counts
    canvas.follow = nest;
    button = &ButtonAt(bubble, {0, 0}, {200, 100});
    auto& r = button->GetObject().Get<RectTransform>()->settings;
    r.anchorMin = r.anchorMax = {0.5f, 0.5f};
    return canvas;
  }
  static glm::vec2 Pixels(glm::vec2 world) { return {540 + 108 * world.x, 960 - 108 * world.y}; }
};

TEST_F(KeepOutTest, ABubbleLeavesTheHudsAreasTheShortWayOnScreen) {
  const std::vector<Rect> hud = {{{0, 0}, {200, 1000}},   // a column down the left
                                 {{0, 0}, {1080, 150}}};  // a row across the top
  struct Case {
    const char* what;
    glm::vec2 nest, shownAt;  // world units
  } cases[] = {
      {"clear of both", {0, 0}, {0, 0}},
      {"under the column: to its right, as off the screen is no way out", {-4, 2}, {-4 + 200 / 108.f, 2}},
      {"under the top row: below it", {0, 8}, {0, 7}},
      {"its point off the screen: left alone", {-6, 2}, {-6, 2}},
  };
  ui.screen.keepOut = hud;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Object& nest = scene.Create("Nest");
    nest.SetPosition({c.nest, 5});
    Button* button = nullptr;
    Canvas& canvas = BubbleOver(nest, button);
    Frame();
    glm::vec3 at = canvas.ToWorld()[3];
    EXPECT_NEAR(at.x, c.shownAt.x, 1e-3f);
    EXPECT_NEAR(at.y, c.shownAt.y, 1e-3f);
    canvas.GetObject().Destroy();
    nest.Destroy();
    Frame();
  }
}

TEST_F(KeepOutTest, AMovedBubbleTakesTapsWhereItIsShown) {
  ui.screen.keepOut = {{{0, 0}, {200, 1000}}};
  Object& nest = scene.Create("Nest");
  nest.SetPosition({-4, 2, 5});
  Button* button = nullptr;
  BubbleOver(nest, button);
  int clicks = 0;
  button->OnClick().Subscribe(*button, [&] { clicks++; });
  Frame();
  Tap(Pixels({-4, 2}) + glm::vec2(20, 0));  // under the column, where the bubble would have been
  EXPECT_EQ(clicks, 0);
  Tap(Pixels({-4 + 200 / 108.f, 2}));
  EXPECT_EQ(clicks, 1);
  // With no areas kept it stands at its nest again.
  ui.screen.keepOut.clear();
  Frame();
  Tap(Pixels({-4, 2}) + glm::vec2(20, 0));
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace engine::testing
