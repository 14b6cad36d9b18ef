#pragma once
// A hidden window with a renderer, an engine with one scene, and ways to put models and cameras in it.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/mesh/kit.h"
#include "engine/render/camera.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"
#include "platform/gl/renderer.h"
#include "platform/window.h"

namespace rendertest {

struct Rgba {
  int r, g, b, a;
  int Brightness() const { return r + g + b; }
  bool Near(Rgba o, int tolerance = 6) const {
    return std::abs(r - o.r) <= tolerance && std::abs(g - o.g) <= tolerance && std::abs(b - o.b) <= tolerance;
  }
};

struct Picture {
  glm::ivec2 size;
  std::vector<uint8_t> rgba;  // top row first
  Rgba At(int x, int y) const {
    const uint8_t* p = &rgba[(size_t(y) * size.x + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  Rgba AtFraction(float fx, float fy) const { return At(int(fx * (size.x - 1)), int(fy * (size.y - 1))); }
  // How many pixels differ from `c` by more than `tolerance` on any channel.
  int CountUnlike(Rgba c, int tolerance = 6) const {
    int n = 0;
    for (int y = 0; y < size.y; y++)
      for (int x = 0; x < size.x; x++) n += !At(x, y).Near(c, tolerance);
    return n;
  }
  // How many pixels differ from the same pixel of `o` by more than `tolerance`.
  int CountUnlike(const Picture& o, int tolerance = 2) const {
    int n = 0;
    for (int y = 0; y < size.y; y++)
      for (int x = 0; x < size.x; x++) n += !At(x, y).Near(o.At(x, y), tolerance);
    return n;
  }
};

inline Rgba ToRgba(glm::vec4 c) { return {int(c.r * 255 + .5f), int(c.g * 255 + .5f), int(c.b * 255 + .5f), int(c.a * 255 + .5f)}; }

class RenderTest : public ::testing::Test {
 protected:
  static constexpr glm::ivec2 SCREEN{270, 480};
  static constexpr glm::vec4 SKY{.55f, .82f, .93f, 1};

  void SetUp() override {
    std::string error;
    window = platform::Window::Open({.size = SCREEN, .hidden = true}, error);
    ASSERT_TRUE(window) << error;
    renderer = platform::GlRenderer::Make(engine::RenderWorld::Of(), engine::Icons::Of(), error);
    ASSERT_TRUE(renderer) << error;
    scene = &engine.scenes.CreateEmpty("test");
    engine.scenes.SetActive(*scene);
  }

  static std::shared_ptr<const engine::Model> Ball(float radius = 1, int colour = 0xFF94AC) {
    engine::Kit kit(.6f);
    kit.Ball({0, radius, 0}, radius, colour);
    return std::make_shared<engine::Model>(kit.Done());
  }

  engine::MeshRenderer& Put(std::shared_ptr<const engine::Model> model, glm::vec3 at,
                            engine::Material material = {}) {
    engine::Object& o = scene->Create("thing");
    o.SetPosition(at);
    return o.Add<engine::MeshRenderer>(std::move(model), material);
  }

  engine::Camera& Look(glm::vec3 from, glm::vec3 to) {
    engine::Object& o = scene->Create("camera");
    o.SetPosition(from);
    o.LookAt(to);
    auto& camera = o.Add<engine::Camera>();
    camera.clearColour = SKY;
    return camera;
  }

  // Runs one frame of the engine, draws it and reads the window back.
  Picture Frame() {
    engine.Frame(1 / 60.f);
    renderer->Draw(SCREEN);
    return {SCREEN, platform::GlRenderer::Capture(SCREEN)};
  }

  engine::RenderSettings& Settings() { return engine::RenderWorld::Of().settings; }

  engine::Engine engine{{.seed = 1, .calendarStart = 1}};
  std::unique_ptr<platform::Window> window;  // before the renderer: its context must outlive it
  std::unique_ptr<platform::GlRenderer> renderer;
  engine::Scene* scene = nullptr;
};

}  // namespace rendertest
