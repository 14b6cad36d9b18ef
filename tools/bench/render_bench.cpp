// What a frame of drawing costs on the main thread, offscreen at the phone's 540 x 960, and the island frame that
// sets the look, written to a PNG (TOLLMERE_LOOK_PNG names the file; render_look.png in the working folder if not).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fmt/format.h>

#include <memory>

#include "content/island/land.h"
#include "content/island/props.h"
#include "content/models/model_library.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/mesh/kit.h"
#include "engine/render/camera.h"
#include "engine/render/emitters.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_world.h"
#include "platform/gl/renderer.h"
#include "platform/window.h"

namespace {

constexpr glm::ivec2 PHONE{540, 960};
constexpr int MOVING_MESHES = 2000;
constexpr float FRAME = 1 / 60.f;
constexpr int WARM_FRAMES = 30;
// The play camera: pitched down 50 degrees from 62 units away, 30 degrees high, looking north.
constexpr float CAMERA_PITCH = 50, CAMERA_DISTANCE = 62;

struct Stage {
  engine::Engine engine{{.seed = 1, .calendarStart = 1}};
  std::unique_ptr<platform::Window> window;  // before the renderer: its context must outlive it
  std::unique_ptr<platform::GlRenderer> renderer;
  engine::Scene* scene = nullptr;
  content::ModelLibrary models;

  bool Open(benchmark::State& state) {
    std::string error;
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    window = platform::Window::Open({.size = PHONE, .hidden = true}, error);
    if (window) renderer = platform::GlRenderer::Make(engine::RenderWorld::Of(), engine::Icons::Of(), error);
    if (!renderer) {
      state.SkipWithError(error.c_str());
      return false;
    }
    scene = &engine.scenes.CreateEmpty("bench");
    engine.scenes.SetActive(*scene);
    return true;
  }

  engine::Camera& PlayCamera(glm::vec3 target) {
    engine::Object& o = scene->Create("camera");
    float pitch = glm::radians(CAMERA_PITCH);
    o.SetPosition(target + glm::vec3(0, std::sin(pitch), -std::cos(pitch)) * CAMERA_DISTANCE);
    o.LookAt(target);
    auto& camera = o.Add<engine::Camera>();
    camera.nearPlane = CAMERA_DISTANCE * .4f, camera.farPlane = CAMERA_DISTANCE * 2.5f;
    return camera;
  }

  engine::MeshRenderer& Put(std::shared_ptr<const engine::Model> m, glm::vec3 at, float yaw = 0, float size = 1,
                            engine::Material material = {}) {
    engine::Object& o = scene->Create("thing");
    o.SetLocalPose(at, engine::FromEuler({0, yaw, 0}), glm::vec3(size));
    return o.Add<engine::MeshRenderer>(std::move(m), material);
  }

  void Counters(benchmark::State& state) {
    const platform::FrameStats& s = renderer->Stats();
    state.counters["meshes"] = s.meshes;
    state.counters["culled"] = s.culled;
    state.counters["batches"] = s.batches;
    state.counters["triangles"] = s.triangles;
    state.counters["particles"] = s.particles;
  }
};

// Low-poly shapes from the mesh kit, a few dozen triangles each: what one mesh is in a thousands-of-meshes count.
std::vector<std::shared_ptr<const engine::Model>> SmallShapes() {
  constexpr float LOW_DETAIL = .5f;
  auto keep = [](engine::Model m) { return std::make_shared<const engine::Model>(std::move(m)); };
  engine::Kit kit(LOW_DETAIL);
  std::vector<std::shared_ptr<const engine::Model>> shapes;
  shapes.push_back(keep(kit.Ball({0, .25f, 0}, .25f, 0xE8553F).Done()));
  shapes.push_back(keep(kit.Box({0, .2f, 0}, glm::vec3(.2f), 0, 0x4FA3E0).Done()));
  shapes.push_back(keep(kit.Ball({0, .3f, 0}, .3f, 0xF2C14E).Done()));
  return shapes;
}

// One small triangle: what is left is the frame's own work and the driver's calls, without the vertex shading
// that a software rasteriser does on this thread.
std::shared_ptr<const engine::Model> TinyTriangle() {
  auto triangle = std::make_shared<engine::Model>();
  triangle->verts = {{.pos = {0, 0, 0}, .normal = {0, 0, -1}, .colour = {1, 0, 0, .2f}},
                     {.pos = {0, .3f, 0}, .normal = {0, 0, -1}, .colour = {1, 0, 0, .2f}},
                     {.pos = {.3f, 0, 0}, .normal = {0, 0, -1}, .colour = {1, 0, 0, .2f}}};
  triangle->index = {0, 1, 2};
  triangle->boundsMax = {.3f, .3f, 0};
  return triangle;
}

// How the case is drawn and timed.
struct Moving {
  bool finishInside = false;  // wait for the GPU inside the timed region
};

// Meshes strewn over the ground in view, each bobbing and turning every frame, lit and shadowed as the game
// draws goods. `models` are handed out in turn.
void MovingMeshes(benchmark::State& state, const std::vector<std::shared_ptr<const engine::Model>>& models,
                  Moving how = {}) {
  Stage stage;
  if (!stage.Open(state)) return;
  stage.engine.Frame(FRAME);
  engine::RenderWorld::Of().settings.SetQuality(static_cast<int>(state.range(0)));
  stage.PlayCamera({0, 0, 0});
  std::vector<engine::Object*> moving;
  for (int i = 0; i < MOVING_MESHES; i++) {
    glm::vec3 at{(i % 40) * .5f - 10, 0, (i / 40) * .6f - 15};
    moving.push_back(&stage.Put(models[i % models.size()], at).GetObject());
  }
  double t = 0;
  for (int warm = 0; warm < WARM_FRAMES; warm++) stage.renderer->Draw(PHONE);
  for (auto _ : state) {
    t += FRAME;
    for (size_t i = 0; i < moving.size(); i++) {
      glm::vec3 p = moving[i]->LocalPosition();
      moving[i]->SetLocalPose({p.x, .3f + .3f * float(std::sin(t * 3 + i)), p.z},
                              engine::FromEuler({0, float(t * 90 + i), 0}), glm::vec3(1));
    }
    stage.renderer->Draw(PHONE);
    if (how.finishInside) {
      platform::GlRenderer::Finish();
    } else {
      state.PauseTiming();
      platform::GlRenderer::Finish();
      state.ResumeTiming();
    }
  }
  stage.Counters(state);
  state.counters["triangles_per_mesh"] = [&] {
    size_t sum = 0;
    for (auto& m : models) sum += m->index.size() / 3;
    return double(sum) / double(models.size());
  }();
}

// The headline: 2,000 small shapes.
void BM_MovingLitMeshes(benchmark::State& state) { MovingMeshes(state, SmallShapes()); }
void BM_MovingLitMeshesUntilFinished(benchmark::State& state) { MovingMeshes(state, SmallShapes(), {.finishInside = true}); }
// The same with the play's coarse goods, a hundred and more triangles each: heavier on the vertex shaders.
void BM_MovingCoarseGoods(benchmark::State& state) {
  content::ModelLibrary library;
  std::vector<std::shared_ptr<const engine::Model>> goods;
  for (content::Good g : {content::Good::Fruit, content::Good::Egg, content::Good::Fish, content::Good::Gem})
    goods.push_back(library.CoarseGoods(g));
  MovingMeshes(state, goods);
}
void BM_MovingTinyMeshes(benchmark::State& state) { MovingMeshes(state, {TinyTriangle()}); }
// Quality 0 (4x samples, shadows) and 1 (shadows only).
BENCHMARK(BM_MovingLitMeshes)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingLitMeshesUntilFinished)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MovingCoarseGoods)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingTinyMeshes)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

content::LandPlan Island() {
  content::LandPlan plan;
  plan.coast = {{-15, -9}, {-4, -13}, {9, -12}, {16, -6}, {17, 4}, {12, 11}, {2, 13}, {-8, 16}, {-15, 10}, {-17, 1}};
  plan.paths = {{.points = {{-1.5f, -8}, {0, -3}, {.6f, 2}, {1.5f, 7}}},
                {.points = {{0, -3}, {5, -1}, {8, 0}}},
                {.points = {{.6f, 2}, {-5, 3}}}};
  plan.clearings = {{.centre = {5, 7}, .half = {3, 1.9f}}};
  plan.pond = {{{-5.5f, 9.5f}, 2.1f}, {{-8, 9}, 2.2f}};
  return plan;
}

// The island with its work places, a dragon, the player and goods, drawn at the phone's size.
void BM_IslandFrame(benchmark::State& state) {
  Stage stage;
  if (!stage.Open(state)) return;
  content::Land land = content::BuildLand(Island());
  auto keep = [](engine::Model m) { return std::make_shared<const engine::Model>(std::move(m)); };
  auto ground = std::make_shared<engine::GroundMap>();
  auto prop = [&](content::Prop p, glm::vec2 at, float yaw, float size, float shade) {
    stage.Put(stage.models.Cached(fmt::format("prop/{}", int(p)), [&] { return content::BuildProp(p, content::PROP_DETAIL); }),
              {at.x, 0, at.y}, yaw, size);
    if (shade > 0) land.map.Shade(at, shade * size);
  };
  for (glm::vec2 at : {glm::vec2(-9, -3), glm::vec2(-11, 1), glm::vec2(-7, 0), glm::vec2(-10, -6)})
    prop(content::Prop::FruitTree, at, at.x * 20, 1, 1.2f);
  for (glm::vec2 at : {glm::vec2(11, 6), glm::vec2(13, -2), glm::vec2(-13, 6), glm::vec2(9, -9)})
    prop(content::Prop::Pine, at, at.y * 30, 1, 1.1f);
  for (glm::vec2 at : {glm::vec2(4, -8), glm::vec2(-4, -10), glm::vec2(14, 2)}) prop(content::Prop::Bush, at, 0, 1, .8f);
  for (glm::vec2 at : {glm::vec2(7, 11), glm::vec2(-12, -4)}) prop(content::Prop::Rock, at, 40, 1, .7f);
  prop(content::Prop::Nest, {-1.4f, 8.6f}, 0, 1, 4.2f);
  prop(content::Prop::Pen, {8, 1}, 0, 1, 0);
  prop(content::Prop::Grill, {5, 7}, 8, 1, 2);
  prop(content::Prop::Marker, {-1.3f, 3.6f}, 0, 1, 0);
  ground->size = land.map.size;
  ground->span = land.map.span;
  ground->centre = land.map.origin + land.map.span * .5f;
  ground->texels = land.map.texels;
  engine::RenderWorld::Of().ground = ground;

  stage.Put(keep(std::move(land.top)), {}, 0, 1, {.surface = engine::Surface::Grass}).castsShadows = false;
  stage.Put(keep(std::move(land.sea)), {}, 0, 1, {.surface = engine::Surface::Sea}).castsShadows = false;
  stage.Put(keep(std::move(land.sides)), {});
  auto& alpha = stage.Put(stage.models.Alpha(content::DragonKind::Ember, 3), {-1.4f, 0, 8.6f}, 160, 1.2f);
  alpha.outlined = true;
  alpha.pose[engine::Head].rotation = engine::FromEuler({-8, 25, 0});  // a pose, as the animator would write
  alpha.pose[engine::WingL].rotation = engine::FromEuler({0, 0, 20});
  auto& player = stage.Put(stage.models.Player(), {-1, 0, -1}, 200, 1.25f);
  player.outlined = true;
  for (int i = 0; i < 4; i++) {
    auto& fruit = stage.Put(stage.models.Goods(content::Good::Fruit), {-1.3f, .9f + i * .76f, -1.6f}, 0, 1);
    fruit.outlined = true;
  }
  auto& worker = stage.Put(stage.models.Worker(content::WorkerLook::Cook), {4, 0, 5.5f}, 190, 1);
  worker.outlined = true;
  engine::Object& fire = stage.scene->Create("fire");
  fire.SetPosition({5, .6f, 7});
  fire.Add<engine::ParticleSystem>(engine::Emitters::Fire());
  engine::Object& hearts = stage.scene->Create("hearts");
  hearts.SetPosition({4, 2.4f, 5.5f});
  hearts.Add<engine::ParticleSystem>(engine::Emitters::Hearts());
  stage.PlayCamera({0, 0, 1});

  // Let the effects fill out; the first draws also compile the shaders' variants, which no frame pays again.
  for (int warm = 0; warm < WARM_FRAMES; warm++) {
    stage.engine.Frame(FRAME);
    stage.renderer->Draw(PHONE);
  }
  for (auto _ : state) {
    stage.engine.Frame(FRAME);
    stage.renderer->Draw(PHONE);
    state.PauseTiming();
    platform::GlRenderer::Finish();
    state.ResumeTiming();
  }
  stage.Counters(state);
  const char* path = std::getenv("TOLLMERE_LOOK_PNG");
  if (!platform::GlRenderer::SavePng(path ? path : "render_look.png", PHONE)) state.SkipWithError("cannot write the PNG");
}
BENCHMARK(BM_IslandFrame)->Unit(benchmark::kMillisecond);

}  // namespace
