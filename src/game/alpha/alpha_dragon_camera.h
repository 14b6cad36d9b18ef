#pragma once
// The alpha dragon's camera zone: while the player stands still near the dragon, the view frames both of them;
// the follow camera returns as soon as the player moves or leaves.
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"

namespace tollmere {

class CameraManager;

class AlphaDragonCameraController : public engine::Component, public engine::Injectable<AlphaDragonCameraController> {
 public:
  void Inject(CameraManager& cameraManager) { SetUp(cameraManager); }
  void SetUp(CameraManager& cameraManager);
  void Activate();    // the zone's trigger on
  void Deactivate();  // the camera off, the player forgotten, the trigger off (an invasion)

  bool CameraOn() const;
  bool PlayerInside() const { return inside_ > 0; }

  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void SetCamera(bool on);
  engine::Ref<engine::VirtualCamera> _camera;
  engine::Lifetime _compositeDisposable;  // the subscriptions to the player inside
  int inside_ = 0;                        // the player's colliders in the zone
};

}  // namespace tollmere
