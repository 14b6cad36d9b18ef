#pragma once
// The screens of the ads: the stand-in SDK's full-screen card, and the offer pop-up's windows. They only show
// their view models and push their commands; the rules live with the models.
#include <string_view>

#include "engine/core/scene.h"
#include "game/ads/ad_card_context.h"
#include "game/ads/rv_popup_manager.h"

namespace content {

inline constexpr int AD_CARD_ORDER = 1000;   // above everything, the pop-ups included
inline constexpr int OFFER_POPUP_ORDER = 900;

// The card the stand-in SDK shows while an ad plays: a countdown, and a close button that forfeits a reward.
engine::Object& BuildAdCardScreen(engine::Scene& scene, tollmere::AdCardContext& card);

// Makes the offer pop-up's windows by name ("free_supply", "golden_axe", ...), each a screen canvas.
class OfferPopUpWindows : public tollmere::IRVPopUpWindows {
 public:
  engine::Object* MakeWindow(std::string_view name, engine::Object& parent, tollmere::RVPopUpContext& context) override;
  static std::string_view Title(std::string_view name);  // "" for a window that is not one of ours
};

}  // namespace content
