/*
 * Builds the ad card and the offer window in a bare scene and plays the user with pointer events.
 * The tests change a context, run a frame so that the screen takes the change in, then read texts
 * and tap elements; the commands a tap pushes are counted by subscribers. A frame has to come
 * between a change and its check, and before an element's position is asked for, because positions
 * come from the last layout.
 */
#include "content/ads/ad_screens.h"

#include <gtest/gtest.h>

#include "content/ui/hud_kit.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace content {
namespace {

class AdScreensTest : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1 / 60.f;
  // Set in the constructor body, when the references below are already bound to the engine's
  // services.
  AdScreensTest() { ui.screen.size = {1080, 1920}; }

  void Frame(std::vector<engine::PointerEvent> events = {}) {
    // The events are there for this one frame and cleared after it, so a later frame does not see
    // the same press again.
    pointers.events = std::move(events);
    engine.Frame(FRAME);
    pointers.events.clear();
  }
  void Tap(glm::vec2 at) {
    Frame({{.id = 1, .phase = engine::PointerEvent::Down, .position = at}});
    Frame({{.id = 1, .phase = engine::PointerEvent::Up, .position = at}});
  }
  // The screen point at the middle of a named element, as last laid out.
  glm::vec2 Centre(engine::Object& root, std::string_view name) {
    engine::Object* o = root.FindInChildren(name);
    EXPECT_TRUE(o) << name;
    // The rectangle is in canvas units, while pointer events are in screen points, so the centre
    // is multiplied by the canvas scale.
    float scale = root.Get<engine::Canvas>()->Scale();
    return o->Get<engine::RectTransform>()->CanvasRect().Centre() * scale;
  }
  std::string TextOf(engine::Object& root, std::string_view name) {
    engine::Object* o = root.FindInChildren(name);
    // A missing element or text comes back as a marker, so the failed comparison says which of the
    // two was absent.
    if (!o) return "<missing>";
    auto* text = o->GetInChildren<engine::Text>();
    return text ? text->Get() : "<no text>";
  }
  // A HUD button lying under the screens, which they must shield while they are up.
  engine::Button& HudButtonAt(glm::vec2 screenPoint) {
    engine::Object& hud = hud::ScreenCanvas(scene, "Hud");
    engine::Object& o = hud::PanelAt(hud, hud::TOP_LEFT, screenPoint, {200, 200}, {}, "HudButton");
    return o.Add<engine::Button>();
  }

  // The members below take references from the engine while the fixture is being built, so the
  // engine has to be declared first.
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Loading");
  engine::UiSystem& ui = engine.Service<engine::UiSystem>();
  engine::PointerInput& pointers = engine.Service<engine::PointerInput>();
};

TEST_F(AdScreensTest, TheCardCountsDownAndItsCloseButtonIsTheOnlyThingToPress) {
  tollmere::AdCardContext card;
  engine::Object& screen = BuildAdCardScreen(scene, card);
  int hudPresses = 0, closes = 0;
  HudButtonAt({150, 150}).OnClick().Subscribe(scene, [&] { hudPresses++; });
  card.Close.Subscribe(card, [&] { closes++; });
  Frame();
  EXPECT_FALSE(screen.Find("Body")->ActiveSelf());
  Tap({150, 150});
  EXPECT_EQ(hudPresses, 1) << "a closed card lets taps through";

  card.Kind = tollmere::AdCardKind::Rewarded;
  card.Duration = 5;
  // The countdown rounds up: 2.4 seconds left reads as 3, where rounding to the nearest would give
  // 2.
  card.SecondsLeft = 2.4f;
  card.IsOpen = true;
  Frame();
  EXPECT_EQ(TextOf(screen, "Countdown"), "3");
  EXPECT_EQ(TextOf(screen, "Card"), "Rewarded video");
  Tap({150, 150});
  EXPECT_EQ(hudPresses, 1) << "the dim layer takes taps while the card is up";
  Tap(Centre(screen, "Close"));
  EXPECT_EQ(closes, 1);
}

TEST_F(AdScreensTest, AnOfferWindowShowsItsContextAndPushesItsCommands) {
  tollmere::RVPopUpContext context;
  OfferPopUpWindows windows;
  engine::Object& manager = scene.Create("RVPopUpManager");
  EXPECT_EQ(windows.MakeWindow("no_such_window", manager, context), nullptr);
  engine::Object* window = windows.MakeWindow("golden_axe", manager, context);
  ASSERT_TRUE(window);
  int watch = 0, refuse = 0;
  context.GetReward.Subscribe(context, [&] { watch++; });
  context.NoThanks.Subscribe(context, [&] { refuse++; });
  Frame();
  EXPECT_FALSE(window->Find("Body")->ActiveSelf()) << "shown only while open";

  context.Description = "Golden axe for 60 s";
  context.IsRVReady = true;
  context.IsOpen = true;
  Frame();
  EXPECT_EQ(TextOf(*window, "Ribbon"), "Golden Axe");
  EXPECT_EQ(TextOf(*window, "Watch"), "Watch video");
  Tap(Centre(*window, "Watch"));
  EXPECT_EQ(watch, 1);

  // While locked, neither button passes on its command, so watch stays at the 1 from the earlier
  // tap and refuse at 0. The refusal after unlocking shows that the lock alone held it back.
  context.Lock = true;  // a video is being asked for
  Frame();
  Tap(Centre(*window, "Watch"));
  Tap(Centre(*window, "NoThanks"));
  EXPECT_EQ(watch, 1);
  EXPECT_EQ(refuse, 0);

  context.Lock = false;
  context.IsFree = true;
  Frame();
  EXPECT_EQ(TextOf(*window, "Watch"), "Get it free");
  Tap(Centre(*window, "NoThanks"));
  EXPECT_EQ(refuse, 1);
}

}  // namespace
}  // namespace content
