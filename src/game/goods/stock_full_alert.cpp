/*
 * Shows or hides a text as the stock above it in the scene tree fills and empties. Start takes the
 * present state without animation, then each inventory notice runs Refresh, which acts only when
 * fullness differs from showing_. The stage clear switches the text object off.
 */
#include "game/goods/stock_full_alert.h"

#include "engine/core/object.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/aligned_stock.h"

namespace tollmere {

void StockFullAlert::Start() {
  stock_ = GetObject().GetInParent<AlignedStock>();
  if (!stock_ || !text) return;
  // Set before subscribing, so a stock that starts full shows its text at full scale and the first
  // notice does not animate it again.
  showing_ = stock_->IsFull();
  if (showing_) MoveAboveStock();
  text->SetLocalScale(showing_ ? 1.f : 0.f);
  stock_->OnInventoryUpdated().Subscribe(*this, [this] { Refresh(); });
  EventBroadcaster::GetSubject<Events::StageClear>().Subscribe(*this, [this] {
    if (auto* t = text.Get()) t->SetActive(false);
  });
}

void StockFullAlert::MoveAboveStock() {
  // Only the height changes: a stock height of 1.2 puts the alert at 1.3, with x and z kept.
  glm::vec3 p = GetObject().LocalPosition();
  GetObject().SetLocalPosition({p.x, stock_->GetStockHeight() + HEIGHT_ABOVE_STOCK, p.z});
}

void StockFullAlert::Refresh() {
  engine::Object* t = text.Get();
  if (!t) return;
  bool full = stock_->IsFull();
  if (!showing_ && full) {
    showing_ = true;
    MoveAboveStock();  // only as it comes up: goods added meanwhile do not move it
    // A hide may still be running; it must stop, or two tweens would drive the same scale.
    tween_.Kill();
    tween_ = engine::Tween::Scale(*t, 1, SHOW_TIME).Ease(engine::Ease::OutBack);
  } else if (showing_ && !full) {
    showing_ = false;
    tween_.Kill();
    tween_ = engine::Tween::Scale(*t, 0, HIDE_TIME).Ease(engine::Ease::InBack);
  }
}

}  // namespace tollmere
