// The real game, composed as a player meets it: the side panel's options button on island 1 opens the option
// screen, whose switches, credits and close button work by taps. With OPTION_SCREEN_SHOTS set to a folder it also
// saves pictures of the screen (OPTION_SCREEN_SIZE, as 540x960, picks the window).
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
#include "game/foundation/save/daemon_manager.h"
#include "game/foundation/save/save_store.h"
#include "game/hud/game_play_side_ui.h"
#include "game/options/option_context.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;
using Contexts::Option::OptionContext;

// A button of the option screen, by its object's name.
engine::Button* OptionButton(engine::Engine& e, const std::string& name) {
  // Searches the Loading scene for a button by name and climbs its parents to make sure that it
  // sits under "OptionScreen", since another window in that scene may use the same name, such as
  // "Close". Null when the scene or the button isn't there, which makes a pressing step wait.
  engine::Scene* loading = e.scenes.Get("Loading");
  if (!loading) return nullptr;
  for (engine::Button* b : loading->FindComponents<engine::Button>(true)) {
    if (b->GetObject().Name() != name) continue;
    for (engine::Object* o = &b->GetObject(); o; o = o->Parent())
      if (o->Name() == "OptionScreen") return b;
  }
  return nullptr;
}

TEST(OptionScreenComposition, TheOptionsButtonOpensTheScreenAndItsControlsWork) {
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-option-screen-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Visit* visit = nullptr;
  OptionContext* options = nullptr;
  // Makes a step that presses a button. It takes a function that finds the button, not the button
  // itself, because the list is built before the game runs. The step waits until the button is
  // active and has a place on the screen. The finger stays down afterwards, so a Lift has to
  // follow.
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
  auto Named = [](std::string name) { return [name](engine::Engine& e) { return OptionButton(e, name); }; };
  // Releases the finger and gives the game .4 seconds to react before the next step reads the
  // result.
  auto Lift = [&](engine::Engine&) {
    visit->Lift();
    visit->Wait(.4f);
    return true;
  };
  auto Shot = [&](std::string name) {
    return [&, name](engine::Engine&) {
      visit->Shoot(name);
      return true;
    };
  };
  std::vector<std::string> hiddenTaps;
  bool debugShown = false, fingerDown = false, backListedWhileOpen = false;
  bool openedByPanel = false, musicSwitchedOff = false, creditsShown = false, creditsHidden = false, closed = false;

  std::vector<Step> steps = {
      {"island 1 is playable", [&](engine::Engine& e) {
         auto* side = InWorld<GamePlaySideUI>(e, "World001");
         auto* ui = InWorld<OptionUI>(e, "Loading");
         if (!side || !side->IsEnabled() || !ui || !ui->Context()) return false;
         // Kept for the later steps, which read the screen's state from it without looking the
         // screen up again.
         options = ui->Context();
         EXPECT_FALSE(options->IsOpen.Value()) << "the screen never opens by itself";
         visit->Wait(1.f);
         return true;
       }},
      {"press options", Press([](engine::Engine& e) {
         auto* side = InWorld<GamePlaySideUI>(e, "World001");
         return side ? side->optionButton.Get() : nullptr;
       })},
      {"", Lift},
      {"the screen is open", [&](engine::Engine&) {
         openedByPanel = options->IsOpen.Value();
         // Exactly one entry: the open screen's own. The list must be empty again once the screen
         // has closed.
         backListedWhileOpen = BackButtonHandler::Registered().size() == 1;
         return true;
       }},
      {"", Shot("1-options")},
      {"press music", Press(Named("MusicSwitch"))},
      {"", Lift},
      {"music is off", [&](engine::Engine&) {
         // Checks both the live switch and the saved value. The default of -1 tells a setting that
         // was never saved from a stored 0.
         musicSwitchedOff = !options->IsOnBGM.Value() && Prefs::GetInt(OptionContext::BGM_SAVE_KEY, -1) == 0;
         return true;
       }},
      {"", Shot("2-music-off")},
      {"press credits", Press(Named("OpenCredits"))},
      {"", Lift},
      {"credits are shown", [&](engine::Engine&) {
         creditsShown = options->IsOpenCredit.Value();
         return true;
       }},
      {"", Shot("3-credits")},
      {"press back", Press(Named("CreditsBack"))},
      {"", Lift},
      {"credits are hidden", [&](engine::Engine&) {
         creditsHidden = !options->IsOpenCredit.Value();
         return true;
       }},
      {"tap the hidden spots in order", [&](engine::Engine&) {
         // The order comes from the game's own table, so the taps follow it if it changes; here
         // each spot is only turned into its object's name.
         for (auto spot : OptionContext::DEBUG_ORDER) {
           const char* name = spot == OptionContext::Spot::A ? "SpotA" : spot == OptionContext::Spot::B ? "SpotB" : "SpotC";
           hiddenTaps.push_back(name);
         }
         return true;
       }},
      {"tap the next spot", [&](engine::Engine& e) {
         // This step runs again and again, pressing and lifting by turns. With two names left:
         // press the first, lift, press the second, lift and finish. `fingerDown` carries the turn
         // from one call to the next.
         if (fingerDown) {  // each tap is lifted in the frame after it
           visit->Lift();
           fingerDown = false;
           if (hiddenTaps.empty()) visit->Wait(.4f);  // the last lift reaches the game in the next frame
           return hiddenTaps.empty();
         }
         // A name leaves the list only after its press has succeeded, so a button that isn't ready
         // yet is tried again and the order is kept.
         if (!Press(Named(hiddenTaps.front()))(e)) return false;
         hiddenTaps.erase(hiddenTaps.begin());
         fingerDown = true;
         return false;
       }},
      {"the debug button shows", [&](engine::Engine&) {
         debugShown = options->IsShowDebugButton.Value();
         return true;
       }},
      {"", Shot("4-debug-button")},
      {"press close", Press(Named("Close"))},
      {"", Lift},
      {"the screen is closed", [&](engine::Engine&) {
         closed = !options->IsOpen.Value() && BackButtonHandler::Registered().empty();
         return true;
       }},
      {"", Shot("5-side-panel")},
  };
  Visit driver(std::move(steps), {.shots = ShotsFolder("OPTION_SCREEN_SHOTS")});
  // Every step goes through this pointer, so it is set after the driver exists and before the game
  // runs.
  visit = &driver;
  Options run{.dataDir = data};
  ScreenSizeFrom("OPTION_SCREEN_SIZE", run.size);
  RunGame(run, &driver);
  fs::remove_all(data);

  // Comes first because a visit that got stuck leaves the later flags at false, and their failures
  // would hide the step that really stopped it.
  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  EXPECT_TRUE(openedByPanel) << "the side panel's options button opens the screen";
  EXPECT_TRUE(backListedWhileOpen) << "the open screen lists its back command";
  EXPECT_TRUE(musicSwitchedOff) << "a tap on the music switch turns it off and stores 0";
  EXPECT_TRUE(creditsShown);
  EXPECT_TRUE(creditsHidden);
  EXPECT_TRUE(debugShown) << "the hidden spots, tapped in their order, uncover the debug button";
  EXPECT_TRUE(closed) << "the Close button closes the screen and takes its back command off the list";
}

}  // namespace
}  // namespace app
