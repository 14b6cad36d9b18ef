// The real game, composed as a player meets it: the skin screen in the loading scene, its tabs, a skin bought
// with gems and worn, the player on island 1 wearing a hat and then a whole character, and the worn skin still on
// after a restart. With SKIN_SCREEN_SHOTS set to a folder it also saves pictures (SKIN_SCREEN_SIZE, as 540x720,
// picks the window).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/skin_database.h"
#include "game/foundation/save/daemon_manager.h"
#include "game/player/player_mesh_control.h"
#include "game/skins/skin_ui.h"
#include "game/skins/skin_ui_context.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;
using Contexts::Skin::SkinCardContext;
using Contexts::Skin::SkinUIContext;

// Plays the composed game through a list of named steps and checks afterwards what they recorded.
// A step returns false while it cannot be done yet; the lambdas share the locals of the test,
// writing flags that are checked once RunGame has returned. Steps depend on their order: the first
// finds the screen's context and grants the gems that later ones use. A second run on the same
// data folder then shows whether the worn skin was saved.
constexpr int STRAW_HAT = 1001, FOX = 1003, CROWN = 1005, TOP_HAT = 1007;

// A button of the skin screen, by its object's name.
engine::Button* SkinButton(engine::Engine& e, const std::string& name) {
  engine::Scene* loading = e.scenes.Get("Loading");
  if (!loading) return nullptr;
  for (engine::Button* b : loading->FindComponents<engine::Button>(true)) {
    if (b->GetObject().Name() != name) continue;
    // The walk up the parents keeps a button of the same name elsewhere in the loading scene from
    // being taken for this screen's.
    for (engine::Object* o = &b->GetObject(); o; o = o->Parent())
      if (o->Name() == "SkinScreen") return b;
  }
  return nullptr;
}

// Null when no listed card holds the id; cards without a skin are passed over. Tap turns that null
// into a step not yet done.
SkinCardContext* CardOf(SkinUIContext& skins, int id) {
  for (SkinCardContext* card : skins.SkinCards.Value())
    if (card->Skin.Value() && card->Skin.Value()->id == id) return card;
  return nullptr;
}

// A whole model is reported before a hat, so a hat's name also means that no model is shown. Empty
// means no player yet, or nothing worn.
std::string Worn(engine::Engine& e) {
  auto* mesh = InWorld<PlayerMeshControl>(e, "World001");
  if (!mesh) return "";
  if (auto* model = mesh->ShownModel()) return model->Name();
  if (auto* hat = mesh->ShownHat()) return hat->Name();
  return "";
}

struct Launch {
  Options options;
  std::string shots;
};

Launch LaunchIn(const fs::path& data) {
  Launch run{.options = {.dataDir = data}};
  ScreenSizeFrom("SKIN_SCREEN_SIZE", run.options.size);
  run.shots = ShotsFolder("SKIN_SCREEN_SHOTS");
  return run;
}

TEST(SkinScreenComposition, TabsBuyingAndWearingAndTheSkinKeptAfterARestart) {
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-skin-screen-" + std::to_string(::getpid()));
  // Process ids come round again, so a folder left by an earlier run could bring its gems and
  // skins into this one.
  fs::remove_all(data);
  // The steps are built before the Visit that runs them, so they capture this pointer by reference
  // and read it when they run. It must be set before RunGame.
  Visit* visit = nullptr;
  SkinUIContext* skins = nullptr;
  // Makes a step that touches the button's centre and leaves the touch down, so a Lift step has to
  // follow. The name is captured by value because the parameter is gone by the time the step runs.
  auto Press = [&](std::string name) {
    return [&, name](engine::Engine& e) {
      engine::Button* b = SkinButton(e, name);
      if (!b || !b->ActiveAndEnabled()) return false;
      auto at = ScreenCentre(*b);
      if (!at) return false;
      visit->Tap(*at);
      return true;
    };
  };
  auto Lift = [&](engine::Engine&) {
    visit->Lift();
    visit->Wait(.6f);  // portraits and the preview are drawn a frame later
    return true;
  };
  auto Shot = [&](std::string name) {
    return [&, name](engine::Engine&) {
      visit->Shoot(name);
      return true;
    };
  };
  // Calls the card's handler directly instead of touching the screen, so no Lift is needed after
  // it.
  auto Tap = [&](int id) {
    return [&, id](engine::Engine&) {
      SkinCardContext* card = CardOf(*skins, id);
      if (!card) return false;
      card->OnClick();
      visit->Wait(.6f);
      return true;
    };
  };
  bool closedAtStart = false, firstPreview = false, rareShown = false, storeShown = false, unownedOffered = false;
  bool bought = false, wearsHat = false, wearsModel = false, closed = false, backListed = false;
  // No real balance is negative, so a step that never ran cannot pass for a count of gems.
  int gemsLeft = -1;

  std::vector<Step> steps = {
      {"island 1 is up", [&](engine::Engine& e) {
         auto* ui = InWorld<SkinUI>(e, "Loading");
         if (!ui || !ui->Context() || !InWorld<PlayerMeshControl>(e, "World001")) return false;
         skins = ui->Context();
         closedAtStart = !skins->IsOpen.Value();
         // Placed after the early return, so trying the step again cannot grant the gems twice.
         DatabaseCenter::Get<MetaGoodDatabase>()->AddMetaGoodCount(300);
         visit->Wait(1.f);
         return true;
       }},
      {"open", [&](engine::Engine&) {
         skins->OnOpen();  // what the side panel's skin button calls
         firstPreview = skins->PreviewSkin.Value() && skins->PreviewSkin.Value()->id == SkinDatabase::DEFAULT_SKIN;
         // Exactly one: the screen listens for the back button, and nothing else does at that
         // moment.
         backListed = BackButtonHandler::Registered().size() == 1;
         visit->Wait(.8f);
         return true;
       }},
      {"", Shot("1-basic-tab")},
      {"press rare", Press("RareTab")},
      {"", Lift},
      {"rare shown", [&](engine::Engine&) {
         rareShown = skins->NowSkinTag.Value() == SkinTagType::Rare;
         return true;
       }},
      {"", Shot("2-rare-tab")},
      {"press store", Press("StoreTab")},
      {"", Lift},
      {"store shown", [&](engine::Engine&) {
         storeShown = skins->NowSkinTag.Value() == SkinTagType::Store;
         return true;
       }},
      {"", Shot("3-store-tab")},
      {"press basic", Press("BasicTab")},
      {"", Lift},
      {"tap the fox", Tap(FOX)},
      {"the fox is offered", [&](engine::Engine& e) {
         engine::Button* buy = SkinButton(e, "Buy");
         unownedOffered = buy && buy->ActiveAndEnabled() && buy->interactable;
         return true;
       }},
      {"", Shot("4-unowned-model-preview")},
      {"press buy", Press("Buy")},
      {"", Lift},
      {"the fox is worn", [&](engine::Engine& e) {
         auto* database = DatabaseCenter::Get<SkinDatabase>();
         // One press of Buy must both add the fox to the owned skins and equip it; no step in
         // between puts it on.
         bought = database->HasSkin(FOX) && database->SaveData().equipmentId == FOX;
         wearsModel = Worn(e) == "SkinFox";
         return true;
       }},
      {"", Shot("5-owned-model-preview")},
      {"tap the straw hat", Tap(STRAW_HAT)},
      {"press buy", Press("Buy")},
      {"", Lift},
      {"the hat is worn", [&](engine::Engine& e) {
         // Also shows that the fox's model is gone, since Worn would name the model first.
         wearsHat = Worn(e) == "HatStraw";
         gemsLeft = DatabaseCenter::Get<MetaGoodDatabase>()->MetaGoodCount();
         return true;
       }},
      {"", Shot("6-owned-hat-preview")},
      {"rare hats", [&](engine::Engine&) {
         skins->OnRare();
         return true;
       }},
      {"tap the crown", Tap(CROWN)},
      {"", Shot("6b-unowned-hat-preview")},
      {"top hat", Tap(TOP_HAT)},
      {"", Shot("6c-unowned-hat-preview")},
      {"basic again", [&](engine::Engine&) {
         skins->OnBasic();
         return true;
       }},
      {"press close", Press("Close")},
      {"", Lift},
      {"closed", [&](engine::Engine&) {
         // The counterpart of the check at opening: closing must take the back button's handler
         // off again.
         closed = !skins->IsOpen.Value() && BackButtonHandler::Registered().empty();
         visit->Wait(.5f);
         return true;
       }},
      {"", Shot("7-player-hat")},
      {"wear the fox", [&](engine::Engine&) {
         // The fox is owned by now, so tapping its card has to be enough to wear it, without Buy.
         // This replaces the straw hat before the restart.
         skins->OnOpen();
         return true;
       }},
      {"tap the fox", Tap(FOX)},
      {"close", [&](engine::Engine&) {
         skins->OnClose();
         visit->Wait(.8f);
         return true;
       }},
      {"", Shot("8-player-model")},
  };
  Launch run = LaunchIn(data);
  Visit driver(std::move(steps), {.shots = run.shots});
  visit = &driver;
  RunGame(run.options, &driver);
  // Stops the test here if a step never finished, as the flags below would then say little.
  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  EXPECT_TRUE(closedAtStart) << "the screen never opens by itself";
  EXPECT_TRUE(firstPreview);
  EXPECT_TRUE(backListed);
  EXPECT_TRUE(rareShown);
  EXPECT_TRUE(storeShown);
  EXPECT_TRUE(unownedOffered);
  EXPECT_TRUE(bought);
  EXPECT_TRUE(wearsModel);
  EXPECT_TRUE(wearsHat);
  // Both purchases come out of the 300 gems granted in the first step: 300 - 60 - 30 leaves 210.
  EXPECT_EQ(gemsLeft, 300 - 60 - 30);
  EXPECT_TRUE(closed);

  // The next start: the fox is still worn on the island.
  std::string wornAfterRestart;
  std::vector<Step> again = {
      {"island 1 is up again", [&](engine::Engine& e) {
         wornAfterRestart = Worn(e);
         // Waits until something is worn. If nothing ever is, the name stays empty and the
         // comparison below fails; a hat kept by mistake ends the wait but fails it too.
         return !wornAfterRestart.empty();
       }},
      {"", [&](engine::Engine&) {
         visit->Wait(.5f);
         return true;
       }},
  };
  Visit second(std::move(again), {.shots = run.shots});
  // The wait in the second list reads this pointer, which must no longer lead to the first driver.
  visit = &second;
  RunGame(run.options, &second);
  EXPECT_EQ(wornAfterRestart, "SkinFox");
  // Removed after the second run, which needs the save the first one left.
  fs::remove_all(data);
}

}  // namespace
}  // namespace app
