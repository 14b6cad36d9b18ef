// The free-supply spot on the real islands, composed as the game composes them: the player stops in the spot's
// ring, takes the bundle from the offer window, watches the delivering dragon drop it onto the pad and collects it;
// a bundle pushed by the roaming offers drops the same way; the first islands keep the spot hidden until the
// alpha dragon's evolution to level 2. With FREE_SUPPLY_SHOTS naming a folder it saves pictures of the spot, its
// window and the drop, at the size FREE_SUPPLY_SIZE gives ("WxH") if any.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "game/ads/rv_popup_manager.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/save/save_store.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/inventory_collector.h"
#include "game/goods/linked_inventory.h"
#include "game/hud/game_play_side_ui.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/supplies/free_supply_sequence_handler.h"
#include "game/supplies/free_supply_system_binder.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

// Finds the pieces of the free supply on the island by type. Each call looks them up anew, and the
// steps test the result for null because a piece may not be there yet while the island loads. The
// `engine` and `name` it inherits must be set before the first lookup.
struct Island : IslandScene {
  FreeSupplyRVFirer* Spot() const { return Find<FreeSupplyRVFirer>(); }
  FreeSupplySequenceHandler* Drops() const { return Find<FreeSupplySequenceHandler>(); }
  // The stock is reached through the drop handler that fills it, so it is null as long as the
  // handler itself isn't found.
  AlignedStock* Stock() const { return Drops() ? Drops()->freeSupplyStock.Get() : nullptr; }
  Player* PlayerOf() const { return Find<Player>(); }
};

// Steps the game into an island at an alpha level, ready to play; the caller's steps follow.
std::vector<Step> GoTo(int world, int alphaLevel, Island& island, Visit*& visit, std::vector<Step> then) {
  // The steps hold references to `island` and to the caller's `visit` pointer. That pointer is
  // still null while the list is built, because the Visit is made from the finished list; it is
  // only followed once the steps run. Both must outlive the run.
  std::vector<Step> steps = {
      {"island 1 is up", [&island, world, alphaLevel](engine::Engine& e) {
         island.engine = &e;
         // A step that returns false is tried again, so this one waits here until the first island
         // is up.
         if (!InWorld<GamePlaySideUI>(e, "World001")) return false;
         auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>();
         // The level is counted up from the reset one, so `alphaLevel` 2 means two LevelUp calls
         // and 0 leaves the reset level. This has to come before the load below, since the island
         // must be entered at that level.
         alpha->ResetLevel();
         for (int i = 0; i < alphaLevel; i++) alpha->LevelUp();
         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(world);
         island.name = WorldName(world);
         WorldSceneManager::Instance().LoadWorldScene(world, true);
         return true;
       }},
      {"the island is playable", [&island, &visit](engine::Engine&) {
         auto* side = island.Find<GamePlaySideUI>();
         // The panel, the player and a free stick together mean that the island can be played;
         // later steps use PlayerOf() without a null test because of this gate.
         if (!side || !side->IsEnabled() || !island.PlayerOf() || Joystick::IsLock()) return false;
         visit->Wait(1);
         return true;
       }},
  };
  for (Step& s : then) steps.push_back(std::move(s));
  return steps;
}

// Runs the visit on a save folder of its own. The process id keeps test programs running side by
// side apart, and clearing the folder before and after gives every run a new game, even when
// several cases use the same tag. The result tells whether the steps were finished.
bool RunVisit(Visit& visit, const std::string& tag) {
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-supply-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Options options{.dataDir = data};
  ScreenSizeFrom("FREE_SUPPLY_SIZE", options.size);
  RunGame(options, &visit);
  fs::remove_all(data);
  return visit.Finished();
}

// Limits a visit to 30 * 120 = 3600 frames. Drawing is on only when FREE_SUPPLY_SHOTS names a
// folder, so a run without it spends nothing on pictures.
VisitSettings Quick() {
  std::string shots = ShotsFolder("FREE_SUPPLY_SHOTS");
  return {.maxFrames = 30 * 120, .shots = shots, .drawing = !shots.empty()};
}

// The stick, pushed for a moment and let go: the player stops where it stands, as after a walk.
constexpr glm::vec2 STICK{270, 1500};
// Puts the player into a ring of the spot, then plays a short push of the stick in three steps, so
// that the press, the move and the release reach the game one after another. `zone` is the name of
// the ring's object below the spot and is copied into the step, which runs long after this
// function has returned.
std::vector<Step> StopIn(Island& island, Visit*& visit, std::string zone) {
  return {
      {"the player stands in the " + zone, [&island, &visit, zone](engine::Engine&) {
         // A ring that isn't found makes the step wait, so a wrong zone name ends as a visit stuck
         // at this step.
         engine::Object* ring = island.Spot() ? island.Spot()->GetObject().FindInChildren(zone) : nullptr;
         if (!ring) return false;
         Player& player = *island.PlayerOf();
         glm::vec3 at = ring->Position();
         // Only x and z come from the ring; the player keeps its own height.
         player.GetObject().SetPosition({at.x, player.GetObject().Position().y, at.z});
         visit->Tap(STICK);
         return true;
       }},
      {"a step", [&visit](engine::Engine&) {
         // Moves the finger, still down from the tap, from (270, 1500) to (270, 1460).
         visit->Drag(STICK + glm::vec2(0, -40));
         return true;
       }},
      {"and stops", [&visit](engine::Engine&) {
         visit->Lift();
         visit->Wait(.5f);
         return true;
       }},
  };
}

// Joins two lists, the steps of `b` after those of `a`. Both are taken by value, so a caller moves
// its list in and assigns the result back.
std::vector<Step> Then(std::vector<Step> a, std::vector<Step> b) {
  for (Step& s : b) a.push_back(std::move(s));
  return a;
}

// Takes the pointer by reference because it is still null when the step is made; the name is
// copied.
Step Shot(Visit*& visit, std::string name) {
  return {"a picture", [&visit, name](engine::Engine&) {
            visit->Shoot(name);
            return true;
          }};
}

// Adds up the amounts over all goods: 15, 10 and 5 give 30, an empty bundle gives 0.
int Total(const SupplyBundle& bundle) {
  int n = 0;
  for (const auto& [good, amount] : bundle) n += amount;
  return n;
}

// The steps only record what they see in these locals, and the checks follow once the game has
// ended. Most of the steps return true even when something is missing, so a fault shows as a
// failed check with its own message and not as a stuck visit.
TEST(FreeSupplyOnIslands, TheSpotOffersItsBundleFreeDropsItAndThePlayerTakesIt) {
  Island island;
  Visit* visit = nullptr;
  bool offered = false, free = false, lockedDuringDrop = false, dragonFlew = false, trialSpent = false;
  int offeredGoods = 0, stocked = 0, inBagBefore = 0, inBagAfter = 0, nextBundle = 0, stockLeft = -1;
  std::string badge;
  std::vector<Step> steps = Then(
      {{"the spot stands", [&](engine::Engine&) {
          if (!island.Spot() || !island.Spot()->GetObject().ActiveInHierarchy()) return false;
          // Read before the bundle is taken, because the spot caches a larger one afterwards.
          offeredGoods = Total(island.Spot()->CachedSupplies());
          visit->Wait(.5f);
          return true;
        }},
       Shot(visit, "1-spot")},
      StopIn(island, visit, "Offer Zone"));
  steps = Then(std::move(steps), {
      {"its window opens", [&](engine::Engine& e) {
         auto* popUps = InWorld<RVPopUpManager>(e, "Loading");
         engine::Object* window = popUps ? popUps->SelectedPopUp() : nullptr;
         // Asks for the right window and for it being open, as a window can be selected without
         // being shown.
         offered = window && window->Name() == "free_supply" && popUps->Context().IsOpen.Value();
         free = popUps && popUps->Context().IsFree.Value();
         visit->Wait(.5f);
         return true;
       }},
      Shot(visit, "2-window"),
      {"the bundle is taken", [&](engine::Engine& e) {
         auto* popUps = InWorld<RVPopUpManager>(e, "Loading");
         engine::Object* window = popUps ? popUps->SelectedPopUp() : nullptr;
         engine::Object* watch = window ? window->FindInChildren("Watch") : nullptr;
         auto* button = watch ? watch->Get<engine::Button>() : nullptr;
         // Without the button the visit goes on untapped, and the checks on the drop fail instead.
         if (!button) return true;
         if (auto at = ScreenCentre(*button)) visit->Tap(*at);
         return true;
       }},
      {"let go", [&](engine::Engine&) {
         visit->Lift();
         visit->Wait(2);
         return true;
       }},
      {"the dragon flies over", [&](engine::Engine&) {
         // Sampled once, two seconds after the finger was lifted, when the drop should be under
         // way. A longer wait before this step could miss the flight, a shorter one could come
         // before it.
         lockedDuringDrop = Joystick::IsLock();
         engine::Object* dragon = island.Drops()->dragonObject.Get();
         dragonFlew = dragon && dragon->ActiveInHierarchy();
         visit->Shoot("3-dragon");
         visit->Wait(3);
         return true;
       }},
      {"the goods are on the pad", [&](engine::Engine&) {
         // The stick is locked during the drop, so its release marks the end; the goods are
         // counted only then.
         if (Joystick::IsLock()) return false;
         stocked = island.Stock()->StockedCount();
         // Only the key's presence counts here, not the value stored under it.
         trialSpent = Prefs::HasKey(FreeSupplyRVFirer::TRIAL_KEY);
         badge = island.Spot()->adIcon->ActiveSelf() ? "video" : "free";
         nextBundle = Total(island.Spot()->CachedSupplies());
         // Must be read before the player is moved to the collecting ring, or goods already picked
         // up would count as held before.
         inBagBefore = island.PlayerOf()->inventory->GetInventory().size();
         visit->Wait(1.5f);
         return true;
       }},
      Shot(visit, "4-dropped"),
  });
  steps = Then(std::move(steps), StopIn(island, visit, "Collect Zone"));
  steps.push_back({"the player takes them", [&](engine::Engine&) {
                     // Four seconds of collecting need not empty the pad: the checks ask only for
                     // a fuller bag and a smaller stock.
                     visit->Wait(4);
                     return true;
                   }});
  steps.push_back({"taken", [&](engine::Engine&) {
                     inBagAfter = island.PlayerOf()->inventory->GetInventory().size();
                     stockLeft = island.Stock()->StockedCount();
                     return true;
                   }});
  // Island 3 at alpha level 1. The driver takes over the finished list, and `visit` must point to
  // it before the run starts, since every step goes through that pointer.
  Visit driver(GoTo(3, 1, island, visit, std::move(steps)), Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "take")) << "stuck at: " << driver.Stuck();
  EXPECT_EQ(offeredGoods, 30) << "island 3's bundle: 15 fruit, 10 pigs, 5 roasts";
  EXPECT_TRUE(offered) << "stopping in the ring opens the spot's window";
  EXPECT_TRUE(free) << "the first bundle of the game is free";
  EXPECT_TRUE(lockedDuringDrop) << "the stick waits while the camera shows the drop";
  EXPECT_TRUE(dragonFlew) << "the delivering dragon flies over the pad";
  EXPECT_EQ(stocked, offeredGoods) << "every good of the bundle lands on the pad";
  EXPECT_TRUE(trialSpent);
  EXPECT_EQ(badge, "video") << "after the free bundle the spot asks for a video";
  // Each amount is cut by itself: 17.25 to 17, 11.5 to 11 and 5.75 to 5, together 33. Cutting the
  // total of 34.5 would give 34.
  EXPECT_EQ(nextBundle, 17 + 11 + 5) << "the next bundle is 1.15 times larger, each amount truncated";
  EXPECT_GT(inBagAfter, inBagBefore) << "standing in the collecting ring, the goods go into the bag";
  EXPECT_LT(stockLeft, stocked);
}

// Sends the bundle straight through the supply event, without the spot's ring or window.
TEST(FreeSupplyOnIslands, ABundlePushedByTheOffersIsDroppedOnThePad) {
  Island island;
  Visit* visit = nullptr;
  int before = -1, after = -1, pigs = 0;
  std::vector<Step> steps = {
      {"a bundle is pushed", [&](engine::Engine&) {
         // The playable gate of GoTo doesn't ask for the stock, so this step waits for it.
         if (!island.Stock()) return false;
         before = island.Stock()->StockedCount();
         const CollectableData* pig = DatabaseCenter::Get<CollectableDatabase>()->GetCollectableData(1);
         FreeSupplySystemBinder().CallFreeSupplyEvent({{pig, 7}});
         visit->Wait(5);
         return true;
       }},
      {"dropped", [&](engine::Engine&) {
         if (Joystick::IsLock()) return false;
         after = island.Stock()->StockedCount();
         pigs = island.Stock()->Count(1);
         return true;
       }},
  };
  Visit driver(GoTo(3, 1, island, visit, std::move(steps)), Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "pushed")) << "stuck at: " << driver.Stuck();
  EXPECT_EQ(before, 0);
  EXPECT_EQ(after, 7);
  // The total of 7 and the count of 7 for id 1 together rule out any other good on the pad.
  EXPECT_EQ(pigs, 7) << "exactly the goods pushed";
}

// A game quit once the goods of a pushed bundle have dropped, or while the dragon is still on its way: either way
// the pad holds them when the game is started again (the video that paid for them has been watched).
int PadAfterARestart(bool landed) {
  // Both runs share this folder, so it is cleared before the first and after the second but not in
  // between. RunVisit can't be used here, as it deletes the save as soon as a run ends.
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-supply-restart-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Island island;
  Visit* visit = nullptr;
  int restored = -1;
  std::vector<Step> steps = {
      {"a bundle is pushed", [&](engine::Engine&) {
         const CollectableData* pig = DatabaseCenter::Get<CollectableDatabase>()->GetCollectableData(1);
         FreeSupplySystemBinder().CallFreeSupplyEvent({{pig, 4}});
         // Five seconds let the goods land; one second leaves the dragon still flying.
         visit->Wait(landed ? 5 : 1);
         return true;
       }},
      {"dropped or on its way", [&](engine::Engine&) {
         if (!landed) {
           EXPECT_EQ(island.Stock()->StockedCount(), 0) << "quit before the goods land";
           // The last step ends the visit, so returning true at once quits the game in the middle
           // of the drop.
           return true;
         }
         if (Joystick::IsLock()) return false;
         EXPECT_EQ(island.Stock()->StockedCount(), 4);
         visit->Wait(1);  // past the stock's quiet time before it is written
         return true;
       }},
  };
  Visit first(GoTo(3, 1, island, visit, std::move(steps)), Quick());
  visit = &first;
  RunGame(Options{.dataDir = data}, &first);
  // A new Island, since the first one still points to the engine of the run that has ended. No
  // step picks a world this time: island 3 has to come up from the save.
  Island again;
  again.name = WorldName(3);
  Visit second({{"island 3 is up again", [&](engine::Engine& e) {
                  again.engine = &e;
                  auto* side = again.Find<GamePlaySideUI>();
                  if (!side || !side->IsEnabled() || !again.Stock()) return false;
                  restored = again.Stock()->StockedCount();
                  return true;
                }}},
               Quick());
  RunGame(Options{.dataDir = data}, &second);
  fs::remove_all(data);
  // EXPECT and not ASSERT, because gtest's fatal checks can only be used in functions that return
  // void.
  EXPECT_TRUE(first.Finished()) << "stuck at: " << first.Stuck();
  EXPECT_TRUE(second.Finished()) << "stuck at: " << second.Stuck();
  return restored;
}

TEST(FreeSupplyOnIslands, GoodsLeftOnThePadAreThereAfterARestart) { EXPECT_EQ(PadAfterARestart(true), 4); }

TEST(FreeSupplyOnIslands, GoodsOfADropCutShortByAQuitAreOnThePadAfterARestart) {
  EXPECT_EQ(PadAfterARestart(false), 4);
}

// One island entered at one alpha level. `what` names the test and its picture, so it may hold
// only letters, digits and underscores, as gtest demands of parameter names; `shown` is whether
// the spot stands on entry, before any evolution.
struct RevealCase {
  const char* what;
  int world;
  int level;
  bool shown;
};

// gtest finds this by the argument's type and prints the case's name in place of its raw bytes.
void PrintTo(const RevealCase& c, std::ostream* os) { *os << c.what; }

class FreeSupplyReveal : public testing::TestWithParam<RevealCase> {};

// On the first two islands the spot waits for the evolution to level 2; an island entered at that level or
// above, on any island, has it from the start.
TEST_P(FreeSupplyReveal, TheSpotIsHiddenOnlyBelowLevelTwoOfTheFirstIslands) {
  const RevealCase& c = GetParam();
  Island island;
  Visit* visit = nullptr;
  bool present = false, hidden = false, appeared = false;
  std::vector<Step> steps = {
      {"looked at", [&](engine::Engine&) {
         FreeSupplyRVFirer* spot = island.Spot();
         present = spot != nullptr;
         hidden = spot && !spot->GetObject().ActiveSelf();
         // A spot already standing needs no evolution. A missing one also passes through here and
         // is reported by the check on `present`.
         if (!hidden) return true;
         // The alpha dragon's evolution to level 2 has ended.
         island.Find<AlphaDragonController>()->OnEvolvingSequenceDone.OnNext(2);
         visit->Wait(4);
         return true;
       }},
      {"after the evolution", [&](engine::Engine&) {
         if (Joystick::IsLock()) return false;
         // Also true for a spot that stood from the start, so the last check holds for every case.
         appeared = island.Spot() && island.Spot()->GetObject().ActiveSelf();
         if (!appeared) return true;
         // Beside it, for a picture of the spot among the island's places.
         Player& player = *island.PlayerOf();
         glm::vec3 at = island.Spot()->GetObject().Position() + glm::vec3(0, 0, -5);
         player.GetObject().SetPosition({at.x, player.GetObject().Position().y, at.z});
         visit->Wait(1.5f);
         return true;
       }},
      {"a picture", [&](engine::Engine&) {
         visit->Shoot(std::string("island-") + c.what);
         return true;
       }},
  };
  Visit driver(GoTo(c.world, c.level, island, visit, std::move(steps)), Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "reveal")) << "stuck at: " << driver.Stuck();
  ASSERT_TRUE(present) << "every island has a spot";
  EXPECT_EQ(!hidden, c.shown);
  EXPECT_TRUE(appeared) << "the spot stands after the evolution to level 2";
}

// Only island 2 at level 1 starts hidden. The others each lift one condition: level 2 reached,
// level 3 on the first island, and island 3 even at level 0.
INSTANTIATE_TEST_SUITE_P(Islands, FreeSupplyReveal,
                         testing::Values(RevealCase{"Island2AtLevel1", 2, 1, false},
                                         RevealCase{"Island2AtLevel2", 2, 2, true},
                                         RevealCase{"Island1AtLevel3", 1, 3, true},
                                         RevealCase{"Island3AtLevel0", 3, 0, true}),
                         [](const testing::TestParamInfo<RevealCase>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace app
