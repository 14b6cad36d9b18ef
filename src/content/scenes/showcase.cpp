#include "content/scenes/showcase.h"

#include "content/clips/clips.h"
#include "content/island/island_builder.h"
#include "content/models/model_library.h"
#include "content/scenes/cast_animation.h"
#include "content/scenes/showcase_hud.h"
#include "content/scenes/world_scene.h"
#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/resource_folder.h"

namespace content {
namespace {

struct Figure {
  const char* name;
  glm::vec3 at;
  float turn, size;
};

engine::Object& Stand(engine::Scene& scene, engine::Object& parent, const Figure& f,
                      std::shared_ptr<const engine::Model> model, std::shared_ptr<const engine::AnimatorController> moves) {
  engine::Object& o = scene.Create(f.name, &parent);
  o.SetLocalPosition(f.at);
  o.SetLocalEuler({0, f.turn, 0});
  o.SetLocalScale(f.size);
  auto& look = o.Add<engine::MeshRenderer>(std::move(model));
  look.outlined = true;
  Animate(o, look, std::move(moves));
  return o;
}

}  // namespace

bool BuildShowcase(engine::Scene& scene, std::string& error) {
  auto read = ReadIslandLayout(tollmere::ResourceFolder::Current() + "/Scenes/Showcase.json");
  if (!read.layout) {
    error = read.error;
    return false;
  }
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  BuiltIsland island = BuildIsland(scene, *read.layout, models);
  engine::Object& cast = scene.Create("Cast", island.root);

  engine::Object& alpha =
      Stand(scene, cast, {"Alpha Dragon", {-1.4f, .55f, 8.8f}, 188, 2.05f}, models.Alpha(DragonKind::Ember, 3),
            AlphaMoves());
  Stand(scene, cast, {"Player", {.6f, 0, -2.7f}, 204, 1.25f}, models.Player(), PlayerMoves());
  Stand(scene, cast, {"Farmer", {-2.9f, 0, -2.3f}, 188, .82f}, models.Worker(WorkerLook::Farmer), WorkerMoves());
  Stand(scene, cast, {"Fisher", {-1.4f, 0, -9.3f}, 205, .82f}, models.Worker(WorkerLook::Fisher), WorkerMoves());
  Stand(scene, cast, {"Cook", {6.8f, 0, -6.5f}, 205, .82f}, models.Worker(WorkerLook::Cook), WorkerMoves());
  for (Figure pig : {Figure{"Pig", {5.1f, .1f, 1.8f}, 200, 1.1f}, Figure{"Pig", {5.8f, .1f, -.7f}, 155, 1.15f},
                     Figure{"Pig", {7.9f, .1f, -.6f}, 225, .85f}})
    Stand(scene, cast, pig, models.Pig(), PigMoves());
  Stand(scene, cast, {"Merchant", {1, .15f, -14.6f}, 186, .95f}, models.Merchant(), PersonMoves());

  AddPlayCamera(scene);
  AddShowcaseHud(scene, alpha);
  return true;
}

}  // namespace content
