/*
 * Changes the shop's model. Opening stops game time and destroys the banner before onOpenSubject
 * tells its listeners, and closing sets the time scale back to 1. Tab changes go through one
 * setter for each tab.
 */
#include "game/shop/shop_popup_context.h"

#include "engine/core/time.h"
#include "game/ads/brisel_manager.h"

namespace tollmere::Contexts::Shop {

void ShopPopupContext::OnOpen() {
  IsOpen = true;
  engine::Time::SetScale(0);
  BriselManager::DestroyBanner();
  onOpenSubject.OnNext();
}

void ShopPopupContext::OnOpenMain() {
  OnOpen();
  SetMain();
}

void ShopPopupContext::SetMain() {
  ShopTap = ShopTapType::Main;
  // The property may still hold TOP from an earlier showing, so listeners are told even when the
  // value is the same.
  MainScrollVertical.SetAndForceNotify(TOP);
}

void ShopPopupContext::SetGem() {
  ShopTap = ShopTapType::Gem;
  GemScrollVertical.SetAndForceNotify(TOP);
}

void ShopPopupContext::SetTap(ShopTapType tap) {
  switch (tap) {
    case ShopTapType::Main: SetMain(); break;
    case ShopTapType::Gem: SetGem(); break;
    case ShopTapType::Skin: SetSkin(); break;
    case ShopTapType::Pet: SetPet(); break;
  }
}

void ShopPopupContext::OnClose() {
  engine::Time::SetScale(1);
  IsOpen = false;
}

}  // namespace tollmere::Contexts::Shop
