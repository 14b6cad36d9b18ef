/*
 * Decides when the merchant offers an egg and carries out the sale. Inject must run before
 * Initialize, which works out the world's allowance and then lets work place and level signals
 * lead to UpdateRequirementId. That method weighs the eggs handed out against the open nests and
 * publishes the result as _requirementId: the id of the next purchase, or SOLD_OUT. A finished
 * payment comes back through OnPurchaseComplete, which raises the purchase count, hands over an
 * egg and evaluates the offer again. That count feeds both the egg total and the next id.
 */
#include "game/merchants/egg_merchant.h"

#include <map>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/head_start_database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/workplaces/work_place_manager.h"

namespace tollmere {

void EggMerchant::Inject(DragonEggManager* dragonEggManager, WorkPlaceManager* workPlaceManager,
                         AlphaDragonController* alphaDragonController, World& world) {
  _dragonEggManager = dragonEggManager;
  _workPlaceManager = workPlaceManager;
  _alphaDragonController = alphaDragonController;
  _world = world;
  // The lookup needs _world, assigned just above. Without the database the count keeps its default
  // of 0.
  if (auto* headStarts = DatabaseCenter::Get<HeadStartDatabase>())
    _headStartEggsCount = headStarts->GetHeadStartEggsCount(_world.id);
  _eggMerchantDatabase = DatabaseCenter::Get<EggMerchantDatabase>();
}

// Expansions are tallied per kind over worlds 1 to worldId, levels 0 to the maximum inclusive,
// then added once for each place of that kind. With 3 expansions for a kind, two such places, 4
// generated eggs and 1 head start egg, the result is 2 * 3 - 4 - 1 = 1. It may fall below zero,
// which simply means no allowance.
int EggMerchant::ComputePurchaseMax(int worldId, const std::vector<DragonWorkPlace*>& workPlaces,
                                    int generatedEggsMax, int headStartEggs) {
  auto* levels = DatabaseCenter::Get<AlphaDragonDatabase>();
  auto* places = DatabaseCenter::Get<DragonWorkPlaceDatabase>();
  std::map<DragonWorkPlaceType, int> expansions;
  if (levels && places)
    for (int world = 1; world <= worldId; world++)
      for (int level = 0; level <= levels->GetLevelMax(world); level++) {
        DragonWorkPlaceType kind = places->GetLevelExpansionData(world, level);
        if (kind != DragonWorkPlaceType::None) expansions[kind]++;
      }
  int sum = 0;
  for (DragonWorkPlace* place : workPlaces) {
    if (!place) continue;
    auto found = expansions.find(place->workPlaceType);
    if (found != expansions.end()) sum += found->second;
  }
  return sum - generatedEggsMax - headStartEggs;
}

int EggMerchant::OpenSlotCount(const std::vector<DragonWorkPlace*>& workPlaces) {
  int open = 0;
  for (DragonWorkPlace* place : workPlaces) {
    if (!place || place->Locked()) continue;
    open += place->GetOpenSlotCount();
    // The dragon already living there needs no egg. Two unlocked places with 3 and 2 open slots,
    // the second of a kind that starts with a dragon, give 3 + 1 = 4.
    if (DragonWorkPlaceDatabase::StartWithDragon(place->workPlaceType)) open--;
  }
  return open;
}

void EggMerchant::Initialize() {
  AlphaDragonController* alpha = _alphaDragonController.Get();
  const std::vector<DragonWorkPlace*> none;
  const std::vector<DragonWorkPlace*>& workPlaces = _workPlaceManager ? _workPlaceManager->WorkPlaces() : none;
  // Worked out here only, from the work places the manager lists at this moment. Later signals
  // change the open nest count, not this allowance.
  _purchaseMax = ComputePurchaseMax(_world.id, workPlaces, alpha ? alpha->GetGeneratedEggsMax() : 0,
                                    _headStartEggsCount);

  engine::Observable<> refresh;
  if (_workPlaceManager)
    refresh = _workPlaceManager->OnDragonSlotAppear().Merge(_workPlaceManager->OnWorkPlaceUnlocked());
  if (alpha) refresh = refresh.Merge(alpha->OnLevelUp.AsUnit());
  refresh.Debounce(REFRESH_QUIET_TIME).Subscribe(*this, [this] { UpdateRequirementId(); });
  // The first offer is settled here instead of waiting for a signal and its quiet time.
  UpdateRequirementId();
}

void EggMerchant::ShowNotices(bool outOfEggs, bool openMoreNest) {
  if (auto* o = uiOutOfEggs.Get()) o->SetActive(outOfEggs);
  if (auto* o = uiOpenMoreNest.Get()) o->SetActive(openMoreNest);
}

// With 4 generated eggs, 1 purchased and 1 from the head start, the total is 6. Seven open slots
// then offer EggPurchase(2); six give SOLD_OUT, and an allowance of 3 shows the notice to open
// more nests, since 1 < 3.
void EggMerchant::UpdateRequirementId() {
  AlphaDragonController* alpha = _alphaDragonController.Get();
  int purchased = _eggMerchantDatabase ? _eggMerchantDatabase->EggPurchaseCount() : 0;
  int eggs = (alpha ? alpha->GetGeneratedEggsCount() : 0) + purchased + _headStartEggsCount;
  int openSlots = _workPlaceManager ? OpenSlotCount(_workPlaceManager->WorkPlaces()) : 0;
  // This only picks the notice at the end; it does not hold back an offer.
  bool purchasesLeft = purchased < _purchaseMax;
  // Past his allowance he still sells while a nest would stand empty: the alpha dragon's next eggs come only with
  // its next level, and the player may have filled the other nests first, leaving empty the one whose goods that
  // level asks for (island 5's freezer, for its frozen fish). An egg too many later only waits in a stock.
  if (eggs < openSlots) {
    // While an egg is for sale the requirement panel speaks for him.
    ShowNotices(false, false);
    _requirementId = static_cast<int>(IdGenerator::Req::EggPurchase(purchased + 1));
    OnEggAvailable.OnNext(engine::Unit{});
    return;
  }
  _requirementId = SOLD_OUT;
  ShowNotices(!purchasesLeft, purchasesLeft);
}

void EggMerchant::GiveEgg() {
  DragonEgg* egg = _dragonEggManager ? _dragonEggManager->GetEggInstance() : nullptr;
  if (!egg) {
    engine::Log::Error("The egg merchant has no egg to give");
    return;
  }
  // Placed before stacking, so that the egg sets out from above the stall.
  egg->GetObject().SetPosition(GetObject().Position() + glm::vec3(0, EGG_APPEAR_HEIGHT, 0));
  if (auto* stock = eggStock.Get())
    stock->StackEgg(*egg);
  else
    engine::Log::Error("The egg merchant has no egg stock: the bought egg stays over his stall");
  OnEggPurchased.OnNext(engine::Ref<DragonEgg>(*egg));
}

void EggMerchant::OnPurchaseComplete() {
  // A completion that arrives while nothing is on offer must not count or give an egg.
  if (_requirementId.Value() == SOLD_OUT) return;
  if (_eggMerchantDatabase) _eggMerchantDatabase->IncreaseCount();
  GiveEgg();
  // Has to follow IncreaseCount, because the new id comes from the raised count: after the second
  // purchase the offer becomes EggPurchase(3).
  UpdateRequirementId();
  int count = _eggMerchantDatabase ? _eggMerchantDatabase->EggPurchaseCount() : 0;
  EventBroadcaster::Broadcast(Events::EggPurchased{.eggCount = count});
}

}  // namespace tollmere
