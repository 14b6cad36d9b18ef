/*
 * Turns a world number into a scene ready to play. BuildWorldScene reads the layout file, builds
 * the island, has BuildPlaces run a builder for each place in the layout, and then adds the camera
 * rig, the player and the screens. It stops at the first failure with false and a reason in error,
 * and whatever was built by then stays in the scene. AddPlayCamera stands apart and isn't called
 * by the others.
 */
#include "content/scenes/world_scene.h"

#include <fmt/format.h>

#include "content/island/island_builder.h"
#include "content/places/place.h"
#include "content/screens/world_screens.h"
#include "content/player/player_figure.h"
#include "content/scenes/camera_rig.h"
#include "content/screens/joystick_screen.h"
#include "engine/camera/virtual_camera.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/player/player.h"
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
  // Steps back from the origin along the view direction, so the origin lies in the middle of the
  // picture. At 50 degrees and 62 units that is about 47.5 up and 39.9 back.
  o.SetLocalPosition(-(turn * glm::vec3(0, 0, 1)) * CAMERA_DISTANCE);
  o.Add<engine::Camera>().fieldOfView = CAMERA_FOV;
}

bool BuildPlaces(engine::Scene& scene, const IslandLayout& layout, int world, std::string_view file, std::string& error) {
  PlaceBuild build{scene, engine::Engine::Current().Service<ModelLibrary>(), world};
  const PlaceBuilders& builders = AllPlaceBuilders();
  for (size_t i = 0; i < layout.places.size(); i++) {
    const Place& place = layout.places[i];
    const PlaceBuilder* builder = builders.Find(place.kind);
    std::string why;
    // An unknown kind and a builder that returns false both end in the report below; only a
    // success moves on to the next place.
    if (!builder)
      why = fmt::format("kind: unknown place '{}'", place.kind);
    else if ((*builder)(build, place, why))
      continue;
    // The reason follows a dot, so it should open with the field at fault, as in "World001.json:
    // places[4].kind: unknown place 'x'". Indices count from zero.
    error = fmt::format("{}: places[{}].{}", file, i, why);
    return false;
  }
  return true;
}

bool BuildWorldScene(engine::Scene& scene, int world, std::string& error) {
  // The number is padded to three digits, so world 7 reads World007.json.
  std::string file = fmt::format("{}/Scenes/World{:03}.json", tollmere::ResourceFolder::Current(), world);
  auto read = ReadIslandLayout(file);
  if (!read.layout) {
    error = read.error;
    return false;
  }
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  BuildIsland(scene, *read.layout, models);
  if (!BuildPlaces(scene, *read.layout, world, fmt::format("World{:03}.json", world), error)) return false;
  tollmere::CameraManager& cameras = AddCameraRig(scene);
  tollmere::Player& player = BuildPlayerCharacter(scene, models, read.layout->start);
  // The play cameras follow the player; the dragon's cameras wait for the dragon.
  for (auto* camera : {cameras.playerCamera.Get(), cameras.playerZoomInCamera.Get(), cameras.playerSoftCamera.Get()})
    if (camera) camera->follow = player.GetObject();
  BuildJoystickScreen(scene);
  BuildHudScreens(scene);
  BuildStageScreens(scene);
  BuildUpgradeScreens(scene);
  return true;
}

}  // namespace content
