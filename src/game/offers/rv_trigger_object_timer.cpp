/*
 * Decides when an offer may appear, places the two kinds of supply object and takes an offered
 * object away again. A game event passes a timer's gate, the action bound by the factory runs, the
 * timer's own wait restarts, and its spawn signal makes the group close all its timers for a
 * shared cool time. The group has to be enabled and ticked for that time to run down. The two
 * supply kinds hold each other back through the events broadcast when an object appears and when
 * it despawns.
 */
#include "game/offers/rv_trigger_object_timer.h"

#include "engine/core/object.h"
#include "engine/reactive/observe.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/events/events.h"
#include "game/goods/beacon.h"
#include "game/merchants/merchant.h"
#include "game/merchants/upgrade_merchant.h"
#include "game/offers/rv_pin_point_reward_getter.h"
#include "game/offers/rv_trigger_object_generator.h"
#include "game/player/player.h"

namespace tollmere {

// The callers subscribe within the timer's own lifetime, and the tie adds the owner as a second
// end. If the timer ends first, the tie is cut, so the owner keeps no callback for a subscription
// that is already gone.
void RVTriggerObjectTimer::Hold(engine::Subscription subscription, engine::Lifetime& disposeObject) {
  engine::Tie ownerEnds = disposeObject.OnEnd([subscription]() mutable { subscription.Dispose(); });
  OnEnd([ownerEnds]() mutable { ownerEnds.Cut(); });
}

void RVTriggerObjectTimer::StartDespawnTimer(RVTriggerObject& object) {
  // Ends the countdown and the despawn watch of the previous object, which would otherwise act on
  // the new one. The previous object is only forgotten here, not despawned.
  despawnEventDispoable_.EndWork();
  currentTriggerObject_ = object;
  engine::Observe::Timer(despawnTime_).Subscribe(despawnEventDispoable_, [this] {
    // The state is cleared before Despawn, so the watch below has already ended when the object
    // reports its going, and CurrentTriggerObject gives null meanwhile.
    engine::Ref<RVTriggerObject> going = currentTriggerObject_;
    currentTriggerObject_ = nullptr;
    despawnEventDispoable_.EndWork();
    if (auto* o = going.Get()) o->Despawn(false);
  });
  // Gone by another path (its window closed): the countdown has nothing left to take.
  object.OnDespawned().First().Subscribe(despawnEventDispoable_, [this] {
    currentTriggerObject_ = nullptr;
    despawnEventDispoable_.EndWork();
  });
}

// Same order as when the countdown runs out. Without a current object it does no more than end the
// countdown.
void RVTriggerObjectTimer::DespawnImmediate() {
  engine::Ref<RVTriggerObject> going = currentTriggerObject_;
  currentTriggerObject_ = nullptr;
  despawnEventDispoable_.EndWork();
  if (auto* o = going.Get()) o->Despawn(false);
}

// Begins with the full cool time and not running, so with a positive cool time the gates stay
// closed until EnableTimer and enough ticks.
RVTriggerObjectTimerGroup::RVTriggerObjectTimerGroup(std::vector<std::shared_ptr<RVTriggerObjectTimer>> timers,
                                                     float maxPublicCoolTime)
    : timers_(std::move(timers)), maxPublicCoolTime_(maxPublicCoolTime), publicCoolTime_(maxPublicCoolTime) {
  for (auto& timer : timers_) timer->OnSpawnSubject().Subscribe(*this, [this] { ResetTime(); });
  SetAllTimerSetting();
}

void RVTriggerObjectTimerGroup::SetAllTimerSetting() {
  bool open = publicCoolTime_ <= 0 && !isLock_;
  for (auto& timer : timers_) timer->SetActiveSpawnEvent(open);
}

void RVTriggerObjectTimerGroup::ResetTime() {
  publicCoolTime_ = maxPublicCoolTime_;
  SetAllTimerSetting();
}

// A lock closes the gates but does not pause the cool time. Unlocking during the cool time opens
// nothing yet; Tick does so once it has run out.
void RVTriggerObjectTimerGroup::SetLock(bool locked) {
  isLock_ = locked;
  SetAllTimerSetting();
}

// The waits add up: after a free supply attempt at the default cool time, 40 must pass here before
// the timer's own 30 begins to count, so its next one is due after about 70. Another timer of the
// group that was already due can fire after 40.
void RVTriggerObjectTimerGroup::Tick(float deltaTime) {
  if (!timerRunning_) return;
  if (publicCoolTime_ > 0) {
    publicCoolTime_ -= deltaTime;
    // The tick that ends the cool time only opens the gates; its surplus is not passed on to the
    // timers.
    if (publicCoolTime_ <= 0) SetAllTimerSetting();
    return;
  }
  for (auto& timer : timers_) timer->Tick(deltaTime);
}

RVTriggerObjectTimerFactory::RVTriggerObjectTimerFactory(RVTriggerObjectGenerator& generator,
                                                         RVPinPointRewardGetter& rewardGetter,
                                                         UpgradeMerchant* upgradeMerchant,
                                                         AlphaDragonController* alphaDragonController)
    : rvTriggerObjectGenerator_(&generator),
      rvPinPointRewardGetter_(&rewardGetter),
      upgradeMerchantConsumer_(upgradeMerchant ? upgradeMerchant->GetObject().Get<MerchantConsumer>() : nullptr),
      alphaDragonController_(alphaDragonController) {}

std::vector<std::shared_ptr<RVTriggerObjectTimer>> RVTriggerObjectTimerFactory::CreateFreeSupplyTimers(Player& player) {
  auto timer = std::make_shared<RVTriggerObjectTimer>(RVType::FreeSupply, SUPPLY_SPAWN_TIME, SUPPLY_DESPAWN_TIME);
  engine::Object& owner = player.GetObject();
  timer->AddSpawnEvent<Events::PlayerHarvestedSelf>(
      [this](const Events::PlayerHarvestedSelf& harvested) {
        int id = harvested.collectableId;
        RVTriggerObject* object = rvTriggerObjectGenerator_->SpawnCollectableFormTriggerObject(
            RVType::FreeSupply, id, {{id, rvPinPointRewardGetter_->GetFreeSupplyCount(id)}});
        // Without an object there is no despawn to send the disabling event, so sending the
        // enabling one would leave the pinpoint timer stopped. The timer's wait and the group's
        // cool time start even so.
        if (!object) return;
        EventBroadcaster::Broadcast(Events::NormalFreeSupplyEnabled{});
        object->OnDespawned().First().Subscribe(*rvTriggerObjectGenerator_, [] {
          EventBroadcaster::Broadcast(Events::NormalFreeSupplyDisabled{});
        });
      },
      owner);
  // The releasing event comes first in the template arguments, the stopping one second.
  timer->AddTimerStopEvent<Events::PinPointFreeSupplyDisabled, Events::PinPointFreeSupplyEnabled>(owner);
  return {timer};
}

std::vector<std::shared_ptr<RVTriggerObjectTimer>> RVTriggerObjectTimerFactory::CreatePinPointFreeSupplyTimers(
    Player& player) {
  auto timer =
      std::make_shared<RVTriggerObjectTimer>(RVType::PinPointFreeSupply, SUPPLY_SPAWN_TIME, SUPPLY_DESPAWN_TIME);
  engine::Object& owner = player.GetObject();
  // Both beacons feed the same timer, so a supply from one also makes the other wait. A missing
  // beacon just adds no event.
  if (Beacon* beacon = alphaDragonController_ ? alphaDragonController_->GetBeacon() : nullptr)
    timer->AddSpawnEvent<engine::Unit>(
        beacon->OnEnterPlayerSubject(),
        [this](const engine::Unit&) { PinPointAction(rvPinPointRewardGetter_->GetAlphaDragonSupplyElement()); }, owner);
  if (Beacon* beacon = upgradeMerchantConsumer_ ? upgradeMerchantConsumer_->GetBeacon() : nullptr)
    timer->AddSpawnEvent<engine::Unit>(
        beacon->OnExitPlayerSubject(),
        [this](const engine::Unit&) { PinPointAction(rvPinPointRewardGetter_->GetUpgradeMerchantSupplyElement()); },
        owner);
  timer->AddTimerStopEvent<Events::NormalFreeSupplyDisabled, Events::NormalFreeSupplyEnabled>(owner);
  return {timer};
}

void RVTriggerObjectTimerFactory::PinPointAction(const std::vector<std::pair<int, int>>& goods) {
  auto [id, amount] = goods.empty() ? std::pair{0, 0} : goods.front();
  // The first pair gives the form's id, while the whole list goes along as the goods. An empty
  // list counts as the pair 0, 0 and places nothing.
  if (id == 0 && amount == 0) return;
  RVTriggerObject* object =
      rvTriggerObjectGenerator_->SpawnCollectableFormTriggerObject(RVType::PinPointFreeSupply, id, goods);
  if (!object) return;
  EventBroadcaster::Broadcast(Events::PinPointFreeSupplyEnabled{});
  object->OnDespawned().First().Subscribe(*rvTriggerObjectGenerator_, [] {
    EventBroadcaster::Broadcast(Events::PinPointFreeSupplyDisabled{});
  });
}

}  // namespace tollmere
