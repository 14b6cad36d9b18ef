/*
 * Shows the potion count, one button and the buff's remaining seconds below the resource column.
 * Build creates a PotionSlotContext and subscribes the widgets to its properties, and presses go
 * back into that context. The timer and the slot's place are not subscribed to but polled in
 * LateUpdate.
 */
#include "game/efficiency/potion_slot.h"

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/brisel_manager.h"
#include "game/foundation/timers/timer_system.h"
#include "game/hud/resources_ui.h"

namespace tollmere {

void PotionSlot::Inject(EfficiencyBuffController& buff, IRewardedAdAdapter& adapter, TimedBuffStatusContext& status) {
  buff_ = &buff;
  adapter_ = &adapter;
  status_ = &status;
  if (started_) Build();
}

void PotionSlot::Start() {
  started_ = true;
  // Hidden until the context reports the slot active, so a slot that cannot be built stays out of
  // sight.
  if (body) body->SetActive(false);
  Build();
}

// Once both the scene has started it and the island's container has handed it the buff, in either order.
void PotionSlot::Build() {
  auto* potions = DatabaseCenter::Get<EfficiencyBuffDataBase>();
  // An existing context marks the build as done, which keeps a second call from subscribing
  // everything twice. When something is still absent nothing is created, so a later call can try
  // again.
  if (context_ || !potions || !buff_ || !adapter_) return;
  context_ = std::make_unique<PotionSlotContext>(*potions, *buff_, *adapter_);
  context_->IsActiveSlot().Subscribe(*this, [this](bool shown) {
    if (body) body->SetActive(shown);
  });
  context_->PotionCount().Subscribe(*this, [this](int count) { SetCount(count); });
  context_->IsActiveAdsButton().Subscribe(*this, [this](bool ads) {
    if (adsBadge) adsBadge->SetActive(ads);
  });
  if (button) button->OnClick().Subscribe(*this, [this] { Press(); });
  FollowColumn();
}

void PotionSlot::OnEnable() {
  // An enable that comes before Build finds no context and logs nothing.
  if (context_ && context_->IsActiveSlot().Value())
    BriselEvent::LogEvent("RV_ButtonShow", "AD", PositionName(PotionSlotContext::POSITION));
}

void PotionSlot::OnDestroy() {
  // Once the context is gone, Press and OnEnable find it null and do nothing.
  if (context_) context_->Dispose();
  context_.reset();
}

void PotionSlot::SetCount(int count) {
  if (auto* text = countText.Get()) text->SetText(fmt::format("{}", count));
}

// One button: the view offers a video in place of the use while no potion is held.
void PotionSlot::Press() {
  if (!context_) return;
  if (context_->IsActiveAdsButton().Value())
    context_->OnShowAds();
  else
    context_->OnUse();
}

// Below the column's last row; the column lays its rows out as goods arrive.
void PotionSlot::FollowColumn() {
  engine::Object* parent = GetObject().Parent();
  auto* column = parent ? parent->Get<ResourcesUI>() : nullptr;
  auto* rect = GetObject().Get<engine::RectTransform>();
  if (!column || !rect) return;
  int rows = 0;
  // Empty entries among the slots take up no row.
  for (auto& slot : column->SlotsInUse())
    if (slot) rows++;
  engine::Object* gem = column->GemSlotTransform();
  int g = gem && gem->ActiveSelf() ? 1 : 0;
  // With the gem row shown, 3 slots in use and a spacing of 100, y is (1 + 3) * 100 = 400.
  rect->settings.position.y = static_cast<float>((g + rows) * column->space);
}

void PotionSlot::LateUpdate() {
  FollowColumn();
  auto running = status_ ? status_->Find(EfficiencyBuffController::BUFF_ID) : nullptr;
  // The -1 for no running buff differs from a buff at 0 seconds, so the end of a buff still counts
  // as a change and hides the timer.
  int seconds = running ? running->TimeLeft.Value() : -1;
  // The widgets are touched only when the number changes, not in every frame.
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  if (timer) timer->SetActive(running != nullptr);
  if (auto* text = timerText.Get(); text && running) text->SetText(TimerText(seconds));
}

}  // namespace tollmere

// Stands outside tollmere because C++ allows an explicit instantiation only in a namespace that
// encloses the template's own.
template class engine::Injectable<tollmere::PotionSlot>;
