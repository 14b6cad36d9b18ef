/*
 * Sets up the camera that draws and, under a separate object, the virtual cameras held by the
 * manager that the caller gets back. They all share one pitch and one field of view; the virtual
 * ones differ in distance, in priority and in whether they start enabled. In the layout phase a
 * small component copies the brain's field of view to the drawing camera. Nothing here gives a
 * virtual camera a target, so the caller sets what each one follows.
 */
#include "content/scenes/camera_rig.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/foundation/cameras/camera_manager.h"

namespace content {
namespace {

constexpr float PITCH = 50, DISTANCE = 62, FOV = 30;
constexpr float ZOOM_IN = .7f, ZOOM_OUT = 1.35f, CLEAR_DISTANCE = .8f;
constexpr int PLAY_PRIORITY = 10, CLOSE_UP_PRIORITY = 20;

// The drawing camera takes the brain's field of view once the brain has moved it.
class Lens : public engine::Component {
 public:
  void Start() override {
    engine::Engine::Current().On(engine::Phase::Layout, *this, [this] {
      auto* brain = GetObject().Get<engine::CameraBrain>();
      auto* camera = GetObject().Get<engine::Camera>();
      // Until the brain has a live camera, the drawing camera keeps the field of view it was
      // created with.
      if (brain && camera && brain->Live()) camera->fieldOfView = brain->FieldOfView();
    });
  }
};

// Steps back from the target along the view direction: at a pitch of 50 degrees and a distance of
// 62 this gives about (0, 47.5, -39.9), above and behind.
glm::vec3 Offset(float distance) {
  return -(engine::FromEuler({PITCH, 0, 0}) * glm::vec3(0, 0, 1)) * distance;
}

engine::Ref<engine::VirtualCamera> Virtual(engine::Object& parent, const char* name, float distance, int priority,
                                           bool on) {
  engine::Object& o = parent.GetScene().Create(name, &parent);
  o.SetLocalPosition(Offset(distance));
  o.SetLocalEuler({PITCH, 0, 0});
  auto& camera = o.Add<engine::VirtualCamera>();
  camera.priority = priority;
  camera.fieldOfView = FOV;
  camera.followOffset = Offset(distance);
  camera.SetEnabled(on);
  return camera;
}

}  // namespace

tollmere::CameraManager& AddCameraRig(engine::Scene& scene) {
  engine::Object& main = scene.Create("Main Camera");
  main.SetLocalPosition(Offset(DISTANCE));
  main.SetLocalEuler({PITCH, 0, 0});
  main.Add<engine::Camera>().fieldOfView = FOV;
  main.Add<engine::CameraBrain>();
  main.Add<Lens>();

  engine::Object& rig = scene.Create("Cameras");
  auto& manager = rig.Add<tollmere::CameraManager>();
  manager.playerCamera = Virtual(rig, "Player Camera", DISTANCE, PLAY_PRIORITY, true);
  // A factor below 1 brings a camera nearer: 62 * .7 is 43.4 units here, against 83.7 for the
  // zoomed-out one.
  manager.playerZoomInCamera = Virtual(rig, "Player Zoom In Camera", DISTANCE * ZOOM_IN, CLOSE_UP_PRIORITY, false);
  manager.playerSoftCamera = Virtual(rig, "Player Soft Camera", DISTANCE, CLOSE_UP_PRIORITY, false);
  manager.zoomOutCamera = Virtual(rig, "Zoom Out Camera", DISTANCE * ZOOM_OUT, CLOSE_UP_PRIORITY, false);
  manager.guideCamera = Virtual(rig, "Guide Camera", DISTANCE, CLOSE_UP_PRIORITY, false);
  manager.playerAlphaDragonCamera = Virtual(rig, "Player Alpha Dragon Camera", DISTANCE, CLOSE_UP_PRIORITY, false);
  manager.clearCamera = Virtual(rig, "Clear Camera", DISTANCE * CLEAR_DISTANCE, CLOSE_UP_PRIORITY, false);
  manager.alphaDragonCamera = Virtual(rig, "Alpha Dragon Camera", DISTANCE * ZOOM_IN, CLOSE_UP_PRIORITY, false);
  manager.targetGroup = scene.Create("Target Group", &rig).Add<engine::TargetGroup>();
  manager.targetGroupClear = scene.Create("Target Group Clear", &rig).Add<engine::TargetGroup>();
  return manager;
}

}  // namespace content
