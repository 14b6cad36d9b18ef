#pragma once
// The player character as the rest of the game reaches it: its bag and its intake of goods, its movement, its
// facing, its animator speed and the collider with which it enters zones, eggs and ponds.
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/observable.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/beacon_player.h"
#include "game/goods/collect_handler.h"
#include "game/goods/linked_inventory.h"

namespace tollmere {

class PlayerMover;
class PlayerMeshControl;
class PlayerHpController;

class Player : public engine::Component, public IBeaconPlayer {
 public:
  static constexpr float SPEED_SMOOTH_TIME = 0.15f;

  engine::Ref<engine::Rigidbody> rigidbody;
  engine::Ref<engine::Collider> interactionCollider;
  engine::Ref<CollectHandler> collectHandler;
  engine::Ref<LinkedInventory> inventory;  // the bag as the game sees it; the stock on the back comes first
  engine::Ref<AlignedStock> bagStock;
  engine::Ref<PlayerMeshControl> playerMeshControl;
  engine::Ref<PlayerHpController> playerHpController;

  // Puts the stock on the back first in the bag and points the intake at the bag.
  void Initialize();
  bool IsMoving() const;
  engine::Observable<> OnStartMoving() const override;
  engine::Observable<> OnStopMoving() const override;

  IInventory& Inventory() override { return *inventory; }
  bool Collect(Collectable& collectable) override;  // into the bag at once
  bool DelayedCollect(Collectable& collectable);    // into the bag after the intake's delay
  bool DoesHave(int collectableId) const;
  Collectable* TakeOutFromBag(int collectableId) override;
  Collectable* PopFromBag();  // the bag's top good, or null
  bool IsBagFull() const override;
  void NoticeInventoryFull() override;
  // Back to their pools: at the stage clear and from the debug tools.
  void ClearInventory();

  // Turns about the vertical axis only, to face the point.
  void LookAt(glm::vec3 worldPosition);
  void LookAt(const engine::Object& target);
  // Switching the collider off ends every zone it stands in: they hear it leave.
  void EnableInteraction();
  void DisableInteraction();

  void Awake() override;
  void Update() override;

 private:
  engine::Ref<PlayerMover> playerMover_;
  int speedHash_ = 0;
  float speedAnimatingParameter_ = 0;
  float speedAnimatingParameterVelocity_ = 0;
};

}  // namespace tollmere
