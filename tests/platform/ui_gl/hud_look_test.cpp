// Draws a play screen's HUD offscreen, checks the colours where the panels and lettering should be, and leaves
// the picture in hud.png beside the test for a look.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "platform/gl/gl_util.h"
#include "platform/ui_gl/ui_renderer.h"
#include "platform/window.h"

namespace {
using namespace engine;
namespace gl = platform::gl;

constexpr const char* QUICKSAND = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr glm::ivec2 SCREEN{720, 1280};
// Comes to 1.5, so a button 72 pixels wide is laid out 108 units wide. Positions and sizes in the
// HUD code are screen pixels until Put, Label or Scaled multiplies them.
constexpr float PX = 1080.f / SCREEN.x;  // canvas units per screen pixel at this size
constexpr int ICON_SIZE = 64;

// Works on a copy, so the shared styles below stay in screen pixels and can be scaled afresh for
// each panel. A radius of 20 becomes 30 units. A dashGap of zero or less passes through as it is,
// and shadow is left alone.
PanelStyle Scaled(PanelStyle s) {
  s.radius *= PX, s.outline *= PX, s.lip *= PX, s.pointer *= PX;
  if (s.dashGap > 0) s.dashGap *= PX;
  return s;
}
// Lengths in these styles are screen pixels, so a style must reach a Panel through PanelAt, which
// calls Scaled. PanelAt also overwrites the radius, whatever the style says.
const PanelStyle GLASS{.top = Hex(0x1E3468, .62f), .bottom = Hex(0x1E3468, .62f), .line = Hex(0xFFFFFF, 0), .outline = 0, .shadow = 0};
const PanelStyle CREAM{.top = Hex(0xFFFFFF), .bottom = Hex(0xFFF0D0), .outline = 3, .lip = 5};
const PanelStyle GREEN{.top = Hex(0xA4F046), .bottom = Hex(0x48C42C), .outline = 3, .lip = 5, .shine = .4f};
const PanelStyle BLUE{.top = Hex(0x62D0FF), .bottom = Hex(0x2888F0), .outline = 3, .lip = 6, .shine = .35f};
const PanelStyle AMBER{.top = Hex(0xFFE04C), .bottom = Hex(0xFFA01E), .outline = 3, .lip = 6, .shine = .45f};
const PanelStyle VIOLET{.top = Hex(0xD08CFF), .bottom = Hex(0x9450F0), .outline = 3, .lip = 6, .shine = .35f};
const PanelStyle RED{.top = Hex(0xFF7060), .bottom = Hex(0xEE2C40), .line = Hex(0xFFFFFF), .outline = 3};
const PanelStyle BUBBLE{.top = Hex(0xFFFFFF), .bottom = Hex(0xF2F6FF), .radius = 22, .outline = 3, .lip = 4};

// A round sticker standing in for a model's portrait: a shaded ball of the good's colour.
gl::Texture Ball(glm::vec3 colour) {
  std::vector<uint8_t> rgba(ICON_SIZE * ICON_SIZE * 4);
  for (int y = 0; y < ICON_SIZE; y++)
    for (int x = 0; x < ICON_SIZE; x++) {
      // The pixel's centre in a square that runs from -1 to 1, so one pixel is 2/64 wide.
      glm::vec2 p = (glm::vec2(x, y) + 0.5f) / float(ICON_SIZE) * 2.f - 1.f;
      // The ball ends at r = 0.8, which is 25.6 pixels from the middle. The factor of 32 makes
      // alpha fall from 1 to 0 over one pixel, from r = 0.769 to 0.8, for a smooth rim.
      float r = glm::length(p), a = glm::clamp((0.8f - r) * ICON_SIZE / 2, 0.f, 1.f);
      // Brightest round a spot off the middle: full light up to about 0.14 from it, then falling
      // to a floor of 0.55 at about 0.79.
      float light = glm::clamp(1.1f - glm::length(p - glm::vec2(-0.3f, -0.35f)) * 0.7f, 0.55f, 1.f);
      glm::vec3 c = colour * light;
      uint8_t* o = &rgba[(y * ICON_SIZE + x) * 4];
      for (int k = 0; k < 3; k++) o[k] = uint8_t(c[k] * a * 255);  // premultiplied, as the shader blends
      o[3] = uint8_t(a * 255);
    }
  gl::Texture t = gl::MakeTexture({ICON_SIZE, ICON_SIZE});
  // The upload goes to whatever texture is bound, so it relies on MakeTexture leaving the new one
  // bound.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, ICON_SIZE, ICON_SIZE, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return t;
}

class HudLookTest : public ::testing::Test {
 protected:
  // A machine without a window or the font skips the test, while a renderer that cannot be made
  // fails it; either way the test body does not run. The window comes first because the GL work
  // after it needs a context.
  void SetUp() override {
    std::string error;
    window = platform::Window::Open({.size = SCREEN, .hidden = true}, error);
    if (!window) GTEST_SKIP() << error;
    renderer = platform::UiRenderer::Make(error);
    ASSERT_TRUE(renderer) << error;
    auto font = Font::Load(QUICKSAND);
    if (!font) GTEST_SKIP() << "the game's font is not installed";
    ui.SetFont(std::move(font));
    ui.screen.size = SCREEN;
    target = gl::Target::Make(SCREEN, 0, false);
  }

  // Both anchors are the same point, so the element keeps its given size and `at` is its offset
  // from that point of the parent, y down. From TOP_RIGHT, {-72, 44} is screen pixel (648, 44).
  Object& Put(Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size) {
    Object& o = scene.Create("Element", &parent);
    o.Add<RectTransform>(RectSettings{.anchorMin = anchor, .anchorMax = anchor, .position = at * PX, .size = size * PX});
    return o;
  }
  Object& PanelAt(Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size, float radius, PanelStyle style) {
    Object& o = Put(parent, anchor, at, size);
    style.radius = radius;
    o.Add<Panel>(Scaled(style));
    return o;
  }
  void Label(Object& parent, glm::vec2 anchor, glm::vec2 at, const std::string& words, float size,
             uint32_t bottom = 0xFFFFFF, uint32_t line = UI_LINE) {
    Object& o = Put(parent, anchor, at, {400, size * 1.5f});
    o.Add<Text>(TextSettings{.text = words, .style = {.size = size * PX}, .bottom = Hex(bottom), .line = Hex(line)});
  }
  void Icon(Object& parent, glm::vec2 anchor, glm::vec2 at, float size, const std::string& name) {
    // FindSprite's result is dereferenced unchecked, so AddSprite must have registered the name
    // before.
    Put(parent, anchor, at, glm::vec2(size)).Add<Image>(ImageSettings{.sprite = *ui.FindSprite(name), .outline = Hex(UI_LINE)});
  }
  void AddSprite(const std::string& name, glm::vec3 colour) {
    // The UI gets only the texture's id; icons holds the texture itself, which has to last until
    // the drawing is done.
    icons.push_back(Ball(colour));
    ui.AddSprite(name, {.texture = icons.back().Id(), .pixels = glm::vec2(ICON_SIZE)});
  }

  void BuildHud() {
    // Must come before the bubbles, since Ground inverts the camera set here. The sprites come
    // early too, as both Icon and the bubbles' inline tags look them up by name.
    LookAtIsland();
    for (auto [name, colour] : {std::pair{"fruit", glm::vec3(1, .36f, .66f)}, {"pig", glm::vec3(1, .7f, .75f)},
                                {"roast", glm::vec3(.8f, .45f, .2f)}, {"fish", glm::vec3(.3f, .6f, 1)},
                                {"gem", glm::vec3(.2f, .85f, .45f)}, {"essence", glm::vec3(.6f, .35f, .95f)},
                                {"dragon", glm::vec3(.95f, .3f, .25f)}})
      AddSprite(name, colour);
    Object& root = scene.Create("Hud");
    root.Add<Canvas>();
    root.Add<RectTransform>();
    const glm::vec2 TOP_LEFT{0, 0}, TOP{0.5f, 0}, TOP_RIGHT{1, 0}, BOTTOM_LEFT{0, 1};

    // The title and the alpha dragon's progress.
    Label(root, TOP, {0, 36}, "Island 3", 40, 0xFFE070);
    // Four discs stand STEP apart from LEFT: -164, -54.7, 54.6 and 163.9, so the row is centred
    // under the title. DONE counts steps, so 2.4 ends the green bar between the third disc and the
    // fourth.
    constexpr float LEFT = -164, STEP = 109.3f, Y = 98, DONE = 2.4f;
    PanelAt(root, TOP, {0, Y}, {3 * STEP + 20, 30}, 15, {.top = Hex(0x1C2858), .bottom = Hex(0x34488C), .line = Hex(0xFFFFFF)});
    // The bar is placed by its middle: 2.4 steps are 262.3 pixels, so the middle is at -32.8 and
    // the width 272.3, which reaches 5 pixels past the progress at both ends.
    PanelAt(root, TOP, {LEFT + DONE * STEP / 2, Y}, {DONE * STEP + 10, 22}, 11,
            {.top = Hex(0xB4F84C), .bottom = Hex(0x48C42C), .line = Hex(0x48C42C), .outline = 0, .shadow = 0});
    for (int i = 0; i < 4; i++) {
      glm::vec2 p(LEFT + i * STEP, Y);
      // The third disc is the current one, so it is larger and amber; those before it are green
      // with a badge and the one after is cream.
      float size = i == 2 ? 70 : 58;
      PanelAt(root, TOP, p, glm::vec2(size), size / 2, i < 2 ? GREEN : i == 2 ? AMBER : CREAM);
      // Each dragon is bigger and sits higher than the last in proportion to its disc: 0.82 of 58
      // is 47.6 pixels for the first, 1.02 of 70 is 71.4 for the third.
      Icon(root, TOP, p - glm::vec2(0, 3 + 2.5f * i), size * (.82f + .1f * i), "dragon");
      if (i < 2) PanelAt(root, TOP, p + 21.f, glm::vec2(26), 13, {.top = Hex(0x50D038), .bottom = Hex(0x2CA828), .line = Hex(0xFFFFFF), .outline = 2.5f});
    }

    // Gems, and the goods carried, as a column down the right.
    PanelAt(root, TOP_RIGHT, {-72, 44}, {116, 40}, 20, GLASS);
    Icon(root, TOP_RIGHT, {-126, 44}, 54, "gem");
    Label(root, TOP_RIGHT, {-77, 44}, "250", 25);
    PanelAt(root, TOP_RIGHT, {-30, 44}, glm::vec2(36), 12, GREEN);
    Label(root, TOP_RIGHT, {-30, 41}, "+", 30);
    Object& column = Put(root, TOP_RIGHT, {-56, 82}, {92, 300});
    // With the pivot at the top middle, the position names the column's top edge and the rows run
    // down from y = 82 whatever the column's height.
    column.Get<RectTransform>()->settings.pivot = {0.5f, 0};
    column.Add<LayoutGroup>(LayoutSettings{.kind = LayoutSettings::Vertical, .spacing = {0, 14 * PX}});
    for (auto [good, count] : {std::pair{"fruit", "128"}, {"pig", "14"}, {"roast", "36"}, {"fish", "52"}}) {
      // The row's position stays zero because the layout group sets it; the icon and count hang on
      // the row and move with it.
      Object& row = PanelAt(column, TOP_LEFT, {}, {92, 36}, 18, GLASS);
      Icon(row, {0, 0.5f}, {4, -1}, 52, good);
      Label(row, {0.5f, 0.5f}, {11, 0}, count, 24);
    }

    // The round buttons down the left.
    PanelAt(root, TOP_LEFT, {52, 52}, glm::vec2(72), 36, BLUE);
    Label(root, TOP_LEFT, {52, 50}, "*", 44);
    PanelAt(root, TOP_LEFT, {52, 144}, glm::vec2(80), 40, AMBER);
    Icon(root, TOP_LEFT, {52, 138}, 64, "fruit");
    Label(root, TOP_LEFT, {52, 180}, "Shop", 21);
    PanelAt(root, TOP_LEFT, {52, 244}, glm::vec2(80), 40, VIOLET);
    Icon(root, TOP_LEFT, {53, 237}, 74, "fish");
    Label(root, TOP_LEFT, {52, 280}, "Pet", 21);
    PanelAt(root, TOP_LEFT, {84, 114}, glm::vec2(28), 14, RED);
    Label(root, TOP_LEFT, {84, 114}, "!", 19, 0xFFFFFF, 0xC81C34);

    // Bubbles above work places: world canvases at points of the ground, goods written inline in the lettering.
    Bubble({122, 462}, {136, 104}, "<sprite name=fruit> 18/30\n<sprite name=roast> 4/10", 0);
    Bubble({575, 380}, {112, 58}, "<sprite name=essence> 2/5", 14);
    Bubble({548, 790}, {112, 58}, "<sprite name=pig> 0/3", 14);

    // The joystick, pushed up and to the left.
    PanelAt(root, BOTTOM_LEFT, {140, -108}, glm::vec2(164), 82,
            {.top = Hex(0x1E3468, .2f), .bottom = Hex(0x1E3468, .2f), .line = Hex(0xFFFFFF, .85f), .outline = 5, .shadow = 0});
    // The offset is (-14.7, 25.2), which puts the knob's middle at about (125, 1197) on the 1280
    // pixel high screen. The test samples that very pixel, so the two change together.
    PanelAt(root, BOTTOM_LEFT, glm::vec2(140, -108) + glm::vec2(-.35f, .6f) * 42.f, glm::vec2(76), 38,
            {.top = Hex(0xFFFFFF), .bottom = Hex(0xDCE8FA), .line = Hex(0xFFFFFF), .outline = 0, .lip = 6});
  }

  // The play camera: 30 degrees of view, 50 down, 62 away.
  void LookAtIsland() {
    constexpr float FOV = 30, PITCH = 50, DISTANCE = 62;
    // Gives an eye about 47.5 up and 39.9 back from the origin it looks at.
    glm::vec3 eye = glm::vec3(0, std::sin(glm::radians(PITCH)), std::cos(glm::radians(PITCH))) * DISTANCE;
    glm::mat4 view = glm::lookAt(eye, glm::vec3(0), {0, 1, 0});
    ui.screen.camera = glm::perspective(glm::radians(FOV), float(SCREEN.x) / SCREEN.y, DISTANCE * .4f, DISTANCE * 2.5f) * view;
    // The view's upper 3x3 is a pure rotation, so its transpose is its inverse.
    glm::mat3 turn = glm::transpose(glm::mat3(view));  // the camera's right, up and back in the world
    ui.screen.cameraRotation = glm::quat_cast(turn);
  }
  // The point of the ground seen at a pixel.
  glm::vec3 Ground(glm::vec2 pixel) const {
    glm::mat4 back = glm::inverse(ui.screen.camera);
    // Clip space has y up and pixels have y down, hence the flip: pixel (360, 640) becomes (0, 0),
    // which Ground maps to the world's origin.
    glm::vec2 ndc(pixel.x / SCREEN.x * 2 - 1, 1 - pixel.y / SCREEN.y * 2);
    // The pixel's ray runs from the near plane at depth -1 to the far plane at depth 1. Dividing
    // by w below undoes the perspective.
    glm::vec4 a = back * glm::vec4(ndc, -1, 1), b = back * glm::vec4(ndc, 1, 1);
    glm::vec3 near = glm::vec3(a) / a.w, far = glm::vec3(b) / b.w;
    // Goes along the ray to where y is 0. The divisor cannot vanish with this camera: at 50
    // degrees down and 15 either side, the rays of the screen all slope downwards.
    return near + (far - near) * (near.y / (near.y - far.y));
  }
  // A bubble whose tip stands over the ground at `tip` (screen pixels).
  void Bubble(glm::vec2 tip, glm::vec2 size, const std::string& needs, float pointer) {
    // At 62 away a 30 degree view is about 33.2 world units high, or 0.026 per pixel over 1280
    // rows. Times PX, 0.0173 gives the same, so bubble sizes read as screen pixels near the middle
    // of the view.
    constexpr float UNITS_PER_PIXEL = 0.0173f;  // a canvas unit about two thirds of a screen pixel at this distance
    Object& place = scene.Create("WorkPlace");
    place.SetPosition(Ground(tip));
    Object& bubble = scene.Create("Bubble");
    bubble.Add<Canvas>(CanvasSettings{.space = CanvasSpace::World, .unitsPerPixel = UNITS_PER_PIXEL});
    bubble.Get<Canvas>()->follow = place;
    // The pivot at the bottom middle stands the bubble on the point it follows. The extra height
    // is room for the pointer and 4 pixels below the body, so a 58 pixel body with a pointer of 14
    // makes 76.
    bubble.Add<RectTransform>(RectSettings{.pivot = {0.5f, 1}, .size = (size + glm::vec2(0, pointer + 4)) * PX});
    PanelStyle style = BUBBLE;
    style.pointer = pointer;
    // Hung from the top edge by half its height, so the body fills the upper part and leaves the
    // pointer's room below.
    Object& body = PanelAt(bubble, {0.5f, 0}, {0, size.y / 2}, size, 22, style);
    Put(body, {0.5f, 0.5f}, {0, 0}, size)
        .Add<Text>(TextSettings{.text = needs, .style = {.size = 24 * PX, .lineSpacing = 1.5f, .spriteScale = 1.9f}, .bottom = Hex(0xFFE68C)});
  }

  std::vector<uint8_t> Render() {
    // The scene gets one frame before its draw list is taken. The target is bound after that, as
    // the clear hits whichever framebuffer is bound at the time.
    engine.Frame(1 / 60.f);
    target.Bind();
    glClearColor(0.47f, 0.78f, 0.33f, 1);  // grass
    glClear(GL_COLOR_BUFFER_BIT);
    renderer->Draw(ui.Draw(), SCREEN);
    EXPECT_EQ(gl::Error("drawing the HUD"), "");
    auto pixels = gl::ReadPixels(SCREEN);
    // Saved before the colours are checked, so a failing run leaves its picture too.
    gl::SavePng("hud.png", SCREEN, pixels);
    return pixels;
  }

  // Members are destroyed from the last to the first: textures, target and renderer go before the
  // window, and the engine outlasts them all. The references to the scene and UI need the engine
  // declared above them.
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Play");
  UiSystem& ui = engine.Service<UiSystem>();
  std::unique_ptr<platform::Window> window;
  std::unique_ptr<platform::UiRenderer> renderer;
  gl::Target target;
  std::vector<gl::Texture> icons;
};

// Expects four bytes a pixel and the top row first; a point outside the screen would read past the
// buffer.
glm::vec3 At(const std::vector<uint8_t>& rgba, glm::ivec2 p) {
  const uint8_t* c = &rgba[(p.y * SCREEN.x + p.x) * 4];
  return glm::vec3(c[0], c[1], c[2]) / 255.f;
}
// Straight distance in RGB with channels from 0 to 1; alpha plays no part. A limit of 0.05 allows
// about 13 of 255 levels in one channel.
float Distance(glm::vec3 a, uint32_t hex) { return glm::length(a - glm::vec3(Hex(hex))); }

TEST_F(HudLookTest, PanelsAndLetteringLandWhereTheLayoutPutsThem) {
  BuildHud();
  auto pixels = Render();
  struct Case {
    const char* what;
    glm::ivec2 at;  // screen pixels
    uint32_t colour;
    float within;
  } cases[] = {
      {"grass where nothing is", {360, 700}, 0x78C754, 0.05f},
      {"the shop button's amber beside its icon", {19, 140}, 0xFFC436, 0.25f},
      {"the pet button's violet beside its icon", {19, 230}, 0xB070F8, 0.25f},
      {"the navy outline round the settings button", {52, 16}, UI_LINE, 0.2f},
      {"the joystick's knob", {125, 1197}, 0xF0F4FC, 0.12f},
      {"the bubble's white body", {70, 405}, 0xF8FAFF, 0.08f},
  };
  // The samples follow from the layout. The settings button is centred on y = 52 with a radius of
  // 36, so its outline is met at y = 16. The shop's amber is taken 45% down the gradient, where
  // green has gone from 224 to about 195.
  for (auto& c : cases) EXPECT_LT(Distance(At(pixels, c.at), c.colour), c.within) << c.what;

  // The title's letters: white and golden fill inside a navy outline.
  int fill = 0, outline = 0;
  for (int y = 18; y < 56; y++)
    for (int x = 270; x < 450; x++) {
      glm::vec3 c = At(pixels, {x, y});
      // The golden end of the fill, 0xFFE070, has green at 0.88 and just passes, while the grass
      // fails on red at 0.47.
      fill += c.r > 0.9f && c.g > 0.85f;
      outline += Distance(c, UI_LINE) < 0.15f;
    }
  // 300 of the 6840 pixels looked at is a low bar, which leaves room for differences in how glyphs
  // are smoothed.
  EXPECT_GT(fill, 300);
  EXPECT_GT(outline, 300);
}

}  // namespace
