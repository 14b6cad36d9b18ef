/*
 * Drives canvases, buttons, scroll views, toggles and text fields with scripted finger events,
 * then checks which graphic is hit, whether the UI claims the touch and what the widgets report. A
 * test builds its objects, steps a frame, and then presses, moves and releases through the
 * fixture, where each touch event costs a frame of its own. PointerTest counts clicks in a member
 * shared by its handlers, while ScrollTest starts from a ready viewport with taller content.
 * Screen y grows downward, so a negative drag scrolls towards the content's end.
 */
#include <functional>

#include "engine/ui/canvas_group.h"
#include "engine/ui/cut_out.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class PointerTest : public UiTest {
 protected:
  Object& canvas = ScreenCanvas();
  int clicks = 0;
  // The button owns its own subscription and is handed back, so this can wrap ButtonAt in one
  // expression. The count runs on through a test, so a table of cases has to zero it before each
  // one.
  Button& Counted(Button& b) {
    b.OnClick().Subscribe(b, [this] { clicks++; });
    return b;
  }
};

// Canvases of one order are laid out as a walk of the scene meets them, the later on top, however they came and
// went: switched off and on again, moved among their siblings, or moved under another parent.
TEST_F(PointerTest, CanvasesOfOneOrderStackInTheSceneWalksOrder) {
  // Both canvases keep the default order 0, so only their place in the walk decides between them.
  // Holder is made before Elsewhere, and the last case relies on that.
  Object& holder = scene.Create("Holder");
  auto cover = [&](const char* name) -> Object& {
    Object& c = ScreenCanvas();
    c.SetParent(&holder, false);
    // Both panels cover the same 100 by 100 square around (500, 500), so one hit there tells which
    // canvas is on top.
    Element(c, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {500, 500}, .size = {100, 100}}, name).Add<Panel>();
    return c;
  };
  Object& first = cover("first");
  Object& second = cover("second");
  Object& elsewhere = scene.Create("Elsewhere");
  auto topmost = [&] {
    // The frame comes first so that the hit test meets the scene as the latest change left it.
    Frame();
    Graphic* hit = ui.HitAt({500, 500}).graphic;
    return hit ? hit->GetObject().Name() : std::string("nothing");
  };
  // The cases build on each other, each starting from the state the one before left. After
  // SetSiblingIndex(1) first comes later than second, so switching second's canvas component off
  // and on still leaves first on top, until second moves under the later root.
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* topmost;
  } cases[] = {
      {"as made", [] {}, "second"},
      {"the later switched off", [&] { second.SetActive(false); }, "first"},
      {"switched on again", [&] { second.SetActive(true); }, "second"},
      {"the earlier switched off and on", [&] { first.SetActive(false); }, "second"},
      {"the earlier switched on again", [&] { first.SetActive(true); }, "second"},
      {"the earlier moved after its sibling", [&] { first.SetSiblingIndex(1); }, "first"},
      {"the canvas component itself switched off and on", [&] {
         second.Get<Canvas>()->SetEnabled(false);
         second.Get<Canvas>()->SetEnabled(true);
       }, "first"},
      {"the later moved under a root made after", [&] { second.SetParent(&elsewhere, false); }, "second"},
  };
  for (auto& c : cases) {
    c.change();
    EXPECT_EQ(topmost(), c.topmost) << c.what;
  }
}

TEST_F(PointerTest, ClicksOnlyWhenPressedAndReleasedOverTheButton) {
  Counted(ButtonAt(canvas, {300, 300}));
  // The button covers x 200 to 400 and y 250 to 350, so nearby is still on it and out is well
  // clear.
  const glm::vec2 in{300, 300}, out{700, 700}, nearby{350, 300};
  struct Case {
    std::vector<glm::vec2> path;  // down, moves..., up
    int clicks;
  } cases[] = {
      {{in, in}, 1},
      {{in, nearby, in}, 1},
      {{in, out}, 0},
      {{in, out, in}, 1},  // dragged off and back before letting go still clicks
      {{out, in}, 0},
  };
  Frame();
  for (auto& c : cases) {
    clicks = 0;
    Press(c.path.front());
    // Only the points between the first and the last are moves; a path of two points has none.
    for (size_t i = 1; i + 1 < c.path.size(); i++) MoveTo(c.path[i]);
    Release(c.path.back());
    EXPECT_EQ(clicks, c.clicks) << "from " << c.path.front().x << " to " << c.path.back().x;
  }
}

TEST_F(PointerTest, TheTopmostGraphicTakesThePointerAndClaimsIt) {
  Button& below = Counted(ButtonAt(canvas, {300, 300}));
  Object& overlay = ScreenCanvas(1);
  Object& cover = Element(overlay, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {300, 300}, .size = {100, 100}});
  cover.Add<Panel>();
  // The label spans x 190 to 490 and lies over both the cover, which ends at 350, and the button,
  // which ends at 400. At x 300 the cover is hit and at x 380 the button, so the text takes
  // neither touch.
  Object& label = Element(overlay, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {340, 300}, .size = {300, 100}});
  label.Add<Text>(TextSettings{.text = "labels let taps through"});
  Frame();

  EXPECT_EQ(ui.HitAt({300, 300}).graphic, cover.Get<Panel>());   // the higher canvas first
  EXPECT_EQ(ui.HitAt({380, 300}).graphic, below.GetObject().Get<Panel>());
  EXPECT_EQ(ui.HitAt({900, 900}).graphic, nullptr);
  Tap({300, 300});
  EXPECT_TRUE(Claimed());
  EXPECT_EQ(clicks, 0);
  Tap({380, 300});
  EXPECT_TRUE(Claimed());
  EXPECT_EQ(clicks, 1);
  Tap({900, 900});
  EXPECT_FALSE(Claimed());  // the joystick gets this one

  // With the group no longer blocking, the cover lets the tap at (300, 300) fall to the button,
  // and the running count goes from 1 to 2.
  overlay.Add<CanvasGroup>().blocksPointer = false;
  Frame();
  Tap({300, 300});
  EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, LaterSiblingsAreOnTop) {
  Button& first = Counted(ButtonAt(canvas, {300, 300}));
  // The first button spans x 200 to 400 and this one 250 to 450: x 330 lies on both, x 210 only on
  // the first.
  Button& second = ButtonAt(canvas, {350, 300});
  Frame();
  EXPECT_EQ(ui.HitAt({330, 300}).graphic, second.GetObject().Get<Panel>());
  EXPECT_EQ(ui.HitAt({210, 300}).graphic, first.GetObject().Get<Panel>());
}

TEST_F(PointerTest, SwitchedOffButtonsClaimButDoNotClick) {
  Button& b = Counted(ButtonAt(canvas, {300, 300}));
  auto& group = canvas.Add<CanvasGroup>();
  // Either switch alone stops the click, the group's from the canvas above or the button's own,
  // yet the touch is claimed in all three cases and does not fall through to the game.
  for (auto [groupOn, buttonOn, expected] : {std::tuple{true, true, 1}, {false, true, 0}, {true, false, 0}}) {
    clicks = 0;
    group.interactable = groupOn;
    b.interactable = buttonOn;
    Frame();
    Tap({300, 300});
    EXPECT_TRUE(Claimed());
    EXPECT_EQ(clicks, expected) << groupOn << buttonOn;
  }
}

TEST_F(PointerTest, ClickHandlersEndWithTheirOwner) {
  Button& b = ButtonAt(canvas, {300, 300});
  Object& listener = scene.Create("Listener");
  // The listener owns this subscription, not the button, so the button outlives its handler and
  // the second tap adds nothing.
  b.OnClick().Subscribe(listener, [this] { clicks++; });
  Frame();
  Tap({300, 300});
  listener.Destroy();
  Frame();
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);
}

TEST_F(PointerTest, ButtonShrinksWhileHeld) {
  Button& b = ButtonAt(canvas, {300, 300});
  Frame();
  Press({300, 300});
  // Thirty frames are half a second, enough for the scale to settle. They carry no pointer events,
  // so the press has to last until an Up arrives.
  for (int i = 0; i < 30; i++) Frame();
  EXPECT_NEAR(b.GetObject().Get<RectTransform>()->pressScale, ButtonSettings::PRESSED_SCALE, 0.01f);
  EXPECT_NEAR(b.GetObject().Get<RectTransform>()->CanvasRect().Size().x, 200 * ButtonSettings::PRESSED_SCALE, 0.5f);
  Release({300, 300});
  for (int i = 0; i < 30; i++) Frame();
  EXPECT_NEAR(b.GetObject().Get<RectTransform>()->pressScale, 1, 0.01f);
}

TEST_F(PointerTest, CutOutLetsTapsThroughOnlyAroundItsTarget) {
  Button& target = Counted(ButtonAt(canvas, {300, 300}));
  Button& other = ButtonAt(canvas, {700, 900});
  // A click here adds 100, so a tap that leaked through the dark canvas could not be mistaken for
  // one on the target.
  other.OnClick().Subscribe(other, [this] { clicks += 100; });
  Object& dark = ScreenCanvas(10);
  auto& cut = dark.Add<CutOut>();
  cut.target = *target.GetObject().Get<RectTransform>();
  Frame();
  Tap({700, 900});
  EXPECT_TRUE(Claimed());
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);
  target.GetObject().Get<RectTransform>()->scale = glm::vec2(0);  // the hole closed: nothing gets through
  Frame();
  Tap({300, 300});
  EXPECT_EQ(clicks, 1);
}

class ScrollTest : public UiTest {
 protected:
  // Each member is built from the ones above it, so the declaration order matters. The viewport
  // covers 100 to 500 on both axes, and the content is 1000 tall in a height of 400, so the
  // vertical offset runs from 0 down to 400 - 1000 = -600.
  Object& canvas = ScreenCanvas();
  Object& view = Element(canvas, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {100, 100}, .size = {400, 400}});
  ScrollView& scroll = view.Add<ScrollView>();
  Object& content = Element(view, {.size = {400, 1000}});
  ScrollTest() {
    view.Add<Panel>();
    scroll.SetContent(*content.Get<RectTransform>());
    Frame();
  }
  // Drags and holds still; the finger stays down until Release.
  void Hold(glm::vec2 from, glm::vec2 by, int steps = 10) {
    Press(from);
    // The last step lands exactly on from + by. Each step is one frame, so fewer steps over the
    // same distance make a faster finger.
    for (int i = 1; i <= steps; i++) MoveTo(from + by * float(i) / float(steps));
  }
  void Drag(glm::vec2 from, glm::vec2 by, int steps = 10) {
    Hold(from, by, steps);
    Release(from + by);
  }
};

TEST_F(ScrollTest, ContentStaysWithinItsEnds) {
  // The drags cover a plain move, one past the far end that stops at -600, one past the near end
  // that stops at 0, and a slanted one of which only the -50 downward part counts.
  struct Case {
    glm::vec2 drag;
    float offset;
  } cases[] = {{{0, -100}, -100}, {{0, -2000}, -600}, {{0, 300}, 0}, {{300, -50}, -50}};
  for (auto& c : cases) {
    scroll.SetOffset({0, 0});
    Hold({300, 300}, c.drag);
    // The exact offset is checked while the finger is still down, since a glide after the release
    // may carry it on. Afterwards only the limits can be expected to hold.
    EXPECT_FLOAT_EQ(scroll.Offset().y, c.offset) << c.drag.y;
    Release(glm::vec2(300, 300) + c.drag);
    for (int i = 0; i < 120; i++) Frame();
    EXPECT_GE(scroll.Offset().y, -600);
    EXPECT_LE(scroll.Offset().y, 0);
    EXPECT_FLOAT_EQ(scroll.Offset().x, 0);  // a vertical view does not move sideways
  }
}

TEST_F(ScrollTest, AFlickGlidesSlowsAndStopsAtTheEnd) {
  // Four steps over 200 units move the finger 50 per frame, which leaves a speed to glide on after
  // the release.
  Drag({300, 450}, {0, -200}, 4);
  float released = scroll.Offset().y;
  ASSERT_LT(scroll.Velocity().y, 0);
  Frame();
  EXPECT_LT(scroll.Offset().y, released);
  // Ten seconds of frames let the glide run out; the velocity must then be exactly zero, not
  // merely small.
  for (int i = 0; i < 600; i++) Frame();
  EXPECT_GE(scroll.Offset().y, -600);
  EXPECT_EQ(scroll.Velocity(), glm::vec2(0));
}

TEST_F(ScrollTest, ContentOutsideTheViewportIsNeitherHitNorClicked) {
  int clicks = 0;
  // The content starts at (100, 100) on screen, so the button's centre is at (300, 800). An offset
  // of -400 brings it to (300, 400), inside the viewport.
  Button& inside = ButtonAt(content, {200, 700});
  inside.OnClick().Subscribe(inside, [&] { clicks++; });
  Frame();
  EXPECT_NE(ui.HitAt({300, 800}).graphic, inside.GetObject().Get<Panel>());  // below the viewport's bottom at 500
  scroll.SetOffset({0, -400});
  Frame();
  Tap({300, 400});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
  int clicks = 0;
  Button& b = ButtonAt(content, {200, 200});
  b.OnClick().Subscribe(b, [&] { clicks++; });
  Frame();
  // The button is pressed at (300, 300) and scrolls along with the finger to (300, 150), where the
  // finger lifts. The release is therefore still over the button, and only the drag having become
  // a scroll keeps it from clicking.
  Hold({300, 300}, {0, -150});
  EXPECT_FLOAT_EQ(scroll.Offset().y, -150);
  Release({300, 150});
  EXPECT_EQ(clicks, 0);
}

class WidgetTest : public UiTest {
 protected:
  Object& canvas = ScreenCanvas();
};

TEST_F(WidgetTest, ToggleFlipsOnClickAndShowsItsMark) {
  Object& o = Element(canvas, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {300, 300}});
  o.Add<Panel>();
  auto& toggle = o.Add<Toggle>();
  toggle.mark = Element(o, {});
  std::vector<bool> changes;
  // The list records the order as well as the number of changes: two taps give true, then false.
  toggle.OnChanged().Subscribe(toggle, [&](bool on) { changes.push_back(on); });
  Frame();
  EXPECT_FALSE(toggle.mark->ActiveSelf());
  Tap({300, 300});
  Tap({300, 300});
  toggle.SetOn(false);  // no change, no news
  EXPECT_EQ(changes, (std::vector<bool>{true, false}));
  Tap({300, 300});
  EXPECT_TRUE(toggle.mark->ActiveSelf());
}

TEST_F(WidgetTest, TextFieldTakesTypingWhileFocused) {
  Object& o = Element(canvas, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {300, 300}, .size = {400, 80}});
  o.Add<Panel>();
  auto& field = o.Add<TextField>();
  field.maxLength = 5;
  std::string submitted;
  field.OnSubmit().Subscribe(field, [&](const std::string& s) { submitted = s; });
  Frame();
  // Nothing has focus yet, so this text must be dropped; the exact match on the field's text
  // further down would show it otherwise.
  ui.Type("ignored", {});
  EXPECT_FALSE(ui.WantsTextInput());
  Tap({300, 300});
  EXPECT_TRUE(ui.WantsTextInput());
  // The text goes in before the keys act: "Wörld 12" is cut to "Wörld", then the backspace leaves
  // "Wörl". The limit counts characters, not bytes, as ö takes two bytes in UTF-8.
  ui.Type("Wörld 12", {KeyCode::BACKSPACE});
  EXPECT_EQ(field.text, "Wörl");  // five characters kept, then one taken away
  ui.Type("", {KeyCode::ENTER});
  EXPECT_EQ(submitted, "Wörl");
  EXPECT_FALSE(ui.WantsTextInput());
  Tap({300, 300});
  Tap({900, 1500});  // a tap elsewhere lets the keyboard go
  EXPECT_FALSE(field.Focused());
}

TEST_F(WidgetTest, WorldCanvasFollowsItsObjectAndTakesTaps) {
  // A camera straight down the z axis: world x right, y up, 10 units across the screen's width.
  ui.screen.camera = glm::mat4(1);
  ui.screen.camera[0][0] = 2 / 10.f;
  // The height is scaled by the screen's aspect, so one world unit is 108 pixels on both axes.
  ui.screen.camera[1][1] = 2 / (10.f * 1920 / 1080);
  ui.screen.camera[2][2] = 0.01f;
  Object& nest = scene.Create("Nest");
  nest.SetPosition({2, 1, 5});
  Object& bubble = scene.Create("Bubble");
  // At 0.01 units per pixel the 200 by 100 bubble is 2 by 1 world units, or 216 by 108 pixels on
  // this screen.
  bubble.Add<Canvas>(CanvasSettings{.space = CanvasSpace::World, .unitsPerPixel = 0.01f});
  bubble.Add<RectTransform>(RectSettings{.size = {200, 100}});
  bubble.Get<Canvas>()->follow = nest;
  int clicks = 0;
  Button& b = ButtonAt(bubble, {0, 0}, {200, 100});
  // ButtonAt anchors to the parent's corner. Anchored to the middle instead, with position (0, 0),
  // the button fills the bubble around the point it follows.
  b.GetObject().Get<RectTransform>()->settings.anchorMin = b.GetObject().Get<RectTransform>()->settings.anchorMax = {0.5f, 0.5f};
  b.OnClick().Subscribe(b, [&] { clicks++; });
  Frame();
  // The nest is 2 right of centre and 1 up: 0.2 and 0.1 of the half-screen extents.
  glm::vec2 onScreen{540 + 540 * 0.4f, 960 - 960 * 1 / (10.f * 1920 / 1080) * 2};
  // The nest at (2, 1) projects to 0.4 and 0.1125, which gives the point (756, 852); y is
  // subtracted because world y points up and screen y down.
  Tap(onScreen);
  EXPECT_EQ(clicks, 1);
  // The bubble's centre moves to x 324, so the old point at 756 is far off it and the count stays
  // at 1.
  nest.SetPosition({-2, 1, 5});
  Frame();
  Tap(onScreen);
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine::testing
