#include "game/gems/rv_gem_button.h"

#include <algorithm>
#include <limits>
#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/brisel_manager.h"
#include "game/ads/rv_buttons.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/player_status_database.h"

namespace tollmere {

namespace {
// The gem database once start-up has registered it; none before, without a word in the log.
MetaGoodDatabase* MetaGoods() {
  return DatabaseCenter::IsRegistered(typeid(MetaGoodDatabase)) ? DatabaseCenter::Get<MetaGoodDatabase>() : nullptr;
}
}  // namespace

// The timer.

void RVGemTimer::OnEnable() {
  if (!metaGoods_) metaGoods_ = MetaGoods();
  if (metaGoods_) StartCount();
}

void RVGemTimer::OnDisable() { count_.Stop(); }

void RVGemTimer::StartCount() {
  count_.Stop();
  if (!metaGoods_) metaGoods_ = MetaGoods();
  if (metaGoods_) count_ = StartRoutine(CountRoutine());
}

// Checked once a real second, so the notice comes at least a second after the start, even when the cool time has
// long run out.
engine::Routine RVGemTimer::CountRoutine() {
  int64_t elapsed = std::numeric_limits<int64_t>::min();
  while (elapsed < MetaGoodDatabase::RV_COOL_TIME) {
    elapsed = engine::Time::CalendarSeconds() - metaGoods_->MetaGoodData().lastRVTime;
    co_await engine::UnscaledSeconds(1);
  }
  OnCompleteSubject.OnNext();
}

// The button.

void RVGemButton::Start() {
  metaGoods_ = MetaGoods();
  if (metaGoods_) metaGoods_->OnChangeRVCount().Subscribe(*this, [this] { Refresh(); });
  if (auto* b = button.Get()) b->OnClick().Subscribe(*this, [this] { OnClick(); });
  Refresh();
}

void RVGemButton::AddAdAdapter(IRewardedAdAdapter& adapter) {
  adAdapter_ = &adapter;
  auto* rv = rvButton.Get();
  if (!rv) return;
  rv->Init(adapter, PLACEMENT_ID, PLACEMENT_NAME, POSITION);
  rv->AddRVEvent([this] { GetGem(); }, &GetObject());
}

// Read also before the button first wakes: a screen may show the count of a page not yet opened.
int RVGemButton::ShowRVCount() const {
  auto* metaGoods = metaGoods_ ? metaGoods_ : MetaGoods();
  return metaGoods ? metaGoods->MetaGoodData().showRVCount : 0;
}

int RVGemButton::LeftRVCount() const { return std::max(0, maxRVCount - ShowRVCount()); }

std::string RVGemButton::LeftRVText() const { return fmt::format("{}/{}", LeftRVCount(), maxRVCount); }

void RVGemButton::Refresh() {
  int shown = ShowRVCount();
  bool capped = shown >= maxRVCount;
  if (auto* b = button.Get()) b->interactable = true;
  if (auto* o = timerObject.Get()) o->SetActive(capped);
  if (auto* o = rvObject.Get()) o->SetActive(!capped);
  if (auto* text = leftRVText.Get()) text->SetText(LeftRVText());
  auto* status =
      DatabaseCenter::IsRegistered(typeid(PlayerStatusDatabase)) ? DatabaseCenter::Get<PlayerStatusDatabase>() : nullptr;
  if (!capped && status && status->GetWorld() >= SHOW_LOG_WORLD)
    BriselEvent::LogEvent("RV_ButtonShow", "AD", PositionName(POSITION));
}

void RVGemButton::OnClick() {
  if (ShowRVCount() >= maxRVCount) {
    OpenCapPopUp();
    return;
  }
  BriselEvent::LogEvent("RV_ButtonClick", "AD", PositionName(POSITION));
  if (auto* rv = rvButton.Get()) rv->OnRV();
}

// A video that ends after the cap was reached by the other gem button pays nothing.
void RVGemButton::GetGem() {
  if (!metaGoods_) metaGoods_ = MetaGoods();
  if (!metaGoods_) return;
  int shown = ShowRVCount();
  if (shown >= maxRVCount) {
    OpenCapPopUp();
    return;
  }
  metaGoods_->AddMetaGoodCount(addGemCount);
  metaGoods_->SetShowRVCount(shown + 1);
  metaGoods_->UpdateGetRVMetaTime(engine::Time::CalendarSeconds());
  if (auto* timer = rvGemTimer.Get()) timer->StartCount();
}

// Made once and opened again; made anew only when the island it was shown in has gone with it.
void RVGemButton::OpenCapPopUp() {
  if (popUpContext_ && popUp_) {
    popUpContext_->SetIsOpen(true);
    return;
  }
  popUpContext_.reset();
  const engine::Template* made = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(POP_UP_PATH);
  if (!made) return;
  engine::Object& o = engine::Instantiate(*made);
  popUp_ = o;
  auto* holder = o.Get<GemRVDonePopUp>();
  if (!holder || !holder->Context) return;
  popUpContext_ = holder->Context;
  popUpContext_->SetIsOpen(true);
}

}  // namespace tollmere
