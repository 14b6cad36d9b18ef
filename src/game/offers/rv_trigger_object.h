#pragma once
// The roaming offers: a small pick-up that grows out of the ground a few metres from the player. Once grown, the
// player's touch opens its offer; when the offer's window closes, or its time is up, it shrinks back into its
// pool. The spawner keeps the templates by kind and hands out pooled clones.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/reactive/subject.h"
#include "engine/tween/tween.h"
#include "game/supplies/supply_bundle.h"

namespace tollmere {

class RVFirer;

// The kind of an offer object and of its timer; the numbers are those the templates store.
enum class RVType { FreeSupply = 2, PinPointFreeSupply = 3 };

// An offer template as the resources hold it: its kind, and the recipe of an object whose root carries an
// RVTriggerObject and a trigger the player walks into.
struct RVTriggerObjectTemplate {
  RVType rvType = RVType::FreeSupply;
  engine::Template prefab;
};

class RVTriggerObject : public engine::Component {
 public:
  static constexpr float APPEAR_SECONDS = .5f, DESPAWN_SECONDS = .5f;

  RVType rvType = RVType::FreeSupply;  // set on the template

  // Grows in at the point; only once grown does a touch fire it.
  void Activate(RVFirer& firer, glm::vec3 position);
  // Shrinks back into its pool, telling whether the offer was taken. Once per appearance: an object already
  // going, or idle, ignores it.
  void Despawn(bool receivedReward);

  bool IsActivated() const { return isActivated_; }
  bool IsLive() const { return live_; }
  // At each despawn, with whether the offer's video was watched.
  engine::Observable<bool> OnDespawned() const { return onDespawned_; }

  void OnTriggerEnter(engine::Collider& other) override;

 protected:
  // What a touch fires; the answer of the offer it opened.
  virtual engine::Observable<bool> CallRVFirer() = 0;
  RVFirer* rvFirer_ = nullptr;

 private:
  bool isActivated_ = false;
  bool live_ = false;
  engine::Tween appearing_;
  engine::Lifetime compositeDisposable_;  // the waits of the current appearance
  engine::Subject<bool> onDespawned_;
};

// The form that offers goods and shows the one it offers: one look per good, each a child named like the good.
class RVCollectableTriggerObject : public RVTriggerObject {
 public:
  std::vector<engine::Ref<engine::Object>> rendererObjects;  // set on the template

  // Shows the look of the good and offers the goods, in the order given.
  void SetCollectableData(int collectableId, const std::vector<std::pair<int, int>>& collectableReward);
  const CollectableData* GetFirstReward() const { return reward_.empty() ? nullptr : reward_.front().first; }
  const SupplyBundle& Reward() const { return reward_; }
  // The name a good's look goes by.
  static std::string LookName(const CollectableData& data);

 protected:
  engine::Observable<bool> CallRVFirer() override;

 private:
  SupplyBundle reward_;
};

// One per island: loads the offer templates, keeps a small pool of each and lists the objects that are out.
class RVTriggerObjectSpawner : public engine::Lifetime {
 public:
  static constexpr const char* TEMPLATE_FOLDER = "GameObjects/BuffRVTriggerObjects";
  static constexpr int POOL_SIZE = 2;
  static constexpr int MAX_COLLECTABLE_ID = 10;

  void Inject(RVFirer& firer);

  RVTriggerObject* Spawn(RVType type, glm::vec3 position);
  // None for a good outside 0 to 10, before anything is spawned.
  RVCollectableTriggerObject* SpawnCollectableForm(RVType type, glm::vec3 position, int collectableId,
                                                   const std::vector<std::pair<int, int>>& reward);
  // Takes every object that is out back, without reward.
  void Dispose();

  const std::vector<engine::Ref<RVTriggerObject>>& SpawnedTriggerObjects() const { return spawnedTriggerObjects_; }

 private:
  RVFirer* rvFirer_ = nullptr;
  std::vector<std::shared_ptr<RVTriggerObjectTemplate>> buffRvTriggerObjects_;  // in load order
  std::vector<engine::Ref<RVTriggerObject>> spawnedTriggerObjects_;
};

}  // namespace tollmere
