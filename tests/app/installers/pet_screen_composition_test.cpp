// The real game, composed as a player meets it: island 2 after the first island's egg, its pet tutorial, the side
// panel's pet button, the pet screen and a hatch. With PET_SCREEN_SHOTS set to a folder it also saves pictures of
// each state for a look at the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/foundation/save/save_store.h"
#include "game/hud/game_play_side_ui.h"
#include "game/pets/pet_system.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/pets/screen/pet_hatch_sequence_player.h"
#include "game/pets/screen/pet_system_ui.h"
#include "game/tutorials/pet_system_tutorial.h"
#include "game/tutorials/ui_tutorial_button.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

// Plays one continuous visit through the real game: each step acts or reads the scene, stores what
// it saw in a flag, and the flags are checked once the run is over. A step that returns false is
// tried again later, while true moves on after any wait it asked for. Steps depend on what earlier
// ones left behind, so their order matters. Those from the egg whose time is up onward set no
// flags: they walk the screen through its other states for the pictures.
TEST(PetScreenComposition, IslandTwoLeadsToThePetScreenAndItsHatch) {
  // The process id in the name keeps test processes running side by side from sharing a save.
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-pet-screen-" + std::to_string(::getpid()));
  fs::remove_all(data);
  // The lambdas below capture this pointer by reference, so it may stay null while the list is
  // built, but must be set before the game runs them.
  Visit* visit = nullptr;
  auto world2 = [](engine::Engine& e) { return InWorld<PetSystemUI>(e, "World002"); };
  // Dereferences the screen without a check, so it may be used only once a step has waited for
  // island 2 and its context.
  auto context = [&](engine::Engine& e) { return world2(e)->Context(); };
  auto pets = [] { return DatabaseCenter::Get<PetDatabase>(); };
  std::string pending;
  // A change shows from the next frames on (portraits and models are drawn a frame later): picture it after a
  // moment.
  auto Settle = [&](std::string name) {
    // The name is kept for the Shot() step that must come next; a second Settle before it would
    // replace the name.
    pending = std::move(name);
    visit->Wait(.5f);
    return true;
  };
  // Shot() is called while the list is being built, but the step it returns reads the name only
  // when it runs, so the same step serves every state.
  auto Shot = [&] {
    return [&](engine::Engine&) {
      visit->Shoot(pending);
      return true;
    };
  };
  bool highlightedPet = false, opened = false, highlightedHatchNow = false, hatched = false, showEnded = false;

  std::vector<Step> steps = {
      {"island 1 is up", [&](engine::Engine& e) {
         auto* ui = InWorld<PetSystemUI>(e, "World001");
         if (!ui || !ui->Context()) return false;
         auto* side = InWorld<GamePlaySideUI>(e, "World001");
         EXPECT_FALSE(side->petButtonObject->ActiveSelf()) << "no pet button on island 1";
         // As the first island's clear does: its egg is handed over and the next island loads.
         pets()->ReceiveEgg(1);
         // The egg is already in the database when island 2 loads, so the island comes up for a
         // player who owns one.
         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(2);
         WorldSceneManager::Instance().LoadWorldScene(2, true);
         return true;
       }},
      {"island 2 is playable", [&](engine::Engine& e) {
         auto* side = InWorld<GamePlaySideUI>(e, "World002");
         if (!side || !side->IsEnabled() || !world2(e) || !world2(e)->Context()) return false;
         visit->Wait(1.5f);  // the slide and the highlight's fade
         return true;
       }},
      {"the pet button is highlighted", [&](engine::Engine& e) {
         auto* side = InWorld<GamePlaySideUI>(e, "World002");
         // This looks for a highlight anywhere in the scene and doesn't tell which button it is
         // on; the tap below and the opened screen show that the pet button can be pressed through
         // it.
         highlightedPet = e.scenes.Get("World002")->FindComponent<UITutorial_Button>() != nullptr;
         visit->Shoot("1-side-panel-pet-highlight");
         // With no point on screen nothing is tapped and the run still goes on; the miss then
         // shows as a screen that never opened.
         if (auto at = ScreenCentre(*side->petButton)) visit->Tap(*at);
         return true;
       }},
      {"tap lifted", [&](engine::Engine&) {
         // Press and release are separate steps, so that the game runs frames with the finger down
         // between them.
         visit->Lift();
         visit->Wait(1.6f);
         return true;
       }},
      {"the pet screen is open", [&](engine::Engine& e) {
         opened = context(e)->IsOpen.Value();
         // Both must hold at once: the tutorial is already stored as done while its last highlight
         // still waits for the press.
         highlightedHatchNow = e.scenes.Get("World002")->FindComponent<UITutorial_Button>() != nullptr &&
                               Prefs::HasKey(PetSystemTutorial::KEY_TUTORIAL_DONE);
         visit->Shoot("2-island-egg-counting-hatch-now-highlight");
         if (auto at = ScreenCentre(*world2(e)->hatchNowButton)) visit->Tap(*at);
         return true;
       }},
      {"hatch now pressed", [&](engine::Engine&) {
         visit->Lift();
         visit->Wait(1.2f);
         return true;
       }},
      {"the egg hatches", [&](engine::Engine& e) {
         // Read 1.2 seconds after the release, while the show still plays: the stored state
         // doesn't wait for the show to end.
         hatched = pets()->GetPetData(1)->state == PetState::Hatched;
         visit->Shoot("3-hatch-glowing");
         visit->Wait(1.0f);
         return true;
       }},
      {"the pet is out", [&](engine::Engine&) {
         visit->Shoot("4-hatch-pet-out");
         visit->Wait(3.0f);
         return true;
       }},
      {"the show is over", [&](engine::Engine& e) {
         auto* show = InWorld<PetHatchSequencePlayer>(e, "World002");
         // By now 1.2 + 1.0 + 3.0 = 5.2 seconds have passed since the release. The show must have
         // switched itself off, and the screen's own selected state must agree with the database.
         showEnded = !show->GetObject().ActiveSelf() && context(e)->SelectedPetState.Value() == PetState::Hatched &&
                     !e.scenes.Get("World002")->FindComponent<UITutorial_Button>();
         visit->Shoot("5-hatched");
         return true;
       }},
      {"an egg whose time is up", [&](engine::Engine& e) {
         pets()->ReceiveEgg(2);
         // Moves the egg's start about 27.8 hours back (100000 / 3600), so that its waiting time
         // is over without waiting for it.
         pets()->ForceUpdateReceiveTime(2, engine::Time::CalendarSeconds() - 100000);
         context(e)->Refresh();
         context(e)->SelectPetCard(2);
         return Settle("6-island-egg-time-up");
       }},
      {"", Shot()},
      {"an unknown pet", [&](engine::Engine& e) {
         // Pet 3 has not been received yet. The later counting step hands over its egg and picks
         // the same card, so the two pictures differ only by the egg.
         context(e)->SelectPetCard(3);
         return Settle("7-unknown");
       }},
      {"", Shot()},
      {"an egg counting", [&](engine::Engine& e) {
         pets()->ReceiveEgg(3);
         context(e)->Refresh();
         context(e)->SelectPetCard(3);
         return Settle("8-island-egg-counting");
       }},
      {"", Shot()},
      {"a special egg", [&](engine::Engine& e) {
         context(e)->SetSpecialTag();
         for (Contexts::Pet::PetCardContext* card : context(e)->CardsOf(PetTag::Special))
           if (!card->IsDummy.Value()) {
             // Takes the first real card, since the tag's list can also hold dummies.
             context(e)->SelectPetCard(*card);
             break;
           }
         return Settle("9-special-egg-videos-left");
       }},
      {"", Shot()},
      {"back to play", [&](engine::Engine& e) {
         context(e)->Close();
         return Settle("10-side-panel");
       }},
      {"", Shot()},
  };
  Visit driver(std::move(steps), {.shots = ShotsFolder("PET_SCREEN_SHOTS")});
  // Must come after the driver is built and before RunGame, whose steps all go through this
  // pointer.
  visit = &driver;
  Options options{.dataDir = data};
  ScreenSizeFrom("PET_SCREEN_SIZE", options.size);
  RunGame(options, &driver);
  // Removed before the assertion below, which leaves the test at once when it fails and would
  // leave the folder behind.
  fs::remove_all(data);

  // The number of finished steps is also the index of the one that is stuck: 3 finished names
  // Steps()[3], "tap lifted". A stuck run ends here, so flags that were never reached aren't
  // reported as failures of their own.
  ASSERT_EQ(driver.Reached(), driver.Steps().size())
      << "stuck at: " << driver.Steps()[std::min(driver.Reached(), driver.Steps().size() - 1)].what;
  EXPECT_TRUE(highlightedPet) << "after island 2's intro the pet button is highlighted";
  EXPECT_TRUE(opened) << "pressing it through the highlight opens the pet screen";
  EXPECT_TRUE(highlightedHatchNow) << "then the hatch-now button is highlighted and the tutorial counts as done";
  EXPECT_TRUE(hatched) << "the first pet's hatch-now is free";
  EXPECT_TRUE(showEnded) << "the show ends on the hatched pet and the highlight is gone";
}

// Two eggs hatched by the player while the hatch show waits behind another sequence (as behind an alpha level-up):
// one show plays, and when it is over both pets are hatched and the second one is the selected pet.
TEST(PetScreenComposition, ASecondHatchWhileTheShowWaitsJoinsIt) {
  // Has its own prefix because both tests can run in one process, where the id alone would give
  // them the same folder.
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-pet-hatches-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Visit* visit = nullptr;
  auto ui = [](engine::Engine& e) { return InWorld<PetSystemUI>(e, "World001"); };
  auto context = [&](engine::Engine& e) { return ui(e)->Context(); };
  auto pets = [] { return DatabaseCenter::Get<PetDatabase>(); };
  auto show = [](engine::Engine& e) { return InWorld<PetHatchSequencePlayer>(e, "World001"); };
  engine::Subject<> aheadDone;
  size_t queued = 0;
  bool bothAsked = false, waited = false, oneShow = false, played = false, bothOut = false;
  auto tapHatch = [&](engine::Engine& e) {
    auto at = ScreenCentre(*ui(e)->hatchButton);
    EXPECT_TRUE(at && ui(e)->hatchButton->interactable) << "the hatch button can be pressed";
    if (at) visit->Tap(*at);
    return true;
  };
  auto lift = [&](engine::Engine&) {
    visit->Lift();
    visit->Wait(.3f);
    return true;
  };

  std::vector<Step> steps = {
      {"island 1 is up", [&](engine::Engine& e) {
         if (!ui(e) || !context(e)) return false;
         visit->Wait(3);  // past the intro
         return true;
       }},
      {"two eggs whose time is up, the queue held", [&](engine::Engine& e) {
         // Both eggs are past their time, so the ordinary hatch button applies to each.
         for (int id : {1, 2}) {
           pets()->ReceiveEgg(id);
           pets()->ForceUpdateReceiveTime(id, engine::Time::CalendarSeconds() - 100000);
         }
         // An empty sequence that ends only when aheadDone fires. It has to be scheduled before
         // the first hatch, or the show would have nothing to wait behind.
         MutexSequenceManager::Schedule(MutexSequence([] {}, aheadDone.AsUnit()));
         // Counted with the held sequence already in, so only what the hatches add shows later.
         queued = MutexSequenceManager::Count();
         context(e)->Open();
         context(e)->Refresh();
         context(e)->SelectPetCard(1);
         visit->Wait(.5f);
         return true;
       }},
      {"hatch the first", tapHatch},
      {"lifted", lift},
      {"the second egg", [&](engine::Engine& e) {
         EXPECT_EQ(pets()->GetPetData(1)->state, PetState::Hatched);
         context(e)->SelectPetCard(2);
         visit->Wait(.5f);
         return true;
       }},
      {"hatch the second", tapHatch},
      {"lifted again", lift},
      {"both asked, the show waits", [&](engine::Engine& e) {
         bothAsked = pets()->GetPetData(2)->state == PetState::Hatched;
         // The screen already counts as hatching although the show's object is still off.
         waited = !show(e)->GetObject().ActiveSelf() && context(e)->IsHatching.Value();
         // With 1 queued before, two hatches must leave 2; a show for each hatch would leave 3.
         oneShow = MutexSequenceManager::Count() == queued + 1;
         visit->Shoot("1-two-hatches-waiting");
         return true;
       }},
      {"the sequence ahead ends", [&](engine::Engine&) {
         // Lets the queue move on to the waiting show.
         aheadDone.OnNext();
         visit->Wait(1.2f);
         return true;
       }},
      {"the show plays", [&](engine::Engine& e) {
         played = show(e)->GetObject().ActiveSelf();
         visit->Shoot("2-two-hatches-glowing");
         visit->Wait(4.5f);
         return true;
       }},
      {"the show is over", [&](engine::Engine& e) {
         const PetData* selected = context(e)->LinkedPetSystem()->SelectedPetData().Value();
         // The pet system and the screen's context each keep a selection, and both must have moved
         // to pet 2. The null check comes before the id is read.
         bothOut = !show(e)->GetObject().ActiveSelf() && !context(e)->IsHatching.Value() && selected &&
                   selected->id == 2 && context(e)->SelectedPetData.Value()->id == 2 &&
                   context(e)->SelectedPetState.Value() == PetState::Hatched;
         visit->Shoot("3-two-hatches-second-selected");
         return true;
       }},
  };
  Visit driver(std::move(steps), {.shots = ShotsFolder("PET_SCREEN_SHOTS")});
  visit = &driver;
  Options options{.dataDir = data};
  ScreenSizeFrom("PET_SCREEN_SIZE", options.size);
  RunGame(options, &driver);
  fs::remove_all(data);

  ASSERT_EQ(driver.Reached(), driver.Steps().size())
      << "stuck at: " << driver.Steps()[std::min(driver.Reached(), driver.Steps().size() - 1)].what;
  EXPECT_TRUE(bothAsked) << "the second hatch is taken while the first one's show waits";
  EXPECT_TRUE(waited) << "the show waits for the sequence ahead of it";
  EXPECT_TRUE(oneShow) << "the second hatch joins the show already asked for";
  EXPECT_TRUE(played);
  EXPECT_TRUE(bothOut) << "after the one show the second pet is the selected pet";
}

}  // namespace
}  // namespace app
