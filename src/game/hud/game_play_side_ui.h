#pragma once
// The column of buttons at the left edge of the play screen: the options and shop buttons, the pet screen button
// (it pulses while an egg may hatch and hatching is not locked; there is none on island 1), the running timed buff
// with its time left, the skin button with its new-skin marker and the gem video. The skin and gem-video buttons
// show only while the island's gem trader is active. The column slides in when the island becomes playable and out
// at the stage clear, and takes no input while the alpha dragon evolves.
#include <functional>
#include <memory>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/world.h"
// Complete where the panel is injected.
#include "game/ads/rewarded_ad_adapter.h"
#include "game/merchants/gem_merchant.h"
#include "game/options/option_context.h"
#include "game/shop/shop_popup_context.h"
#include "game/skins/skin_ui_context.h"

namespace engine {
class Button;
struct CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace tollmere {

class AlphaDragonController;
class RVGemButton;
class TimedBuffStatusContext;
class UITutorial_Button;
namespace Contexts::Pet {
class PetSystemUIContext;
}

class GamePlaySideUI : public engine::Component, public engine::Injectable<GamePlaySideUI> {
 public:
  static constexpr float SLIDE_TIME = 0.35f;
  static constexpr float PULSE_SCALE = 1.12f, PULSE_TIME = 0.45f;

  // Set on the scene object.
  engine::Ref<engine::RectTransform> slideRect;  // the column; slid along x between the two places
  float shownX = 0, hiddenX = -300;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // the column's input
  engine::Ref<engine::Button> optionButton;       // opens the option screen
  engine::Ref<engine::Button> shopButton;         // opens the shop on its Main page
  engine::Ref<engine::Object> skinButtonObject;   // the skin row, shown with the gem trader
  engine::Ref<engine::Button> skinButton;         // opens the skin screen
  engine::Ref<engine::Object> skinNewMark;        // the skin screen's new-skin marker
  engine::Ref<RVGemButton> rvGemButton;           // the gem video; its object is the row, shown with the gem trader
  engine::Ref<engine::Object> petButtonObject;
  engine::Ref<engine::Button> petButton;
  engine::Ref<engine::Object> petButtonPulse;  // scaled in and out while emphasized
  engine::Ref<engine::Object> petReadyMark;    // the "!" while emphasized
  engine::Ref<engine::Object> buffStatus;      // shown while a timed buff runs
  engine::Ref<engine::Image> buffIcon;
  engine::Ref<engine::Text> buffTimeText;
  std::function<std::shared_ptr<engine::RenderTexture>(int buffId)> buffIcons;  // the picture of each buff

  void Inject(World& world, AlphaDragonController* alphaDragon, Contexts::Pet::PetSystemUIContext* pets,
              TimedBuffStatusContext* buffs, Contexts::Option::OptionContext* options = nullptr,
              Contexts::Shop::ShopPopupContext* shop = nullptr, Contexts::Skin::SkinUIContext* skins = nullptr,
              IRewardedAdAdapter* adAdapter = nullptr, GemMerchant* gemMerchant = nullptr);
  // Without a trader the skin and gem-video rows stay hidden for the whole island; with one they follow him.
  void SetGemMerchant(GemMerchant* gemMerchant);
  void Start() override;
  void LateUpdate() override;

  void SetEnable(bool enabled);
  void SetInteratable(bool interactable);
  // Highlights the pet button, sliding the column in if it is not yet; null when there is no pet button (island 1).
  UITutorial_Button* PlayPetButtonTutorial();

  bool IsEnabled() const { return enabled_; }
  bool IsEmphasized() const { return emphasized_; }
  bool IsInteractable() const { return interactable_; }

 private:
  void SetEmphasized(bool emphasized);
  void ShowBuff();
  void ShowTraderRows(bool shown);

  World world_;
  Contexts::Pet::PetSystemUIContext* pets_ = nullptr;
  TimedBuffStatusContext* buffs_ = nullptr;
  engine::Tween slide_, pulse_;
  engine::Lifetime traderActive_;  // the subscription to the trader's coming and going
  std::shared_ptr<engine::RenderTexture> shownIcon_;
  int shownBuff_ = -1, shownSeconds_ = -1;
  bool enabled_ = false, emphasized_ = false, interactable_ = true;
};

}  // namespace tollmere
