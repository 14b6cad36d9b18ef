#pragma once
// Runs an island's supply offers: ticks the two timer groups, finds a free spot on the ground 5 to 5.5 m from the
// player for each new offer, places at most one a frame, takes them away while an invasion runs and keeps them
// locked on the first islands until the island-2 tutorial unlocks them. Only an island with a free-supply spot,
// which delivers the goods, gets offers at all.
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/subscription.h"
#include "game/foundation/data/world.h"
#include "game/offers/rv_trigger_object.h"
#include "game/offers/rv_trigger_object_timer.h"

namespace tollmere {

class AlphaDragonController;
class Player;
class RVPinPointRewardGetter;
class UpgradeMerchant;

// Whether the island has the spot that delivers supply bundles.
class IFreeSupplySpot {
 public:
  virtual ~IFreeSupplySpot() = default;
  virtual bool HasFreeSupplySpot() const = 0;
};

class RVTriggerObjectGenerator : public engine::Lifetime {
 public:
  static constexpr float COOL_TIME = 20;
  static constexpr float RADIUS_RANGE = 5.5f, RADIUS_MIN = 5;
  static constexpr int MAX_SAFE_COUNT = 101;
  static constexpr float WALL_CHECK_RADIUS = 1, GROUND_RAY_START = .5f, GROUND_RAY_LENGTH = 1,
                         BLOCK_RAY_LENGTH = 3.5f;
  static constexpr int UNLOCK_TUTORIAL = 10;  // the island-2 golden-axe tutorial
  static constexpr int LAST_LOCKED_WORLD = 3;
  static constexpr glm::vec3 OUT_BOUND_VECTOR{-99, -99, -99};

  void Inject(RVTriggerObjectSpawner& spawner, Player& player, World& world, IFreeSupplySpot* freeSupplySpot,
              UpgradeMerchant* upgradeMerchant, RVPinPointRewardGetter& rewardGetter,
              AlphaDragonController* alphaDragonController);
  void Initialize();
  void Tick();

  RVCollectableTriggerObject* SpawnCollectableFormTriggerObject(RVType type, int collectableId,
                                                                const std::vector<std::pair<int, int>>& goods);
  void GenerateTriggerObject(RVTriggerObject* object);
  glm::vec3 GenerateRandomPosition(glm::vec3 center, float radiusRange, float radiusMin, int safeCount) const;

  // The spot search's tests, against the physics layers of the island.
  static bool IsPositionOnGround(glm::vec3 position, uint32_t groundMask);
  static bool IsNotOverlapWall(glm::vec3 position, uint32_t blockerMask);
  static bool IsNotBlockWallToPosition(glm::vec3 from, glm::vec3 to, uint32_t blockerMask);
  static uint32_t BlockerMask();
  static uint32_t GroundMask();

  void EnableTimer();
  void DisableTimer();
  void SetLockTimers(bool locked);
  // Unlocks and starts the offers for the rest of this island's load.
  void EndTutorial();

  bool IsLocked() const;
  const std::vector<std::shared_ptr<RVTriggerObjectTimer>>& RVTriggerObjectTimers() const { return timers_; }
  RVTriggerObjectTimerGroup* FreeSupplyGroup() const { return freeSupplyGroup_.get(); }
  RVTriggerObjectTimerGroup* PinPointFreeSupplyGroup() const { return pinPointFreeSupplyGroup_.get(); }

 private:
  // A subscription of the generator that also ends with the given owner, whichever goes first.
  void EndWith(engine::Lifetime& owner, engine::Subscription subscription);

  RVTriggerObjectSpawner* spawner_ = nullptr;
  Player* player_ = nullptr;
  int worldId_ = 1;
  IFreeSupplySpot* freeSupplySpot_ = nullptr;
  bool isFrameSpawn_ = true;
  std::unique_ptr<RVTriggerObjectTimerFactory> rvTriggerObjectTimerFactory_;
  std::unique_ptr<RVTriggerObjectTimerGroup> freeSupplyGroup_, pinPointFreeSupplyGroup_;
  std::vector<std::shared_ptr<RVTriggerObjectTimer>> timers_;
};

}  // namespace tollmere
