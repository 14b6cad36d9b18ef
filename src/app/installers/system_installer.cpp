/*
 * Sets up the container that lasts for the whole run: sound, ads, timers, daemons, buff buttons
 * and the screens kept in the loading scene. Most services are made at start-up through NonLazy,
 * and the Bind functions called at the end add the buffs, options, skins and shop to the same
 * container.
 */
#include "app/installers/system_installer.h"

#include "app/installers/world_bindings.h"
#include "engine/di/container.h"
#include "game/ads/ad_loggers.h"
#include "game/ads/review.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/ads/rv_popup_manager.h"
#include "game/ads/stage_tracker.h"
#include "game/foundation/audio_fx/sound_managers.h"
#include "game/foundation/save/daemon_manager.h"
#include "game/foundation/timers/timer_system.h"
#include "game/screens/choice_popup.h"
#include "game/timed_buffs/buff_button_context.h"

namespace app {
using namespace tollmere;

void SystemInstaller::Install(engine::Container& c) {
  c.Bind<FXManager>().NonLazy();
  c.Bind<SFXManager>().As<SFXManager, ISoundManager>().NonLazy();
  c.Bind<BGMManager>().NonLazy();
  c.Bind<RVPopUpManager>().FromScene();
  // Reachable through the interface only, so callers do not depend on this adapter.
  c.Bind<BriselRewardedAdAdapter>().As<IRewardedAdAdapter>();
  c.Bind<TimerSystem>().NonLazy();
  // Daemons: the services that run all along; the manager ticks them and has them saved.
  c.Bind<BackButtonHandler>().As<IDaemon>().NonLazy();
  c.Bind<PlayTimer>().As<IDaemon>().NonLazy();
  // Also bound under its own type, unlike the other daemons, so code can ask for the tracker
  // itself. A new daemon needs the IDaemon name to be found as one.
  c.Bind<StageTracker>().As<StageTracker, IDaemon>().NonLazy();
  c.Bind<StageEventTracker>().As<IDaemon>().NonLazy();
  c.Bind<InterstitialAdsPlayer>().As<IDaemon>().NonLazy();
  c.Bind<ActivityEventTracker>().As<IDaemon>().NonLazy();
  c.Bind<DaemonManager>().NonLazy();
  c.Bind<SpeedBuffButtonContext>().NonLazy();
  c.Bind<GoldenAxeBuffButtonContext>().NonLazy();
  c.Bind<AutoReviewController>().NonLazy();
  c.Bind<ChoicePopupContext>().NonLazy();
  c.Bind<ChoicePopup>().FromScene();
  BindHeldBuffs(c);
  BindTimedBuffs(c);
  BindOptions(c);
  BindSkins(c);
  BindShop(c);
}

}  // namespace app
