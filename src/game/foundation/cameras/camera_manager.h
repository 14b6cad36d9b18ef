#pragma once
// The world's cameras: the virtual cameras the scene places and the two target groups of the player-and-dragon
// framings. When the world is composed it points the player's cameras at the player and the dragon's at the
// dragon; other features take the cameras they switch from here.
#include "engine/camera/target_group.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace tollmere {

class IAlphaDragonCameraProvider {
 public:
  virtual ~IAlphaDragonCameraProvider() = default;
  virtual engine::VirtualCamera* AlphaDragonCamera() const = 0;
};

class CameraManager : public engine::Component, public IAlphaDragonCameraProvider {
 public:
  // Weights and radii of the framings: mostly the player in play, both alike at the clear with room for the dragon.
  static constexpr float PLAY_PLAYER_WEIGHT = 0.9f, PLAY_DRAGON_WEIGHT = 0.1f;
  static constexpr float CLEAR_PLAYER_WEIGHT = 0.5f, CLEAR_DRAGON_WEIGHT = 0.5f;
  static constexpr float PLAYER_RADIUS = 1, PLAY_DRAGON_RADIUS = 1, CLEAR_DRAGON_RADIUS = 2;

  engine::Ref<engine::VirtualCamera> playerCamera;
  engine::Ref<engine::VirtualCamera> playerZoomInCamera;
  engine::Ref<engine::VirtualCamera> playerSoftCamera;
  engine::Ref<engine::VirtualCamera> zoomOutCamera;
  engine::Ref<engine::VirtualCamera> guideCamera;
  engine::Ref<engine::VirtualCamera> playerAlphaDragonCamera;
  engine::Ref<engine::VirtualCamera> clearCamera;
  engine::Ref<engine::VirtualCamera> alphaDragonCamera;
  engine::Ref<engine::TargetGroup> targetGroup;
  engine::Ref<engine::TargetGroup> targetGroupClear;

  // The player's and the alpha dragon's objects.
  void SetUp(engine::Object& player, engine::Object& alphaDragon);
  engine::VirtualCamera* AlphaDragonCamera() const override { return alphaDragonCamera.Get(); }
};

// Keeps an overlay camera's field of view equal to its parent camera's, checked once a frame after the cameras
// have moved.
class OverlayCamera : public engine::Component {
 public:
  void Start() override;

 private:
  void Follow();
  float seen_ = -1;
};

}  // namespace tollmere
