/*
 * Feeds pointer events to the joystick screen and checks the direction it reports and when its
 * base is visible. Each touch goes in as events for one frame and is read back through the static
 * Direction. A second case puts a button on another canvas and checks that a touch begun there
 * never steers.
 */
#include "content/screens/joystick_screen.h"

#include <gtest/gtest.h>

#include "content/ui/hud_kit.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui_system.h"
#include "game/player/joystick.h"

namespace content {
namespace {

class JoystickScreenTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("World001");
  tollmere::Joystick& stick = BuildJoystickScreen(scene);

  JoystickScreenTest() {
    engine.Service<engine::UiSystem>().screen.size = {1080, 1920};
    // An empty frame after the size is set, so that layout is done before the first touch.
    Frame({});
  }
  void Frame(std::vector<engine::PointerEvent> events) {
    engine.Service<engine::PointerInput>().events = std::move(events);
    engine.Frame(1 / 60.f);
    // Cleared after the frame so that no event is handled twice.
    engine.Service<engine::PointerInput>().events.clear();
  }
  // The fixed id makes the down, move and up events one and the same touch.
  static engine::PointerEvent At(engine::PointerEvent::Phase phase, glm::vec2 p) {
    return {.id = 1, .phase = phase, .position = p};
  }
};

TEST_F(JoystickScreenTest, AThumbAnywhereSteersAndTheBaseShowsUnderIt) {
  glm::vec2 thumb{300, 900};
  Frame({At(engine::PointerEvent::Down, thumb)});
  EXPECT_TRUE(stick.joystickParent->GetObject().ActiveSelf());
  EXPECT_NEAR(glm::length(tollmere::Joystick::Direction()), 0, 1e-4) << "the base sits under the thumb";
  // The base was placed at the touch point, so moving 80 pixels right is the whole offset, and it
  // reads as 0.5, half of full tilt.
  Frame({At(engine::PointerEvent::Move, thumb + glm::vec2(80, 0))});
  EXPECT_NEAR(tollmere::Joystick::Direction().x, 0.5f, 1e-3);
  Frame({At(engine::PointerEvent::Up, thumb)});
  EXPECT_FALSE(stick.joystickParent->GetObject().ActiveSelf());
  EXPECT_EQ(tollmere::Joystick::Direction(), glm::vec2(0));
}

TEST_F(JoystickScreenTest, AButtonOfTheHudKeepsItsTouch) {
  engine::Object& bar = hud::ScreenCanvas(scene, "Hud");
  auto& button = hud::Put(bar, hud::TOP_LEFT, {100, 100}, {200, 200}, "Button");
  button.Add<engine::Panel>();
  button.Add<engine::Button>();
  // Lets the new button be laid out before it is pressed.
  Frame({});
  Frame({At(engine::PointerEvent::Down, {150, 150})});
  // The press began on the button and now slides off it to x 400. The touch still belongs to the
  // button, so the stick must stay hidden and at zero.
  Frame({At(engine::PointerEvent::Move, {400, 150})});
  EXPECT_EQ(tollmere::Joystick::Direction(), glm::vec2(0));
  EXPECT_FALSE(stick.joystickParent->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace content
