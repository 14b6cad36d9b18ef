#pragma once
// When the next offer of a kind may appear. Each kind has a timer that a game event fires once it is due; timers
// sit in groups that cool down after every attempt of any of their timers and can be locked as a whole. The
// factory builds the two supply timers with their events and the stops that keep one supply object out at a
// time.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "engine/reactive/subscription.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/offers/rv_trigger_object.h"

namespace tollmere {

class AlphaDragonController;
class MerchantConsumer;
class Player;
class RVPinPointRewardGetter;
class RVTriggerObjectGenerator;
class UpgradeMerchant;

class RVTriggerObjectTimer : public engine::Lifetime {
 public:
  RVTriggerObjectTimer(RVType type, float spawnTime, float despawnTime)
      : rvType_(type), spawnTime_(spawnTime), despawnTime_(despawnTime) {}

  RVType GetRVType() const { return rvType_; }
  void EnableTimer() { timerRunning_ = true; }
  void DisableTimer() { timerRunning_ = false; }
  bool TimerRunning() const { return timerRunning_; }
  void SetActiveSpawnEvent(bool active) { isActiveSpawnEvent_ = active; }
  bool IsActiveSpawnEvent() const { return isActiveSpawnEvent_; }
  void Tick(float deltaTime) {
    if (timerRunning_) timer_ -= deltaTime;
  }
  float TimeLeft() const { return timer_; }
  void StartSpawnTimer() { timer_ = spawnTime_; }
  // Takes the object away once its time is up, unless it goes before by another path.
  void StartDespawnTimer(RVTriggerObject& object);
  void DespawnImmediate();
  RVTriggerObject* CurrentTriggerObject() const { return currentTriggerObject_.Get(); }
  engine::Observable<> OnSpawnSubject() const { return onSpawnSubject_; }

  // The event that places an object while the gate is open: running, due, and the group's hooks open.
  template <class Event>
  void AddSpawnEvent(std::function<void(const Event&)> spawnAction, engine::Lifetime& disposeObject) {
    AddSpawnEvent<Event>(EventBroadcaster::GetSubject<Event>(), std::move(spawnAction), disposeObject);
  }
  template <class T>
  void AddSpawnEvent(engine::Observable<T> spawnSubject, std::function<void(const T&)> spawnAction,
                     engine::Lifetime& disposeObject) {
    Hold(spawnSubject.Where([this](const T&) { return Gate(); }).Subscribe(*this, [this, spawnAction](const T& v) {
      spawnAction(v);
      StartSpawnTimer();
      onSpawnSubject_.OnNext();
    }),
         disposeObject);
  }
  // While any pair's enable event has come without its disable event, the timer stands still.
  template <class DisableEvent, class EnableEvent>
  void AddTimerStopEvent(engine::Lifetime& disposeObject) {
    size_t slot = stopEventStatus_.size();
    stopEventStatus_.push_back(false);
    Hold(EventBroadcaster::GetSubject<EnableEvent>().Subscribe(*this, [this, slot] {
      stopEventStatus_[slot] = true;
      DisableTimer();
    }),
         disposeObject);
    Hold(EventBroadcaster::GetSubject<DisableEvent>().Subscribe(*this, [this, slot] {
      stopEventStatus_[slot] = false;
      for (bool stopped : stopEventStatus_)
        if (stopped) return;
      EnableTimer();
    }),
         disposeObject);
  }

 private:
  // A subscription of the timer that also ends with the given owner, whichever goes first.
  void Hold(engine::Subscription subscription, engine::Lifetime& disposeObject);
  bool Gate() const { return timerRunning_ && timer_ <= 0 && isActiveSpawnEvent_; }

  RVType rvType_;
  bool timerRunning_ = true;
  float timer_ = 0;
  float spawnTime_, despawnTime_;
  bool isActiveSpawnEvent_ = false;
  engine::Ref<RVTriggerObject> currentTriggerObject_;
  engine::Lifetime despawnEventDispoable_;  // the countdown of the current object
  engine::Subject<> onSpawnSubject_;
  std::vector<bool> stopEventStatus_;
};

class RVTriggerObjectTimerGroup : public engine::Lifetime {
 public:
  static constexpr float DEFAULT_COOL_TIME = 40;

  RVTriggerObjectTimerGroup(std::vector<std::shared_ptr<RVTriggerObjectTimer>> timers,
                            float maxPublicCoolTime = DEFAULT_COOL_TIME);

  const std::vector<std::shared_ptr<RVTriggerObjectTimer>>& RVTriggerObjectTimers() const { return timers_; }
  void SetAllTimerSetting();
  void ResetTime();
  void EnableTimer() { timerRunning_ = true; }
  void DisableTimer() { timerRunning_ = false; }
  bool TimerRunning() const { return timerRunning_; }
  void SetLock(bool locked);
  bool IsLock() const { return isLock_; }
  float PublicCoolTime() const { return publicCoolTime_; }
  void Tick(float deltaTime);

 private:
  std::vector<std::shared_ptr<RVTriggerObjectTimer>> timers_;
  float maxPublicCoolTime_;
  float publicCoolTime_;
  bool timerRunning_ = false;
  bool isLock_ = false;
};

class RVTriggerObjectTimerFactory {
 public:
  static constexpr float SUPPLY_SPAWN_TIME = 30, SUPPLY_DESPAWN_TIME = 20;

  RVTriggerObjectTimerFactory(RVTriggerObjectGenerator& generator, RVPinPointRewardGetter& rewardGetter,
                              UpgradeMerchant* upgradeMerchant, AlphaDragonController* alphaDragonController);

  // The timers' subscriptions end with the player's object.
  std::vector<std::shared_ptr<RVTriggerObjectTimer>> CreateFreeSupplyTimers(Player& player);
  std::vector<std::shared_ptr<RVTriggerObjectTimer>> CreatePinPointFreeSupplyTimers(Player& player);

 private:
  void PinPointAction(const std::vector<std::pair<int, int>>& goods);

  RVTriggerObjectGenerator* rvTriggerObjectGenerator_;
  RVPinPointRewardGetter* rvPinPointRewardGetter_;
  MerchantConsumer* upgradeMerchantConsumer_ = nullptr;
  AlphaDragonController* alphaDragonController_;
};

}  // namespace tollmere
