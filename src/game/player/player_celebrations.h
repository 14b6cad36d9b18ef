#pragma once
// The short scenes the character plays for the player: the celebration after an upgrade and the receiving of an
// item (the pet egg the alpha dragon hands over). Both zoom in, turn the character to the camera and tell their
// caller when they end; both are timed, so they end even when the animator has no such clip.
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/di/container.h"
#include "engine/reactive/subject.h"
#include "game/foundation/cameras/camera_manager.h"

namespace tollmere {

class DragonEggCarrier;
class Player;
class PlayerMeshControl;

// Both turn the character to face `mainCamera` (its x and z at the character's own height).
class PlayerCelebration : public engine::Component {
 public:
  engine::Ref<Player> player;
  engine::Ref<PlayerMeshControl> playerMeshControl;
  engine::Ref<engine::Object> mainCamera;
  int powerUpVFX = 0;
  float time = 1;  // seconds the scene holds before it ends

 protected:
  void Zoom(bool on);
  void FaceTheCamera();
  void BroadcastEffect();
  engine::Ref<engine::VirtualCamera> playerZoomInCamera_;
};

class PlayerPowerUpAnimationPlayer : public PlayerCelebration, public engine::Injectable<PlayerPowerUpAnimationPlayer> {
 public:
  static constexpr float EFFECT_DELAY = 0.75f;

  engine::Subject<> OnPowerUpAnimationDone;
  engine::Ref<DragonEggCarrier> dragonEggCarrier;  // the carried egg steps aside for the pose

  void Inject(CameraManager& cameraManager);
  // The caller holds the input lock and waits for OnPowerUpAnimationDone.
  void Play();

 private:
  engine::Routine Playing();
  engine::RoutineHandle playing_;
};

class IItemReceiver {
 public:
  virtual ~IItemReceiver() = default;
  virtual engine::Observable<> OnReceivingDone() const = 0;
  virtual void Receive(engine::Object& item) = 0;
};

class PlayerItemReceiver : public PlayerCelebration,
                           public engine::Injectable<PlayerItemReceiver>,
                           public IItemReceiver {
 public:
  static constexpr float GROW_TIME = 0.3f, GROWN_SCALE = 2.5f;
  static constexpr float FLIGHT_TIME = 0.75f, ARC_HEIGHT = 1, ABOVE_RECEIVE_POINT = 1;
  static constexpr float POSE_DELAY = 0.35f, EFFECT_DELAY = 0.35f;
  static constexpr float VANISH_TIME = 1, VANISH_ABOVE_PLAYER = 0.5f, POSE_END_AFTER = 0.5f;

  engine::Ref<engine::Object> receivePoint;

  void Inject(CameraManager& cameraManager);
  engine::Observable<> OnReceivingDone() const override { return onReceivingDone_; }
  // The item is destroyed when the scene ends.
  void Receive(engine::Object& item) override;

 private:
  engine::Routine Receiving(engine::Ref<engine::Object> item);
  engine::Subject<> onReceivingDone_;
  engine::RoutineHandle receiving_;
};

}  // namespace tollmere
