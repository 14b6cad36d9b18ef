#include "game/options/banner_bottom_ui.h"

#include "engine/core/object.h"
#include "game/ads/brisel_manager.h"

namespace tollmere {

void BannerBottomUI::Awake() { defaultPosition_ = GetObject().Position(); }

// Only once the ad layer is there: before it, nothing is raised and nothing is heard.
void BannerBottomUI::OnEnable() {
  BriselAds* ads = BriselManager::briselAds();
  if (!ads) return;
  if (ads->IsShowBanner()) SetRaised(true);
  if (listening_) return;
  listening_ = true;
  ads->OnBannerStateChange().Subscribe(*this, [this](bool shown) { SetRaised(shown); });
}

void BannerBottomUI::SetRaised(bool raised) {
  raised_ = raised;
  GetObject().SetPosition(raised ? defaultPosition_ + glm::vec3(0, GetBannerY(), 0) : defaultPosition_);
}

}  // namespace tollmere
