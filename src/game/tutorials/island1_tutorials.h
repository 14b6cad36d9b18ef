#pragma once
// Island 1 teaches the loop: collect fruit, collect a pig, feed the alpha dragon, buy an upgrade.
#include <vector>

#include "engine/core/lifetime.h"
#include "game/goods/inventory.h"
#include "game/tutorials/tutorial.h"
#include "game/tutorials/tutorial_sources.h"

namespace tollmere {

// Leads the player to a work place of a kind until a good of a kind is collected. It starts when the work place
// is revealed, or, when it already was, when the island's intro ends.
class CollectTutorial : public ITutorial, public engine::Lifetime {
 public:
  CollectTutorial(int id, DragonWorkPlaceType workPlaceType, int collectableId)
      : id_(id), workPlaceType_(workPlaceType), collectableId_(collectableId) {}

  // The work places are read when the tutorial is activated, once every place is composed.
  void Inject(ITutorialWorkPlaces& workPlaces) { workPlaces_ = &workPlaces; }
  void SetUp(std::vector<ITutorialWorkPlace*> workPlaces);
  int Id() const override { return id_; }
  DragonWorkPlaceType WorkPlaceType() const { return workPlaceType_; }
  int CollectableId() const { return collectableId_; }
  engine::Observable<> OnTutorialStart() const override { return start_; }
  engine::Observable<> OnTutorialEnd() const override { return end_; }
  engine::Observable<engine::Ref<engine::Object>> Target() const override { return target_; }
  void Activate() override;
  void Dispose() { EndWork(); }

 private:
  void Begin();
  int id_;
  DragonWorkPlaceType workPlaceType_;
  int collectableId_;
  ITutorialWorkPlaces* workPlaces_ = nullptr;
  ITutorialWorkPlace* targetWorkPlace_ = nullptr;
  engine::Subject<> start_, end_;
  engine::Property<engine::Ref<engine::Object>> target_;
};

class CollectTutorial_DragonFruit : public CollectTutorial {
 public:
  static constexpr int ID = 0;
  CollectTutorial_DragonFruit();
};

class CollectTutorial_PigBarn : public CollectTutorial {
 public:
  static constexpr int ID = 2;
  CollectTutorial_PigBarn();
};

// Points at the alpha dragon's feeding zone whenever the bag holds all it asks for, until the next feed.
class FeedingTutorial : public ITutorial, public engine::Lifetime {
 public:
  static constexpr int ID = 1;
  static constexpr const char* TARGET_NAME = "FeedingTutorialTarget";

  void Inject(IInventoryProvider& player, ITutorialAlphaDragon& alphaDragon);
  void SetUp(IInventory& bag, ITutorialAlphaDragon& alphaDragon);
  int Id() const override { return ID; }
  engine::Observable<> OnTutorialStart() const override { return start_; }
  engine::Observable<> OnTutorialEnd() const override { return end_; }
  engine::Observable<engine::Ref<engine::Object>> Target() const override { return target_; }
  void Activate() override;
  void Dispose() { EndWork(); }

  // Whether the bag holds every current requirement (and there is one at all).
  static bool HoldsRequirements(const IInventory& bag, const std::vector<ItemWithAmount>& requirements);

 private:
  IInventoryProvider* player_ = nullptr;
  IInventory* inventory_ = nullptr;
  ITutorialAlphaDragon* alphaDragon_ = nullptr;
  bool duringTutorial_ = false;
  engine::Subject<> start_, end_;
  engine::Property<engine::Ref<engine::Object>> target_;
};

// Starts when the upgrade merchant appears and ends at the first upgrade bought.
class UpgradeTutorial : public ITutorial, public engine::Lifetime {
 public:
  static constexpr int ID = 8;

  // An island without the merchant's reveal never starts this tutorial.
  void Inject(ITutorialUpgradeMerchant* merchant) { merchant_ = merchant; }
  int Id() const override { return ID; }
  engine::Observable<> OnTutorialStart() const override;
  engine::Observable<> OnTutorialEnd() const override { return end_; }
  engine::Observable<engine::Ref<engine::Object>> Target() const override { return target_; }
  void Activate() override;
  void Dispose() { EndWork(); }

 private:
  ITutorialUpgradeMerchant* merchant_ = nullptr;
  engine::Subject<> end_;
  engine::Property<engine::Ref<engine::Object>> target_;
};

}  // namespace tollmere
