// The showcase island as `--scene showcase` starts it: composed on its own (world 99 played on a numbered scene's
// rows, every kind revealed three times), walked with the stick, the grill paid and grilling into the bag, an
// alpha dragon fed to its next level alone, an invasion started from the firer coming without its intro, and each
// effect played once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/showcase_alpha.h"
#include "game/foundation/audio_fx/fx_object.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/work_place_reveal_database.h"
#include "game/foundation/data/world.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/loading/scene_context.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/invasions/creature.h"
#include "game/invasions/invasion_controller.h"
#include "game/merchants/egg_merchant_ad.h"
#include "game/player/fishing_controller_ad.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/requirements/consume_controller.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/pond.h"
#include "game/workplaces/showcase_grill.h"
#include "game/workplaces/work_place_data_provider.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

// The showcase's own world id. Its sceneId must be another number, that of the numbered scene
// whose rows it plays on; both are checked at the end.
constexpr int SHOWCASE_WORLD = 99;
// Where the finger first lands. Walk adds its push to this point, so {0, -60} drags to (270, 740).
constexpr glm::vec2 STICK{270, 800};

struct Showcase : IslandScene {
  engine::Container* Container() const {
    auto* context = Find<SceneContext>();
    return context ? context->GetContainer() : nullptr;
  }
  Player* PlayerOf() const { return Find<Player>(); }
  int InBag(int id) const {
    int n = 0;
    if (Player* p = PlayerOf())
      for (Collectable* good : p->bagStock->GetInventory()) n += good->Id() == id ? 1 : 0;
    return n;
  }
  // A good that cannot be made is skipped without a word, so fewer than count may arrive. The
  // player must be there already.
  void Give(int id, int count) const {
    for (int i = 0; i < count; i++)
      if (Collectable* good = CollectableManager::Instantiate(id)) PlayerOf()->Collect(*good);
  }
  // Keeps the player's own height, because the spots passed in are taken from other objects.
  void PutPlayerAt(glm::vec3 at) const {
    engine::Object& o = PlayerOf()->GetObject();
    o.SetPosition({at.x, o.Position().y, at.z});
  }
};

// Effects of this id playing now, in every scene.
int Playing(engine::Engine& e, int effectId) {
  // The count covers effects that were already playing, so one reading says little; the caller
  // takes the difference of two.
  int n = 0;
  for (auto& scene : e.scenes.Loaded())
    for (FXObject* fx : scene->FindComponents<FXObject>(false)) n += fx->id == effectId ? 1 : 0;
  return n;
}

struct Seen {
  World world;
  bool bornAlone = false, converter = false, scratch = false;
  std::vector<int> revealed;
  // effectsPerRequest starts at -1, so a reading that was never taken cannot pass for a count.
  int alphas = 0, effectsPerRequest = -1;
  float walked = 0;
  int roastsBefore = 0, roastsAfter = 0;
  bool invaded = false, creaturesAtOnce = false, stickFree = false, endedByKey = false;
  std::vector<int> levelsAfterFeeding;
  std::string sceneFile;
  bool fishing = false, scripted = false;
  int pigsLeft = 0, onFire = 0, roastsNow = 0;  // where the grilling stood, for a failure's message
};

// The stick pushed down the screen for a moment, then let go.
std::vector<Step> Walk(Visit*& visit, glm::vec2 towards, float seconds) {
  // Three steps and not one, because the finger has to stay down for the given time between the
  // push and the lift. The short wait after the lift comes before the next step reads a position.
  return {
      {"the finger goes down", [&visit](engine::Engine&) {
         visit->Tap(STICK);
         return true;
       }},
      {"and pushes", [&visit, towards, seconds](engine::Engine&) {
         visit->Drag(STICK + towards);
         visit->Wait(seconds);
         return true;
       }},
      {"and lets go", [&visit](engine::Engine&) {
         visit->Lift();
         visit->Wait(.3f);
         return true;
       }},
  };
}

// Joins two lists in order. Both come by value and b's steps are moved, so callers hand over their
// list with std::move and put the result back in its place.
std::vector<Step> Then(std::vector<Step> a, std::vector<Step> b) {
  for (Step& s : b) a.push_back(std::move(s));
  return a;
}

Step Shot(Visit*& visit, std::string name) {
  return {"a picture of " + name, [&visit, name](engine::Engine&) {
            visit->Shoot(name);
            return true;
          }};
}

TEST(ShowcaseTest, TheShowcasePlaysOnItsOwnDataWithEveryEffectOnce) {
  Showcase island;
  island.name = "Showcase";
  Seen seen;
  Visit* visit = nullptr;
  // Set by the effect step, just before the walk, and read after it; it lives out here because the
  // two readings are in different steps.
  glm::vec3 start{0};
  // One level per dragon in the order FindAll gives them, which has to be the same order after the
  // feeding.
  std::vector<int> levelsBefore;
  std::vector<Step> steps{
      {"the showcase is up", [&](engine::Engine& e) {
         island.engine = &e;
         engine::Container* c = island.Container();
         if (!c || !c->Started() || !island.PlayerOf()) return false;
         seen.world = c->Resolve<World>();
         // The scene number is padded to three digits: 4 gives World004.json. The check at the end
         // looks for that file on disk.
         seen.sceneFile = fmt::format("{}/Scenes/World{:03}.json", TOLLMERE_ASSETS, seen.world.sceneId);
         seen.bornAlone = SceneContext::System() == nullptr && !e.scenes.Get("Loading");
         seen.converter = c->TryResolve<WorldBaseRequirementsIdConverter>() != nullptr;
         // Whatever the saves say of reveals, the showcase counts three of each kind.
         auto* reveals = DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>();
         for (auto kind : {DragonWorkPlaceType::DragonFruitFarm, DragonWorkPlaceType::PigBarn, DragonWorkPlaceType::Pond,
                           DragonWorkPlaceType::Grill, DragonWorkPlaceType::Freezer}) {
           // A 1 is stored on purpose before asking. The adapter must still answer 3, which shows
           // that the number does not come from the database.
           if (reveals) reveals->SetRevealCount(kind, 1);
           seen.revealed.push_back(c->Resolve<IRevealDataAdapter>().GetWorkPlaceRevealedCount(kind));
         }
         seen.alphas = int(island.FindAll<AlphaDragonController>().size());
         visit->Wait(1);
         return true;
       }},
      Shot(visit, "arrival"),
      {"one request, one effect", [&](engine::Engine& e) {
         // Effects of the same id may be playing already, so the request is worth the difference:
         // 1. A second listener playing the same event would make it 2. Both readings are in one
         // step, with no frame between them.
         int before = Playing(e, 2);
         EventBroadcaster::Broadcast(Events::PlayFX(2, island.PlayerOf()->GetObject().Position()));
         seen.effectsPerRequest = Playing(e, 2) - before;
         start = island.PlayerOf()->GetObject().Position();
         return true;
       }},
  };
  steps = Then(std::move(steps), Walk(visit, {0, -60}, 1.2f));
  steps = Then(std::move(steps), std::vector<Step>{
      {"the player has walked", [&](engine::Engine&) {
         glm::vec3 d = island.PlayerOf()->GetObject().Position() - start;
         seen.walked = glm::length(glm::vec2(d.x, d.z));
         return true;
       }},
      Shot(visit, "walked"),
      {"the player brings pigs to the grill", [&](engine::Engine&) {
         // Returns before a pig is given, so trying again does not fill the bag twice.
         auto* grill = island.Find<Grill_Ad>();
         if (!grill || !grill->consumeController) return false;
         island.Give(Goods::PIG, 6);
         seen.roastsBefore = island.InBag(Goods::ROAST);
         island.PutPlayerAt(grill->consumeController->GetObject().Position());
         return true;
       }},
  });
  // Hardly a push next to the walk above: the finger moves by 2 for .05 seconds, against 60 for
  // 1.2, so the player stays close to the spot just set. The same nudge follows the placing at the
  // dragon and at the pond.
  steps = Then(std::move(steps), Walk(visit, {0, 2}, .05f));
  steps = Then(std::move(steps), std::vector<Step>{
      {"the goods fly onto the fire", [&](engine::Engine&) {
         auto* grill = island.Find<Grill_Ad>();
         // Either sign will do: the bag has given up its pigs, or the grill is already at work.
         // Waiting for an empty bag alone could miss the grilling that the picture is to show.
         if (island.InBag(Goods::PIG) > 0 && !grill->IsGrilling()) return false;
         visit->Shoot("grilling");
         return true;
       }},
      {"the grilled goods reach the bag", [&](engine::Engine&) {
         // Written at each try, before the test below can return false, so that a run stuck here
         // can tell in its message how far the pigs got.
         seen.pigsLeft = island.InBag(Goods::PIG);
         seen.onFire = int(island.Find<Grill_Ad>()->OnFire());
         seen.roastsNow = island.InBag(Goods::ROAST);
         if (island.InBag(Goods::ROAST) < 6) return false;
         seen.roastsAfter = island.InBag(Goods::ROAST);
         return true;
       }},
      {"fruit for the first dragon", [&](engine::Engine&) {
         auto* levels = island.Find<AlphaDragonDataAdapter_Ad_MultiAlpha>();
         for (AlphaDragonController* a : island.FindAll<AlphaDragonController>())
           levelsBefore.push_back(levels->GetCurrentLevel(a->index));
         AlphaDragonController* first = island.FindAll<AlphaDragonController>().front();
         const auto* wanted = first->GetRequirements();
         if (!wanted) return false;
         for (const ItemWithAmount& item : *wanted) island.Give(item.itemId, item.amount);
         island.PutPlayerAt(first->BeaconPosition());
         return true;
       }},
  });
  steps = Then(std::move(steps), Walk(visit, {0, 2}, .05f));
  steps = Then(std::move(steps), std::vector<Step>{
      {"the dragon levels up", [&](engine::Engine&) {
         auto* levels = island.Find<AlphaDragonDataAdapter_Ad_MultiAlpha>();
         AlphaDragonController* first = island.FindAll<AlphaDragonController>().front();
         if (first->CurrentLevel() < 1) return false;
         // The vector's own size is the index: it is 0 for the first dragon, 1 for the second, and
         // grows with each push. Levels 0, 0, 0 turning into 1, 0, 0 are stored as the gains 1, 0,
         // 0.
         for (AlphaDragonController* a : island.FindAll<AlphaDragonController>())
           seen.levelsAfterFeeding.push_back(levels->GetCurrentLevel(a->index) - levelsBefore[seen.levelsAfterFeeding.size()]);
         visit->Wait(3);
         return true;
       }},
      Shot(visit, "levelled"),
      {"the player goes to the pond's bank", [&](engine::Engine&) {
         auto* pond = island.Find<Pond>();
         if (!pond) return false;
         engine::Object& o = pond->GetObject();
         // The offset is in the pond's own space and turned with it, so the spot is 3.9 from the
         // pond's position on the same side whichever way the pond faces. Turned half round, -3.9
         // along z becomes +3.9.
         island.PutPlayerAt(o.Position() + o.Rotation() * glm::vec3(0, 0, -3.9f));
         return true;
       }},
  });
  steps = Then(std::move(steps), Walk(visit, {0, 2}, .05f));
  steps = Then(std::move(steps), std::vector<Step>{
      {"fish leap out", [&](engine::Engine&) {
         auto* rod = island.Find<FishingController_Ad>();
         seen.fishing = rod && rod->IsFishing();
         if (!rod || rod->FishLeft() > 2) return false;
         seen.scripted = island.Find<PlayerFishingController>() == nullptr;
         visit->Shoot("fishing");
         return true;
       }},
      {"the firer starts an invasion", [&](engine::Engine&) {
         auto& controller = island.Container()->Resolve<InvasionEventController>();
         // Subscribed before the invasion is started, or the event could be missed. The creature
         // list is read inside the event itself, so creatures that come a moment later do not
         // count. The handler outlives this step, so it refers to seen and to the container's
         // controller, not to an object of the step.
         controller.OnInvasionStart.Subscribe(controller, [&seen, &controller] {
           seen.invaded = true;
           seen.creaturesAtOnce = !controller.GetCreatureList().empty();
         });
         island.Container()->Resolve<InvasionEventFirer>().StartInvasion();
         return true;
       }},
      {"its creatures are out and nothing holds the player", [&](engine::Engine&) {
         if (!seen.invaded) return false;
         seen.stickFree = !Joystick::IsLock();
         visit->Wait(.5f);
         return true;
       }},
      Shot(visit, "invasion"),
      {"key S ends it", [&](engine::Engine&) {
         visit->Press('s');
         return true;
       }},
      {"", [](engine::Engine&) { return true; }},  // the key reaches the frame after this step
      {"no creature is left", [&](engine::Engine&) {
         auto& controller = island.Container()->Resolve<InvasionEventController>();
         // Two things must hold: the invasion is over, and each creature still listed is dead. An
         // empty list passes too.
         seen.endedByKey = !controller.IsDuringInvasion.Value();
         for (Creature* c : controller.GetCreatureList()) seen.endedByKey = seen.endedByKey && !c->IsAlive();
         return true;
       }},
  });
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-showcase-test-" + std::to_string(::getpid()));
  // Cleared first, as the check after the run wants this folder not to exist and a leftover would
  // make it fail.
  fs::remove_all(data);
  std::string shots = ShotsFolder("SHOWCASE_SHOTS");
  Visit run(std::move(steps), {.maxFrames = 30 * 120, .shots = shots, .drawing = !shots.empty()});
  visit = &run;
  Options options{.dataDir = data, .scene = "showcase"};
  ScreenSizeFrom("SHOWCASE_SIZE", options.size);
  RunGame(options, &run);
  // A named scene plays on a scratch folder: the data folder given is never made.
  EXPECT_FALSE(fs::exists(data));
  fs::remove_all(data);

  ASSERT_TRUE(run.Finished()) << "stuck at: " << run.Stuck() << " (pigs " << seen.pigsLeft << ", on the fire "
                              << seen.onFire << ", roasts " << seen.roastsNow << ")";
  EXPECT_EQ(seen.world.id, SHOWCASE_WORLD);
  EXPECT_NE(seen.world.sceneId, SHOWCASE_WORLD);
  EXPECT_TRUE(fs::exists(seen.sceneFile)) << "the scene id names a built island: " << seen.sceneFile;
  EXPECT_TRUE(seen.bornAlone);
  EXPECT_TRUE(seen.converter);
  EXPECT_EQ(seen.revealed, std::vector<int>(5, 3));
  EXPECT_GE(seen.alphas, 3);
  EXPECT_EQ(seen.effectsPerRequest, 1);
  EXPECT_GT(seen.walked, 1.f);
  EXPECT_GE(seen.roastsAfter - seen.roastsBefore, 6);
  EXPECT_TRUE(seen.fishing) << "standing on the bank fishes";
  EXPECT_TRUE(seen.scripted) << "with the scripted catch only";
  EXPECT_TRUE(seen.invaded);
  EXPECT_TRUE(seen.creaturesAtOnce);
  EXPECT_TRUE(seen.stickFree) << "no intro holds the player while the creatures come";
  EXPECT_TRUE(seen.endedByKey) << "key S kills every creature and the invasion is over";
  // Guards the front() below, which must not be called on an empty vector.
  ASSERT_FALSE(seen.levelsAfterFeeding.empty());
  EXPECT_EQ(seen.levelsAfterFeeding.front(), 1);
  // From 1 on, as dragon 0 is the one that was fed; the others must have gained nothing.
  for (size_t i = 1; i < seen.levelsAfterFeeding.size(); i++) EXPECT_EQ(seen.levelsAfterFeeding[i], 0) << "dragon " << i;
}

}  // namespace
}  // namespace app
