#pragma once
// World widgets (bubbles over work places) grow as the player comes near and shrink as it walks away, so the
// one it stands at reads best.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"

namespace engine {
class Collider;
}

namespace tollmere {

class Player;
class DistanceBaseScaler;

// Scalers let go of it when it ends (the world's container ends before the scene's objects).
class DistanceBaseScaleManager : public engine::Lifetime {
 public:
  static constexpr float THRESHOLD_MIN = 4, THRESHOLD_MAX = 9;  // squared distances
  static constexpr float SCALE_MIN = 0.8f, SCALE_MAX = 1.4f, COEFFICIENT = -0.12f;

  void Inject(Player& player);
  void SetUp(engine::Object& player) { player_ = player; }
  void Register(DistanceBaseScaler& scaler);
  void Remove(DistanceBaseScaler& scaler);
  void Tick();
  static float GetScale(const DistanceBaseScaler& scaler, glm::vec3 playerPosition);

 private:
  engine::Ref<engine::Object> player_;
  std::vector<engine::Ref<DistanceBaseScaler>> scalers_;
};

class DistanceBaseScaler : public engine::Component, public engine::Injectable<DistanceBaseScaler> {
 public:
  engine::Ref<engine::Collider> collider;  // measured from its nearest point when set
  float minScaler = 1, maxScaler = 1;

  void Inject(DistanceBaseScaleManager& manager) { SetUp(manager); }
  void SetUp(DistanceBaseScaleManager& manager);
  void SetScale(float scale);
  float GetSqrDistance(glm::vec3 playerPosition) const;
  float GetScaler(float t) const;  // the smooth step from maxScaler to minScaler over t of 0 to 5

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { managerEnds_.Cut(); }

 private:
  DistanceBaseScaleManager* manager_ = nullptr;
  engine::Tie managerEnds_;
  float scaleFactor_ = 1;
};

// Turns to the camera each frame, as the camera is turned.
class BillBoardUI : public engine::Component {
 public:
  engine::Ref<engine::Object> lookCamera;  // the main camera when unset
  void OnEnable() override;
  void LateUpdate() override;
};

}  // namespace tollmere
