/*
 * Carries plain values into the shop's scene objects: which tab look is lit, which page is active,
 * how far a page is scrolled. The setters hold no link to the shop's model; a caller hands each
 * one its value. The background and the turning models run on unscaled time, so they keep moving
 * while the time scale is 0. Scene references are looked up at use and skipped when empty.
 */
#include "game/shop/shop_popup.h"

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/di/container.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_system.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/gems/rv_gem_button.h"
#include "game/skins/skin_ui_context.h"

namespace tollmere {

using Contexts::Shop::ShopTapType;

void ShopPopup::Inject(Contexts::Shop::ShopPopupContext& context, IRewardedAdAdapter& adapter,
                       Contexts::Skin::SkinUIContext* skins) {
  context_ = &context;
  skins_ = skins;
  if (auto* gem = rvGemButton.Get()) gem->AddAdAdapter(adapter);
}

void ShopTapButton::Start() {
  context_ = std::make_unique<Contexts::Shop::ShopTapContext>(shopTapType);
  context_->IsSelect.Subscribe(*this, [this](bool selected) {
    if (auto* look = selectedLook.Get()) look->SetActive(selected);
  });
  // Picks up a value that reached SetValue before Start, when there was no context to hold it.
  context_->IsSelect = lastValue_ == shopTapType;
}

void ShopTapButton::SetValue(ShopTapType value) {
  lastValue_ = value;
  if (context_) context_->IsSelect = value == shopTapType;
}

void ShopPageSetter::SetValue(int page) {
  for (size_t i = 0; i < pages.size(); i++)
    if (auto* o = pages[i].Get()) o->SetActive(static_cast<int>(i) == page);
}

void ShopScrollSetter::SetValue(float vertical) {
  auto* view = scrollRect.Get();
  if (!view) return;
  glm::vec2 offset = view->Offset();
  // A vertical of 1 gives offset 0, the top, and 0 gives the full limit: with a limit of 800, 0.75
  // gives 200. The sideways offset is kept.
  offset.y = view->Limit().y * (1 - vertical);
  view->SetOffset(offset);
}

glm::vec2 ShopBackgroundTexture::SizeFor(glm::vec2 screen) {
  // A screen of 1000 by 2000 has aspect 2 and gets 5.5 by 11 tiles. A width of 0 takes aspect 1
  // instead of dividing by it.
  float aspect = screen.x > 0 ? screen.y / screen.x : 1;
  return {TILES_ACROSS, TILES_ACROSS * aspect};
}

void ShopBackgroundTexture::OnEnable() { size_ = SizeFor(engine::UiSystem::Get().screen.size); }

void ShopBackgroundTexture::Update() { position_ += velocity * engine::Time::UnscaledDelta(); }

void ShopPetMovement::Spin() {
  // Ends the earlier turn first, so that two tweens never drive the same object.
  spin_.Kill();
  auto* target = rotateTransform.Get();
  if (!target) return;
  float heading = target->LocalEuler().y;
  // From heading 30 the turn runs to 390, the same direction, so the endless loop restarts without
  // a jump.
  spin_ = engine::Tween::LocalRotate(*target, {0, heading + 360, 0}, TURN_TIME, engine::RotateMode::Beyond360)
              .Ease(engine::Ease::Linear)
              .Loops(-1)
              .Unscaled();
}

void ShopSkinMovement::OnEnable() {
  // The inherited Start sets started_ and then calls this override, so the first spin begins there
  // and not at an enable before it.
  if (!started_) return;
  if (auto* animator = targetAnimator.Get()) animator->SetFloat("speed", ANIMATOR_SPEED);
  Spin();
}

}  // namespace tollmere

template class engine::Injectable<tollmere::ShopPopup>;
