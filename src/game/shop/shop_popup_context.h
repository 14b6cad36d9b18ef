#pragma once
// The shop screen's model, kept for the whole run: which of its four tabs shows, where its long pages are
// scrolled, and whether it is open. Play is paused while it is open; the screen's own motion runs on real time.
// It sells nothing the game does not have: the Gem page's gem video, and the skins and pets the game holds.
#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

namespace tollmere::Contexts::Shop {

enum class ShopTapType { Main = 0, Gem = 1, Skin = 2, Pet = 3 };
inline constexpr int SHOP_TAP_COUNT = 4;

class ShopPopupContext : public engine::Lifetime {
 public:
  static constexpr float TOP = 1;  // a page's vertical scroll position at its top

  engine::Property<bool> IsOpen{false};
  engine::Property<ShopTapType> ShopTap{ShopTapType::Main};
  engine::Property<float> MainScrollVertical{0}, GemScrollVertical{0};
  engine::Subject<engine::Unit> onOpenSubject;  // each opening

  // Opening again while open repeats every step.
  void OnOpen();
  void OnOpenMain();  // the side panel's shop button: always the Main page, at its top
  void SetMain();
  void SetGem();
  void SetSkin() { ShopTap = ShopTapType::Skin; }
  void SetPet() { ShopTap = ShopTapType::Pet; }
  void SetTap(ShopTapType tap);
  // Play goes on at full speed, also when it was not paused; no banner comes back.
  void OnClose();
};

// One tab button's model.
class ShopTapContext {
 public:
  explicit ShopTapContext(ShopTapType type) : shopTapType(type) {}
  engine::Property<bool> IsSelect{false};
  ShopTapType TapType() const { return shopTapType; }

 private:
  ShopTapType shopTapType;
};

}  // namespace tollmere::Contexts::Shop
