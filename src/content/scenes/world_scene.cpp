#include "content/scenes/world_scene.h"

#include <fmt/format.h>

#include "content/island/island_builder.h"
#include "content/scenes/camera_rig.h"
#include "content/models/model_library.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/foundation/data/resource_folder.h"

namespace content {

constexpr float CAMERA_PITCH = 50, CAMERA_DISTANCE = 62, CAMERA_FOV = 30;

void AddPlayCamera(engine::Scene& scene) {
  engine::Object& o = scene.Create("Main Camera");
  glm::quat turn = engine::FromEuler({CAMERA_PITCH, 0, 0});
  o.SetLocalRotation(turn);
  o.SetLocalPosition(-(turn * glm::vec3(0, 0, 1)) * CAMERA_DISTANCE);
  o.Add<engine::Camera>().fieldOfView = CAMERA_FOV;
}

bool BuildWorldScene(engine::Scene& scene, int world, std::string& error) {
  auto read = ReadIslandLayout(fmt::format("{}/Scenes/World{:03}.json", tollmere::ResourceFolder::Current(), world));
  if (!read.layout) {
    error = read.error;
    return false;
  }
  BuildIsland(scene, *read.layout, engine::Engine::Current().Service<ModelLibrary>());
  AddCameraRig(scene);
  return true;
}

}  // namespace content
