/*
 * Turns a stop in the zone into an offer and an accepted offer into a reward event. OpenPopUp
 * closes the bubble and waits for the answer: a refusal reopens the bubble, while an acceptance
 * fires onRewardFired_ and leaves it closed until ShowBubble is called from outside. The bubble's
 * view depends on two states, IsOpen in the context and blocked_, and pops up only when the first
 * is true and the second false.
 */
#include "game/supplies/free_supply_rv_firer.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/di/container.h"
#include "game/ads/ad_positions.h"
#include "game/ads/rv_popup_manager.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/save_store.h"
#include "game/goods/beacon_player.h"
#include "game/requirements/requirements_ui.h"

namespace tollmere {


void FreeSupplyRVFirer::Awake() {
  bubbleContext_.IsOpen = true;
  bubbleContext_.IsOpen.Subscribe(*this, [this](bool) { ShowBubbleView(); });
  bubbleContext_.Requirements.Subscribe(*this, [this](const std::vector<ItemWithAmount>& goods) {
    RequirementsUI* b = bubble.Get();
    if (!b) return;
    b->UpdateRequirements(&goods);
    ShowBubbleView();
  });
  // The presence of the key decides, not its value, so the free bundle stays spent in later runs.
  isTrial_ = !Prefs::HasKey(TRIAL_KEY);
}

void FreeSupplyRVFirer::Start() {
  ShowIcons();
  if (Beacon* b = beacon.Get()) {
    b->Link(*this);
    // SetBlocked may have come before Start; the beacon then stays inactive until
    // SetBlocked(false) activates it.
    if (!blocked_) b->Activate();
  }
}

void FreeSupplyRVFirer::ShowIcons() {
  if (engine::Object* o = freeIcon.Get()) o->SetActive(isTrial_);
  if (engine::Object* o = adIcon.Get()) o->SetActive(!isTrial_);
}

void FreeSupplyRVFirer::SetSupplies(const SupplyBundle& supplies) {
  cachedSupplies_ = supplies;
  // A pair with a null good gets no row, since there is no id to show, though cachedSupplies_
  // still holds it.
  std::vector<ItemWithAmount> rows;
  rows.reserve(supplies.size());
  for (const auto& [good, amount] : supplies)
    if (good) rows.push_back(ItemWithAmount{good->id, amount});
  bubbleContext_.Requirements = std::move(rows);
}

void FreeSupplyRVFirer::ShowBubble() { bubbleContext_.IsOpen = true; }

void FreeSupplyRVFirer::ShowBubbleView() {
  RequirementsUI* b = bubble.Get();
  if (!b) return;
  if (bubbleContext_.IsOpen.Value() && !blocked_)
    b->PopUp();
  else
    b->Hide();
}

void FreeSupplyRVFirer::SetBlocked(bool blocked) {
  // Repeated calls with the same value stop here, so the beacon is switched only on a real change.
  if (blocked_ == blocked) return;
  blocked_ = blocked;
  if (Beacon* b = beacon.Get()) blocked ? b->Deactivate() : b->Activate();
  ShowBubbleView();
}

void FreeSupplyRVFirer::OnEnterBeacon(IBeaconPlayer& player) {
  // Ending the old visit first keeps a second entry from leaving two waits behind, which would
  // open the pop-up twice. Leaving the zone before stopping cancels the wait in the same way.
  visit_.EndWork();
  player.OnStopMoving().First().Subscribe(visit_, [this] { OpenPopUp(); });
}

void FreeSupplyRVFirer::OnExitBeacon(IBeaconPlayer*) { visit_.EndWork(); }

void FreeSupplyRVFirer::OpenPopUp() {
  if (!rvPopUpManager_) return;
  bubbleContext_.IsOpen = false;
  rvPopUpManager_->SetPlacement(FreeSupplyDatabase::RV_PLACEMENT_ID, std::string(FreeSupplyDatabase::RV_PLACEMENT),
                                ZQXRVPositionName::RV_GetFixedSupply);
  rvPopUpManager_->SetDescription(DescribeSupplies(cachedSupplies_));
  rvPopUpManager_->SetDefaultImage();
  // The answer belongs to the spot, not to the visit: a player pushed out of the zone still gets what he chose.
  offer_.EndWork();
  rvPopUpManager_->OpenRVPopUp(std::string(POP_UP), isTrial_, false, offer_)
      .First()
      .Subscribe(offer_, [this](bool accepted) { Answered(accepted); });
}

void FreeSupplyRVFirer::Answered(bool accepted) {
  if (!accepted) {
    ShowBubble();
    return;
  }
  if (isTrial_) {
    // The trial is spent only on acceptance, so a refused free bundle is offered free again. The
    // key is saved before the reward fires, so the listeners already find the trial over.
    Prefs::SetInt(TRIAL_KEY, 1);
    Prefs::Save();
    isTrial_ = false;
    ShowIcons();
  }
  onRewardFired_.OnNext();
}

void FreeSupplyRVFirer::Appear() {
  GetObject().SetActive(true);
  glm::vec3 at = GetObject().Position() + glm::vec3(0, APPEAR_HEIGHT, 0);
  EventBroadcaster::Broadcast(Events::PlayFX(appearVFXId, at));
  EventBroadcaster::Broadcast(Events::PlaySFX(appearSFXId, at));
}

void FreeSupplyRVFirer::Deactivate() { GetObject().SetActive(false); }

}  // namespace tollmere

// Generates the members of the injection base here, where the container's header is included.
template class engine::Injectable<tollmere::FreeSupplyRVFirer>;
