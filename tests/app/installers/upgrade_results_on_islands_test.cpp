// The upgrade merchant's result pop-ups on a real island, composed as the game composes them: a sold bag upgrade
// opens its pop-up, whose video button makes the bag bigger once per video watched; its Ok button closes it, the
// character celebrates and the merchant offers his next upgrade. With UPGRADE_RESULTS_SHOTS naming a folder it
// saves a picture of the pop-up.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/data/upgrade_merchant_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/hud/game_play_side_ui.h"
#include "game/merchants/upgrade_complete_sequence_player.h"
#include "game/merchants/upgrade_merchant.h"
#include "game/player/joystick.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

constexpr int WORLD = 2;  // the merchant stands there from the start
constexpr int SPEED = 99001, BAG = 99002, WEAPON = 99003;

// The result pop-up open now, wherever its clone is kept.
UpgradeResultHolder* OpenPopUp(engine::Engine& engine) {
  for (auto& scene : engine.scenes.Loaded())
    for (auto* holder : scene->FindComponents<UpgradeResultHolder>())
      if (holder->Context.Value() && holder->Context.Value()->IsOpen().Value()) return holder;
  return nullptr;
}

bool TapButton(Visit& visit, UpgradeResultHolder& popUp, const char* name) {
  engine::Object* button = popUp.GetObject().FindInChildren(name);
  auto* press = button && button->ActiveInHierarchy() ? button->Get<engine::Button>() : nullptr;
  auto at = press ? ScreenCentre(*press) : std::nullopt;
  if (!at) return false;
  visit.Tap(*at);
  return true;
}

TEST(UpgradeResultsOnIslands, TheBagPopUpsVideoGrowsTheBagAndOkLetsTheMerchantGoOn) {
  IslandScene island;
  Visit* visit = nullptr;
  UpgradeMerchant* merchant = nullptr;
  int offered = 0, levelBefore = 0, levelAfterVideo = 0, nextOffer = 0;
  bool videoShown = false, tapped = false;
  std::vector<Step> steps = {
      {"island 1 is up", [&](engine::Engine& e) {
         island.engine = &e;
         if (!InWorld<GamePlaySideUI>(e, "World001")) return false;
         DatabaseCenter::Get<AlphaDragonDatabase>()->ResetLevel();
         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(WORLD);
         DatabaseCenter::Get<UpgradeMerchantDatabase>()->MarkUpgradeSoldOut(SPEED);  // the bag comes first
         island.name = WorldName(WORLD);
         WorldSceneManager::Instance().LoadWorldScene(WORLD, true);
         return true;
       }},
      {"the island is playable", [&](engine::Engine&) {
         auto* side = island.Find<GamePlaySideUI>();
         merchant = island.Find<UpgradeMerchant>();
         return side && side->IsEnabled() && merchant && !Joystick::IsLock();
       }},
      {"the bag upgrade is sold", [&](engine::Engine&) {
         offered = merchant->RequirementId().Value();
         levelBefore = DatabaseCenter::Get<PlayerStatusDatabase>()->GetInventoryRVLevel();
         merchant->OnPurchaseComplete();  // as the last paid good's landing, or the debug page, does
         return true;
       }},
      {"its pop-up opens with the video button", [&](engine::Engine& e) {
         UpgradeResultHolder* popUp = OpenPopUp(e);
         if (!popUp) return false;
         engine::Object* video = popUp->GetObject().FindInChildren("Video");
         videoShown = video && video->ActiveInHierarchy();
         visit->Shoot("bag-pop-up");
         visit->Wait(1);  // it pops in
         return true;
       }},
      {"the video is asked for", [&](engine::Engine& e) {
         UpgradeResultHolder* popUp = OpenPopUp(e);
         tapped = popUp && TapButton(*visit, *popUp, "Video");
         return true;
       }},
      {"and watched", [&](engine::Engine&) {
         visit->Lift();
         visit->Wait(8);
         return true;
       }},
      {"Ok closes the pop-up", [&](engine::Engine& e) {
         levelAfterVideo = DatabaseCenter::Get<PlayerStatusDatabase>()->GetInventoryRVLevel();
         UpgradeResultHolder* popUp = OpenPopUp(e);
         if (popUp) TapButton(*visit, *popUp, "Ok");
         return true;
       }},
      {"let go", [&](engine::Engine&) {
         visit->Lift();
         return true;
       }},
      {"play goes on with the next offer", [&](engine::Engine& e) {
         if (OpenPopUp(e) || Joystick::IsLock()) return false;
         nextOffer = merchant->RequirementId().Value();
         return nextOffer != offered;
       }},
  };
  std::string shots = ShotsFolder("UPGRADE_RESULTS_SHOTS");
  Visit driver(std::move(steps), {.maxFrames = 30 * 120, .shots = shots, .drawing = !shots.empty()});
  visit = &driver;
  fs::path data = fs::temp_directory_path() / ("tollmere-upgrades-" + std::to_string(::getpid()));
  fs::remove_all(data);
  RunGame(Options{.dataDir = data}, &driver);
  fs::remove_all(data);
  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  EXPECT_EQ(offered, BAG);
  EXPECT_TRUE(videoShown) << "the bag's pop-up offers its video";
  EXPECT_TRUE(tapped);
  EXPECT_EQ(levelAfterVideo - levelBefore, 1) << "one video watched, one more video level of the bag";
  EXPECT_EQ(nextOffer, WEAPON);
}

}  // namespace
}  // namespace app
