/*
 * Binds view model properties to widgets and checks that changes cross over in the right direction
 * and stop when either side ends. The fixture builds one label, while each test makes its own
 * context, sometimes ending it before the widget. Writes to a property show in the widget straight
 * away; layout and taps need a Frame first.
 */
#include "engine/ui/binding.h"

#include <fmt/format.h>

#include "engine/locale/terms.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// A screen's view model, as the game writes them.
struct HudContext : Lifetime {
  Property<int> gems{250};
  Property<std::string> title{"Island 3"};
  Property<bool> musicOn{true};
  Subject<Unit> openShop;
  // Gives the same property through a method, so that binding to an accessor can be tested beside
  // binding to a member.
  ReadOnlyProperty<int> Gems() const { return gems.ReadOnly(); }
};

class BindingTest : public UiTest {
 protected:
  // Members are built in this order, and each one needs the one before it.
  Object& canvas = ScreenCanvas();
  Object& label = Element(canvas, {});
  Text& text = label.Add<Text>();
};

TEST_F(BindingTest, ATextFollowsItsPropertyUntilTheWidgetEnds) {
  HudContext hud;
  Bind(text, hud, &HudContext::gems, [](Text& t, int n) { t.SetText(fmt::format("{}", n)); });
  // Binding pushes the current value at once, before the property changes.
  EXPECT_EQ(text.Get(), "250");
  hud.gems = 260;
  EXPECT_EQ(text.Get(), "260");
  EXPECT_EQ(hud.gems.ObserverCount(), 1u);
  label.Destroy();
  // The observer count is read after a frame has followed Destroy.
  Frame();
  EXPECT_EQ(hud.gems.ObserverCount(), 0u);
  hud.gems = 270;  // nobody left to tell
}

TEST_F(BindingTest, AccessorsBindLikeMembers) {
  HudContext hud;
  int shown = 0;
  Bind(text, hud, &HudContext::Gems, [&](Text&, int n) { shown = n; });
  hud.gems = 7;
  EXPECT_EQ(shown, 7);
}

TEST_F(BindingTest, AContextThatEndsFirstLeavesTheWidgetSafe) {
  auto hud = std::make_unique<HudContext>();
  Bind(text, *hud, &HudContext::title, [](Text& t, const std::string& s) { t.SetText(s); });
  Button& shop = ButtonAt(canvas, {300, 300});
  BindCommand(shop, *hud, &HudContext::openShop);
  int opened = 0;
  hud->openShop.Subscribe(*hud, [&] { opened++; });
  Frame();
  Tap({300, 300});
  EXPECT_EQ(opened, 1);
  // Ends the context while the text and the button bound to it live on; the text keeps the last
  // value it was given.
  hud.reset();
  Tap({300, 300});  // the command's subject is gone: the click goes nowhere
  EXPECT_EQ(text.Get(), "Island 3");
}

TEST_F(BindingTest, ToggleBindsBothWays) {
  HudContext options;
  Object& o = Element(canvas, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {500, 500}});
  o.Add<Panel>();
  Toggle& music = o.Add<Toggle>();
  BindToggle(music, options, &HudContext::musicOn);
  EXPECT_TRUE(music.IsOn());
  Frame();
  // The tap changes the property through the toggle; the assignment below goes the other way.
  Tap({500, 500});
  EXPECT_FALSE(options.musicOn.Value());
  options.musicOn = true;
  EXPECT_TRUE(music.IsOn());
}

TEST_F(BindingTest, LocalizedTextFillsItsParameters) {
  engine.Service<Terms>().Set("Creature/Left", "{count} left");
  auto& words = label.Add<LocalizedText>("Creature/Left", TermParams{{"count", "5"}});
  Frame();
  EXPECT_EQ(text.Get(), "5 left");
  // A changed parameter rewrites the text immediately, without another frame.
  words.SetParam("count", "4");
  EXPECT_EQ(text.Get(), "4 left");
}

}  // namespace
}  // namespace engine::testing
