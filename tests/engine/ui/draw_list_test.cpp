/*
 * Lays out small UI trees, asks for the draw list and checks the order, opacity, clipping and
 * world placement of what comes out. Elements carry a distinct fill amount as a mark, so a layer
 * can be compared as a plain list of numbers. Layout has to run first, so the tests call Frame
 * before they read a draw list, a matrix or a hit. World canvas tests also set the camera on
 * ui.screen by hand.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/scroll_view.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class DrawListTest : public UiTest {
 protected:
  Object& Marked(Object& parent, float mark, RectSettings r = {}) {
    Object& o = Element(parent, r);
    o.Add<Image>(ImageSettings{.amount = mark});  // the fill amount tells the items apart
    return o;
  }
  std::vector<float> Marks(const DrawLayer& layer) {
    std::vector<float> marks;
    for (auto& item : layer.items) marks.push_back(item.fillAmount);
    return marks;
  }
};

TEST_F(DrawListTest, CanvasesByOrderAndElementsParentFirst) {
  // The canvas with the higher order is made first, so creation order alone would give the wrong
  // layers.
  Object& top = ScreenCanvas(5);
  Object& bottom = ScreenCanvas(-1);
  Marked(top, 0.9f);
  Object& a = Marked(bottom, 0.1f);
  Marked(a, 0.2f);
  Marked(bottom, 0.3f);
  Frame();
  DrawList list = ui.Draw();
  ASSERT_EQ(list.layers.size(), 2u);
  // Depth first: 0.2 is a child of 0.1 and comes before 0.3, its parent's sibling. Later items
  // cover earlier ones.
  EXPECT_EQ(Marks(list.layers[0]), (std::vector<float>{0.1f, 0.2f, 0.3f}));
  EXPECT_EQ(Marks(list.layers[1]), (std::vector<float>{0.9f}));
}

TEST_F(DrawListTest, GroupsFadeAndHideTheirBranch) {
  Object& canvas = ScreenCanvas();
  Object& faded = Marked(canvas, 0.1f);
  faded.Add<CanvasGroup>().alpha = 0.5f;
  Object& child = Marked(faded, 0.2f);
  // Alphas multiply down the tree: 0.5 * 0.5 = 0.25 for the child.
  child.Add<CanvasGroup>().alpha = 0.5f;
  Object& hidden = Marked(canvas, 0.3f);
  hidden.Add<CanvasGroup>().alpha = 0;
  Object& off = Marked(canvas, 0.4f);
  off.SetActive(false);
  Frame();
  auto items = ui.Draw().layers.at(0).items;
  // A group at alpha 0 and an inactive object give no items at all, instead of invisible ones.
  ASSERT_EQ(items.size(), 2u);
  EXPECT_FLOAT_EQ(items[0].alpha, 0.5f);
  EXPECT_FLOAT_EQ(items[1].alpha, 0.25f);
}

TEST_F(DrawListTest, ScrollViewsClipWhatIsInsideThem) {
  Object& canvas = ScreenCanvas();
  Object& view = Marked(canvas, 0.1f, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {100, 100}, .size = {400, 400}});
  auto& scroll = view.Add<ScrollView>();
  // The content is 600 taller than the viewport. Its item keeps the full rect, down to 1100, and
  // only the clip stops at 500.
  Object& content = Marked(view, 0.2f, {.size = {400, 1000}});
  scroll.SetContent(*content.Get<RectTransform>());
  Frame();
  auto items = ui.Draw().layers.at(0).items;
  ASSERT_EQ(items.size(), 2u);
  EXPECT_LT(items[0].clip.min.x, -1e8f);  // the viewport itself is not clipped
  EXPECT_EQ(items[1].clip, (Rect{{100, 100}, {500, 500}}));
  EXPECT_EQ(items[1].rect, (Rect{{100, 100}, {500, 1100}}));
}

TEST_F(DrawListTest, NearWorldCanvasesDrawOverFarOnesAndUnderTheScreen) {
  ui.screen.camera = glm::mat4(1);
  // glm indexes by column first, so this puts z into w, giving w = z + 1 together with the
  // identity's own 1.
  ui.screen.camera[2][3] = 1;  // w grows with distance, as a perspective camera's does
  // Even a very low order keeps a screen canvas after the world ones.
  ScreenCanvas(-10);
  // The depths are neither rising nor falling, so the order in the list can only come from
  // sorting.
  for (float z : {2.f, 9.f, 5.f}) {
    Object& o = scene.Create("Bubble");
    o.SetPosition({0, 0, z});
    o.Add<Canvas>(CanvasSettings{.space = CanvasSpace::World});
    o.Add<RectTransform>();
  }
  Frame();
  DrawList list = ui.Draw();
  ASSERT_EQ(list.layers.size(), 4u);
  // The w of each canvas's origin in clip space stands for its distance; far ones come first so
  // that near ones cover them.
  std::vector<float> depths;
  for (auto& layer : list.layers)
    if (layer.world) depths.push_back((layer.toClip * glm::vec4(0, 0, 0, 1)).w);
  EXPECT_EQ(depths, (std::vector<float>{10, 6, 3}));  // w = z + 1
  EXPECT_FALSE(list.layers.back().world);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(DrawListTest, MasksClipTheirBranchOnly) {
  Object& canvas = ScreenCanvas();
  Object& window = Marked(canvas, 0.1f, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {100, 100}, .size = {200, 200}});
  window.Add<RectMask>();
  // Centred in the 200 wide window, the child spans -100 to 500 on both axes. The point {320, 320}
  // is therefore inside its rect but outside the mask, which ends at 300.
  Object& inside = Marked(window, 0.2f, {.size = {600, 600}});
  Marked(canvas, 0.3f);
  Frame();
  auto items = ui.Draw().layers.at(0).items;
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[1].clip, (Rect{{100, 100}, {300, 300}}));
  EXPECT_LT(items[2].clip.min.x, -1e8f);
  EXPECT_EQ(ui.HitAt({120, 120}).graphic, inside.Get<Image>());
  EXPECT_EQ(ui.HitAt({320, 320}).graphic, nullptr);  // the masked part of the child cannot be hit
}

TEST_F(DrawListTest, GroundMarksKeepTheirObjectsTurn) {
  // A pitched camera makes the two cases differ: the mark should follow its own rotation and the
  // bubble the camera's.
  ui.screen.cameraRotation = FromEuler({50, 0, 0});
  Object& mark = scene.Create("Mark");
  mark.SetEuler({90, 0, 0});  // lying flat
  mark.Add<Canvas>(CanvasSettings{.space = CanvasSpace::World, .unitsPerPixel = 1, .facesCamera = false});
  mark.Add<RectTransform>();
  Object& bubble = scene.Create("Bubble");
  bubble.Add<Canvas>(CanvasSettings{.space = CanvasSpace::World, .unitsPerPixel = 1});
  bubble.Add<RectTransform>();
  Frame();
  glm::vec3 markUp = -glm::vec3(mark.Get<Canvas>()->ToWorld()[1]);  // canvas y runs down
  glm::vec3 bubbleUp = -glm::vec3(bubble.Get<Canvas>()->ToWorld()[1]);
  EXPECT_NEAR(glm::distance(markUp, mark.Up()), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(bubbleUp, ui.screen.cameraRotation * glm::vec3(0, 1, 0)), 0, 1e-5f);
}

TEST_F(DrawListTest, AWorldCanvasGrowsWithItsObjectsScale) {
  Object& bubble = scene.Create("Bubble");
  bubble.Add<Canvas>(CanvasSettings{.space = CanvasSpace::World, .unitsPerPixel = 0.5f});
  bubble.Add<RectTransform>();
  bubble.SetLocalScale(0.4f);  // popping in
  Frame();
  // The length of the first column is the world size of one canvas pixel: 0.5 units times the
  // object's scale of 0.4 gives 0.2. It is read again after a frame at full scale.
  EXPECT_NEAR(glm::length(glm::vec3(bubble.Get<Canvas>()->ToWorld()[0])), 0.2f, 1e-6f);
  bubble.SetLocalScale(1);
  Frame();
  EXPECT_NEAR(glm::length(glm::vec3(bubble.Get<Canvas>()->ToWorld()[0])), 0.5f, 1e-6f);
}

}  // namespace
}  // namespace engine::testing
