/*
 * Ties scene components to rewarded offers and the ticket count. RVButton needs Init before
 * presses or subscriptions have an effect, since Init builds the handler that does the work.
 * RewardedAdButton uses neither that handler nor tickets: Activate arms its click, and Clicked
 * asks the adapter directly with the component itself as owner.
 */
#include "game/ads/rv_buttons.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

void RVButton::Init(IRewardedAdAdapter& adapter, int placementId, std::string placementName,
                    ZQXRVPositionName position) {
  rvButtonHandler_ =
      std::make_unique<RVButtonHandler>(adapter, placementId, std::move(placementName), position, rvButton, ticketButton);
  // Without a ticket database the handler follows no count, so this call is what puts the groups
  // in their zero-ticket state.
  rvButtonHandler_->RestoreButton();
}

void RVButton::AddRVEvent(std::function<void()> action, engine::Object* owner) {
  if (rvButtonHandler_) rvButtonHandler_->AddRVEvent(std::move(action), owner);
}

void RVButton::OnRV() {
  if (rvButtonHandler_)
    rvButtonHandler_->OnRV();
  else
    engine::Log::Warning("{}: a rewarded button was pressed before it was set up", GetObject().Name());
}

// Destroying the handler also ends the Lifetime of a video in flight, so its answer is dropped.
void RVButton::OnDestroy() { rvButtonHandler_.reset(); }

void RVButtonIcon::OnEnable() {
  // Enabling can happen many times, while one subscription is enough.
  if (subscribed_) return;
  subscribed_ = true;
  rvTicketDatabase_ = DatabaseCenter::Get<RVTicketDatabase>();
  if (!rvTicketDatabase_) return;
  rvTicketDatabase_->RVTicketCountProperty().Subscribe(*this, [this](int count) {
    if (auto* image = iconImage.Get()) image->settings.sprite = count <= 0 ? adsSprite : ticketSprite;
  });
}

void RVTicketUI::Start() {
  auto* tickets = DatabaseCenter::Get<RVTicketDatabase>();
  if (!tickets) return;
  tickets->RVTicketCountProperty().Subscribe(*this, [this](int count) {
    if (auto* text = countText.Get()) text->SetText(std::to_string(count));
  });
}

void RewardedAdButton::Activate(std::string placement, std::function<void()> success, std::function<void()> noAd,
                                std::function<void()> cancelled) {
  // Sent while placement still holds its text; it is moved into currentPlacement_ below.
  EventBroadcaster::Broadcast(RewardedVideoExposed{placement});
  if (!button_) button_ = GetObject().Get<engine::Button>();
  isActivated_ = true;
  if (button_) button_->interactable = true;
  currentPlacement_ = std::move(placement);
  successCallback_ = std::move(success);
  noAdCallback_ = std::move(noAd);
  cancelledCallback_ = std::move(cancelled);
  click_.Dispose();  // hooked once, however often it is armed
  if (button_) click_ = button_->OnClick().Subscribe(*this, [this] { Clicked(); });
}

void RewardedAdButton::Deactivate() {
  if (!isActivated_) return;
  isActivated_ = false;
  click_.Dispose();
}

void RewardedAdButton::Clicked() {
  // A missing adapter and an unready video both end in the no-ad action. The button stays
  // interactable, so the player can press again.
  if (!adAdapter_ || !adAdapter_->IsReady(currentPlacement_)) {
    if (!adAdapter_) engine::Log::Warning("{}: no rewarded-video adapter was given", GetObject().Name());
    if (noAdCallback_) noAdCallback_();
    return;
  }
  if (button_) button_->interactable = false;  // until the video answers
  adAdapter_->Show(
      zqxRVPositionName, *this,
      [this] {
        if (successCallback_) successCallback_();
        // This only cuts the click; Activate is what makes the button interactable again.
        Deactivate();
      },
      [this] {
        if (cancelledCallback_) cancelledCallback_();
        // Unless the action above deactivated the button, its click is still hooked and the same
        // offer can be tried again.
        if (button_) button_->interactable = true;
      });
}

}  // namespace tollmere
