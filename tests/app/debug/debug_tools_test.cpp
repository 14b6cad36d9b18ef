// The real game with and without the debug tools. With them, the option screen's debug button opens the panel
// over island 1; each page is shown, goods are given to the bag and to the head-start stock, Load World takes the
// player to island 2 from its intro, and from the middle of that intro and a stage clear on to island 3 with the
// stick free. With DEBUG_TOOLS_SHOTS set to a folder it saves a picture of the menu and of each page
// (DEBUG_TOOLS_SIZE, as 540x960, picks the window).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gui/gui.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/debug/collectable_debugger.h"
#include "game/debug/debug_gui_loader.h"
#include "game/debug/i_debug_gui.h"
#include "game/debug/load_world_debugger.h"
#include "game/debug/world_lookup.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/world_head_start_stock.h"
#include "game/hud/game_play_side_ui.h"
#include "game/invasions/creature.h"
#include "game/options/option_context.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/player/player.h"
#include "game/stage/stage_clear_handler.h"
#include "game/timed_buffs/timed_buff_system.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;
using Contexts::Option::OptionContext;

// The process id keeps test processes that run side by side apart. Leftovers under the same name
// are removed, so the game starts without an earlier save.
fs::path DataFolder(const char* name) {
  fs::path data = fs::temp_directory_path() / fs::path(std::string("tollmere-") + name + "-" + std::to_string(::getpid()));
  fs::remove_all(data);
  return data;
}

// The match is on the whole text and the first one wins. An empty result means the control is not
// shown at the moment, which a step can use to try again next frame.
std::optional<glm::vec2> ShownAt(const std::string& text) {
  for (auto& shown : engine::Gui::Get().ShownControls())
    if (shown.text == text) return shown.rect.Centre();
  return std::nullopt;
}

// Three fingers go down (or up) together, beside the pointers of the visit.
void Fingers(engine::Engine& e, engine::PointerEvent::Phase phase) {
  // Ids 2 to 4 stay clear of id 1, the finger that Visit itself moves; they land at x 200, 300 and
  // 400. The events are pushed at once, while Visit::Tap queues its event for the next frame.
  for (int id = 2; id <= 4; id++)
    e.Service<engine::PointerInput>().events.push_back({.id = id, .phase = phase, .position = {100.f * id, 800}});
}

// Holds three fingers long enough to arm the hidden gesture, lifts them, and lands them together again.
std::vector<Step> Gesture(Visit*& visit) {
  // The steps are built before the Visit exists, so they capture the caller's pointer by reference
  // and read it when they run. That variable has to outlive the steps.
  return {
      {"three fingers down", [&visit](engine::Engine& e) {
         Fingers(e, engine::PointerEvent::Down);
         // Wait does not block: this step is done, but the next one is held back for 2.5 seconds
         // of game time, about 75 frames of 1/30 s, while the fingers stay down.
         visit->Wait(2.5f);
         return true;
       }},
      {"lifted", [](engine::Engine& e) {
         Fingers(e, engine::PointerEvent::Up);
         return true;
       }},
      {"and down together", [&visit](engine::Engine& e) {
         Fingers(e, engine::PointerEvent::Down);
         visit->Wait(.2f);
         return true;
       }},
      {"lifted again", [](engine::Engine& e) {
         Fingers(e, engine::PointerEvent::Up);
         return true;
       }},
  };
}

// A player without an inventory counts as holding none.
int Held(Player& player, int id) { return player.inventory ? player.inventory->GetCollectableCount(id) : 0; }

// The steps only record what they see in the locals below; the expectations run after RunGame has
// returned. Each flag starts false, so a step that never ran cannot pass for a success.
TEST(DebugTools, ThePanelOpensFromTheOptionScreenAndItsPagesChangeTheGame) {
  fs::path data = DataFolder("debug-tools");
  Visit* visit = nullptr;
  OptionContext* options = nullptr;
  DebugGUILoader* loader = nullptr;
  // Makes a step that returns false until a control with this text is shown, so it also waits for
  // the page to appear. The text is captured by value because the parameter is gone when the step
  // runs, and visit by reference because it is still null here.
  auto Tap = [&](std::string text) {
    return [&, text](engine::Engine&) {
      auto at = ShownAt(text);
      if (!at) return false;
      visit->Tap(*at);
      return true;
    };
  };
  // Lifting is a step of its own so that down and up reach the game in different frames: a tap
  // queued in frame N is delivered in N+1, where this step queues the lift for N+2. The pause lets
  // the panel react before the next step.
  auto Lift = [&](engine::Engine&) {
    visit->Lift();
    visit->Wait(.3f);
    return true;
  };
  // Shoot only notes the name; the picture is saved after the same frame is drawn, before the next
  // step can change the screen.
  auto Shot = [&](std::string name) {
    return [&, name](engine::Engine&) {
      visit->Shoot(name);
      return true;
    };
  };
  std::vector<std::string> menu;
  int fruitBefore = 0, fruitAfter = 0, stockBefore = 0, stockAfter = 0;
  size_t invadersOut = 0, invadersLeft = 0;
  bool leftUnlocked = false, startsFromIntro = false, pagesRenewed = false, closedByEscape = false, interruptedIntro = false,
       menuAfterGesture = false;

  std::vector<Step> steps = {
      {"island 1 is playable", [&](engine::Engine& e) {
         auto* side = InWorld<GamePlaySideUI>(e, "World001");
         auto* ui = InWorld<OptionUI>(e, "Loading");
         // The loader lives in the Loading scene, not in the island's, so this pointer is still
         // used after islands 2 and 3 have replaced island 1.
         loader = InWorld<DebugGUILoader>(e, "Loading");
         // Until all of these exist the step is repeated, which lets later steps use options and
         // loader without checking them.
         if (!side || !side->IsEnabled() || !ui || !ui->Context() || !loader) return false;
         options = ui->Context();
         visit->Wait(1.f);
         return true;
       }},
      {"the debug button opens the menu", [&](engine::Engine&) {
         // Calls the button's handler directly, so the option screen need not be open.
         options->OnClickDebug();
         return true;
       }},
      {"the menu lists every page", [&](engine::Engine&) {
         // Names are copied instead of page pointers, because the pages change with the island and
         // this list is compared again on island 2.
         for (IDebugGUI* page : loader->Pages()) menu.push_back(page->Name());
         return true;
       }},
      {"", Shot("0-menu")},
  };
  const char* pages[] = {"Load World", "Collectable", "Pet Debugger", "Gem Debugger", "Skin Debugger", "Upgrade",
                         "Invasion Firer"};
  // Each round ends back on the menu, where the next page's button is found. Pictures are numbered
  // from 1, since 0 is the menu: the first is "1-Load World".
  for (int i = 0; i < 7; i++) {
    steps.push_back({std::string("open ") + pages[i], Tap(pages[i])});
    steps.push_back({"", Lift});
    steps.push_back({"", Shot(std::to_string(i + 1) + "-" + pages[i])});
    steps.push_back({"back to the menu", Tap("Back")});
    steps.push_back({"", Lift});
  }
  std::vector<Step> play = {
      {"open Collectable", Tap("Collectable")},
      {"", Lift},
      {"count the fruit", [&](engine::Engine& e) {
         auto* player = InWorld<Player>(e, "World001");
         auto* start = InWorld<WorldHeadStartStock>(e, "World001");
         if (!player || !start || !start->GetAlignedStock()) return false;
         // Counts are taken before and after, so the test depends on the difference and not on
         // what a new game starts with.
         fruitBefore = Held(*player, Goods::FRUIT);
         stockBefore = start->GetAlignedStock()->StockedCount();
         return true;
       }},
      {"give a fruit", Tap("fruit")},
      {"", Lift},
      {"give to the stock instead", Tap("Give To Player")},
      {"", Lift},
      {"give a fruit to the stock", Tap("fruit")},
      {"", Lift},
      {"count again", [&](engine::Engine& e) {
         // Two fruits were given, one on each side of the Give To Player switch, so bag and stock
         // should each have grown by one. Had the switch no effect, one of them would grow by two
         // and the other not at all.
         fruitAfter = Held(*InWorld<Player>(e, "World001"), Goods::FRUIT);
         stockAfter = InWorld<WorldHeadStartStock>(e, "World001")->GetAlignedStock()->StockedCount();
         return true;
       }},
      {"back", Tap("Back")},
      {"", Lift},
      {"open Load World", Tap("Load World")},
      {"", Lift},
      {"type 2", [&](engine::Engine&) {
         auto field = engine::Gui::Get().ShownControls();
         if (field.empty()) return false;
         // The page's first control is the text field; tapping it gives it the focus, so that the
         // text typed next lands there.
         visit->Tap(field[0].rect.Centre());
         return true;
       }},
      {"", Lift},
      {"", [&](engine::Engine&) {
         engine::Gui::Get().Type("2", {});
         return true;
       }},
      {"", Shot("8-Load World typed")},
      {"load it", [&](engine::Engine& e) {
         auto buttons = engine::Gui::Get().ShownControls();
         // Goes on only once the field shows the typed 2; the second control is then the button
         // that loads the island.
         if (buttons.size() < 2 || buttons[0].text != "2") return false;
         visit->Tap(buttons[1].rect.Centre());
         return true;
       }},
      {"", Lift},
      {"island 2 plays its intro", [&](engine::Engine& e) {
         if (LoadingManager::Instance().Loading() || !e.scenes.Get("World002")) return false;
         auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
         // Reads the saved world and not the scene, which the wait above has already established.
         startsFromIntro = status && status->GetWorld() == 2;
         std::vector<std::string> now;
         for (IDebugGUI* page : loader->Pages()) now.push_back(page->Name());
         // The list has to equal island 1's exactly, so a page left behind or added twice would
         // show up as a longer list. World001 must be gone as well.
         pagesRenewed = now == menu && !e.scenes.Get("World001");
         return true;
       }},
      {"in the middle of island 2's intro and its clear, island 3 is loaded", [&](engine::Engine& e) {
         auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
         auto* clear = InCurrentWorld<StageClearHandler>();
         // Read before OnStageClear, which takes the stick too: afterwards the lock would no
         // longer prove that the intro was holding it.
         interruptedIntro = status && !status->IsIntroShown() && JoystickLock::IsLocked() && clear;
         // The clear takes the stick until its outro ends, which it never reaches here.
         if (clear) clear->OnStageClear();
         // The cast relies on Load World being the first page, the order that the menu expectation
         // checks. Calling it directly starts the load in this very frame, with intro and clear
         // both unfinished.
         static_cast<LoadWorldDebugger*>(loader->Pages().at(0))->LoadWorld(3);
         return true;
       }},
      {"the intro of island 3 ends and the stick is free", [&](engine::Engine& e) {
         auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
         if (LoadingManager::Instance().Loading() || !e.scenes.Get("World003") || !status ||
             !status->IsIntroShown())
           return false;
         // Gives the end of the intro a second to release the stick before the next step reads the
         // lock.
         visit->Wait(1.f);
         return true;
       }},
      {"", [&](engine::Engine&) {
         leftUnlocked = !JoystickLock::IsLocked();
         // The key is queued now and handed over at the start of the next frame, just before that
         // frame's step runs. The empty step that follows lets the game act on it before the panel
         // is looked at.
         visit->Press(engine::KeyCode::ESCAPE);
         return true;
       }},
      {"", [](engine::Engine&) { return true; }},  // the key reaches the frame after this step
      {"escape closes the panel", [&](engine::Engine&) {
         closedByEscape = !loader->MenuShown() && !loader->Shown();
         return true;
       }},
  };
  steps.insert(steps.end(), play.begin(), play.end());
  // Escape has just closed the panel, so a menu shown after these steps can only come from the
  // gesture.
  for (Step& step : Gesture(visit)) steps.push_back(step);
  steps.push_back({"the gesture opened the menu", [&](engine::Engine&) {
                     menuAfterGesture = loader->MenuShown();
                     return true;
                   }});
  // Island 3's invasion, called at once and ended by key S.
  auto Invaders = [](engine::Engine& e) {
    // Counts creatures that are both alive and active in the scene; without World003 the list is
    // empty.
    std::vector<Creature*> out;
    if (engine::Scene* world = e.scenes.Get("World003"))
      for (Creature* c : world->FindComponents<Creature>())
        if (c->IsAlive() && c->GetObject().ActiveInHierarchy()) out.push_back(c);
    return out;
  };
  std::vector<Step> invasion = {
      {"open Invasion Firer", Tap("Invasion Firer")},
      {"", Lift},
      {"start one now", Tap("Start Invasion Now")},
      {"", Lift},
      {"the invaders are out", [&](engine::Engine& e) {
         invadersOut = Invaders(e).size();
         // Waits for at least one invader, since finding none after the key would otherwise prove
         // nothing.
         if (invadersOut == 0) return false;
         visit->Press('s');
         return true;
       }},
      {"", [](engine::Engine&) { return true; }},
      {"key S has killed them all", [&](engine::Engine& e) {
         invadersLeft = Invaders(e).size();
         return true;
       }},
  };
  steps.insert(steps.end(), invasion.begin(), invasion.end());
  Visit driver(std::move(steps), {.shots = ShotsFolder("DEBUG_TOOLS_SHOTS")});
  // Has to be set before RunGame, because the steps reach the visit through this pointer.
  visit = &driver;
  Options run{.dataDir = data, .debugTools = true};
  ScreenSizeFrom("DEBUG_TOOLS_SIZE", run.size);
  RunGame(run, &driver);
  // Removed before the assertions, so that a failed one does not leave the folder behind.
  fs::remove_all(data);

  // Stops here when the visit ran out of frames, as the recorded values would then be only partly
  // filled.
  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  EXPECT_EQ(menu, (std::vector<std::string>{"Load World", "Collectable", "Pet Debugger", "Gem Debugger",
                                            "Skin Debugger", "Upgrade", "Invasion Firer"}));
  EXPECT_EQ(fruitAfter, fruitBefore + 1) << "with Give To Player on, the fruit goes into the bag";
  EXPECT_EQ(stockAfter, stockBefore + 1) << "with it off, into the head-start stock";
  EXPECT_TRUE(startsFromIntro) << "Load World 2 sets the saved world to 2";
  EXPECT_TRUE(pagesRenewed) << "island 1's pages leave and island 2's join at the end";
  EXPECT_TRUE(interruptedIntro) << "island 2 was still in its intro, holding the stick, when island 3 was asked for";
  EXPECT_TRUE(leftUnlocked) << "the island left in its intro and its clear holds no lock on the stick";
  EXPECT_TRUE(closedByEscape) << "Escape closes the page that Load World left shown";
  EXPECT_TRUE(menuAfterGesture) << "three fingers held, then landing together, open the menu";
  EXPECT_GT(invadersOut, 0u) << "Start Invasion Now sends island 3's invaders";
  EXPECT_EQ(invadersLeft, 0u) << "key S kills every invader of every spawn point at once";
}

// Tries the same ways in as the test above, button, keys and gesture, but leaves debugTools at its
// default.
TEST(DebugTools, WithoutThemNothingOpens) {
  fs::path data = DataFolder("no-debug-tools");
  Visit* visit = nullptr;
  bool nothing = false;
  std::vector<Step> steps = {
      {"island 1 is playable", [&](engine::Engine& e) {
         auto* side = InWorld<GamePlaySideUI>(e, "World001");
         auto* ui = InWorld<OptionUI>(e, "Loading");
         if (!side || !side->IsEnabled() || !ui || !ui->Context()) return false;
         ui->Context()->OnClickDebug();
         // Every key the panel knows.
         for (int key : {engine::KeyCode::ESCAPE, int('1'), int('4'), int('s')}) visit->Press(key);
         visit->Wait(.5f);
         return true;
       }},
  };
  // The gesture runs with the same timing that opens the menu in the test above, so a hold that is
  // too short cannot explain a panel that stays away.
  for (Step& step : Gesture(visit)) steps.push_back(step);
  steps.push_back(
      {"nothing is shown", [&](engine::Engine& e) {
         // Looks at three separate things: no control is shown, the loader is absent from the
         // Loading scene, and no request to enter the debug menu is pending.
         nothing = engine::Gui::Get().ShownControls().empty() && !InWorld<DebugGUILoader>(e, "Loading") &&
                   !GameContext::EnterDebugOnce();
         return true;
       }});
  Visit driver(std::move(steps), {.drawing = false});
  visit = &driver;
  Options run{.dataDir = data};
  RunGame(run, &driver);
  fs::remove_all(data);
  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  EXPECT_TRUE(nothing) << "without the debug tools the debug button does nothing and no panel exists";
}

}  // namespace
}  // namespace app
