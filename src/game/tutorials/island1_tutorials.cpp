/*
 * Drives the tutorials through the same steps: Activate picks a target and subscribes to the
 * game's events, which then raise the start and end signals. The collect and upgrade tutorials end
 * on the first matching event, while the feeding tutorial can start and end again and again.
 * Dependencies have to be injected, or handed to SetUp, before Activate, which otherwise
 * subscribes to nothing.
 */
#include "game/tutorials/island1_tutorials.h"

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/data/collectable_database.h"
#include "game/goods/collectable.h"

namespace tollmere {

// Takes the first place of the wanted kind and skips null entries. When none matches, the target
// is cleared, so an earlier choice does not linger.
void CollectTutorial::SetUp(std::vector<ITutorialWorkPlace*> workPlaces) {
  targetWorkPlace_ = nullptr;
  for (ITutorialWorkPlace* place : workPlaces)
    if (place && place->WorkPlaceType() == workPlaceType_) {
      targetWorkPlace_ = place;
      break;
    }
  target_.Set(targetWorkPlace_ ? targetWorkPlace_->TutorialPoint() : nullptr);
}

void CollectTutorial::Activate() {
  // Without an injected source, the place chosen by an earlier SetUp call is kept.
  if (workPlaces_) SetUp(workPlaces_->WorkPlaces());
  // An island without such a work place has nothing to lead to: the tutorial waits for ever, unstored.
  if (!targetWorkPlace_) {
    engine::Log::Warning("Tutorial {}: the island has no work place of kind {}", id_, static_cast<int>(workPlaceType_));
    return;
  }
  if (targetWorkPlace_->IsRevealed())
    EventBroadcaster::GetSubject<Events::StageIntroDone>().First().Subscribe(*this, [this] { Begin(); });
  else
    targetWorkPlace_->OnRevealed().First().Subscribe(*this, [this] { Begin(); });
}

// Collecting is listened for only from here on, so a good picked up before the start does not end
// the tutorial. The filter stands before First, so that another kind of good does not use up the
// single event.
void CollectTutorial::Begin() {
  start_.OnNext();
  EventBroadcaster::GetSubject<Events::PlayerCollected>()
      .Where([this](const Events::PlayerCollected& e) { return e.collectableId == collectableId_; })
      .First()
      .Subscribe(*this, [this] { end_.OnNext(); });
}

CollectTutorial_DragonFruit::CollectTutorial_DragonFruit()
    : CollectTutorial(ID, DragonWorkPlaceType::DragonFruitFarm, Goods::FRUIT) {}

CollectTutorial_PigBarn::CollectTutorial_PigBarn() : CollectTutorial(ID, DragonWorkPlaceType::PigBarn, Goods::PIG) {}

void FeedingTutorial::Inject(IInventoryProvider& player, ITutorialAlphaDragon& alphaDragon) {
  player_ = &player;
  alphaDragon_ = &alphaDragon;
}

void FeedingTutorial::SetUp(IInventory& bag, ITutorialAlphaDragon& alphaDragon) {
  inventory_ = &bag;
  alphaDragon_ = &alphaDragon;
  // The beacon's place, taken once: the arrow leads to where the dragon is fed.
  engine::Object* beacon = alphaDragon.Beacon();
  // The bag and the dragon are already stored, so without a beacon the tutorial still runs, only
  // with no target to point at.
  if (!beacon) return;
  engine::Object& point = beacon->GetScene().Create(TARGET_NAME);
  point.SetPosition(beacon->Position());
  target_.Set(point);
}

// Each entry in the bag counts as one unit. If 3 of one good and 2 of another are asked for, a bag
// with 3 and 1 fails on the second.
bool FeedingTutorial::HoldsRequirements(const IInventory& bag, const std::vector<ItemWithAmount>& requirements) {
  int total = 0;
  for (const ItemWithAmount& r : requirements) total += r.amount;
  // An empty list, or one asking only for zero amounts, counts as not held; otherwise a dragon
  // that wants nothing would start the tutorial.
  if (total <= 0) return false;
  const auto& goods = bag.GetInventory();
  for (const ItemWithAmount& r : requirements) {
    int held = 0;
    for (const Collectable* good : goods) {
      if (held >= r.amount) break;
      if (good && good->Id() == r.itemId) held++;
    }
    if (held < r.amount) return false;
  }
  return true;
}

void FeedingTutorial::Activate() {
  // Inject sets the player and the dragon together, so a player here means there is a dragon too.
  // Without Inject, the values from a direct SetUp call are used.
  if (player_) SetUp(player_->Inventory(), *alphaDragon_);
  if (!inventory_ || !alphaDragon_) return;
  inventory_->OnInventoryUpdated().Subscribe(*this, [this] {
    // The flag keeps further bag changes from raising the start again while the tutorial runs.
    // Losing the goods meanwhile does not end it; only a feed does.
    if (duringTutorial_ || !HoldsRequirements(*inventory_, alphaDragon_->GetRequirements())) return;
    duringTutorial_ = true;
    start_.OnNext();
  });
  EventBroadcaster::GetSubject<Events::AlphaDragonFed>().Subscribe(*this, [this] {
    // A feed outside the tutorial raises no end. Neither subscription uses First, so a bag filled
    // again after a feed starts the next round.
    if (!duringTutorial_) return;
    duringTutorial_ = false;
    end_.OnNext();
  });
}

// Passes on the merchant's own signal, so there is no start subject here as in the other
// tutorials.
engine::Observable<> UpgradeTutorial::OnTutorialStart() const {
  return merchant_ ? merchant_->OnUpgradeMerchantAppear() : engine::Observable<>();
}

void UpgradeTutorial::Activate() {
  if (!merchant_) return;
  target_.Set(merchant_->Merchant());
  // Does not depend on the start: the first upgrade completed after activation ends the tutorial.
  merchant_->OnUpgradeComplete().First().Subscribe(*this, [this] { end_.OnNext(); });
}

}  // namespace tollmere
