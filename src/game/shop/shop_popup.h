#pragma once
// The shop screen's components in the loading scene: the screen itself, its tab buttons, the setters that show
// one page and scroll a page to its top, the background that scrolls on while play is paused, and the turning
// showcase models of the Skin and Pet pages. A spin runs only while its page shows.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/tween/tween.h"
#include "game/shop/shop_popup_context.h"
// Complete where the screen is injected.
#include "game/ads/rewarded_ad_adapter.h"
#include "game/skins/skin_ui_context.h"

namespace engine {
class Animator;
class ScrollView;
}  // namespace engine

namespace tollmere {

class RVGemButton;

class ShopPopup : public engine::Component, public engine::Injectable<ShopPopup> {
 public:
  engine::Ref<RVGemButton> rvGemButton;  // on the Gem page

  // The skin screen, when the game composes one: the Skin page leads there to wear and buy.
  void Inject(Contexts::Shop::ShopPopupContext& context, IRewardedAdAdapter& adapter,
              Contexts::Skin::SkinUIContext* skins = nullptr);
  Contexts::Shop::ShopPopupContext* Context() const { return context_; }
  Contexts::Skin::SkinUIContext* Skins() const { return skins_; }

 private:
  Contexts::Shop::ShopPopupContext* context_ = nullptr;
  Contexts::Skin::SkinUIContext* skins_ = nullptr;
};

// A tab button: selected while the shown tab is its own.
class ShopTapButton : public engine::Component {
 public:
  Contexts::Shop::ShopTapType shopTapType = Contexts::Shop::ShopTapType::Main;
  engine::Ref<engine::Object> selectedLook;  // follows the tab context's IsSelect

  void Start() override;
  void SetValue(Contexts::Shop::ShopTapType value);
  const Contexts::Shop::ShopTapContext* TapContext() const { return context_.get(); }

 private:
  std::unique_ptr<Contexts::Shop::ShopTapContext> context_;
  Contexts::Shop::ShopTapType lastValue_ = Contexts::Shop::ShopTapType::Main;
};

// Shows page i exactly while the value is i.
class ShopPageSetter : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> pages;
  void SetValue(int page);
};

// 1 is the top of the page, 0 its bottom.
class ShopScrollSetter : public engine::Component {
 public:
  engine::Ref<engine::ScrollView> scrollRect;
  void SetValue(float vertical);
};

// A pattern tiled across the screen that drifts on real time. The tiles' size follows the screen: five and a half
// across, as many down as the screen's height needs. The picture drawn reads Position and Size.
class ShopBackgroundTexture : public engine::Component {
 public:
  static constexpr float TILES_ACROSS = 5.5f;
  glm::vec2 velocity{0};  // texture units a second

  void OnEnable() override;
  void Update() override;
  glm::vec2 Position() const { return position_; }
  glm::vec2 Size() const { return size_; }
  static glm::vec2 SizeFor(glm::vec2 screen);

 private:
  glm::vec2 position_{0}, size_{TILES_ACROSS, TILES_ACROSS};
};

// Turns a showcase model round once every few seconds, on real time, while enabled: from its first frame, once
// the look has set what it turns, and at each showing after.
class ShopPetMovement : public engine::Component {
 public:
  static constexpr float TURN_TIME = 5;
  engine::Ref<engine::Object> rotateTransform;

  void Start() override {
    started_ = true;
    OnEnable();
  }
  void OnEnable() override {
    if (started_) Spin();
  }
  void OnDisable() override { spin_.Kill(); }
  bool Spinning() const { return spin_.IsActive(); }

 protected:
  void Spin();
  bool started_ = false;

 private:
  engine::Tween spin_;
};

// A skin's showcase: the figure's moves play fast while it turns.
class ShopSkinMovement : public ShopPetMovement {
 public:
  static constexpr float ANIMATOR_SPEED = 3;
  engine::Ref<engine::Animator> targetAnimator;

  void OnEnable() override;
};

}  // namespace tollmere
