#pragma once
// The pet system on its own, for the pet test scene: its databases (the pets from their save, their abilities, and
// the gem purse and video tickets the service pays with), the pet service, the pet screen's context, the preview
// stage found in the scene, and a stand-in for rewarded video that always has a video and reports it watched a
// second after it starts. The pet database is saved whenever the game saves on leaving (pause, focus loss, quit),
// for as long as the scene lasts.
#include <functional>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/ads/rewarded_ad_adapter.h"

namespace engine {
class Container;
}

namespace tollmere {

struct PetSystemTestInstaller {
  // Serves as the scene's rewarded video: every video is ready and ends in success after SHOW_SECONDS of real
  // time, unless its caller ends first.
  class TestRVAdapter : public IRewardedAdAdapter, public engine::Lifetime {
   public:
    static constexpr float SHOW_SECONDS = 1;

    engine::Observable<engine::Unit> OnReady() const override { return onReady_; }  // never raised
    bool IsReady(std::string_view) override { return true; }
    void Show(ZQXRVPositionName position, engine::Lifetime& owner, std::function<void()> success,
              std::function<void()> fail) override;

   private:
    engine::Subject<engine::Unit> onReady_;
  };

  // Registers those databases unless they are there already.
  static void RegisterDatabases();
  void Install(engine::Container& c);
};

}  // namespace tollmere
