// Partly filled images on GL: bars that grow from a side and clocks that sweep round.
#include <gtest/gtest.h>

#include "engine/ui/draw_list.h"
#include "platform/gl/gl_util.h"
#include "platform/ui_gl/ui_renderer.h"
#include "platform/window.h"

namespace {
using namespace engine;
namespace gl = platform::gl;

constexpr glm::ivec2 SIZE{64, 64};

class ImageFillTest : public ::testing::Test {
 protected:
  // No window means a skip, but no renderer is a failure. The window must be open before the
  // renderer and target are made.
  void SetUp() override {
    std::string error;
    window = platform::Window::Open({.size = SIZE, .hidden = true}, error);
    if (!window) GTEST_SKIP() << error;
    renderer = platform::UiRenderer::Make(error);
    ASSERT_TRUE(renderer) << error;
    target = gl::Target::Make(SIZE, 0, false);
  }
  // Draws one white image over the whole target on black and reads it back.
  std::vector<uint8_t> Fill(FillMethod method, float amount, bool reversed) {
    DrawList list;
    DrawLayer& layer = list.layers.emplace_back();
    layer.toClip = glm::mat4(1);
    // Maps 64 x 64 pixels with y down onto clip space: (0, 0) goes to (-1, 1) and (48, 16) to
    // (0.5, 0.5).
    layer.toClip[0][0] = 2.f / SIZE.x, layer.toClip[1][1] = -2.f / SIZE.y;
    layer.toClip[3] = {-1, 1, 0, 1};
    // Sets no colour or texture, so the white that Lit looks for comes from the defaults.
    DrawItem& item = layer.items.emplace_back();
    item.kind = DrawItem::Image;
    item.rect = {{0, 0}, glm::vec2(SIZE)};
    item.fill = method;
    item.fillAmount = amount;
    item.fillReversed = reversed;
    target.Bind();
    // Cleared on each call, so one case's pixels cannot pass for the next one's.
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer->Draw(list, SIZE);
    return gl::ReadPixels(SIZE);
  }
  // Red alone tells white from black.
  static bool Lit(const std::vector<uint8_t>& rgba, glm::ivec2 p) { return rgba[(p.y * SIZE.x + p.x) * 4] > 128; }

  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::UiRenderer> renderer;
  gl::Target target;
};

TEST_F(ImageFillTest, OnlyTheFilledPartIsDrawn) {
  // Fills end on the middle lines, so points are judged only where they lie well off the edge:
  // TOP, at x = 32, is on the clock's starting line and is left out of the radial cases. A quarter
  // turn lights the top right, reversed the top left, hence (16, 16). The "whole" case passes 0.1
  // to show that None ignores the amount.
  const glm::ivec2 LEFT{8, 32}, RIGHT{56, 32}, TOP{32, 8}, BOTTOM{32, 56}, TOP_RIGHT{48, 16}, BOTTOM_LEFT{16, 48};
  struct Case {
    const char* what;
    FillMethod method;
    float amount;
    bool reversed;
    std::vector<glm::ivec2> lit, dark;
  } cases[] = {
      {"whole", FillMethod::None, 0.1f, false, {LEFT, RIGHT, TOP, BOTTOM}, {}},
      {"a bar from the left", FillMethod::Horizontal, 0.5f, false, {LEFT}, {RIGHT}},
      {"a bar from the right", FillMethod::Horizontal, 0.5f, true, {RIGHT}, {LEFT}},
      {"a level from the bottom", FillMethod::Vertical, 0.5f, false, {BOTTOM}, {TOP}},
      {"a clock's first quarter", FillMethod::Radial, 0.25f, false, {TOP_RIGHT}, {BOTTOM_LEFT, LEFT, BOTTOM}},
      {"a clock's last quarter, backwards", FillMethod::Radial, 0.25f, true, {glm::ivec2(16, 16)}, {TOP_RIGHT, BOTTOM}},
      {"empty", FillMethod::Horizontal, 0, false, {}, {LEFT, RIGHT}},
  };
  for (auto& c : cases) {
    auto pixels = Fill(c.method, c.amount, c.reversed);
    for (auto p : c.lit) EXPECT_TRUE(Lit(pixels, p)) << c.what << " at " << p.x << "," << p.y;
    for (auto p : c.dark) EXPECT_FALSE(Lit(pixels, p)) << c.what << " at " << p.x << "," << p.y;
  }
}

}  // namespace
