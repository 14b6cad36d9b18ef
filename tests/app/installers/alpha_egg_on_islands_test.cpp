// The alpha dragon that is met as an egg, on its own island in the running game: at level 0 the island shows the
// egg (it takes the goods it is fed), and the level-up hatches it into the dragon, which hops and roars before
// the level-up ends.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "engine/timeline/director.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/alpha/egg_evolution_sequence_overrider.h"
#include "game/alpha/evolution_complete_timeline_listener.h"
#include "game/eggs/egg_renderer.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/player/joystick.h"
#include "game/player/player.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

constexpr int EGG_ISLAND = 7;

// Looks things up anew on each call, because the model shown is replaced when the egg hatches.
struct Island : IslandScene {
  AlphaDragonController* Alpha() const { return Find<AlphaDragonController>(); }
  // The model the island shows now, or null while any link to it is missing. Steps compare this
  // pointer with the saved egg to notice the swap.
  AlphaDragonRenderer* Shown() const {
    auto* alpha = Alpha();
    auto* handler = alpha ? alpha->alphaDragonEvolutionHandler.Get() : nullptr;
    return handler ? handler->AlphaRenderer().Value().Get() : nullptr;
  }
};

// With pictures of the egg, its hatching and the dragon when ALPHA_EGG_SHOTS names a folder.
TEST(AlphaEggOnIslands, TheEggTakesItsGoodsHatchesAndTheDragonHopsAndRoars) {
  std::string shots = ShotsFolder("ALPHA_EGG_SHOTS");
  Island island;
  Visit* visit = nullptr;
  // Once this is set, later steps finish at once, so the visit runs to its end and the test
  // reports this text instead of a timeout.
  std::string problem;
  AlphaDragonRenderer* egg = nullptr;
  AlphaDragonRenderer* dragon = nullptr;
  int fed = 0;
  std::vector<Step> steps = {
      {"island 1 is up", [&](engine::Engine& e) {
         // Kept for the later steps, whose lookups go through the island and not through their own
         // engine argument.
         island.engine = &e;
         if (!InWorld<Player>(e, "World001")) return false;
         // The level and the saved world are set before the scene is loaded, so that island 7
         // comes up with its alpha dragon at level 0.
         DatabaseCenter::Get<AlphaDragonDatabase>()->ResetLevel();
         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(EGG_ISLAND);
         island.name = WorldName(EGG_ISLAND);
         WorldSceneManager::Instance().LoadWorldScene(EGG_ISLAND, true);
         return true;
       }},
      {"the island is playable", [&](engine::Engine&) {
         auto* player = island.Find<Player>();
         // The stick is free only when nothing such as an intro holds it. Shown() being non-null
         // also means Alpha() is, which the lines below rely on.
         if (!player || !island.Shown() || Joystick::IsLock()) return false;
         // Beside the egg, so that the camera has both in view.
         glm::vec3 at = island.Alpha()->GetObject().Position() + glm::vec3(0, 0, -5);
         // Only x and z are taken from the spot beside the egg; the player keeps its own height.
         player->GetObject().SetPosition({at.x, player->GetObject().Position().y, at.z});
         visit->Wait(1.5f);
         return true;
       }},
      {"level 0 is the egg", [&](engine::Engine&) {
         egg = island.Shown();
         if (!egg->GetObject().Get<EggEvolutionSequenceOverrider>() || !egg->GetObject().GetInChildren<EggRenderer>(true))
           problem = "the level-0 model is no egg: " + egg->GetObject().Name();
         // The two points are checked here because a model can carry the egg's components and
         // still lack them.
         if (!egg->mouth || !egg->requirementBubblePosition) problem = "the egg has no mouth or bubble point";
         visit->Shoot("egg");
         visit->Wait(.5f);
         return true;
       }},
      {"the egg is fed what its level asks", [&](engine::Engine&) {
         if (!problem.empty()) return true;
         auto* alpha = island.Alpha();
         auto* eater = alpha->alphaDragon.Get();
         const std::vector<ItemWithAmount>* wanted = alpha->GetRequirements();
         if (!eater || !wanted) {
           problem = "the alpha dragon takes nothing";
           return true;
         }
         // Loops over a copy, because consuming goods can complete the level and change the list
         // while it is being read.
         for (const ItemWithAmount& item : std::vector<ItemWithAmount>(*wanted))
           for (int i = 0; i < item.amount; i++)
             if (Collectable* good = CollectableManager::Instantiate(item.itemId)) {
               good->GetObject().SetPosition(eater->GetObject().Position() + glm::vec3(0, 1, -3));
               eater->Consume(*good);
               fed++;
             }
         return true;
       }},
      {"mid-hatch", [&](engine::Engine&) {
         if (!problem.empty()) return true;
         // The goods fly into the top of the egg, then it hatches: nearly white and cracked, still the egg shown.
         auto* glow = egg->GetObject().GetInChildren<EggRenderer>(true);
         // Checked every frame until the glow passes .85 on the red channel while the egg is still
         // the model shown. A swap seen first means the hatching was skipped or too short to see,
         // and counts as a problem.
         if (island.Shown() == egg && glow && glow->renderer->material.emission.x > .85f) {
           visit->Shoot("hatching");
           return true;
         }
         if (island.Shown() != egg) {
           problem = "the egg was swapped before it was seen glowing";
           return true;
         }
         return false;
       }},
      {"the dragon is out", [&](engine::Engine&) {
         if (!problem.empty()) return true;
         if (island.Shown() == egg) return false;
         dragon = island.Shown();
         // The egg's pointer is still read after the swap: its object is expected to be switched
         // off, not destroyed.
         if (egg->GetObject().ActiveSelf()) problem = "the egg is still out beside the dragon";
         if (dragon->GetObject().Get<EggEvolutionSequenceOverrider>()) problem = "level 1 is an egg again";
         auto* director = dragon->GetObject().Get<engine::Director>();
         // This runs in the first frame in which the step finds the dragon shown, so its timeline
         // has to be playing already.
         if (!director || !director->Playing() || !dragon->GetObject().Get<EvolutionCompleteTimelineListener>())
           problem = "the hatched dragon's hop and roar do not play";
         // A quarter of a second, about eight frames, brings the timeline to where the dragon
         // should be off the ground.
         visit->Wait(.25f);
         return true;
       }},
      {"the dragon hops", [&](engine::Engine&) {
         visit->Shoot("hatched");
         // The height is local, measured against the parent, so the island's own ground level does
         // not matter.
         if (problem.empty() && dragon->GetObject().LocalPosition().y < .05f) problem = "the dragon does not hop";
         return true;
       }},
      {"the level-up ends with the closing signal", [&](engine::Engine&) {
         if (!problem.empty()) return true;
         auto* director = dragon->GetObject().Get<engine::Director>();
         if (director->Playing()) return false;  // the signal comes near the end of the roar
         // Read only after the timeline has stopped, since the level-up is closed by a signal from
         // within it.
         if (island.Alpha()->alphaDragonEvolutionHandler->CurrentLevel() != 1) problem = "the level-up never ended";
         visit->Shoot("dragon");
         visit->Wait(.5f);
         return true;
       }},
  };
  // The limit of 2700 frames is 90 seconds of game time at 1/30 s a frame. Nothing is drawn unless
  // a folder for pictures was named.
  Visit v(steps, {.maxFrames = 30 * 90, .shots = shots, .drawing = !shots.empty()});
  visit = &v;
  fs::path data = fs::temp_directory_path() / ("tollmere-alpha-egg-" + std::to_string(::getpid()));
  fs::remove_all(data);
  RunGame(Options{.dataDir = data}, &v);
  fs::remove_all(data);
  // Checked first, because an empty problem means little if the visit stopped halfway.
  ASSERT_TRUE(v.Finished()) << "stuck at: " << v.Stuck();
  EXPECT_EQ(problem, "");
  // Guards against an empty list of requirements, with which the feeding step would pass without
  // feeding anything.
  EXPECT_GT(fed, 0);
}

}  // namespace
}  // namespace app
