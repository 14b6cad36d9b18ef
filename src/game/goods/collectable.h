#pragma once
// A good as a live object: a pooled clone of its kind's template with a body and a collider. It is loose in the
// world (it falls and can be picked up), held by an inventory (bodiless, parented to a slot or flying to one), or
// back in its pool.
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class ICollectableLook;

class Collectable : public engine::Component {
 public:
  static constexpr float RECYCLE_SELF_DELAY = 1;
  static constexpr float SHRINK_TIME = 0.5f;

  int collectableId = 0;                 // the good's kind, set on the template
  std::vector<int> consumedSFXIds;       // one plays when the good is paid or fed

  int Id() const { return collectableId; }
  std::string Icon() const;  // the kind's sprite path; empty for a kind the collectable data does not know
  bool IsCollected() const { return isCollected_; }
  bool IsCollectableByTrigger() const { return isCollectableByTrigger_; }

  // Collected handlers are dropped whenever the good is recycled; spawn and recycle handlers stay.
  engine::Observable<> OnCollectedEvent() const { return *onCollected_; }
  engine::Observable<> OnSpawnEvent() const { return onSpawn_; }
  engine::Observable<> OnRecycleEvent() const { return onRecycle_; }

  // An inventory takes it: held goods have no body and no collider, so a bag of thousands costs no physics time.
  void OnCollected();
  // True: the body falls and the collider is solid. False: kinematic and a trigger.
  void SetPhysical(bool physical);
  void SetCollision(bool collision);
  // Throws the good up and to a random side.
  void SetRandomForce(float minForce, float maxForce);
  void SetCollectableByTrigger(bool isCollectable) { isCollectableByTrigger_ = isCollectable; }
  // Unless something collects it within a second, it shrinks away.
  void StartRecycleSelfTimer();
  void RecycleSelf();
  void OnSpawn();
  void OnRecycle();
  // Paid or fed to a consumer: a sound, then back to the pool.
  void OnConsumed();

  engine::Rigidbody* Body() const { return rigidbody_.Get(); }
  engine::Collider* CollisionShape() const { return collider_.Get(); }

  void Awake() override;
  void OnDestroy() override;

 private:
  void EnablePhysics(bool enabled);
  template <class F>
  void TellLooks(F tell);

  engine::Ref<engine::Rigidbody> rigidbody_;
  engine::Ref<engine::Collider> collider_;
  std::vector<ICollectableLook*> looks_;  // components of this object: they live as long as it
  bool awoken_ = false;
  bool isCollected_ = false;
  bool isCollectableByTrigger_ = true;
  bool shrinking_ = false;
  std::unique_ptr<engine::Subject<>> onCollected_ = std::make_unique<engine::Subject<>>();
  engine::Subject<> onSpawn_, onRecycle_;
  engine::Lifetime compositeDisposable_;  // the self-recycle timer and the shrink
};

// The look of special goods, told by their good directly: a pooled clone's own subscriptions end with each life.
class ICollectableLook {
 public:
  virtual ~ICollectableLook() = default;
  virtual void OnGoodSpawned() {}
  virtual void OnGoodCollected() {}
  virtual void OnGoodRecycled() {}
};

// An essence lies on its side in a slot.
class CollectableEssence : public engine::Component, public ICollectableLook {
 public:
  static constexpr glm::vec3 COLLECTED_EULER{0, -90, 90};
  engine::Ref<engine::Object> rendererTransform;

  void Start() override;
  void OnGoodCollected() override { ApplyCollectedPose(); }
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  void ApplyCollectedPose();
};

// A loose pig plays dead with its model centred; a collected one takes the pose authored to fit a slot.
class CollectablePig : public engine::Component, public ICollectableLook {
 public:
  static constexpr const char* IS_DEAD = "isDead";
  engine::Ref<engine::Object> rendererTransform;
  engine::Ref<engine::Animator> animator;

  void Awake() override;
  void Start() override { Initialize(); }
  void OnGoodSpawned() override { Initialize(); }
  void OnGoodCollected() override { SetTransformCollected(); }
  void OnGoodRecycled() override { SetDead(false); }
  void Initialize();
  void SetTransformCollected();

 private:
  void SetDead(bool dead);
  glm::quat rotationCollected_{1, 0, 0, 0};
  glm::vec3 positionCollected_{0};
  bool captured_ = false;
};

// A marker: fruit carries no behaviour of its own.
class CollectableFruit : public engine::Component {};

}  // namespace tollmere
