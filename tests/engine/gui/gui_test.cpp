/*
 * Drives the immediate-mode GUI through whole engine frames. The fixture registers one pass that
 * declares the controls anew in each frame; tests feed in pointer events or typed text, run a
 * frame, then look at the control rectangles and at the values the pass wrote back. A frame has to
 * run before a test can ask where a control is, because the rectangles come from the controls last
 * shown.
 */
#include "engine/gui/gui.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/keys.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {

class GuiTest : public ::testing::Test {
 protected:
  Engine engine;
  Gui& gui = Gui::Get();
  // Ends with the fixture and takes the registered pass with it, which matters because that
  // callback captures `this`.
  Lifetime owner;
  // The registered callback calls through this member, so a test changes the layout by assigning
  // to it, without registering again.
  std::function<void()> pass;
  int taps = 0;
  bool on = false;
  std::string typed;

  GuiTest() {
    engine.Service<UiSystem>().screen.size = {540, 960};
    gui.OnGui(owner, [this] { pass(); });
    // A panel of a field, a toggle and a button, 440 wide at (50, 100).
    pass = [this] {
      gui.BeginArea({{50, 100}, {490, 400}});
      // A width of 0 lets the control fill its area; the button's 200 is kept as it is.
      gui.TextField(typed, gui.skin.textField.Sized(0, 60, 24));
      // The toggle returns its new state and the caller keeps it, so the result must be stored for
      // the next frame.
      on = gui.Toggle(on, "Sound", gui.skin.toggle.Sized(0, 50, 24));
      if (gui.Button("Go", gui.skin.button.Sized(200, 50, 24))) taps++;
      gui.EndArea();
    };
  }
  std::vector<PointerEvent> Frame(std::vector<PointerEvent> events = {}) {
    auto& input = engine.Service<PointerInput>();
    input.events = std::move(events);
    engine.Frame(1 / 30.f);
    // Copied after the frame, when the GUI has marked the events it claimed. The queue is then
    // emptied so that the next frame does not handle them again.
    auto seen = input.events;
    input.events.clear();
    return seen;
  }
  // Controls are numbered in the order the pass declares them: here 0 is the field, 1 the toggle
  // and 2 the button.
  Rect RectOf(size_t control) { return gui.ShownControls().at(control).rect; }
  // The id is the same for every event, so a down and a later up belong to one pointer.
  static PointerEvent At(PointerEvent::Phase phase, glm::vec2 p) { return {.id = 1, .phase = phase, .position = p}; }
};

TEST_F(GuiTest, ControlsStackInTheirAreaAndOnlyFixedWidthsStayNarrow) {
  Frame();
  EXPECT_EQ(RectOf(0), (Rect{{50, 100}, {490, 160}}));  // as wide as the area
  // The field starts at 100 and is 60 high, so it ends at 160 and the toggle follows one gap
  // below.
  EXPECT_FLOAT_EQ(RectOf(1).min.y, 160 + gui.spacing);
  EXPECT_FLOAT_EQ(RectOf(2).Size().x, 200);
  EXPECT_FLOAT_EQ(RectOf(2).min.x, 50);
}

TEST_F(GuiTest, ATapActsWhenItGoesDownAndUpOnTheSameControl) {
  Frame();
  glm::vec2 go = RectOf(2).Centre(), field = RectOf(0).Centre(), away{500, 900};
  struct Case {
    const char* what;
    glm::vec2 down, up;
    int taps;
    // Decided where the pointer goes down and kept until it lifts: sliding off the button stays
    // claimed, and lifting over it after a start elsewhere does not become so.
    bool claimed;
  } cases[] = {
      {"down and up on the button", go, go, 1, true},
      {"slid off before lifting", go, away, 0, true},
      {"slid on from elsewhere", away, go, 0, false},
      {"down on another control", field, go, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    taps = 0;
    auto down = Frame({At(PointerEvent::Down, c.down)});
    auto up = Frame({At(PointerEvent::Up, c.up)});
    EXPECT_EQ(taps, c.taps);
    EXPECT_EQ(down[0].claimed, c.claimed);
    EXPECT_EQ(up[0].claimed, c.claimed);
  }
}

TEST_F(GuiTest, AToggleFlipsOnATap) {
  Frame();
  glm::vec2 at = RectOf(1).Centre();
  for (bool expected : {true, false}) {
    Frame({At(PointerEvent::Down, at)});
    Frame({At(PointerEvent::Up, at)});
    EXPECT_EQ(on, expected);
  }
}

TEST_F(GuiTest, AToggleThatIsOnDrawsItsCheck) {
  auto panels = [this] {
    DrawList list;
    gui.Draw(list);
    int count = 0;
    for (auto& item : list.layers.at(0).items) count += item.kind == DrawItem::Panel;
    return count;
  };
  Frame();
  int off = panels();
  // Set directly rather than by a tap, so no pointer state can add a panel to the count.
  on = true;
  Frame();
  EXPECT_EQ(panels(), off + 1);
}

TEST_F(GuiTest, AFieldTakesTheKeyboardOnATapAndLetsItGoOnEnterOrATapElsewhere) {
  Frame();
  glm::vec2 at = RectOf(0).Centre();
  gui.Type("x", {});
  Frame();
  EXPECT_EQ(typed, "");  // not focused: typing goes nowhere
  Frame({At(PointerEvent::Down, at)});
  Frame({At(PointerEvent::Up, at)});
  ASSERT_TRUE(gui.WantsTextInput());
  gui.Type("12", {});
  Frame();
  // Text is applied before keys: "12" becomes "123" and backspace brings it back to "12". The
  // other way round would leave "13".
  gui.Type("3", {KeyCode::BACKSPACE});
  Frame();
  EXPECT_EQ(typed, "12");
  gui.Type("", {KeyCode::ENTER});
  Frame();
  EXPECT_FALSE(gui.WantsTextInput());
  Frame({At(PointerEvent::Down, at)});
  Frame({At(PointerEvent::Up, at)});
  ASSERT_TRUE(gui.WantsTextInput());
  // The press alone takes the keyboard away; no lift is needed.
  Frame({At(PointerEvent::Down, {500, 900})});
  EXPECT_FALSE(gui.WantsTextInput());
}

TEST_F(GuiTest, FlexibleSpaceOnBothSidesCentresARow) {
  pass = [this] {
    gui.BeginArea({{0, 0}, {540, 300}});
    gui.BeginHorizontal();
    gui.FlexibleSpace();
    gui.Button("A", gui.skin.button.Sized(100, 40, 20));
    gui.Button("B", gui.skin.button.Sized(100, 40, 20));
    gui.FlexibleSpace();
    gui.EndHorizontal();
    gui.EndArea();
  };
  Frame();
  // Equal margins left and right: the two flexible spaces share the spare width evenly.
  EXPECT_FLOAT_EQ(RectOf(0).min.x, 540 - RectOf(1).max.x);
  EXPECT_FLOAT_EQ(RectOf(1).min.x - RectOf(0).max.x, gui.spacing);
}

TEST_F(GuiTest, ARowTooNarrowForItsControlsSqueezesThoseWithoutAFixedWidth) {
  pass = [this] {
    GuiStyle free = gui.skin.button.Sized(0, 40, 20);
    free.padding.x = 60;  // each asks for 120, more than the row has
    gui.BeginArea({{0, 0}, {300, 300}});
    gui.BeginHorizontal();
    gui.Button("A", free);
    gui.Button("B", free);
    // The row is 300 wide and this button keeps 200, so the other two share the remaining 100,
    // less the gaps, instead of the 240 they ask for.
    gui.Button("C", gui.skin.button.Sized(200, 40, 20));
    gui.EndHorizontal();
    gui.EndArea();
  };
  Frame();
  EXPECT_FLOAT_EQ(RectOf(2).Size().x, 200);
  EXPECT_FLOAT_EQ(RectOf(2).max.x, 300);
  EXPECT_FLOAT_EQ(RectOf(0).Size().x, RectOf(1).Size().x);
}

TEST_F(GuiTest, WherePanelsOverlapOnlyTheTopControlIsTapped) {
  int under = 0, over = 0;
  // Captures local counters by reference, so no frame may run once the test has returned.
  pass = [&] {
    gui.BeginArea({{0, 0}, {300, 100}});
    if (gui.Button("Under", gui.skin.button.Sized(300, 100, 20))) under++;
    gui.EndArea();
    gui.BeginArea({{200, 50}, {400, 150}});
    if (gui.Button("Over", gui.skin.button.Sized(200, 100, 20))) over++;
    gui.EndArea();
  };
  Frame();
  // The first point lies in both buttons and must reach only Over, which is declared later; the
  // second lies in Under alone.
  for (glm::vec2 at : {glm::vec2(250, 75), glm::vec2(100, 50)}) {
    Frame({At(PointerEvent::Down, at)});
    Frame({At(PointerEvent::Up, at)});
  }
  EXPECT_EQ(over, 1);
  EXPECT_EQ(under, 1);
}

TEST_F(GuiTest, APassEndsWithItsOwner) {
  // Allocated by hand so that it can end between two frames.
  auto* gone = new Lifetime;
  int runs = 0;
  gui.OnGui(*gone, [&] { runs++; });
  Frame();
  delete gone;
  Frame();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace engine
