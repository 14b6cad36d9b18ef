/*
 * Turns a press into a rewarded, failed or not-ready signal. OnRV tries a ticket first, then
 * checks for its own running video, then asks the adapter. The Lifetime in waiting_ is both the
 * in-flight mark and the owner given to the adapter, so resetting it abandons the answer. The
 * ticket count also decides which button group is enabled.
 */
#include "game/ads/rv_button_handler.h"

#include "game/foundation/data/rv_ticket_database.h"

namespace tollmere {

RVButtonHandler::RVButtonHandler(IRewardedAdAdapter& adapter, int placementId, std::string placementName,
                                 ZQXRVPositionName position, std::optional<GameObjectGroup> rvButton,
                                 std::optional<GameObjectGroup> ticketButton)
    : rvButton_(std::move(rvButton)),
      ticketButton_(std::move(ticketButton)),
      position_(position),
      adapter_(adapter),
      placementId_(placementId),
      placementName_(std::move(placementName)) {
  rvTicketDatabase_ = DatabaseCenter::Get<RVTicketDatabase>();
  // Without the database TicketCount gives 0, so presses go to the video path.
  if (!rvTicketDatabase_) return;
  rvTicketDatabase_->RVTicketCountProperty().Subscribe(*this, [this] { RestoreButton(); });
}

RVButtonHandler::~RVButtonHandler() { EndWork(); }

void RVButtonHandler::SetPlacement(int id, std::string name, ZQXRVPositionName position) {
  placementId_ = id;
  placementName_ = std::move(name);
  position_ = position;
}

void RVButtonHandler::Add(engine::Subject<engine::Unit>& subject, std::function<void()> action, engine::Object* owner,
                          Condition condition) {
  // The condition is asked at each answer, not when the action is added.
  auto subscription = subject.Subscribe(*this, [action = std::move(action), condition = std::move(condition)] {
    if (!condition || condition()) action();
  });
  if (owner) owner->OnEnd([subscription]() mutable { subscription.Dispose(); });
}

void RVButtonHandler::AddRVEvent(std::function<void()> action, engine::Object* owner, Condition condition) {
  Add(onRVEventSubject_, std::move(action), owner, std::move(condition));
}
void RVButtonHandler::AddFailEvent(std::function<void()> action, engine::Object* owner, Condition condition) {
  Add(onFailEventSubject_, std::move(action), owner, std::move(condition));
}
void RVButtonHandler::AddNotReadyEvent(std::function<void()> action, engine::Object* owner, Condition condition) {
  Add(onNotReadyEventSubject_, std::move(action), owner, std::move(condition));
}

int RVButtonHandler::TicketCount() const { return rvTicketDatabase_ ? rvTicketDatabase_->RVTicketCount() : 0; }

void RVButtonHandler::OnRV() {
  // Tickets come before the video checks: with 2 held, a press pays without asking the adapter and
  // leaves 1.
  if (int tickets = TicketCount(); tickets > 0) {
    onRVEventSubject_.OnNext();
    rvTicketDatabase_->SetRVTicketCount(tickets - 1);
    return;
  }
  if (waiting_) {
    // Its own video is still playing: this press must not take over that answer.
    onFailEventSubject_.OnNext();
    return;
  }
  if (!adapter_.IsReady(placementName_)) {
    onNotReadyEventSubject_.OnNext();
    return;
  }
  // Set before Show, because the adapter may refuse inside that call and run the fail action,
  // which resets it.
  waiting_ = std::make_unique<engine::Lifetime>();
  adapter_.Show(
      position_, *waiting_,
      [this] {
        // Cleared before the signal, so a subscriber that presses again is not turned away as
        // still waiting.
        waiting_.reset();
        onRVEventSubject_.OnNext();
      },
      [this] {
        waiting_.reset();
        onFailEventSubject_.OnNext();
      });
}

// A count of 0 enables the video group and disables the ticket group; 1 or more does the reverse.
void RVButtonHandler::RestoreButton() {
  bool tickets = TicketCount() > 0;
  if (rvButton_) tickets ? rvButton_->Disable() : rvButton_->Enable();
  if (ticketButton_) tickets ? ticketButton_->Enable() : ticketButton_->Disable();
}

void RVButtonHandler::Dispose() {
  waiting_.reset();
  EndWork();
}

}  // namespace tollmere
