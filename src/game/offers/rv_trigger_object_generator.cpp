/*
 * Schedules and places the supply offers around the player. Inject stores the partners and builds
 * the timer factory, Initialize makes both timer groups from it and decides whether they run or
 * stay locked, and Tick advances them. A spawn request passes the frame and supply-spot checks,
 * searches for a position, takes an object from the spawner and hands it to the timer of its kind,
 * which watches over its despawn. The calls must come in the order Inject, Initialize, Tick;
 * Initialize does nothing without Inject.
 */
#include "game/offers/rv_trigger_object_generator.h"

#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/foundation/events/events.h"
#include "game/offers/rv_pin_point_reward_getter.h"
#include "game/player/player.h"
#include "game/tutorials/tutorial_handler.h"

namespace tollmere {

void RVTriggerObjectGenerator::Inject(RVTriggerObjectSpawner& spawner, Player& player, World& world,
                                      IFreeSupplySpot* freeSupplySpot, UpgradeMerchant* upgradeMerchant,
                                      RVPinPointRewardGetter& rewardGetter, AlphaDragonController* alphaDragonController) {
  spawner_ = &spawner;
  player_ = &player;
  worldId_ = world.id;
  freeSupplySpot_ = freeSupplySpot;
  rvTriggerObjectTimerFactory_ =
      std::make_unique<RVTriggerObjectTimerFactory>(*this, rewardGetter, upgradeMerchant, alphaDragonController);
}

void RVTriggerObjectGenerator::Initialize() {
  if (!rvTriggerObjectTimerFactory_ || !player_) return;
  freeSupplyGroup_ = std::make_unique<RVTriggerObjectTimerGroup>(
      rvTriggerObjectTimerFactory_->CreateFreeSupplyTimers(*player_), COOL_TIME);
  pinPointFreeSupplyGroup_ = std::make_unique<RVTriggerObjectTimerGroup>(
      rvTriggerObjectTimerFactory_->CreatePinPointFreeSupplyTimers(*player_), COOL_TIME);
  // One flat list sharing the timers of both groups, the free-supply ones first. The invasion
  // handler and GenerateTriggerObject walk it.
  timers_ = freeSupplyGroup_->RVTriggerObjectTimers();
  for (auto& timer : pinPointFreeSupplyGroup_->RVTriggerObjectTimers()) timers_.push_back(timer);
  EnableTimer();
  // Worlds 4 and up run at once; worlds 1 to 3 do so only when the tutorial is already completed.
  if (worldId_ > LAST_LOCKED_WORLD || TutorialHandler::HaveCompleted(UNLOCK_TUTORIAL)) {
    engine::Object& owner = player_->GetObject();
    EndWith(owner, EventBroadcaster::GetSubject<Events::InvasionStart>().Subscribe(*this, [this] {
      // Offers that are out go first and the groups are stopped last, so the groups end up stopped
      // whatever the despawns set off.
      for (auto& timer : timers_) timer->DespawnImmediate();
      DisableTimer();
    }));
    EndWith(owner, EventBroadcaster::GetSubject<Events::InvasionEnd>().Subscribe(*this, [this] { EnableTimer(); }));
    SetLockTimers(false);
  } else {
    DisableTimer();
    SetLockTimers(true);
  }
}

// Ties the subscription to a second lifetime. If the owner ends first, it disposes the
// subscription; if the generator ends first, the tie is cut and the owner keeps no callback for
// it.
void RVTriggerObjectGenerator::EndWith(engine::Lifetime& owner, engine::Subscription subscription) {
  engine::Tie ownerEnds = owner.OnEnd([subscription]() mutable { subscription.Dispose(); });
  OnEnd([ownerEnds]() mutable { ownerEnds.Cut(); });
}

void RVTriggerObjectGenerator::Tick() {
  // Reset before the groups tick, so each frame has one spawn to give. The free-supply group ticks
  // first and has the first claim on it.
  isFrameSpawn_ = false;
  float delta = engine::Time::Delta();
  if (freeSupplyGroup_) freeSupplyGroup_->Tick(delta);
  if (pinPointFreeSupplyGroup_) pinPointFreeSupplyGroup_->Tick(delta);
}

RVCollectableTriggerObject* RVTriggerObjectGenerator::SpawnCollectableFormTriggerObject(
    RVType type, int collectableId, const std::vector<std::pair<int, int>>& goods) {
  // The flag starts out true, so a request before the first Tick is turned down as well.
  if (isFrameSpawn_ || !spawner_ || !player_) return nullptr;
  // The goods are delivered by the island's free-supply spot: without one, an offer would give nothing.
  if (!freeSupplySpot_ || !freeSupplySpot_->HasFreeSupplySpot()) return nullptr;
  glm::vec3 position = GenerateRandomPosition(player_->GetObject().Position(), RADIUS_RANGE, RADIUS_MIN, 0);
  // An exact comparison is enough, since a failed search returns this very constant.
  if (position == OUT_BOUND_VECTOR) return nullptr;
  RVCollectableTriggerObject* object = spawner_->SpawnCollectableForm(type, position, collectableId, goods);
  // Takes null too: a failed spawn leaves the frame's flag unset, so another request may still
  // succeed in the same frame.
  GenerateTriggerObject(object);
  return object;
}

void RVTriggerObjectGenerator::GenerateTriggerObject(RVTriggerObject* object) {
  if (!object) return;
  // Only the first timer of the object's kind takes it on; the break keeps a second one from
  // timing the same object.
  for (auto& timer : timers_)
    if (timer->GetRVType() == object->rvType) {
      timer->StartDespawnTimer(*object);
      break;
    }
  EnableTimer();
  isFrameSpawn_ = true;
}

uint32_t RVTriggerObjectGenerator::BlockerMask() { return engine::Layers::Mask({"Wall", "Player", "Beacon"}); }
uint32_t RVTriggerObjectGenerator::GroundMask() { return engine::Layers::Mask({"Ground"}); }

// Starting at 0 allows 101 tries, starting at 100 just one, and from 101 on the search fails
// without trying.
glm::vec3 RVTriggerObjectGenerator::GenerateRandomPosition(glm::vec3 center, float radiusRange, float radiusMin,
                                                           int safeCount) const {
  uint32_t blockers = BlockerMask(), ground = GroundMask();
  auto& random = engine::Engine::Current().random;
  // Up to MAX_SAFE_COUNT candidates, counted from the given one.
  for (int count = safeCount; count < MAX_SAFE_COUNT; count++) {
    float distance = random.Range(radiusMin, radiusRange);
    float angle = random.Range(0.f, glm::two_pi<float>());
    // The direction has no vertical part, so a candidate lies at the height of the center and the
    // ground test has to allow for slopes.
    glm::vec3 candidate = center + distance * glm::normalize(glm::vec3(std::cos(angle), 0, std::sin(angle)));
    if (IsPositionOnGround(candidate, ground) && IsNotOverlapWall(candidate, blockers) &&
        IsNotBlockWallToPosition(center, candidate, blockers))
      return candidate;
  }
  return OUT_BOUND_VECTOR;
}

// The ray starts half a metre above the point and is one metre long, so ground up to half a metre
// higher or lower counts. For a point at height 2 it covers 2.5 down to 1.5.
bool RVTriggerObjectGenerator::IsPositionOnGround(glm::vec3 position, uint32_t groundMask) {
  return engine::PhysicsWorld::Current()
      .Raycast(position + glm::vec3(0, GROUND_RAY_START, 0), {0, -1, 0}, GROUND_RAY_LENGTH, {.layers = groundMask})
      .has_value();
}

bool RVTriggerObjectGenerator::IsNotOverlapWall(glm::vec3 position, uint32_t blockerMask) {
  return engine::PhysicsWorld::Current().OverlapSphere(position, WALL_CHECK_RADIUS, {.layers = blockerMask}).empty();
}

bool RVTriggerObjectGenerator::IsNotBlockWallToPosition(glm::vec3 from, glm::vec3 to, uint32_t blockerMask) {
  glm::vec3 way = to - from;
  // Two equal points have no direction, and normalizing a zero vector would divide by zero.
  if (glm::length(way) <= 0) return true;
  // Short of the spot itself: the line the player would walk must be clear near the player. A ray starting
  // inside the player's own collider does not hit it.
  return !engine::PhysicsWorld::Current()
              .Raycast(from, glm::normalize(way), BLOCK_RAY_LENGTH, {.layers = blockerMask})
              .has_value();
}

// Before Initialize there are no groups, and this call, like the two below, has no effect.
void RVTriggerObjectGenerator::EnableTimer() {
  if (freeSupplyGroup_) freeSupplyGroup_->EnableTimer();
  if (pinPointFreeSupplyGroup_) pinPointFreeSupplyGroup_->EnableTimer();
}

void RVTriggerObjectGenerator::DisableTimer() {
  if (freeSupplyGroup_) freeSupplyGroup_->DisableTimer();
  if (pinPointFreeSupplyGroup_) pinPointFreeSupplyGroup_->DisableTimer();
}

void RVTriggerObjectGenerator::SetLockTimers(bool locked) {
  if (freeSupplyGroup_) freeSupplyGroup_->SetLock(locked);
  if (pinPointFreeSupplyGroup_) pinPointFreeSupplyGroup_->SetLock(locked);
}

// Undoes both halves of the locked branch in Initialize, which stops the timers and locks them.
void RVTriggerObjectGenerator::EndTutorial() {
  EnableTimer();
  SetLockTimers(false);
}

// SetLockTimers treats both groups alike, so the first one answers for both. Before Initialize the
// answer is false.
bool RVTriggerObjectGenerator::IsLocked() const { return freeSupplyGroup_ && freeSupplyGroup_->IsLock(); }

}  // namespace tollmere
