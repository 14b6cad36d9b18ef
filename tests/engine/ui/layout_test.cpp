/*
 * Checks the arithmetic that places UI elements, from the scale of a whole canvas down to children
 * inside a layout group. The first two tests call pure functions with tables of cases. The others
 * build elements, run a Frame so that layout happens and then read rectangles in canvas units. y
 * runs downwards, so an anchor of {0, 1} is the bottom left corner.
 */
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/safe_area.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

// match picks between the width ratio at 0 and the height ratio at 1, against a reference of 1080
// by 1920. A screen of 1080 by 2400 gives 1080 / 1080 = 1 or 2400 / 1920 = 1.25.
TEST(CanvasScalerTest, FitsTheReferenceToEachScreen) {
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  } cases[] = {
      {{1080, 1920}, 0, 1},     {{1080, 1920}, 1, 1},
      {{540, 960}, 0, 0.5f},    {{2160, 3840}, 0.5f, 2},
      {{720, 1280}, 0, 2 / 3.f},
      {{1080, 2400}, 0, 1},     {{1080, 2400}, 1, 1.25f},   // a tall phone: width kept, or height
      {{1440, 1920}, 0, 4 / 3.f}, {{1440, 1920}, 1, 1},     // a tablet
      {{2160, 1920}, 0.5f, std::sqrt(2.f)},               // log-space blend of 2 and 1
  };
  for (auto& c : cases)
    EXPECT_NEAR(CanvasScale(c.screen, {.match = c.match}), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
}

// Anchors are fractions of the parent, and size is added to the span between them. The stretched
// case is 1000 - 40 = 960 wide, leaving 20 on each side. The pivot says which point of the element
// sits at the anchor plus position: with {1, 1} the far corner lands on 1000 - 10 = 990.
TEST(RectTransformTest, AnchorsPivotsAndOffsets) {
  const Rect parent{{0, 0}, {1000, 500}};
  struct Case {
    const char* what;
    RectSettings s;
    Rect expected;
  } cases[] = {
      {"centred", {.size = {100, 50}}, {{450, 225}, {550, 275}}},
      {"top left corner", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {10, 20}, .size = {100, 50}},
       {{10, 20}, {110, 70}}},
      {"bottom right, pivot at its own corner", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-10, -10}, .size = {100, 50}},
       {{890, 440}, {990, 490}}},
      {"stretched with a margin", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-40, -20}}, {{20, 10}, {980, 490}}},
      {"top bar", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 80}}, {{0, 0}, {1000, 80}}},
  };
  for (auto& c : cases) EXPECT_EQ(RectTransform::Place(parent, c.s), c.expected) << c.what;
}

class LayoutTest : public UiTest {};

TEST_F(LayoutTest, ScreenSizesMoveCornersNotSizes) {
  Object& canvas = ScreenCanvas(0, {.match = 0});
  // The right edge sits 20 in from the canvas width of 1080, at 1060, and the left one at 1060 -
  // 232 = 828.
  Object& gems = Element(canvas, {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-20, 30}, .size = {232, 80}});
  // The default pivot is the centre, so half of the stick hangs outside the corner: 1920 - 165 =
  // 1755 to 1920 + 165 = 2085.
  Object& stick = Element(canvas, {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .size = {330, 330}});
  struct Case {
    glm::vec2 screen;
    Rect gems, stick;
  } cases[] = {
      {{1080, 1920}, {{828, 30}, {1060, 110}}, {{-165, 1755}, {165, 2085}}},
      {{540, 960}, {{828, 30}, {1060, 110}}, {{-165, 1755}, {165, 2085}}},
      {{1080, 2400}, {{828, 30}, {1060, 110}}, {{-165, 2235}, {165, 2565}}},  // taller: the bottom moves down
  };
  for (auto& c : cases) {
    // With match 0 the canvas stays 1080 wide, so the half size screen gives the same rectangles.
    // Only a change of shape moves things: at 2400 high the stick shifts down by 480.
    ui.screen.size = c.screen;
    Frame();
    EXPECT_EQ(gems.Get<RectTransform>()->CanvasRect(), c.gems) << c.screen.x << "x" << c.screen.y;
    EXPECT_EQ(stick.Get<RectTransform>()->CanvasRect(), c.stick) << c.screen.x << "x" << c.screen.y;
  }
}

TEST_F(LayoutTest, ChildrenFollowTheirParentsScale) {
  Object& canvas = ScreenCanvas();
  Object& panel = Element(canvas, {.position = {0, 0}, .size = {400, 200}});
  Object& corner = Element(panel, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {40, 20}});
  // Scaling works about the pivot, here the middle of the panel at {540, 960}. 400 by 200 becomes
  // 200 by 100, from 440 to 640 across, and the child shrinks with it.
  panel.Get<RectTransform>()->scale = glm::vec2(0.5f);
  Frame();
  EXPECT_EQ(panel.Get<RectTransform>()->CanvasRect(), (Rect{{440, 910}, {640, 1010}}));
  EXPECT_EQ(corner.Get<RectTransform>()->CanvasRect(), (Rect{{440, 910}, {460, 920}}));
  EXPECT_EQ(corner.Get<RectTransform>()->LocalRect(), (Rect{{0, 0}, {40, 20}}));  // layout itself is unscaled
}

TEST_F(LayoutTest, SafeAreaKeepsClearOfTheNotch) {
  Object& canvas = ScreenCanvas();
  ui.screen.size = {540, 960};  // canvas scale 0.5
  // Insets are in screen pixels and are divided by the canvas scale: 40 / 0.5 = 80 off the top and
  // 20 / 0.5 = 40 off the bottom, leaving 80 to 1880.
  ui.screen.safeInsets = {0, 40, 0, 20};
  Object& safe = Element(canvas, {});
  safe.Add<SafeArea>();
  // Anchored to the safe element and not to the canvas, so it starts at 80 without knowing about
  // the insets.
  Object& top = Element(safe, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 100}});
  Frame();
  EXPECT_EQ(safe.Get<RectTransform>()->CanvasRect(), (Rect{{0, 80}, {1080, 1880}}));
  EXPECT_EQ(top.Get<RectTransform>()->CanvasRect(), (Rect{{0, 80}, {1080, 180}}));
}

TEST_F(LayoutTest, GroupsPlaceActiveChildrenWithSpacingAndPadding) {
  // The column puts its second child at 20 + 50 + 10 = 80. The row centres across its height: (300
  // - 60) / 2 = 120. The grid ignores child sizes and fits three cells of 80, as a fourth would
  // start at 280 and overrun. The fitted column takes 12 + 46 + 10 + 46 + 12 = 126 in height and
  // keeps its width.
  struct Case {
    const char* what;
    LayoutSettings settings;
    std::vector<glm::vec2> sizes;
    std::vector<glm::vec2> corners;  // each child's top left, in the group
    glm::vec2 groupSize;
  } cases[] = {
      {"column", {.kind = LayoutSettings::Vertical, .spacing = {0, 10}, .padding = {5, 20, 5, 20}},
       {{100, 50}, {80, 30}, {100, 40}}, {{5, 20}, {5, 80}, {5, 120}}, {300, 300}},
      {"row, centred across", {.kind = LayoutSettings::Horizontal, .spacing = {8, 0}, .align = Align::Centre},
       {{50, 100}, {50, 60}}, {{0, 100}, {58, 120}}, {300, 300}},
      {"grid of as many as fit", {.kind = LayoutSettings::Grid, .spacing = {10, 10}, .padding = {10, 10, 10, 10}, .cell = {80, 80}},
       {{1, 1}, {1, 1}, {1, 1}, {1, 1}}, {{10, 10}, {100, 10}, {190, 10}, {10, 100}}, {300, 300}},
      {"column that fits its children", {.kind = LayoutSettings::Vertical, .spacing = {0, 10}, .padding = {0, 12, 0, 12}, .fit = true},
       {{100, 46}, {100, 46}}, {{0, 12}, {0, 68}}, {300, 126}},
  };
  for (auto& c : cases) {
    Object& canvas = ScreenCanvas();
    Object& group = Element(canvas, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .size = {300, 300}});
    group.Add<LayoutGroup>(c.settings);
    std::vector<RectTransform*> children;
    // Pointers are kept in creation order, which is also the order in which the group places its
    // children.
    for (glm::vec2 size : c.sizes) children.push_back(Element(group, {.size = size}).Get<RectTransform>());
    Element(group, {.size = {999, 999}}).SetActive(false);  // an inactive child takes no room
    Frame();
    EXPECT_EQ(group.Get<RectTransform>()->CanvasRect().Size(), c.groupSize) << c.what;
    for (size_t i = 0; i < children.size(); i++)
      EXPECT_EQ(children[i]->CanvasRect().min, c.corners[i]) << c.what << " child " << i;
    // Removes this case's canvas and runs a frame before the next case builds its own.
    canvas.Destroy();
    Frame();
  }
}

}  // namespace
}  // namespace engine::testing
