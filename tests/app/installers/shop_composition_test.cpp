// The real game, composed as a player meets it: the side panel's shop button on island 1 pauses play under the
// shop, whose tabs switch its pages, and its Close button resumes play; on island 4, where the gem trader stands
// from the start, the side panel's gem video pays gems down to "0/6" and then opens its notice, and the skin button,
// marked once the gems buy a skin, opens the skin screen. With
// SHOP_SCREEN_SHOTS set to a folder it also saves pictures (SHOP_SCREEN_SIZE, as 540x960, picks the window).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "content/shop/gem_video_look.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/zqx_sdk_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/save/daemon_manager.h"
#include "game/gems/rv_gem_button.h"
#include "game/hud/game_play_side_ui.h"
#include "game/options/back_button_command.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/pets/screen/pet_system_ui.h"
#include "game/shop/shop_popup.h"
#include "game/shop/shop_popup_context.h"
#include "game/skins/skin_ui.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;
using Contexts::Shop::ShopTapType;

// Used in two places that have to agree: the rewarded video is set to run this long, and the gem
// video step waits this long plus half a second for the answer.
constexpr float VIDEO_SECONDS = .5f;

// A button of a screen of the loading scene, by its object's name.
engine::Button* ScreenButton(engine::Engine& e, const std::string& screen, const std::string& name) {
  for (engine::Scene* scene : {e.scenes.Get("Loading"), e.scenes.Get("World004")}) {
    if (!scene) continue;
    for (engine::Button* b : scene->FindComponents<engine::Button>(true)) {
      if (b->GetObject().Name() != name) continue;
      // The button's own name is not enough: both the shop and the gem video's notice have a
      // button named Close. Climbing the parents picks the one that hangs under the wanted screen.
      for (engine::Object* o = &b->GetObject(); o; o = o->Parent())
        if (o->Name() == screen) return b;
    }
  }
  // Press answers false on null, so a button that is not there yet is looked for again until the
  // run gives up.
  return nullptr;
}

// The steps run one after another inside RunGame. A step that returns false is run again, one that
// returns true hands over to the next. They write what they see into the locals below, and nearly
// all checks come after the run, so one wrong reading does not hide the others.
TEST(ShopComposition, TheShopPausesAndTheSidePanelsGemVideoCountsDownToItsNotice) {
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-shop-screen-" + std::to_string(::getpid()));
  // Saves left by an earlier run could change the gem counts, which must start at 0.
  fs::remove_all(data);
  // Still null while the steps are built, because the driver takes the finished list. The lambdas
  // hold this variable by reference and read it when they run, after it has been set.
  Visit* visit = nullptr;
  Contexts::Shop::ShopPopupContext* shop = nullptr;
  // Takes a finder and not a button, since the screens do not exist yet when the list is built. It
  // puts the finger down and no more: each Press step needs a Lift step after it.
  auto Press = [&](std::function<engine::Button*(engine::Engine&)> button) {
    return [&, button](engine::Engine& e) {
      engine::Button* b = button(e);
      if (!b || !b->ActiveAndEnabled()) return false;
      auto at = ScreenCentre(*b);
      if (!at) return false;
      visit->Tap(*at);
      return true;
    };
  };
  auto InShop = [](std::string name) { return [name](engine::Engine& e) { return ScreenButton(e, "ShopScreen", name); }; };
  auto Lift = [&](engine::Engine&) {
    visit->Lift();
    visit->Wait(.6f);  // the showcases are filmed from the next frame on
    return true;
  };
  auto Shot = [&](std::string name) {
    return [&, name](engine::Engine&) {
      visit->Shoot(name);
      return true;
    };
  };
  auto Side = [](const char* world) {
    return [world](engine::Engine& e) { return InWorld<GamePlaySideUI>(e, world); };
  };
  auto Gems = [] { return DatabaseCenter::Get<MetaGoodDatabase>(); };

  bool traderRowsHiddenOnIsland1 = false, pausedOnMain = false, backListed = false, resumed = false;
  std::vector<ShopTapType> tabsShown;
  std::vector<std::string> leftTexts;
  // One entry on arrival at island 4 and one after each video, side by side with gemCounts: seven
  // of each for six videos.
  std::vector<int> gemCounts;
  bool rowsShownOnIsland4 = false, capNoticeOpen = false, capNoticeClosed = false;
  bool skinMarked = false, skinScreenOpened = false, skinMarkGone = false, petBackListed = false, petBackGone = false;
  int videos = 0;
  bool fingerDown = false;

  std::vector<Step> steps = {
      {"island 1 is playable", [&](engine::Engine& e) {
         auto* side = Side("World001")(e);
         auto* ui = InWorld<ShopPopup>(e, "Loading");
         if (!side || !side->IsEnabled() || !ui || !ui->Context()) return false;
         // Kept for the rest of the run, past the change of island, which works as the shop
         // belongs to the Loading scene and not to an island.
         shop = ui->Context();
         EXPECT_FALSE(shop->IsOpen.Value()) << "the shop never opens by itself";
         traderRowsHiddenOnIsland1 = !side->skinButtonObject->ActiveSelf() && !side->rvGemButton->GetObject().ActiveSelf();
         ZQXSDKSettings quick = ZQXSDKManager::Instance().Settings();
         quick.rewardedSeconds = VIDEO_SECONDS;
         ZQXSDKManager::Instance().Configure(quick);
         visit->Wait(1.f);
         return true;
       }},
      {"", Shot("1-side-panel-island-1")},
      {"press shop", Press([&](engine::Engine& e) { return Side("World001")(e)->shopButton.Get(); })},
      {"", Lift},
      {"the shop is open", [&](engine::Engine&) {
         // Time must stand still, not just run slower, and the page must be Main on opening,
         // before a tab has been pressed.
         pausedOnMain = shop->IsOpen.Value() && engine::Time::Scale() == 0 && shop->ShopTap.Value() == ShopTapType::Main;
         // The list is shared by the screens, so exactly one entry means that the shop listed
         // itself once and that no other screen has left a command there.
         backListed = BackButtonHandler::Registered().size() == 1;
         return true;
       }},
      {"", Shot("2-shop-main")},
      {"press gems", Press(InShop("TabGems"))},
      {"", Lift},
      {"gems shown", [&](engine::Engine&) {
         tabsShown.push_back(shop->ShopTap.Value());
         return true;
       }},
      {"", Shot("3-shop-gems")},
      {"press skins", Press(InShop("TabSkins"))},
      {"", Lift},
      {"skins shown", [&](engine::Engine&) {
         tabsShown.push_back(shop->ShopTap.Value());
         return true;
       }},
      {"", Shot("4-shop-skins")},
      {"press pets", Press(InShop("TabPets"))},
      {"", Lift},
      {"pets shown", [&](engine::Engine&) {
         tabsShown.push_back(shop->ShopTap.Value());
         return true;
       }},
      {"", Shot("5-shop-pets")},
      {"press main", Press(InShop("TabMain"))},
      {"", Lift},
      {"main shown", [&](engine::Engine&) {
         tabsShown.push_back(shop->ShopTap.Value());
         return true;
       }},
      {"press close", Press(InShop("Close"))},
      {"", Lift},
      {"the shop is closed", [&](engine::Engine&) {
         resumed = !shop->IsOpen.Value() && engine::Time::Scale() == 1 && BackButtonHandler::Registered().empty();
         // To an island with the gem trader from the start.
         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(4);
         WorldSceneManager::Instance().LoadWorldScene(4, true);
         return true;
       }},
      {"island 4 is playable", [&](engine::Engine& e) {
         auto* side = Side("World004")(e);
         if (!side || !side->IsEnabled()) return false;
         rowsShownOnIsland4 = side->skinButtonObject->ActiveSelf() && side->rvGemButton->GetObject().ActiveSelf();
         leftTexts.push_back(side->rvGemButton->leftRVText->settings.text);
         gemCounts.push_back(Gems()->MetaGoodCount());
         visit->Wait(1.5f);
         return true;
       }},
      {"", Shot("6-side-panel-island-4")},
      {"watch the gem videos", [&](engine::Engine& e) {
         // This step runs many times and takes turns: with the finger up it reads the last result
         // and taps, with the finger down it lifts and waits. Six videos make six such pairs, then
         // one more turn reads "0/6" and ends the step.
         auto* gem = Side("World004")(e)->rvGemButton.Get();
         if (fingerDown) {
           visit->Lift();
           fingerDown = false;
           visit->Wait(VIDEO_SECONDS + .5f);  // the video's card, then its answer
           return false;
         }
         // Skipped on the first turn, as the arrival step has already stored that reading. A
         // second "6/6" would make the lists eight long where seven are expected.
         if (videos > 0) {
           leftTexts.push_back(gem->leftRVText->settings.text);
           gemCounts.push_back(Gems()->MetaGoodCount());
         }
         // Tested after the reading, not before it, or the result of the last video would be
         // missing from both lists.
         if (videos == RVGemButton::DEFAULT_MAX_RV_COUNT) return true;
         auto at = ScreenCentre(*gem->button);
         if (!at) return false;
         visit->Tap(*at);
         fingerDown = true;
         videos++;
         return false;
       }},
      {"", Shot("7-side-panel-gem-video-at-cap")},
      {"press the gem video at its cap", Press([&](engine::Engine& e) {
         return Side("World004")(e)->rvGemButton->button.Get();
       })},
      {"", Lift},
      {"the notice is open", [&](engine::Engine& e) {
         auto* cap = Side("World004")(e)->rvGemButton->CapPopUp();
         capNoticeOpen = cap && cap->IsOpen().Value();
         return true;
       }},
      {"", Shot("8-gem-video-notice")},
      {"press its close", Press([](engine::Engine& e) { return ScreenButton(e, "GemVideoDone", "Close"); })},
      {"", Lift},
      {"the notice is closed", [&](engine::Engine& e) {
         auto* cap = Side("World004")(e)->rvGemButton->CapPopUp();
         capNoticeClosed = cap && !cap->IsOpen().Value();
         // Opened by code, not by taps, for the picture that follows: OnOpenMain first, then
         // SetGem turns to the gem page. The shop is closed again right after the picture.
         shop->OnOpenMain();
         shop->SetGem();
         visit->Wait(.6f);
         return true;
       }},
      {"", Shot("9-shop-gems-at-cap")},
      {"", [&](engine::Engine& e) {
         // The shop has to be out of the way before the skin button is pressed, and the mark is
         // read before that press, since opening the skin screen puts it out.
         shop->OnClose();
         skinMarked = Side("World004")(e)->skinNewMark->ActiveSelf();
         return true;
       }},
      {"press skins", Press([&](engine::Engine& e) { return Side("World004")(e)->skinButton.Get(); })},
      {"", Lift},
      {"the skin screen is open", [&](engine::Engine& e) {
         auto* skins = InWorld<SkinUI>(e, "Loading");
         skinScreenOpened = skins && skins->Context() && skins->Context()->IsOpen.Value();
         skinMarkGone = !Side("World004")(e)->skinNewMark->ActiveSelf();
         // Closed before the pet screen opens, because the check below wants exactly one command
         // in the shared list.
         if (skins && skins->Context()) skins->Context()->OnClose();
         // The pet screen lists its back command as the shop does.
         auto* pets = InWorld<PetSystemUI>(e, "World004");
         if (!pets || !pets->Context()) return false;
         pets->Context()->Open();
         petBackListed = BackButtonHandler::Registered().size() == 1;
         pets->Context()->Close();
         petBackGone = BackButtonHandler::Registered().empty();
         return true;
       }},
  };
  Visit driver(std::move(steps), {.shots = ShotsFolder("SHOP_SCREEN_SHOTS")});
  // Must come before RunGame, as the first step already calls visit->Wait.
  visit = &driver;
  Options run{.dataDir = data};
  ScreenSizeFrom("SHOP_SCREEN_SIZE", run.size);
  RunGame(run, &driver);
  fs::remove_all(data);

  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  EXPECT_TRUE(traderRowsHiddenOnIsland1) << "island 1 has no gem trader: no skin or gem video button";
  EXPECT_TRUE(pausedOnMain) << "the shop button opens the shop on its Main page and pauses play";
  EXPECT_TRUE(backListed) << "the open shop lists its back command";
  EXPECT_EQ(tabsShown, (std::vector<ShopTapType>{ShopTapType::Gem, ShopTapType::Skin, ShopTapType::Pet,
                                                 ShopTapType::Main}));
  EXPECT_TRUE(resumed) << "Close resumes play and takes the back command off the list";
  EXPECT_TRUE(rowsShownOnIsland4) << "with the gem trader there, the skin and gem video buttons show";
  std::vector<std::string> left;
  std::vector<int> gems;
  // Runs from 0 to the cap, both included, as the arrival reading counts too. With six videos that
  // gives "6/6" with 0 gems, "5/6" with one payment, down to "0/6" with six. The 6 in the text is
  // written out, so it must follow DEFAULT_MAX_RV_COUNT.
  for (int watched = 0; watched <= RVGemButton::DEFAULT_MAX_RV_COUNT; watched++) {
    left.push_back(fmt::format("{}/6", 6 - watched));
    gems.push_back(watched * content::GEMS_PER_VIDEO);
  }
  EXPECT_EQ(leftTexts, left);
  EXPECT_EQ(gemCounts, gems);
  EXPECT_TRUE(capNoticeOpen) << "at the cap the gem video opens its notice";
  EXPECT_TRUE(capNoticeClosed);
  EXPECT_TRUE(skinMarked) << "the gems now buy a skin: the skin button is marked";
  EXPECT_TRUE(skinScreenOpened) << "the skin button opens the skin screen";
  EXPECT_TRUE(skinMarkGone) << "which puts the mark out";
  EXPECT_TRUE(petBackListed && petBackGone) << "the pet screen lists its back command while open";
}

}  // namespace
}  // namespace app
