/*
 * Mirrors the potion count of the database into reactive properties that the slot can show. A
 * change to the stored count comes back through the subscription to SetPotionCount, which
 * refreshes the video offer, so OnUse and RVCallback write only to the database and leave the
 * properties alone. A finished video runs RVCallback, which adds a potion and spends it through
 * OnUse.
 */
#include "game/efficiency/potion_slot_context.h"

#include "game/ads/brisel_manager.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

namespace {
void LogVideo(const char* event) {
  BriselEvent::LogEvent(event, "AD", PositionName(PotionSlotContext::POSITION));
}
}  // namespace

PotionSlotContext::PotionSlotContext(EfficiencyBuffDataBase& potions, EfficiencyBuffController& buff,
                                     IRewardedAdAdapter& adapter)
    : potions_(potions), buff_(buff) {
  potionCount_ = potions.EfficiencyItemCount();
  potions.EfficiencyItemCountProperty().Subscribe(*this, [this](int count) { SetPotionCount(count); });
  // The saved key keeps the slot shown in a later session that starts with no potions.
  isActiveSlot_ = Prefs::GetInt(HAS_POTION_KEY) == 1 || potionCount_.Value() > 0;
  UpdateAdsButton();
  rv_ = std::make_unique<RVButtonHandler>(adapter, PLACEMENT_ID, PLACEMENT_NAME, POSITION);
  // A video that ends after a potion was used meanwhile would stack a second minute the player did not ask for.
  rv_->AddRVEvent([this] { RVCallback(); }, nullptr, [this] { return !buff_.IsBuffOn().Value(); });
}

PotionSlotContext::~PotionSlotContext() {
  rv_.reset();
  EndWork();
}

void PotionSlotContext::SetPotionCount(int count) {
  potionCount_ = count;
  if (count > 0) {
    isActiveSlot_ = true;
    Prefs::SetInt(HAS_POTION_KEY, 1);
  }
  UpdateAdsButton();
}

void PotionSlotContext::UpdateAdsButton() {
  bool was = isActiveAdsButton_.Value();
  isActiveAdsButton_ = potionCount_.Value() <= 0;
  // Logs only the step from hidden to shown, and only in a visible slot: a count going 1, 0, 0
  // logs once.
  if (!was && isActiveAdsButton_.Value() && isActiveSlot_.Value()) LogVideo("RV_ButtonShow");
}

void PotionSlotContext::OnUse() {
  int count = potions_.EfficiencyItemCount();
  if (count <= 0) return;
  potions_.SetEfficiencyItemCount(count - 1);
  buff_.StartBuff(EfficiencyBuffController::POTION_SECONDS);
}

void PotionSlotContext::OnShowAds() {
  if (buff_.IsBuffOn().Value()) return;
  LogVideo("RV_ButtonClick");
  rv_->OnRV();
}

void PotionSlotContext::RVCallback() {
  // From none held, the stored count goes 0, 1, 0.
  potions_.SetEfficiencyItemCount(potions_.EfficiencyItemCount() + 1);
  OnUse();
}

}  // namespace tollmere
