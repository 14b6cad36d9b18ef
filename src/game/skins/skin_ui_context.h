#pragma once
// The skin screen's state, kept for the whole run. Three tabs (basic, rare, store) of cards, each tab's cards
// made once on its first showing; a preview of the chosen skin; the buy button for skins sold for gems; a video
// that pays gems (its daily count is the gem video's); and the new-skin marker on the side panel's skin button,
// lit once the player holds enough gems to buy something and put out for good by opening the screen.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/skin_database.h"
#include "game/pets/tag_context.h"

namespace tollmere {
class IRewardedAdAdapter;
class MetaGoodDatabase;
class RVButtonHandler;
}  // namespace tollmere

namespace tollmere::Contexts::Skin {

// One card: its skin's portrait (dark while not owned) and whether it is worn.
class SkinCardContext : public engine::Lifetime {
 public:
  SkinCardContext();
  ~SkinCardContext() override;

  engine::Property<const SkinData*> Skin{nullptr};
  engine::Property<std::string> SkinPreviewSprite;  // "Skin/SkinPreview/skin_{id}" or its dark "skin_B{id}"
  engine::Property<bool> IsEquipment{false};
  engine::Subject<SkinData> OnClickSubject;

  void SetSkinData(const SkinData& skin);
  void OnClick();      // the card's tap
  void RestoreData();  // sprite and worn mark follow the database
  void Dispose();      // ends the database subscriptions

 private:
  SkinDatabase* skinDatabase_ = nullptr;
  engine::Lifetime databaseSubscriptions_;
};

using SkinTagContext = TagContext<SkinTagType>;
// Four tags exist; the screen shows the first three.
using SkinTagSetter = TagSetter<SkinTagType, 4>;

class SkinUIContext : public engine::Lifetime {
 public:
  static constexpr const char* SKIN_NEW_KEY = "has_skin_new";  // 1 once the marker has been seen
  static constexpr int NEW_ICON_GEM_COUNT = 50;
  static constexpr int RV_REWARD_GEMS = 100;
  static constexpr int MAX_RV_COUNT = 6;  // gem videos a day, shared with the gem video offer

  SkinUIContext();  // the skin and gem databases must be registered
  ~SkinUIContext() override;
  void Inject(IRewardedAdAdapter& rewardedAdAdapter);  // the gem video plays through it

  // The skin on the preview figure; every assignment (even the same skin) is also told on OnChangePreviewSkin.
  engine::Property<const SkinData*> PreviewSkin{nullptr};
  engine::Property<SkinTagType> NowSkinTag{SkinTagType::Basic};
  engine::Property<std::vector<SkinCardContext*>> SkinCards;  // the cards of the tab shown
  engine::Property<bool> IsOpen{false};
  engine::Property<bool> IsActiveNewIcon{false};    // the marker on the side panel's skin button
  engine::Property<bool> IsActiveGemButton{false};  // the gem video button is shown
  SkinTagSetter Tags;  // the tab buttons' contexts, following NowSkinTag

  engine::Observable<const SkinData*> OnChangePreviewSkin() const { return onChangePreviewSkin_.AsObservable(); }

  // The screen's buttons.
  void OnOpen();
  void OnClose();
  void OnBasic();
  void OnRare();
  void OnStore();
  void OnShowGemRV();
  void OnBuy();  // owns and wears the previewed skin when it is sold for gems, not owned and affordable

  void AddNewIconEvent();
  void DisableNewIcon();
  void SetSkinDatas(std::vector<SkinData> skins, SkinTagType tag);
  void SetEquipmentPreview();
  void ActiveSkinGemButton();
  void OnCardClickCallback(const SkinData& skin);
  void SetPreviewSkin(const SkinData* skin);

  // The buy button: shown for a skin sold for gems and not owned, pressable while the gems cover its price.
  bool CanBuy(const SkinData* skin) const;
  bool IsBuyShown(const SkinData* skin) const;

 private:
  void ShowTag(SkinTagType tag);

  SkinDatabase* skinDatabase_ = nullptr;
  MetaGoodDatabase* metaGoodDatabase_ = nullptr;
  std::unique_ptr<RVButtonHandler> gemRVButtonHandler_;
  std::vector<std::unique_ptr<SkinCardContext>> cards_;
  std::map<SkinTagType, std::vector<SkinCardContext*>> skinCardContextDictionary_;
  engine::Lifetime newIconActiveSubject_;  // the gem-count subscription of the marker
  engine::Subject<const SkinData*> onChangePreviewSkin_;
};

}  // namespace tollmere::Contexts::Skin
