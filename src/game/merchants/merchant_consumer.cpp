/*
 * Drives one stall from the id its merchant publishes: an ordinary id opens the offer, SOLD_OUT
 * closes the zone. Payments enter through Consume, which counts each one before its good flies,
 * and the landing of the good that pays off the offer leads to CompleteSale. That hands control
 * back to the merchant, whose next id starts the round again. saleCompleting_ spans the gap
 * between the last payment and the next offer.
 */
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"
#include "game/merchants/merchant.h"
#include "game/player/pop_signs.h"

namespace tollmere {

void MerchantConsumer::Awake() {
  merchant_ = GetObject().Get<IMerchant>();
  if (!merchant_) engine::Log::Error("The merchant's consumer on '{}' has no merchant beside it", GetObject().Name());
  if (!consumePoint) consumePoint = GetObject();
}

void MerchantConsumer::Start() {
  if (auto* zone = beacon.Get()) {
    if (auto* controller = consumeController.Get()) {
      controller->consumer = this;
      zone->Link(*controller);
    }
    zone->Activate();
  }
  if (auto* panel = requirementsUI.Get())
    if (auto* handler = requirementHandler.Get()) panel->LinkRequirementHandler(*handler);
  // The subscription comes last, so that an id delivered during the call finds the zone and the
  // panel already linked.
  if (!merchant_) return;
  merchant_->RequirementId().Subscribe(*this, [this](int id) {
    if (id == SOLD_OUT)
      SetSoldOut();
    else
      SetCurrentRequirement(id);
  });
}

void MerchantConsumer::SetSoldOut() {
  isSoldOut_ = true;
  if (auto* sign = soldOutUI.Get()) sign->PopUp();
  if (auto* panel = requirementsUI.Get()) panel->Hide();
  if (auto* zone = beacon.Get()) zone->Deactivate();
}

void MerchantConsumer::SetCurrentRequirement(int requirementId) {
  isSoldOut_ = false;
  saleCompleting_ = false;
  if (auto* sign = soldOutUI.Get()) sign->Hide();
  if (auto* zone = beacon.Get()) zone->Activate();
  RequirementHandler* handler = requirementHandler.Get();
  if (!handler) return;
  handler->Setup(static_cast<uint64_t>(static_cast<int64_t>(requirementId)));
  if (auto* panel = requirementsUI.Get()) panel->PopUp();
  // Paid in full before a restart (the last good was still in the air when the game saved): nothing more will
  // be paid, so the sale completes now.
  if (handler->CheckRequirementsSatisfied()) {
    // Set before the call: the merchant may publish its next id from inside CompleteSale, which
    // clears the flag for the new offer. Set afterwards, it would stay on and that offer could
    // never complete.
    saleCompleting_ = true;
    CompleteSale();
  }
}

const std::vector<ItemWithAmount>* MerchantConsumer::GetRequirements() const {
  auto* handler = requirementHandler.Get();
  return handler ? handler->GetRequirements() : nullptr;
}

std::vector<ItemWithAmount> MerchantConsumer::GetMaxRequirements() const {
  auto* handler = requirementHandler.Get();
  return handler ? handler->GetMaxRequirements() : std::vector<ItemWithAmount>{};
}

void MerchantConsumer::Consume(Collectable& collectable) {
  RequirementHandler* handler = requirementHandler.Get();
  if (handler) handler->Consume(collectable.Id(), 1);
  bool last = false;
  // Only one good may carry the sale. If the third of three payments satisfies the offer, it gets
  // last = true; a fourth arriving before the next offer finds saleCompleting_ set and just flies.
  if (handler && !saleCompleting_ && handler->CheckRequirementsSatisfied()) {
    saleCompleting_ = true;
    last = true;
    if (auto* zone = beacon.Get()) zone->ForceExit();
  }
  glm::vec3 to = consumePoint ? consumePoint->Position() : GetObject().Position();
  FlyIn(collectable, to, FLIGHT_TIME, ARC_HEIGHT, [this, last] {
    if (last) CompleteSale();
  });
}

void MerchantConsumer::CompleteSale() {
  if (auto* a = animator.Get()) a->SetTrigger(SOLD_TRIGGER);
  glm::vec3 at = consumePoint ? consumePoint->Position() : GetObject().Position();
  if (soldVFXId >= 0) EventBroadcaster::Broadcast(Events::PlayFX(soldVFXId, at));
  if (soldSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(soldSFXId, at));
  // Told last, because a new offer may open before this call returns.
  if (merchant_) merchant_->OnPurchaseComplete();
}

}  // namespace tollmere
