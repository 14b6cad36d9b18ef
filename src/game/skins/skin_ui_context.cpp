/*
 * Holds the skin screen's state and turns its buttons into changes of the skin and gem databases.
 * Showing a tab sorts its skins, makes their cards the first time and publishes them through
 * SkinCards. A card's tap comes back through OnClickSubject: the skin is previewed, then worn if
 * owned, or else the gem video button is considered. Cards listen to the skin database themselves,
 * so wearing or gaining a skin does not rebuild the list.
 */
#include "game/skins/skin_ui_context.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/ads/ad_loggers.h"
#include "game/ads/ad_positions.h"
#include "game/ads/brisel_manager.h"
#include "game/ads/rv_button_handler.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/save/save_store.h"

namespace tollmere::Contexts::Skin {

namespace {
constexpr ZQXRVPositionName GEM_VIDEO = ZQXRVPositionName::RV_GetSkinDiamond;

// The skin logger and the marker are hooked up by the first screen context of a run only.
struct RunHooks {
  bool added = false;
};
RunHooks& Hooks() { return engine::Engine::Current().Service<RunHooks>(); }
}  // namespace

SkinCardContext::SkinCardContext() {
  skinDatabase_ = DatabaseCenter::Get<SkinDatabase>();
  Skin.Subscribe(*this, [this](const SkinData*) { RestoreData(); });
  if (!skinDatabase_) return;
  // Every card with a skin compares itself with the one now worn, so the card worn before clears
  // its own mark.
  skinDatabase_->OnChangeSkin().Subscribe(databaseSubscriptions_, [this](const SkinData& worn) {
    if (Skin.Value()) IsEquipment = worn.id == Skin.Value()->id;
  });
  // Only the card of the gained skin needs a refresh: its portrait changes from the dark one to
  // the normal one.
  skinDatabase_->OnGetSkin().Subscribe(databaseSubscriptions_, [this](const SkinData& got) {
    if (Skin.Value() && got.id == Skin.Value()->id) RestoreData();
  });
}

SkinCardContext::~SkinCardContext() {
  // The callbacks capture this card, so they are ended before its members are destroyed.
  Dispose();
  EndWork();
}

void SkinCardContext::SetSkinData(const SkinData& skin) {
  // The database's own row, so the card keeps pointing at data that lives for the run.
  const SkinData* row = skinDatabase_ ? skinDatabase_->Find(skin.id) : nullptr;
  Skin = row ? row : &skin;
}

void SkinCardContext::OnClick() {
  if (Skin.Value()) OnClickSubject.OnNext(*Skin.Value());
}

void SkinCardContext::RestoreData() {
  const SkinData* skin = Skin.Value();
  if (!skin || !skinDatabase_) return;
  IsEquipment = skinDatabase_->SaveData().equipmentId == skin->id;
  SkinPreviewSprite = skinDatabase_->HasSkin(skin->id) ? SkinDatabase::GetPreivew(skin->id)
                                                       : SkinDatabase::GetBlackPreview(skin->id);
}

void SkinCardContext::Dispose() { databaseSubscriptions_.EndWork(); }

SkinUIContext::SkinUIContext() {
  skinDatabase_ = DatabaseCenter::Get<SkinDatabase>();
  metaGoodDatabase_ = DatabaseCenter::Get<MetaGoodDatabase>();
  Tags.Start();
  NowSkinTag.Subscribe(*this, [this](SkinTagType tag) { Tags.OnValue(tag); });

  if (!Hooks().added) {
    // Every skin gained from now on is reported.
    if (skinDatabase_)
      skinDatabase_->OnGetSkin().Subscribe(*this, [](const SkinData& skin) { SkinLogger::LogGetSkin(skin); });
    // A saved 1 means the marker was already lit and put out, so it is not set up again.
    if (Prefs::GetInt(SKIN_NEW_KEY) != 1) AddNewIconEvent();
    Hooks().added = true;
  }
}

void SkinUIContext::Inject(IRewardedAdAdapter& rewardedAdAdapter) {
  gemRVButtonHandler_ = std::make_unique<RVButtonHandler>(rewardedAdAdapter, 0, "", GEM_VIDEO);
  // Runs when the video pays out. With a count of 5 it adds 100 gems, raises the count to 6 and
  // takes the button away; at 6 it pays nothing.
  gemRVButtonHandler_->AddRVEvent([this] {
    // The day's count is shared with the side panel's gem video, which may have reached the cap meanwhile.
    if (!metaGoodDatabase_ || metaGoodDatabase_->MetaGoodData().showRVCount >= MAX_RV_COUNT) return;
    metaGoodDatabase_->AddMetaGoodCount(RV_REWARD_GEMS);
    metaGoodDatabase_->SetShowRVCount(metaGoodDatabase_->MetaGoodData().showRVCount + 1);
    if (metaGoodDatabase_->MetaGoodData().showRVCount >= MAX_RV_COUNT) IsActiveGemButton = false;
  });
}

SkinUIContext::~SkinUIContext() {
  // The marker's subscription, the video's reward and the card taps all call back into this
  // object, so they are ended before its members go.
  newIconActiveSubject_.EndWork();
  gemRVButtonHandler_.reset();
  cards_.clear();
  EndWork();
}

void SkinUIContext::AddNewIconEvent() {
  if (!metaGoodDatabase_) return;
  // The count may already be high enough, so it is checked once here and not only on a change: 50
  // lights the marker, 49 does not.
  IsActiveNewIcon = metaGoodDatabase_->MetaGoodCount() >= NEW_ICON_GEM_COUNT;
  // A lower count never puts the marker out again: only opening the screen does.
  metaGoodDatabase_->OnChangeCount().Subscribe(newIconActiveSubject_, [this](int count) {
    if (count >= NEW_ICON_GEM_COUNT) IsActiveNewIcon = true;
  });
}

void SkinUIContext::DisableNewIcon() {
  // An unlit marker saves nothing and keeps its subscription. Opening the screen with 20 gems
  // therefore still lets the marker light later, at 50.
  if (!IsActiveNewIcon.Value()) return;
  Prefs::SetInt(SKIN_NEW_KEY, 1);
  Prefs::Save();
  IsActiveNewIcon = false;
  newIconActiveSubject_.EndWork();
}

void SkinUIContext::OnOpen() {
  IsOpen = true;
  // The video button starts hidden at each opening; tapping a skin that is not owned can bring it
  // up.
  IsActiveGemButton = false;
  DisableNewIcon();
  const SkinData* worn = skinDatabase_ ? skinDatabase_->Find(skinDatabase_->SaveData().equipmentId) : nullptr;
  // With no worn skin to be found, the Basic tab is shown and the preview is told null.
  if (!worn) {
    OnBasic();
    SetEquipmentPreview();
    return;
  }
  SetPreviewSkin(worn);
  // A skin of a tag without a tab (a pet's) leaves the tab and its cards as they were.
  if (worn->skinTagType != SkinTagType::Pet) ShowTag(worn->skinTagType);
}

void SkinUIContext::OnClose() { IsOpen = false; }

void SkinUIContext::OnBasic() { ShowTag(SkinTagType::Basic); }
void SkinUIContext::OnRare() { ShowTag(SkinTagType::Rare); }
void SkinUIContext::OnStore() { ShowTag(SkinTagType::Store); }

void SkinUIContext::ShowTag(SkinTagType tag) {
  std::vector<SkinData> skins;
  if (skinDatabase_) skins = skinDatabase_->GetDataToTag(tag);
  // Skins that share a listOrder may come out in either order.
  std::sort(skins.begin(), skins.end(),
            [](const SkinData& a, const SkinData& b) { return a.listOrder < b.listOrder; });
  SetSkinDatas(std::move(skins), tag);
}

// The skins are read only the first time a tag is shown; later calls reuse the cards made then,
// even if the list differs. An empty list is kept as well. The map holds plain pointers while
// cards_ owns the cards, each in its own allocation, so growth of cards_ does not move them.
void SkinUIContext::SetSkinDatas(std::vector<SkinData> skins, SkinTagType tag) {
  NowSkinTag = tag;
  auto cached = skinCardContextDictionary_.find(tag);
  if (cached == skinCardContextDictionary_.end()) {
    std::vector<SkinCardContext*> cards;
    for (const SkinData& skin : skins) {
      auto card = std::make_unique<SkinCardContext>();
      card->OnClickSubject.Subscribe(*this, [this](const SkinData& tapped) { OnCardClickCallback(tapped); });
      card->SetSkinData(skin);
      cards.push_back(card.get());
      cards_.push_back(std::move(card));
    }
    cached = skinCardContextDictionary_.emplace(tag, std::move(cards)).first;
  }
  SkinCards = cached->second;
}

void SkinUIContext::SetEquipmentPreview() {
  SetPreviewSkin(skinDatabase_ ? skinDatabase_->Find(skinDatabase_->SaveData().equipmentId) : nullptr);
  IsActiveGemButton = false;
}

void SkinUIContext::SetPreviewSkin(const SkinData* skin) {
  // Swaps the caller's object for the database's row, so the stored pointer does not depend on how
  // long the caller's object lives.
  if (skin && skinDatabase_)
    if (const SkinData* row = skinDatabase_->Find(skin->id)) skin = row;
  // Forced, so that choosing the same skin again still reaches the listeners of both the property
  // and the subject.
  PreviewSkin.SetAndForceNotify(skin);
  onChangePreviewSkin_.OnNext(skin);
}

void SkinUIContext::OnCardClickCallback(const SkinData& skin) {
  SetPreviewSkin(&skin);
  // The preview has already changed by now, so a skin that is not owned can be looked at and
  // bought but is not put on.
  if (!skinDatabase_ || !skinDatabase_->HasSkin(skin.id)) {
    ActiveSkinGemButton();
    return;
  }
  IsActiveGemButton = false;
  skinDatabase_->ChangeEquipmentSkin(skin.id);
}

void SkinUIContext::ActiveSkinGemButton() {
  BriselEvent::LogEvent("RV_ButtonShow", "AD", PositionName(GEM_VIDEO));
  // Counts 0 to 5 show the button; 6 or more, or no gem database, hides it.
  IsActiveGemButton = metaGoodDatabase_ && metaGoodDatabase_->MetaGoodData().showRVCount < MAX_RV_COUNT;
}

void SkinUIContext::OnShowGemRV() {
  // The count may have risen since the button was shown, so it is checked again before the video
  // is asked for. The reward callback makes its own check too.
  if (!metaGoodDatabase_ || metaGoodDatabase_->MetaGoodData().showRVCount >= MAX_RV_COUNT) {
    IsActiveGemButton = false;
    return;
  }
  BriselEvent::LogEvent("RV_ButtonClick", "AD", PositionName(GEM_VIDEO));
  if (gemRVButtonHandler_) gemRVButtonHandler_->OnRV();
}

bool SkinUIContext::IsBuyShown(const SkinData* skin) const {
  return skin && skinDatabase_ && skin->skinPriceType == SkinPriceType::Gem && !skinDatabase_->HasSkin(skin->id);
}

bool SkinUIContext::CanBuy(const SkinData* skin) const {
  // IsBuyShown comes first because it rules out a null skin before the price is read. A price
  // equal to the gems held can be paid.
  return IsBuyShown(skin) && metaGoodDatabase_ && skin->priceCount <= metaGoodDatabase_->MetaGoodCount();
}

void SkinUIContext::OnBuy() {
  // Only a skin sold for gems and not owned yet can be bought: anything else would hand out skins for nothing.
  const SkinData* skin = PreviewSkin.Value();
  if (!CanBuy(skin)) return;
  // Read before the gems are spent, so the log gets both sides: 300 gems and a price of 120 are
  // logged as 300 and 180.
  int before = metaGoodDatabase_->MetaGoodCount();
  metaGoodDatabase_->AddMetaGoodCount(-static_cast<int>(skin->priceCount));
  GemLogger::LogUseGem(*skin, before, metaGoodDatabase_->MetaGoodCount());
  // The skin is gained before it is put on, the same order a card tap keeps by wearing only owned
  // skins.
  skinDatabase_->GetSkin(skin->id);
  skinDatabase_->ChangeEquipmentSkin(skin->id);
  IsActiveGemButton = false;
}

}  // namespace tollmere::Contexts::Skin
