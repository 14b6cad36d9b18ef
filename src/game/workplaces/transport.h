#pragma once
// Transport: transporter dragons carry a work place's good to the one receiver of the island, the alpha dragon.
// A transporter sleeps at its slot while the receiver does not need its good; when it does, it loads its bag from
// the work place's stock, takes off, flies to the receiving point, feeds it one good at a time, flies back, lands
// and returns what is left. It stops early once the good is no longer needed, and freezes while scared.
#include <cstdint>
#include <memory>

#include "engine/core/component.h"
#include "engine/di/injectable.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"
#include "game/foundation/fsm/fsm.h"
#include "game/workplaces/dragon_task.h"

namespace engine {
class Animator;
}

namespace tollmere {

class AlignedStock;
class Collectable;
class WorkerDragon;

// Where transporters bring their goods.
class ITransportReceiver {
 public:
  virtual ~ITransportReceiver() = default;
  virtual engine::Object* Transform() = 0;          // what a feeding transporter faces
  virtual engine::Object* GetReceivingPoint() = 0;  // where it flies to
  virtual bool IsRequiring(int collectableId) const = 0;
  virtual void Receive(Collectable& collectable) = 0;
};

struct TransportSession {
  ITransportReceiver* receiver = nullptr;
  engine::Ref<engine::Object> receivingPoint;
};

// The island's transport: one receiver for every transporter.
class TransportSystem {
 public:
  TransportSystem() = default;
  explicit TransportSystem(ITransportReceiver* receiver) : receiver_(receiver) {}
  void SetReceiver(ITransportReceiver* receiver) { receiver_ = receiver; }
  ITransportReceiver* Receiver() const { return receiver_; }
  TransportSession CreateTransportSession() const;

 private:
  ITransportReceiver* receiver_ = nullptr;
};

class TransporterDragon : public engine::Component, public engine::Injectable<TransporterDragon> {
 public:
  static constexpr int CANCEL = 1;
  static constexpr float LOAD_DELAY = 0.05f, FEED_DELAY = 0.15f;
  static constexpr float FLIGHT_HEIGHT = 5, TAKE_OFF_TIME = 1, LAND_TIME = 1, TURN_TIME = 0.2f, RETURN_DELAY = 0.5f;
  static constexpr float DEFAULT_SPEED = 4;
  static constexpr int DEFAULT_BAG = 3;

  class TransporterFSM : public FSM<TransporterDragon> {};
  using Base = State<TransporterDragon>;
  class Idle : public Base {
   public:
    using Base::Base;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
  };
  class Loading : public Base {
   public:
    using Base::Base;
    void OnEnter() override;
    void OnUpdate() override;
    float _timer = 0;
  };
  class TakingOff : public Base {
   public:
    using Base::Base;
    void OnEnter() override;
  };
  class Transporting : public Base {
   public:
    using Base::Base;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
  };
  class Feeding : public Base {
   public:
    using Base::Base;
    void OnEnter() override;
    void OnUpdate() override;
    float _timer = 0;
  };
  class Arriving : public Base {
   public:
    using Base::Base;
    void OnEnter() override;
    void OnExit() override;
  };
  class Landing : public Base {
   public:
    using Base::Base;
    void OnEnter() override;
  };

  engine::Subject<> OnArrive;              // a horizontal flight has ended
  engine::Property<bool> IsScared{false};  // an invasion frightens it

  // Set on the scene object.
  int transportingCollectableId = 0;
  engine::Ref<AlignedStock> bag;
  engine::Ref<engine::Object> rendererTransform;  // the model, raised for flight
  engine::Ref<engine::Animator> animator;         // "isSleeping", "isFlying"
  engine::Ref<engine::Object> sleepParticle;
  engine::Ref<engine::Object> sleepingFace, awakeFace;
  engine::Ref<engine::Object> slotPoint;
  engine::Ref<WorkerDragon> workerDragon;  // its speed and bag size follow the worker's status
  int feedSFXId = -1;  // a good leaves the bag for the receiver

  TransporterDragon();
  ~TransporterDragon() override;  // here, where the injection is defined

  void Inject(TransportSystem& transportSystem) { transportSystem_ = &transportSystem; }
  void Initialize();
  // The worker's status: flight speed and bag size, after levels and buffs.
  void ApplyStatus(float speed, int stackAmount);
  void ApplyWorkerStatus();
  void SetWorkPlace(uint64_t workPlaceId, AlignedStock& stock);
  // Starts the transporter's cycle; a cycle already running is left alone.
  void StartCycle();
  bool IsCycling() const;
  // Away from its slot: from the take-off to the landing.
  bool IsOnTrip() const;
  State<TransporterDragon>* CurrentState() const;
  float Speed() const { return speed_; }

  // What the states do.
  void Sleep();
  void WakeUp();
  bool IsReceiverAvailable() const;
  void LoadFromStock();
  bool IsInventoryFull() const;
  bool IsInventoryEmpty() const;
  engine::Tween TakeOff();
  engine::Tween Land();
  void StartMovingToReceiver();
  void StartMovingToSlot();
  void PauseMove(bool paused);
  void Feed();
  void ReturnBagToStock();
  void LookAtStock();
  void LookAtReceivingPoint();
  void LookAtSlot();
  void LookAtReceiver();
  void LookFront();

 private:
  void MoveTo(engine::Object* point);
  void TurnTowards(glm::vec3 point);
  void SetFlying(bool flying);
  engine::Routine ReturnAfterPause();

  TransportSystem* transportSystem_ = nullptr;
  TransportSession session_;
  engine::Ref<AlignedStock> workPlaceStock_;
  float speed_ = DEFAULT_SPEED;
  engine::Tween movingTween_, rotatingTween_, heightTween_;
  engine::Ref<TransporterFSM> fsm_;
  std::unique_ptr<Idle> idle_;
  std::unique_ptr<Loading> loading_;
  std::unique_ptr<TakingOff> takingOff_;
  std::unique_ptr<Transporting> transporting_;
  std::unique_ptr<Feeding> feeding_;
  std::unique_ptr<Arriving> arriving_;
  std::unique_ptr<Landing> landing_;
  engine::Lifetime scaredWork_;  // what a flight follows while it lasts
  bool linked_ = false;
  bool followingStatus_ = false;
};

// A transporter's work: its cycle, for as long as the island lives. It never reports done.
class TransportTask : public IDragonTask {
 public:
  explicit TransportTask(TransporterDragon& transporter) : transporter_(transporter) {}
  engine::Observable<> OnTaskDone() const override { return onTaskDone_; }
  void StartTask() override;
  void CancelTask() override {}

 private:
  engine::Subject<> onTaskDone_;
  engine::Ref<TransporterDragon> transporter_;
};

}  // namespace tollmere
