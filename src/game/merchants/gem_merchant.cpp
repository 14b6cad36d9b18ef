/*
 * Runs the gem trade, its panel and the trader's first appearance. GemTraderConsumer holds the
 * state: Initialize loads the world's trade data, links the panel and restores the saved level,
 * and Consume then lowers the remaining request until SetLevel opens the next one. The panel
 * follows by subscribing to that remaining amount, while GemMerchant passes on signals for paid
 * goods and finished trades. The reveal player works apart from the trade and only hides or shows
 * the merchant's object.
 */
#include "game/merchants/gem_merchant.h"

#include <cmath>
#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"

namespace tollmere {

// The trader.

void GemMerchant::OnConsume(Collectable& collectable) { OnRequestConsume.OnNext(engine::Ref<Collectable>(collectable)); }

// The object is made active before the effects and the signal go out, so a listener to
// OnActiveSubject finds it already active.
void GemMerchant::Appear() {
  engine::Object& o = GetObject();
  o.SetActive(true);
  EventBroadcaster::Broadcast(Events::PlayFX(appearVFXId, o.Position() + glm::vec3(0, APPEAR_FX_HEIGHT, 0)));
  EventBroadcaster::Broadcast(Events::PlaySFX(appearSFXId, o.Position()));
  OnActiveSubject.OnNext(true);
}

void GemMerchant::Deactivate() {
  GetObject().SetActive(false);
  OnActiveSubject.OnNext(false);
}

// The panel.

std::string GemMerchantUI::PaidText(float maxRequest, float remaining) {
  // Paid is rounded down and the request up, so the text cannot look complete early: a request of
  // 10.5 with 0.7 remaining shows "9/11".
  return fmt::format("{}/{}", static_cast<int>(std::trunc(maxRequest - remaining)),
                     static_cast<int>(std::ceil(maxRequest)));
}

void GemMerchantUI::LinkeConusmer(GemTraderConsumer& consumer) {
  engine::Ref<GemTraderConsumer> trader(consumer);
  consumer.RequestCountProperty().Subscribe(*this, [this, trader](float remaining) {
    GemTraderConsumer* c = trader.Get();
    if (!c) return;
    if (auto* text = gemText.Get()) text->SetText(PaidText(c->MaxRequest(), remaining));
    // GetProgress is the share still asked, so the bar takes the rest: 25 remaining of 100 fills
    // it to 0.75.
    if (auto* fill = leftFillImage.Get()) fill->settings.amount = 1 - c->GetProgress();
  });
  // Relies on the trade data being loaded before the panel is linked. Any count other than 3, 4 or
  // 5 leaves all three pictures hidden.
  size_t kinds = consumer.GetMetaGoodTradeData().requestCollectables.size();
  if (auto* o = threeCollectableImage.Get()) o->SetActive(kinds == 3);
  if (auto* o = fourCollectableImage.Get()) o->SetActive(kinds == 4);
  if (auto* o = fiveCollectableImage.Get()) o->SetActive(kinds == 5);
}

void GemMerchantUI::Activate() {
  if (auto* o = activeObject.Get()) o->SetActive(true);
  if (auto* o = inactiveObject.Get()) o->SetActive(false);
}

void GemMerchantUI::Deactivate() {
  if (auto* o = activeObject.Get()) o->SetActive(false);
  if (auto* o = inactiveObject.Get()) o->SetActive(true);
}

// The trade.

GemTraderConsumer::GemTraderConsumer() { _itemWithAmount.push_back({.itemId = ASKED_ID, .amount = ASKED_AMOUNT}); }

// May run a second time after Initialize has called it. That does no harm: the lookups are
// repeated and consumePoint is filled only while empty.
void GemTraderConsumer::Awake() {
  _merchant = GetObject().Get<IMerchant>();
  _gemMerchant = GetObject().Get<GemMerchant>();
  if (!consumePoint) consumePoint = GetObject();
}

void GemTraderConsumer::Initialize() {
  // Both the container and Start call this, and a second pass would subscribe the panel again and
  // reload the level.
  if (initialized_) return;
  initialized_ = true;
  Awake();  // a trader hidden from the start has not woken yet
  _metaGoodDatabase = DatabaseCenter::Get<MetaGoodDatabase>();
  _collectableDatabase = DatabaseCenter::Get<CollectableDatabase>();
  if (_metaGoodDatabase) _metaGoodTradeData = _metaGoodDatabase->GetMetaGoodTradeData(_world.id);
  if (auto* panel = gemMerchantUI.Get()) {
    // Linked and activated before SetLevel, so the panel receives the restored amount and a sold
    // out level can still switch it to its inactive look.
    panel->LinkeConusmer(*this);
    panel->Activate();
  }
  // Kept as a copy because SetLevel writes to the database before the discount is read from this
  // entry.
  const MetaGoodSaveData saved = _metaGoodDatabase ? _metaGoodDatabase->MetaGoodData() : MetaGoodSaveData{};
  auto state = saved.tradeState.find(_world.id);
  if (state != saved.tradeState.end()) {
    SetLevel(state->second.level);
    // The saved discount is what was already paid: 40 on a request of 100 leaves 60 to pay.
    if (!isSoldOut_) _requestCountProperty = _requestCountProperty.Value() - state->second.discount;
  } else {
    SetLevel(1);
  }
}

void GemTraderConsumer::Start() {
  // The zone shows itself once linked, when the trader first wakes: a zone linked earlier would hide on waking.
  Initialize();
  if (auto* zone = beacon.Get()) {
    if (auto* controller = consumeController.Get()) {
      controller->consumer = this;
      zone->Link(*controller);
    }
    // Initialize has settled isSoldOut_ by now, so a trader restored past his last level keeps his
    // zone closed.
    if (isSoldOut_)
      zone->Deactivate();
    else
      zone->Activate();
  }
}

float GemTraderConsumer::GetProgress() const {
  // Before the first SetLevel the request is 0, and the check avoids dividing by it.
  return _maxRequest > 0 ? _requestCountProperty.Value() / _maxRequest : 0;
}

// The request grows geometrically: a default of 100 with a ratio of 1.5 asks 100 at level 1, 150
// at level 2 and 225 at level 3.
void GemTraderConsumer::SetLevel(int level) {
  isSoldOut_ = false;
  _levelProperty = level;
  // Single precision, as the request table was tuned.
  _maxRequest = static_cast<float>(_metaGoodTradeData.defaultRequest) *
                std::pow(_metaGoodTradeData.requestRatio, static_cast<float>(level - 1));
  // _maxRequest has to be set first, since the panel's subscriber reads it. The notification is
  // forced so that the panel redraws even if the amount equals the previous one.
  _requestCountProperty.SetAndForceNotify(_maxRequest);
  if (_metaGoodDatabase) _metaGoodDatabase->SetTradeLevel(_world.id, level);
  // The last level itself still trades: with maxTrade at 3, reaching level 4 sells him out.
  if (level > _metaGoodTradeData.maxTrade) {
    if (auto* zone = beacon.Get()) {
      zone->ForceExit();
      zone->Deactivate();
    }
    if (auto* panel = gemMerchantUI.Get()) panel->Deactivate();
    isSoldOut_ = true;
  }
}

// With 5 remaining and a good worth 8, the amount drops to -3, the next level opens at its full
// request, and the discount saved afterwards is 0. A good without data is worth 0 but is still
// taken.
void GemTraderConsumer::Consume(Collectable& collectable) {
  float value = 0;
  if (_collectableDatabase)
    if (const CollectableData* data = _collectableDatabase->GetCollectableData(collectable.Id()))
      value = data->tradeValue;
  _requestCountProperty = _requestCountProperty.Value() - value;
  if (_requestCountProperty.Value() <= 0) {
    // The overshoot is dropped: the next level asks its full request.
    SetLevel(_levelProperty.Value() + 1);
    if (_metaGoodDatabase) _metaGoodDatabase->AddMetaGoodCount(GEMS_PER_TRADE);
    if (_merchant) _merchant->OnPurchaseComplete();
  }
  // Read after a completed level, so a finished level leaves nothing paid toward the next.
  if (_metaGoodDatabase) _metaGoodDatabase->SetTradeDiscount(_world.id, _maxRequest - _requestCountProperty.Value());

  // The good that completes the last trade has already raised the level past maxTrade, so it sends
  // no OnRequestConsume, though it still flies in.
  if (_levelProperty.Value() <= _metaGoodTradeData.maxTrade)
    if (auto* merchant = _gemMerchant.Get()) merchant->OnConsume(collectable);
  // The payment is fully booked by now; the flight has no part in the count.
  glm::vec3 to = consumePoint ? consumePoint->Position() : GetObject().Position();
  FlyIn(collectable, to, FLIGHT_TIME, ARC_HEIGHT);
}

// The reveal.

void GemMerchantRevealSequencePlayer::Inject(World& world, AlphaDragonController* alphaDragonController,
                                             GuideCameraController& guideCameraController, GemMerchant* gemMerchant) {
  _world = world;
  _alphaDragonController = alphaDragonController;
  _guideCameraController = &guideCameraController;
  _gemMerchant = gemMerchant;
}

void GemMerchantRevealSequencePlayer::Initialize() {
  GemMerchant* merchant = _gemMerchant.Get();
  if (!merchant) return;
  // The callbacks may run much later, so they hold a Ref and check it instead of keeping the raw
  // pointer.
  engine::Ref<GemMerchant> target(merchant);
  reveal_.Start(*this, {FIRST_WORLD, FIRST_LEVEL}, _world.id, _alphaDragonController.Get(), _guideCameraController,
                {&merchant->GetObject(),
                 [target] {
                   if (GemMerchant* m = target.Get()) m->Deactivate();
                 },
                 [this, target] {
                   if (GemMerchant* m = target.Get()) m->Appear();
                   // Sent after Appear, so listeners find the trader already shown.
                   OnGemMerchantAppear.OnNext(engine::Unit{});
                 },
                 "The gem trader"});
}

}  // namespace tollmere
