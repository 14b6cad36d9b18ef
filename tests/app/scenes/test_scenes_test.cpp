// The developer's test scenes, started as `--scene pet-test` and `--scene requirements-test` start them and driven
// by a finger and the keyboard. With TEST_SCENE_SHOTS set to a folder they also save pictures of each state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/scene.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_system.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/screens_common/collectable_row.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/pets/screen/pet_system_ui.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"
#include "game/testers/alpha_dragon_egg_unloader.h"
#include "game/testers/pet_system_tester.h"

namespace app {
namespace {

using namespace tollmere;

// The id typed into the tester's field and looked up in PetDatabase. It has to be a pet that a new
// save does not know, because the test expects its state to go from Unknown to Egg.
constexpr int PET = 3;

// The finger lifted after a tap, then the game left to run a while.
Step Lifted(Visit*& visit, float wait) {
  // The steps are built while the caller's visit pointer is still null, so the lambda holds a
  // reference to that pointer and reads it only when the step runs. The caller's variable
  // therefore has to outlive the steps; wait is copied.
  return {"lifted", [&visit, wait](engine::Engine&) {
            visit->Lift();
            visit->Wait(wait);
            return true;
          }};
}

// Runs the scene started as `--scene <name>` through the steps; false, with the step it stuck at, unless all ran.
bool RunScene(const char* name, std::vector<Step> steps, int maxFrames, Visit*& visit) {
  // The driver lives only in this function. The caller's pointer is aimed at it before RunGame and
  // set back to null afterwards, so the steps see a live visit while they run and no dangling one
  // is left behind.
  Visit driver(std::move(steps), {.maxFrames = maxFrames, .shots = ShotsFolder("TEST_SCENE_SHOTS")});
  visit = &driver;
  Options options{.scene = name};
  ScreenSizeFrom("TEST_SCENE_SIZE", options.size);
  EXPECT_EQ(RunGame(options, &driver), 0);
  visit = nullptr;
  // EXPECT is used because gtest's ASSERT macros need a function that returns void. The result
  // goes back to the caller, which asserts on it before comparing what the steps recorded.
  EXPECT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  return driver.Finished();
}

// The steps only gather most of the results, and the comparisons come after the run. Each tap is
// followed by a Lifted step, since a press is complete only when the finger goes up, and its wait
// gives the game time to react.
TEST(TestScenes, ThePetTestReceivesATypedPetsEggOpensThePetScreenAndMovesEggs) {
  Visit* visit = nullptr;
  auto scene = [](engine::Engine& e) { return e.scenes.Get("PetTest"); };
  // The scene may not exist yet when the first step asks, so this lookup gives null instead of
  // failing. The stock and unloader lookups below have no such check and are used only in steps
  // after the first has passed.
  auto tester = [&](engine::Engine& e) { return scene(e) ? scene(e)->FindComponent<PetSystemTester>(true) : nullptr; };
  auto pets = [] { return DatabaseCenter::Get<PetDatabase>(); };
  auto stock = [&](engine::Engine& e) { return scene(e)->FindComponent<DragonEggStock>(true); };
  auto unloader = [&](engine::Engine& e) { return scene(e)->FindComponent<AlphaDragonEggUnloader>(true); };
  // Puts the finger down on the middle of the button, if it has a place on the screen. A Lifted
  // step has to follow to end the tap.
  auto press = [&](engine::Button& b) {
    if (auto at = ScreenCentre(b)) visit->Tap(*at);
  };
  // The starting values differ from the ones expected at the end, so a step that failed to record
  // its result could not pass by accident: Hatched against Unknown, Unknown against Egg, 0 eggs
  // against 1, and a distance of -1 against 0.
  PetState before = PetState::Hatched, after = PetState::Unknown;
  bool opened = false;
  int stocked = 0;
  float landedAt = -1;

  std::vector<Step> steps = {
      {"the scene is up",
       [&](engine::Engine& e) {
         if (!tester(e)) return false;
         before = pets()->GetPetData(PET)->state;
         visit->Wait(.5f);
         return true;
       }},
      {"the field is tapped",
       [&](engine::Engine& e) {
         visit->Shoot("pet-test-1-start");
         if (auto at = ScreenCentre(*tester(e)->inputField)) visit->Tap(*at);
         return true;
       }},
      Lifted(visit, .2f),
      {"a pet id is typed",
       [&](engine::Engine& e) {
         auto& widgets = engine::UiSystem::Get();
         // Typed characters are meant for the focused field, so focus is checked first. A tap that
         // missed is then reported here and not only as a wrong text in the next step.
         EXPECT_EQ(widgets.FocusedField(), tester(e)->inputField.Get()) << "the tap gave the field the keyboard";
         widgets.Type(std::to_string(PET), {});
         widgets.Type("", {engine::KeyCode::ENTER});
         return true;
       }},
      {"receive is pressed",
       [&](engine::Engine& e) {
         EXPECT_EQ(tester(e)->inputField->text, std::to_string(PET));
         press(*tester(e)->button);
         return true;
       }},
      Lifted(visit, .2f),
      {"the pet screen is opened",
       [&](engine::Engine& e) {
         // Read before the pet screen is opened, so the new state can come only from the receive
         // button and not from anything the screen does.
         after = pets()->GetPetData(PET)->state;
         press(*tester(e)->openButton);
         return true;
       }},
      Lifted(visit, 1),
      {"the pet screen shows",
       [&](engine::Engine& e) {
         auto* ui = scene(e)->FindComponent<PetSystemUI>(true);
         // Open means both that the context says so and that the window is really active, parents
         // included. The pointers are tested first, so a missing screen gives false and the test
         // fails at its final check.
         opened = ui && ui->Context() && ui->Context()->IsOpen.Value() && ui->window && ui->window->ActiveInHierarchy();
         visit->Shoot("pet-test-2-pet-screen");
         return true;
       }},
      {"the pet screen is closed",
       [&](engine::Engine& e) {
         auto* ui = scene(e)->FindComponent<PetSystemUI>(true);
         press(*ui->closeButton);
         return true;
       }},
      Lifted(visit, .5f),
      {"A is pressed",
       [&](engine::Engine& e) {
         auto* ui = scene(e)->FindComponent<PetSystemUI>(true);
         EXPECT_FALSE(ui->Context()->IsOpen.Value()) << "its close button closed it";
         visit->Press('a');
         visit->Wait(1.5f);
         return true;
       }},
      {"Q is pressed",
       [&](engine::Engine& e) {
         // The eggs are counted after A has had 1.5 seconds to work and before Q is pressed, so
         // unloading cannot change the number.
         stocked = stock(e)->EggCount();
         visit->Shoot("pet-test-3-egg-stacked");
         visit->Press('q');
         visit->Wait(1);
         return true;
       }},
      {"the alpha egg has landed",
       [&](engine::Engine& e) {
         AlphaDragonEggUnloader& u = *unloader(e);
         landedAt = glm::distance(u.alphaDragonEgg->Position(), u.eggPoint->Position());
         visit->Shoot("pet-test-4-egg-unloaded");
         return true;
       }},
      {"the picture is taken", [&](engine::Engine&) { return true; }},
  };
  // The limit is 1800 frames, a minute at 30 frames a second, while the waits in the steps add up
  // to 4.9 seconds. The rest is room for loading.
  ASSERT_TRUE(RunScene("pet-test", std::move(steps), 30 * 60, visit));
  EXPECT_EQ(before, PetState::Unknown) << "a fresh save knows no pet " << PET;
  EXPECT_EQ(after, PetState::Egg) << "the typed pet's egg was received";
  EXPECT_TRUE(opened);
  EXPECT_EQ(stocked, 1) << "A stacked one egg";
  EXPECT_NEAR(landedAt, 0, 1e-3f) << "Q put the alpha egg on its point";
}

TEST(TestScenes, TheRequirementTestShowsEachDisplaysGoods) {
  Visit* visit = nullptr;
  std::vector<std::vector<std::pair<int, int>>> shown;  // per display: good, amount on its row
  std::vector<bool> visible;
  std::vector<Step> steps = {
      {"the scene is up",
       [&](engine::Engine& e) {
         if (!e.scenes.Get("RequirementsTest")) return false;
         visit->Wait(1);
         return true;
       }},
      {"the displays are read",
       [&](engine::Engine& e) {
         for (RequirementHandler* handler :
              e.scenes.Get("RequirementsTest")->FindComponents<RequirementHandler>(true)) {
           RequirementsUI* ui = nullptr;
           // Only direct children of the handler are searched. If none carries a RequirementsUI,
           // the step returns false and has not finished.
           for (engine::Object* child : handler->GetObject().Children())
             if (auto* own = child->Get<RequirementsUI>()) ui = own;
           if (!ui) return false;
           std::vector<std::pair<int, int>> rows;
           // Rows that are not active are left out, and the order of UsingRows is kept, so the
           // comparison below also checks the order in which goods are listed.
           for (CollectableRow* row : ui->UsingRows())
             if (row->GetObject().ActiveInHierarchy()) rows.push_back({row->CollectableId, row->CurrentCount()});
           shown.push_back(rows);
           visible.push_back(ui->GetObject().ActiveInHierarchy());
         }
         visit->Shoot("requirements-test");
         return true;
       }},
      {"the picture is taken", [&](engine::Engine&) { return true; }},
  };
  ASSERT_TRUE(RunScene("requirements-test", std::move(steps), 30 * 30, visit));
  // A panel lists the lowest good id on top.
  const std::vector<std::vector<std::pair<int, int>>> expected{
      {{Goods::FRUIT, 5}},
      {{Goods::PIG, 3}, {Goods::FISH, 4}},
      {{Goods::ROAST, 2}, {Goods::FROZEN_FISH, 3}, {Goods::ESSENCE, 6}}};
  EXPECT_EQ(shown, expected);
  // Comparing with a vector of three also fixes the number of displays read, so an extra or absent
  // one fails as surely as a hidden panel.
  EXPECT_EQ(visible, std::vector<bool>(3, true));
}

}  // namespace
}  // namespace app
