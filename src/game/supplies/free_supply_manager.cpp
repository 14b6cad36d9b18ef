/*
 * Ties the spot, the drop sequence and the supply database together. A reward fired by the spot
 * plays the bundle on offer, raises the database's count and fetches the next bundle into the
 * bubble. A bundle from the binder is played as it comes and leaves both the offer and the count
 * alone. Inject must come before Initialize.
 */
#include "game/supplies/free_supply_manager.h"

#include "engine/core/object.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/supplies/free_supply_sequence_handler.h"
#include "game/supplies/free_supply_system_binder.h"

namespace tollmere {

void FreeSupplyManager::Inject(World& world, FreeSupplyRVFirer* spot, FreeSupplySequenceHandler* sequenceHandler) {
  worldId_ = world.id;
  spot_ = spot;
  sequenceHandler_ = sequenceHandler;
}

void FreeSupplyManager::Initialize() {
  // The handlers subscribed below use these pointers unchecked, so without both of them nothing is
  // subscribed.
  if (!spot_ || !sequenceHandler_) return;
  FetchCurrentSupplies();
  spot_->OnRewardFired().Subscribe(*this, [this] { GetFreeSupply(); });
  // This subscription has a lifetime of its own so that Dispose can end it.
  FreeSupplySystemBinder::S_OnFreeSupplyEvent().Subscribe(freeSupplyEvent_,
                                                          [this](const SupplyBundle& bundle) { Deliver(bundle); });
  // The spot closed its bubble when the pop-up opened; it reopens only after the drop, by then
  // listing the next bundle.
  sequenceHandler_->OnSequenceDone().Subscribe(*this, [this] {
    if (spot_) spot_->ShowBubble();
  });
}

void FreeSupplyManager::FetchCurrentSupplies() {
  auto* database = DatabaseCenter::Get<FreeSupplyDatabase>();
  currentSupplies_ = database ? database->GetFreeSupplies(worldId_) : SupplyBundle{};
  if (spot_) spot_->SetSupplies(currentSupplies_);
}

void FreeSupplyManager::GetFreeSupply() {
  // The drop keeps the bundle it was given; the bubble shows the next, larger one.
  sequenceHandler_->Play(currentSupplies_);
  if (auto* database = DatabaseCenter::Get<FreeSupplyDatabase>()) database->IncreaseFreeSupplyCount();
  FetchCurrentSupplies();
}

void FreeSupplyManager::Deliver(const SupplyBundle& bundle) {
  if (!spot_->GetObject().ActiveSelf()) spot_->Appear();
  sequenceHandler_->Play(bundle);
}

}  // namespace tollmere
