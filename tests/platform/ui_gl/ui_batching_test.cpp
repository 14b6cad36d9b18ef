// The UI draws its quads in few calls: every kind of quad shares one, a new picture starts the next, and the
// result is what drawing item by item in the list's order gives (later items over earlier ones, clips kept).
#include <gtest/gtest.h>

#include "engine/ui/draw_list.h"
#include "platform/gl/gl_util.h"
#include "platform/ui_gl/ui_renderer.h"
#include "platform/window.h"

namespace {
using namespace engine;
namespace gl = platform::gl;

constexpr glm::ivec2 SIZE{64, 64};

class UiBatchingTest : public ::testing::Test {
 protected:
  // A missing window skips the test and a missing renderer fails it; the window has to exist
  // before anything is made on GL.
  void SetUp() override {
    std::string error;
    window = platform::Window::Open({.size = SIZE, .hidden = true}, error);
    if (!window) GTEST_SKIP() << error;
    renderer = platform::UiRenderer::Make(error);
    ASSERT_TRUE(renderer) << error;
    target = gl::Target::Make(SIZE, 0, false);
  }

  // Canvas units are pixels, y down, moved right by `shift`.
  static DrawLayer& Layer(DrawList& list, float shift = 0) {
    DrawLayer& layer = list.layers.emplace_back();
    layer.toClip = glm::mat4(1);
    layer.toClip[0][0] = 2.f / SIZE.x, layer.toClip[1][1] = -2.f / SIZE.y;
    // One pixel is 2/64 of clip space, so a shift of 1 moves the layer right by exactly one pixel
    // column.
    layer.toClip[3] = {-1 + shift * 2.f / SIZE.x, 1, 0, 1};
    return layer;
  }
  // Texture 0 stands for no picture. The item is returned so that a test can set its clip.
  static DrawItem& Square(DrawLayer& layer, Rect rect, glm::vec4 colour, TextureId texture = 0) {
    DrawItem& item = layer.items.emplace_back();
    item.kind = DrawItem::Image;
    item.rect = rect;
    item.colour = colour;
    item.sprite.texture = texture;
    return item;
  }
  static DrawItem& Panel(DrawLayer& layer, Rect rect, glm::vec4 colour) {
    DrawItem& item = layer.items.emplace_back();
    item.kind = DrawItem::Panel;
    item.rect = rect;
    // Equal ends, no outline and no shadow make a flat panel, so its pixels can be compared
    // exactly.
    item.panel = {.top = colour, .bottom = colour, .outline = 0, .shadow = 0};
    return item;
  }
  // A texture of one colour.
  gl::Texture Plain(glm::vec4 colour) {
    // The upload needs the new texture to be bound still. Channels of 0 or 1 become exactly 0 or
    // 255.
    gl::Texture t = gl::MakeTexture({1, 1});
    const uint8_t pixel[4] = {uint8_t(colour.r * 255), uint8_t(colour.g * 255), uint8_t(colour.b * 255),
                              uint8_t(colour.a * 255)};
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    return t;
  }

  std::vector<uint8_t> Draw(const DrawList& list) {
    target.Bind();
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer->Draw(list, SIZE);
    EXPECT_EQ(gl::Error("drawing the list"), "");
    return gl::ReadPixels(SIZE);
  }
  // Drops alpha and keeps whole bytes, so colours are compared without tolerance.
  static glm::ivec3 At(const std::vector<uint8_t>& rgba, glm::ivec2 p) {
    const uint8_t* o = &rgba[(p.y * SIZE.x + p.x) * 4];
    return {o[0], o[1], o[2]};
  }

  // The window is declared first and so destroyed last, after the renderer and target that were
  // made on it.
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::UiRenderer> renderer;
  gl::Target target;
};

const glm::vec4 RED{1, 0, 0, 1}, GREEN{0, 1, 0, 1}, BLUE{0, 0, 1, 1}, WHITE{1};
const glm::ivec3 RED_PIXEL{255, 0, 0}, GREEN_PIXEL{0, 255, 0}, BLUE_PIXEL{0, 0, 255}, BLACK_PIXEL{0};

// The three items overlap in steps: (25, 25) is in red and green, (40, 40) in green and blue.
// Sorting panels and images apart to save calls would change one of the two.
TEST_F(UiBatchingTest, PanelsAndPlainImagesShareOneCallAndLaterItemsLieOver) {
  DrawList list;
  DrawLayer& layer = Layer(list);
  Panel(layer, {{0, 0}, {40, 40}}, RED);
  Square(layer, {{20, 20}, {60, 60}}, GREEN);
  Panel(layer, {{30, 30}, {50, 50}}, BLUE);
  auto pixels = Draw(list);
  EXPECT_EQ(renderer->DrawCalls(), 1);
  EXPECT_EQ(At(pixels, {10, 10}), RED_PIXEL);
  EXPECT_EQ(At(pixels, {25, 25}), GREEN_PIXEL) << "the image lies over the panel before it";
  EXPECT_EQ(At(pixels, {40, 40}), BLUE_PIXEL) << "and under the panel after it";
  EXPECT_EQ(At(pixels, {55, 55}), GREEN_PIXEL);
  EXPECT_EQ(At(pixels, {60, 5}), BLACK_PIXEL);
}

TEST_F(UiBatchingTest, EachChangeOfPictureStartsACallAndTheOrderHolds) {
  // The list carries only ids, so both textures must live until Draw returns.
  gl::Texture red = Plain(RED), blue = Plain(BLUE);
  DrawList list;
  DrawLayer& layer = Layer(list);
  Square(layer, {{0, 0}, {40, 40}}, WHITE, red.Id());
  Square(layer, {{0, 40}, {40, 64}}, WHITE, red.Id());  // the same picture: the same call
  Square(layer, {{20, 20}, {60, 60}}, WHITE, blue.Id());
  Panel(layer, {{50, 0}, {64, 14}}, GREEN);  // a panel takes no picture: it joins the call before it
  // Red again, but it cannot join the first call: that would draw it under the blue square at (40,
  // 40). So the calls are red, blue with the panel, and red, three in all.
  Square(layer, {{30, 30}, {50, 50}}, WHITE, red.Id());
  auto pixels = Draw(list);
  EXPECT_EQ(renderer->DrawCalls(), 3);
  EXPECT_EQ(At(pixels, {10, 10}), RED_PIXEL);
  EXPECT_EQ(At(pixels, {10, 50}), RED_PIXEL);
  EXPECT_EQ(At(pixels, {25, 25}), BLUE_PIXEL);
  EXPECT_EQ(At(pixels, {57, 7}), GREEN_PIXEL);
  EXPECT_EQ(At(pixels, {40, 40}), RED_PIXEL) << "the third picture's square lies over the second's";
  EXPECT_EQ(At(pixels, {55, 55}), BLUE_PIXEL);
}

// Three different clips still make one call, so a clip must travel with its quad and not be a
// state change between calls. The point (12, 12) lies in the red and green squares but between
// their clips, 8 to 16, and stays black.
TEST_F(UiBatchingTest, ClipsKeepEachItemInsideItsOwnRect) {
  DrawList list;
  DrawLayer& layer = Layer(list);
  Square(layer, {{0, 0}, {64, 64}}, RED).clip = {{16, 16}, {48, 48}};
  Square(layer, {{0, 0}, {64, 64}}, GREEN).clip = {{0, 0}, {8, 8}};
  // The square ends at 20 and its clip starts at 40, so they share no area; (18, 18) would turn
  // blue if the clip were ignored.
  Square(layer, {{0, 0}, {20, 20}}, BLUE).clip = {{40, 40}, {64, 64}};  // wholly clipped away
  auto pixels = Draw(list);
  EXPECT_EQ(renderer->DrawCalls(), 1);
  EXPECT_EQ(At(pixels, {4, 4}), GREEN_PIXEL);
  EXPECT_EQ(At(pixels, {12, 12}), BLACK_PIXEL);
  EXPECT_EQ(At(pixels, {16, 16}), RED_PIXEL) << "the clip's first pixel is inside";
  EXPECT_EQ(At(pixels, {47, 47}), RED_PIXEL);
  EXPECT_EQ(At(pixels, {48, 48}), BLACK_PIXEL) << "its far edge is outside";
  EXPECT_EQ(At(pixels, {18, 18}), RED_PIXEL) << "the clipped-away square draws nothing";
}

TEST_F(UiBatchingTest, ManyCanvasesEachKeepTheirOwnPlace) {
  // More canvases than one call holds matrices for: each square must still land where its canvas puts it.
  constexpr int CANVASES = 40;
  DrawList list;
  // Canvas i is shifted i pixels right and its square lies at x 0 and y i, so the squares form a
  // diagonal through (i, i). A square drawn with another canvas's matrix would land in the wrong
  // column.
  for (int i = 0; i < CANVASES; i++) Square(Layer(list, float(i)), {{0, float(i)}, {1, float(i + 1)}}, GREEN);
  auto pixels = Draw(list);
  // The bounds leave the batch size open: 39 canvases a call gives 2 calls and 10 gives 4, while a
  // call for each canvas would give 40.
  EXPECT_GE(renderer->DrawCalls(), 2);
  EXPECT_LE(renderer->DrawCalls(), 4);
  for (int i = 0; i < CANVASES; i++) {
    EXPECT_EQ(At(pixels, {i, i}), GREEN_PIXEL) << "canvas " << i;
    // The pixel to the right must be black, which catches a square that is too wide or one column
    // off.
    EXPECT_EQ(At(pixels, {i + 1, i}), BLACK_PIXEL) << "canvas " << i;
  }
}

}  // namespace
