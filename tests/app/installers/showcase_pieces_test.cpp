// The showcase's recording pieces as a developer meets them in `--scene showcase`: Q to T over the cameras, C
// sets the crab on the character, the switch shows a dragon, A makes a worker sick, the pen offers more pigs, the
// egg spot waits with its dragon hidden, B burns the character and F freezes it into a block of ice that is
// knocked back; Return loads nothing here.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/toggle.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/loading/scene_context.h"
#include "game/eggs/alpha_dragon_egg_place.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/player/player.h"
#include "game/player/player_breath_effects.h"
#include "game/showcase/dragon_selector.h"
#include "game/showcase/player_chaser.h"
#include "game/showcase/virtual_camera_selector.h"
#include "game/workers/worker_dragon_sick.h"
#include "game/workplaces/pig_regenerator.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

// The steps fill this in and the checks read it after the run. The flags start as not seen, so a
// piece that does not show up fails its own check at the end.
struct Seen {
  std::vector<int> cameras;  // the selector's choice after each key
  float chaseGap = 0, chaseGapLater = 0;
  bool chasing = false, dragonHidden = false, dragonShown = false;
  bool sick = false, offered = false, offerClosed = false;
  bool burnt = false, frozen = false, knockedBack = false, stillShowcase = false;
  float iceZ = 0;
  bool eggSpotOpen = false, spotDragonHidden = false;
};

// Takes the pointer by reference because it is still null when the steps are made. The name is
// copied into the step, so a formatted temporary may be passed.
Step Shot(Visit*& visit, std::string name) {
  return {"picture " + name, [&visit, name](engine::Engine&) {
            visit->Shoot(name);
            return true;
          }};
}

TEST(ShowcasePiecesTest, EachKeyAndSwitchDoesItsPieceInTheShowcase) {
  // The first step gives the island its engine; lookups through Find belong after that.
  IslandScene island;
  island.name = "Showcase";
  Seen seen;
  Visit* visit = nullptr;
  auto player = [&] { return island.Find<Player>(); };
  // Measured on the ground: height is left out, so a crab and a character at different heights do
  // not seem further apart. A gap of 3 along x and 4 along z gives 5.
  auto gap = [&] {
    glm::vec3 d = island.Find<PlayerChaser>()->GetObject().Position() - player()->GetObject().Position();
    return glm::length(glm::vec2(d.x, d.z));
  };
  std::vector<Step> steps{
      {"the showcase is up", [&](engine::Engine& e) {
         island.engine = &e;
         auto* context = island.Find<SceneContext>();
         if (!context || !context->GetContainer() || !context->GetContainer()->Started() || !player()) return false;
         visit->Wait(1);
         return true;
       }},
      Shot(visit, "start"),
      {"the egg spot waits", [&](engine::Engine&) {
         // Without an egg spot the step still passes with both flags false, so the run goes on and
         // the two checks at the end fail.
         if (auto* spot = island.Find<AlphaDragonEggPlace>()) {
           seen.eggSpotOpen = spot->beacon && spot->beacon->GetObject().ActiveInHierarchy() && spot->CanPlaceEgg();
           seen.spotDragonHidden = !spot->alphaDragonGameObject->ActiveSelf();
         }
         return true;
       }},
  };
  // With q last, each key has to move the choice to another camera than the key before it: 1, 2,
  // 3, 4, then back to 0. The rest of the run starts from camera 0.
  const char keys[] = {'w', 'e', 'r', 't', 'q'};
  for (char key : keys) {
    // The key is copied in, since the loop variable is gone when the step runs.
    steps.push_back({fmt::format("camera key {}", key), [&, key](engine::Engine&) {
                       visit->Press(key);
                       visit->Wait(1.5f);
                       return true;
                     }});
    // Wait does not block, it holds back the next step. That is why a reading sits in a step of
    // its own, after the one that pressed the key.
    steps.push_back({"camera chosen", [&](engine::Engine&) {
                       seen.cameras.push_back(island.Find<VirtualCameraSelector>()->Current());
                       return true;
                     }});
    steps.push_back(Shot(visit, fmt::format("camera-{}", key)));
  }
  std::vector<Step> more{
      {"the crab is let loose", [&](engine::Engine&) {
         seen.chaseGap = gap();
         visit->Press('c');
         visit->Wait(1.2f);
         return true;
       }},
      {"the crab runs at the player", [&](engine::Engine&) {
         seen.chasing = island.Find<PlayerChaser>()->Chasing();
         seen.chaseGapLater = gap();
         return true;
       }},
      Shot(visit, "chase"),
      {"the dragon switch is tapped", [&](engine::Engine&) {
         auto* selector = island.Find<DragonSelector>();
         // Read before the tap, so the checks cover the change from hidden to shown and not just
         // the end state.
         seen.dragonHidden = !selector->dragonObject->ActiveSelf();
         if (auto at = ScreenCentre(*selector->toggle)) {
           visit->Tap(*at);
           visit->Lift();
         }
         visit->Wait(.5f);
         return true;
       }},
      {"the dragon shows", [&](engine::Engine&) {
         seen.dragonShown = island.Find<DragonSelector>()->dragonObject->ActiveSelf();
         return true;
       }},
      Shot(visit, "dragon"),
      {"a worker falls sick", [&](engine::Engine&) {
         visit->Press('a');
         visit->Wait(.8f);
         return true;
       }},
      {"the worker asks for its cure", [&](engine::Engine&) {
         auto* sick = island.Find<WorkerDragonSick>();
         seen.sick = sick && sick->Sick();
         return true;
       }},
      Shot(visit, "sick"),
      {"the player walks into the pen", [&](engine::Engine&) {
         auto* gate = island.Find<PigRegenerator>();
         engine::Object& body = player()->GetObject();
         glm::vec3 at = gate->GetObject().Position();
         // Put straight onto the gate's x and z instead of being walked there. The y stays the
         // character's own, so the height of the gate's object neither sinks nor lifts it.
         body.SetPosition({at.x, body.Position().y, at.z});
         visit->Wait(.8f);
         return true;
       }},
      {"more pigs are offered", [&](engine::Engine&) {
         seen.offered = island.Find<MorePigsPopUp>()->Shown();
         return true;
       }},
      Shot(visit, "more-pigs"),
      {"no thanks", [&](engine::Engine&) {
         if (auto at = ScreenCentre(*island.Find<MorePigsPopUp>()->noThanksButton)) {
           visit->Tap(*at);
           visit->Lift();
         }
         visit->Wait(.5f);
         return true;
       }},
      {"the offer is gone", [&](engine::Engine&) {
         seen.offerClosed = !island.Find<MorePigsPopUp>()->Shown();
         return true;
       }},
      {"the fire breath", [&](engine::Engine&) {
         visit->Press('b');
         visit->Wait(1.2f);
         return true;
       }},
      Shot(visit, "burn-breath"),
      {"the fire reaches the character", [&](engine::Engine&) {
         // About 2.7 seconds after the key in all: the first wait catches the breath for a
         // picture, this one lets it take effect on the character.
         visit->Wait(1.5f);
         return true;
       }},
      {"the character is burnt", [&](engine::Engine&) {
         const auto& burnt = island.Find<BurnPlayer>()->burntMaterial.tint;
         // The character itself: the goods it has picked up since the fire are not burnt.
         seen.burnt = true;
         // The flag starts true and drops to false at the first renderer whose tint differs, so
         // one unburnt part of the character is enough to fail. Renderers under a Collectable are
         // passed over.
         for (auto* r : player()->GetObject().GetAllInChildren<engine::MeshRenderer>())
           if (!r->GetObject().GetInParent<Collectable>()) seen.burnt = seen.burnt && r->material.tint == burnt;
         return true;
       }},
      Shot(visit, "burnt"),
      {"the ice breath", [&](engine::Engine&) {
         visit->Press('f');
         visit->Wait(1.2f);
         return true;
       }},
      Shot(visit, "freeze-breath"),
      {"the ice reaches the character", [&](engine::Engine&) {
         visit->Wait(.6f);
         return true;
       }},
      {"the character is frozen", [&](engine::Engine&) {
         // Freezing is seen in the object tree: the character becomes a child of the block, so the
         // block is its parent. A character with no parent gives null and counts as not frozen.
         engine::Object* ice = player()->GetObject().Parent();
         seen.frozen = ice && ice->Name() == "Ice Block";
         return true;
       }},
      Shot(visit, "frozen"),
      {"the block is left to slide", [&](engine::Engine&) {
         engine::Object* ice = player()->GetObject().Parent();
         // The starting point of the slide, to be compared after the wait.
         if (ice) seen.iceZ = ice->Position().z;
         visit->Wait(1.5f);
         return true;
       }},
      {"the ice is knocked back", [&](engine::Engine&) {
         engine::Object* ice = player()->GetObject().Parent();
         // Back means towards smaller z, and by more than half a unit: from 3 the block has to get
         // below 2.5, so a slight shift does not pass.
         seen.knockedBack = ice && ice->Position().z < seen.iceZ - 0.5f;
         return true;
       }},
      Shot(visit, "knocked"),
      {"Return", [&](engine::Engine&) {
         visit->Press(engine::KeyCode::ENTER);
         visit->Wait(1);
         return true;
       }},
      {"still the showcase", [&](engine::Engine& e) {
         seen.stillShowcase = e.scenes.Get("Showcase") != nullptr;
         return true;
       }},
  };
  steps.insert(steps.end(), more.begin(), more.end());

  fs::path data = fs::temp_directory_path() / fs::path("tollmere-showcase-pieces-" + std::to_string(::getpid()));
  std::string shots = ShotsFolder("SHOWCASE_PIECES_SHOTS");
  // The run is cut off after 3600 frames, so a step that never returns true ends in a failed check
  // and not in an endless test. Drawing is on only when a picture folder is named.
  Visit run(std::move(steps), {.maxFrames = 30 * 120, .shots = shots, .drawing = !shots.empty()});
  visit = &run;
  Options options{.dataDir = data, .scene = "showcase"};
  ScreenSizeFrom("SHOWCASE_PIECES_SIZE", options.size);
  RunGame(options, &run);
  fs::remove_all(data);

  ASSERT_TRUE(run.Finished()) << "stuck at: " << run.Stuck();
  EXPECT_EQ(seen.cameras, (std::vector<int>{1, 2, 3, 4, 0}));
  EXPECT_TRUE(seen.chasing);
  // The crab must gain more than 2 units during its wait of 1.2 seconds: a gap of 8 has to shrink
  // below 6.
  EXPECT_LT(seen.chaseGapLater, seen.chaseGap - 2);
  EXPECT_TRUE(seen.dragonHidden);
  EXPECT_TRUE(seen.dragonShown);
  EXPECT_TRUE(seen.sick);
  EXPECT_TRUE(seen.offered);
  EXPECT_TRUE(seen.offerClosed);
  EXPECT_TRUE(seen.burnt);
  EXPECT_TRUE(seen.frozen);
  EXPECT_TRUE(seen.knockedBack);
  EXPECT_TRUE(seen.stillShowcase);
  EXPECT_TRUE(seen.eggSpotOpen);
  EXPECT_TRUE(seen.spotDragonHidden);
}

}  // namespace
}  // namespace app
