/*
 * Gives the test scenes their common base: AddTestGround makes a round ground model and adds the
 * play camera, and AddTestCanvas makes a screen canvas with a title panel and returns it for the
 * caller's own controls.
 */
#include "content/test_scenes/test_ground.h"

#include <fmt/format.h>

#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/scenes/world_scene.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/text.h"

namespace content {
namespace {
constexpr glm::vec2 TITLE_AT{0, 150}, TITLE_SIZE{720, 120};
constexpr float TITLE_TEXT = 60;
const engine::Paint GRASS{0x4CA83C, 0x8CDC5A, .05f};
}  // namespace

engine::Object& AddTestGround(engine::Scene& scene, float radius) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& ground = scene.Create("Ground");
  // The radius is part of the key, so grounds of different sizes get their own models: 9 gives
  // "test:ground/9.0". Radii that round to the same tenth share one key.
  ground.Add<engine::MeshRenderer>(models.Cached(fmt::format("test:ground/{:.1f}", radius), [radius] {
    engine::Kit k(1);
    // A soil rim under a flat top of grass.
    k.Lathe({0, -.6f, 0}, {{radius * .94f, 0}, {radius, .45f}, {0, .45f}}, palette::Stone);
    k.Lathe({}, {{radius, -.15f}, {radius, 0}, {0, 0}}, GRASS);
    return k.Done();
  }));
  AddPlayCamera(scene);
  return ground;
}

engine::Object& AddTestCanvas(engine::Scene& scene, const std::string& title) {
  engine::Object& canvas = hud::ScreenCanvas(scene, "Test Controls");
  canvas.Add<hud::FitInside>();
  engine::Object& panel = hud::PanelAt(canvas, hud::TOP, TITLE_AT, TITLE_SIZE, styles::GLASS, "Title");
  hud::Label(panel, hud::CENTRE, {0, -4}, title, TITLE_TEXT, styles::TITLE_GOLD);
  return canvas;
}

}  // namespace content
