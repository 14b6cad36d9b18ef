/*
 * Queues requests for offer windows and shows them one at a time through a shared view model.
 * OpenRVPopUp copies the current settings into a Request, and OpenNext moves the front one into
 * open_ and fills the model. Player commands, the countdown and the button handler lead to Answer,
 * which tells the asker true or false; ClosePopUp then moves on to the next. Settings must
 * therefore be made before the OpenRVPopUp call they belong to.
 */
#include "game/ads/rv_popup_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/ads/brisel_manager.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

// One asked-for window with the settings it was asked with. It is shared between the queue or
// open_, last_, and Answer while that runs.
struct RVPopUpManager::Request {
  uint64_t id = 0;
  std::string window;
  bool isTrial = false, isAuto = false;
  int placementId = 0;
  std::string placementName;
  ZQXRVPositionName position = ZQXRVPositionName::RV_GetPetDragon;
  std::string description, image;
  engine::Subject<bool> answer;
  engine::Tie ownerEnds;
};

RVPopUpManager::RVPopUpManager() {
  popUpContext_.GetReward.Subscribe(popUpContext_, [this] {
    if (popUpContext_.Lock.Value() || !open_) return;
    if (popUpContext_.IsFree.Value())
      FireRewardFree();
    else
      ShowRV();
  });
  popUpContext_.NoThanks.Subscribe(popUpContext_, [this] {
    if (popUpContext_.Lock.Value() || !open_) return;
    Refuse();
    countdown_.Stop();
  });
}

RVPopUpManager::~RVPopUpManager() {
  // The askers' lifetimes may outlast this; their endings must not reach it.
  if (open_) open_->ownerEnds.Cut();
  for (auto& r : queue_) r->ownerEnds.Cut();
  rvButtonHandler_.reset();
}

void RVPopUpManager::Inject(IRewardedAdAdapter& adapter) {
  rewardedAdAdapter_ = &adapter;
  rvButtonHandler_ = std::make_unique<RVButtonHandler>(adapter, 0, "", zqxRVPositionName_);
  rvButtonHandler_->AddRVEvent([this] { FireReward(); }, &GetObject());
  rvButtonHandler_->AddFailEvent([this] { UnlockPopupContext(); }, &GetObject());
  // No video: the buttons come back, and the player may refuse.
  rvButtonHandler_->AddNotReadyEvent([this] { UnlockPopupContext(); }, &GetObject());
}

void RVPopUpManager::SetPlacement(int id, std::string name, ZQXRVPositionName position) {
  placementId_ = id;
  placementName_ = std::move(name);
  zqxRVPositionName_ = position;
}

// Kept for the next request: an open window keeps showing its own.
void RVPopUpManager::SetDescription(std::string description) { description_ = std::move(description); }

void RVPopUpManager::SetImage(std::string spriteName) { image_ = std::move(spriteName); }

engine::Observable<bool> RVPopUpManager::OpenRVPopUp(std::string windowName, bool isTrial, bool isAuto,
                                                     engine::Lifetime& owner) {
  auto request = std::make_shared<Request>();
  request->id = nextId_++;
  request->window = std::move(windowName);
  request->isTrial = isTrial;
  request->isAuto = isAuto;
  // Copied now, because later Set calls change these fields and OpenNext overwrites the placement
  // ones. SetPlacement therefore belongs right before its OpenRVPopUp.
  request->placementId = placementId_;
  request->placementName = placementName_;
  request->position = zqxRVPositionName_;
  request->description = description_;
  request->image = image_;
  // The hook captures the id rather than the request, so it does not keep the request alive.
  request->ownerEnds = owner.OnEnd([this, id = request->id] { Dropped(id); });
  last_ = request;
  queue_.push_back(request);
  if (!open_) OpenNext();
  return request->answer;
}

engine::Observable<bool> RVPopUpManager::OnPopUpClosed() const {
  // Follows the newest request, not the open one: with A open and B queued, this gives B's answer.
  // Once that request is closed or dropped, the observable is empty.
  return last_ ? last_->answer.AsObservable() : engine::Observable<bool>{};
}

// The asker has ended. An open request is refused, which closes it and opens the next; a queued
// one is removed without an answer.
void RVPopUpManager::Dropped(uint64_t id) {
  if (open_ && open_->id == id) {
    // The hook behind this tie is running, and ClosePopUp will call Cut on it, so it is emptied
    // first.
    open_->ownerEnds = {};
    Refuse();
    return;
  }
  std::erase_if(queue_, [id](const std::shared_ptr<Request>& r) { return r->id == id; });
  if (last_ && last_->id == id) last_.reset();
}

void RVPopUpManager::Select(const std::string& name) {
  auto found = popUpsCached_.find(name);
  // A cached entry can be empty as well as absent; both cases build a window and store it.
  if (found == popUpsCached_.end() || !found->second) {
    engine::Object* made = windows_ ? windows_->MakeWindow(name, GetObject(), popUpContext_) : nullptr;
    if (!made) {
      engine::Log::Warning("No offer window \"{}\"", name);
      return;
    }
    found = popUpsCached_.insert_or_assign(name, engine::Ref<engine::Object>(made)).first;
  }
  engine::Object* window = found->second.Get();
  // Two offers in a row with the same window keep it active; what it shows comes from the shared
  // context.
  if (window == selectedPopUp_.Get()) return;
  if (auto* previous = selectedPopUp_.Get()) previous->SetActive(false);
  selectedPopUp_ = window;
  window->SetActive(true);
}

void RVPopUpManager::OpenNext() {
  if (open_ || queue_.empty()) return;
  open_ = queue_.front();
  queue_.pop_front();
  Request& r = *open_;
  placementId_ = r.placementId;
  placementName_ = r.placementName;
  zqxRVPositionName_ = r.position;
  if (rvButtonHandler_) rvButtonHandler_->SetPlacement(r.placementId, r.placementName, r.position);
  popUpContext_.Description = r.description;
  popUpContext_.PopupImage = r.image;

  Select(r.window);
  popUpContext_.IsFree = r.isTrial;
  popUpContext_.Lock = false;
  popUpContext_.IsOpen = true;
  // Holds the readiness subscription for this request alone. ClosePopUp resets it, so it cannot
  // change the flag under a later window.
  opening_ = std::make_unique<engine::Lifetime>();
  bool ready = rewardedAdAdapter_ && rewardedAdAdapter_->IsReady(r.placementName);
  popUpContext_.IsRVReady = ready;
  if (!ready && rewardedAdAdapter_)
    rewardedAdAdapter_->OnReady().Subscribe(*opening_, [this] { popUpContext_.IsRVReady = true; });
  if (!r.isAuto) popUpContext_.AutoRVTimer = {false, AUTO_RV_SECONDS};
  // A trial returns before the countdown starts, even if it is also marked auto, so its timer is
  // set to stopped here.
  if (r.isTrial) {
    popUpContext_.AutoRVTimer = {false, AUTO_RV_SECONDS};
    return;  // a free offer logs nothing
  }
  if (r.isAuto) countdown_ = StartRoutine(AutoRVCount());
  BriselEvent::LogEvent("RV_ButtonShow", "AD", PositionName(zqxRVPositionName_));
}

// Counts down by frame time, then asks for the video on the player's behalf. With 0.01 seconds
// left, a 0.02 frame gives -0.01 and ends the loop.
engine::Routine RVPopUpManager::AutoRVCount() {
  popUpContext_.AutoRVTimer = {true, AUTO_RV_SECONDS};
  while (popUpContext_.AutoRVTimer.Value().seconds > 0) {
    co_await engine::NextFrame();
    popUpContext_.AutoRVTimer = {true, popUpContext_.AutoRVTimer.Value().seconds - engine::Time::Delta()};
  }
  ShowRV();
}

void RVPopUpManager::ShowRV() {
  if (!open_) return;
  BriselEvent::LogEvent("RV_ButtonClick", "AD", PositionName(zqxRVPositionName_));
  // Locked before OnRV, because a ticket or an unready video answers inside that call. Locking
  // afterwards would undo the unlocking done by that answer.
  popUpContext_.Lock = true;  // until the video answers
  if (rvButtonHandler_)
    rvButtonHandler_->OnRV();
  else
    UnlockPopupContext();
}

void RVPopUpManager::Answer(bool rewarded) {
  if (!open_) return;
  // This copy keeps the request and its subject alive while subscribers run.
  auto answering = open_;
  answering->answer.OnNext(rewarded);
  // If a subscriber's work already closed this request, open_ is empty or holds the next one,
  // which must stay open.
  if (open_ == answering) ClosePopUp();
}

void RVPopUpManager::FireReward() { Answer(true); }

void RVPopUpManager::FireRewardFree() {
  if (!open_) return;
  // Read first: FireReward closes this request and may already open the next.
  int placementId = open_->placementId;
  FireReward();
  EventBroadcaster::Broadcast(Events::FreeRV{placementId});
}

void RVPopUpManager::Refuse() {
  if (!open_) return;
  engine::Log::Info("ONPOPUP _ FALSE");
  Answer(false);
}

void RVPopUpManager::ClosePopUp() {
  if (!open_) return;
  // Taken out of open_ first, so the steps below see no open request and OpenNext is free to set a
  // new one.
  auto closing = std::move(open_);
  open_.reset();
  closing->ownerEnds.Cut();
  countdown_.Stop();
  opening_.reset();
  // Without this, a video still playing for this request could reward the next one.
  if (rvButtonHandler_) rvButtonHandler_->CancelPending();
  popUpContext_.IsOpen = false;
  // Otherwise last_ would keep the closed request alive and OnPopUpClosed would still return its
  // answer.
  if (last_ == closing) last_.reset();
  closing.reset();  // its answer's subscribers hear no more
  // Comes last, so IsOpen turns false and then true even between two queued windows.
  OpenNext();
}

// Swaps the visible window but leaves open_ alone: a request open at that time stays unanswered,
// and NoThanks can still refuse it.
void RVPopUpManager::OpenAdsNotReady() {
  Select(std::string(AD_NOT_READY));
  popUpContext_.Lock = false;
}

}  // namespace tollmere
