// The pets at work on the real islands, composed as the game composes them: the save is made to hold a player's
// progress (the island, the alpha level, the hatched pets and the one that follows), the island is loaded from its
// layout, and the player is put where it must stand. The player's own swing and rod are put away, so that
// whatever reaches the bag or falls was the pet's doing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/linked_inventory.h"
#include "game/hud/game_play_side_ui.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_zone.h"
#include "game/pets/pet_dragon.h"
#include "game/pets/pet_system.h"
#include "game/pets/pet_system_ui_context.h"
#include "game/pets/screen/pet_system_ui.h"
#include "game/player/fishing_controller.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/player/player_attack_controller.h"
#include "game/player/player_mover.h"
#include "game/player/player_sensor.h"
#include "game/timed_buffs/timed_buff_system.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/fruit_farm.h"
#include "game/workplaces/pig_barn.h"
#include "game/workplaces/pond.h"
#include "game/workplaces/work_place_data_provider.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

// A player's progress as the save holds it before the island loads.
struct Save {
  int world = 1;
  int alphaLevel = 0;
  std::vector<int> hatched;  // pets out of their eggs
  int selected = PetDatabase::NO_PET;
};

// The island's own things, found by their components in the loaded scene.
struct Island : IslandScene {
  PetSystem* Pets() const {
    auto* ui = Find<PetSystemUI>();
    return ui && ui->Context() ? ui->Context()->LinkedPetSystem() : nullptr;
  }
};

// The player keeps its hands still: it neither swings at what is near nor fishes.
void HandsOff(Player& player) {
  if (auto* attack = player.GetObject().GetInChildren<PlayerAttackController>(true)) attack->LockAttack();
  if (auto* rod = player.GetObject().GetInChildren<PlayerFishingController>(true)) rod->disabled = true;
}

// Steps the game into the island of the save, ready to play; the caller's steps follow.
std::vector<Step> GoTo(const Save& save, Island& island, Visit*& visit, std::vector<Step> then) {
  std::vector<Step> steps = {
      {"island 1 is up", [&island, save](engine::Engine& e) {
         island.engine = &e;
         auto* ui = InWorld<PetSystemUI>(e, "World001");
         if (!ui || !ui->Context()) return false;
         auto* pets = DatabaseCenter::Get<PetDatabase>();
         for (int id : save.hatched) {
           pets->ReceiveEgg(id);
           pets->Hatch(id);
         }
         pets->TrySelect(save.selected);
         auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>();
         alpha->ResetLevel();
         for (int i = 0; i < save.alphaLevel; i++) alpha->LevelUp();
         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(save.world);
         island.name = WorldName(save.world);
         WorldSceneManager::Instance().LoadWorldScene(save.world, true);
         return true;
       }},
      {"the island is playable", [&island, &visit](engine::Engine&) {
         auto* side = island.Find<GamePlaySideUI>();
         if (!side || !side->IsEnabled() || !island.Find<Player>() || !island.Pets() || Joystick::IsLock()) return false;
         visit->Wait(1);
         return true;
       }},
  };
  for (Step& s : then) steps.push_back(std::move(s));
  return steps;
}

bool RunVisit(Visit& visit, const std::string& tag) {
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-pets-" + tag + "-" + std::to_string(::getpid()));
  fs::remove_all(data);
  RunGame(Options{.dataDir = data}, &visit);
  fs::remove_all(data);
  return visit.Finished();
}

// Without drawing, unless PETS_ON_ISLANDS_SHOTS names a folder for a picture of each work place's visit.
VisitSettings Quick() {
  std::string shots = ShotsFolder("PETS_ON_ISLANDS_SHOTS");
  return {.maxFrames = 30 * 120, .shots = shots, .drawing = !shots.empty()};
}

// Puts the player at a point given in the frame of a zone's box (a corner of it stays clear of what stands in the
// middle).
void StandIn(Player& player, const PlayerSensor& sensor, glm::vec3 localCorner) {
  glm::vec3 at = sensor.GetObject().TransformPoint(localCorner);
  player.GetObject().SetPosition({at.x, player.GetObject().Position().y, at.z});
}

int BagCount(Player& player, int good) { return player.inventory->GetCollectableCount(good); }

// Runs `each` every frame for `seconds` of game time.
Step Hold(std::string what, float seconds, std::function<void()> each) {
  auto until = std::make_shared<double>(-1);
  return {std::move(what), [=](engine::Engine&) {
            if (*until < 0) *until = engine::Time::UnscaledNow() + seconds;
            each();
            return engine::Time::UnscaledNow() >= *until;
          }};
}

// Harvesting and fishing: the player stands in the work place's zone for a while, hands still.

enum class Place { FruitFarm, PigBarn, Pond };

// The work place of that kind, the zone its pet task follows, and a corner of the zone's box where the player
// stands clear of its trees, pen or water and of other places' zones.
void FindWorkPlace(const Island& island, Place place, DragonWorkPlace*& workPlace, PlayerSensor*& sensor,
                   glm::vec3& corner) {
  HarvestTaskWorkPlace* found = nullptr;
  if (place == Place::FruitFarm) {
    auto* farm = island.Find<FruitFarm>();
    sensor = farm ? farm->playerSensor.Get() : nullptr;
    found = farm;
    corner = {-3.6f, 0, 4.2f};
  } else if (place == Place::PigBarn) {
    auto* barn = island.Find<PigBarn>();
    sensor = barn ? barn->playerSensor.Get() : nullptr;
    found = barn;
    corner = {-3.6f, 0, -3.3f};
  } else {
    auto* pond = island.Find<Pond>();
    sensor = pond ? pond->playerSensor.Get() : nullptr;
    found = pond;
    corner = {-4.8f, 0, 4.3f};
  }
  workPlace = found ? found->GetObject().Get<DragonWorkPlace>() : nullptr;
}

struct WorkCase {
  const char* what;
  Save save;
  Place place;
  bool pours;  // goods reach the bag
};

void PrintTo(const WorkCase& c, std::ostream* os) { *os << c.what; }

class PetsWorkPlaces : public testing::TestWithParam<WorkCase> {};

TEST_P(PetsWorkPlaces, GoodsReachTheBagOnlyFromAPetThatDoesThatWork) {
  const WorkCase& c = GetParam();
  constexpr float STAND = 15;  // seconds of game time in the zone
  Island island;
  Visit* visit = nullptr;
  int good = -1, before = 0, after = 0;
  bool inside = false;
  std::string problem;
  Player* player = nullptr;
  DragonWorkPlace* workPlace = nullptr;
  PlayerSensor* sensor = nullptr;
  glm::vec3 corner{0};
  std::vector<Step> work = {
      {"the work place is open", [&](engine::Engine&) {
         player = island.Find<Player>();
         FindWorkPlace(island, c.place, workPlace, sensor, corner);
         if (!sensor || !workPlace) {
           problem = "no such work place on the island";
           return true;
         }
         // Paid for, as its zone does once the player has brought what it asks.
         if (workPlace->Locked()) workPlace->Unlock();
         if (workPlace->Locked()) {
           problem = "the work place stays locked";
           return true;
         }
         visit->Wait(1);
         return true;
       }},
      {"its unlocking is over", [&](engine::Engine&) {
         if (!problem.empty()) return true;
         if (Joystick::IsLock()) return false;
         // Just outside the zone first, so that the pet has followed the player there, as after a walk.
         StandIn(*player, *sensor, corner + glm::normalize(corner) * 4.f);
         visit->Wait(2);
         return true;
       }},
      {"the player steps into the zone", [&](engine::Engine&) {
         if (!problem.empty()) return true;
         good = workPlace->CollectableProduced();
         HandsOff(*player);
         StandIn(*player, *sensor, corner);
         before = BagCount(*player, good);
         visit->Wait(1);
         return true;
       }},
      Hold("standing", STAND, [&] {
        if (!problem.empty()) return;
        HandsOff(*player);
        inside = inside || island.Find<PetFollowee>()->HavePetTask();
      }),
      {"counted", [&](engine::Engine&) {
         if (problem.empty()) after = BagCount(*player, good);
         visit->Shoot(c.what);
         return true;
       }},
  };
  Visit driver(GoTo(c.save, island, visit, std::move(work)), Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "work")) << "stuck at: " << driver.Stuck();
  ASSERT_EQ(problem, "");
  // Without it a pet that stays idle would prove nothing.
  EXPECT_TRUE(inside) << "the player stood in the zone: it offered its task";
  if (c.pours)
    EXPECT_GT(after, before) << "the pet's harvest flies into the bag";
  else
    EXPECT_EQ(after, before) << "with a pet that does not do this work, nothing comes while the player stands still";
}

INSTANTIATE_TEST_SUITE_P(
    Islands, PetsWorkPlaces,
    testing::Values(
        WorkCase{"FruitFarmByTheFruitAndPigPet", {.world = 1, .hatched = {1}, .selected = 1}, Place::FruitFarm, true},
        WorkCase{"FruitFarmByASpeedPet", {.world = 1, .hatched = {2}, .selected = 2}, Place::FruitFarm, false},
        WorkCase{"PigBarnByTheFruitAndPigPet", {.world = 2, .alphaLevel = 1, .hatched = {1}, .selected = 1},
                 Place::PigBarn, true},
        WorkCase{"PondByTheFishingPet", {.world = 4, .alphaLevel = 1, .hatched = {5}, .selected = 5}, Place::Pond,
                 true},
        WorkCase{"PondByTheAllRounder", {.world = 4, .alphaLevel = 1, .hatched = {4}, .selected = 4}, Place::Pond,
                 true},
        WorkCase{"PondByTheFruitAndPigPet", {.world = 4, .alphaLevel = 1, .hatched = {1}, .selected = 1}, Place::Pond,
                 false}),
    [](const testing::TestParamInfo<WorkCase>& info) { return std::string(info.param.what); });

// Choosing another pet while the player stands at the farm: the harvest stops with the harvesting pet and starts
// again when it is chosen back, the player still standing there; it stops when the player goes.
TEST(PetsWorkPlaces, TheHarvestFollowsThePetChosenAndThePlayerStandingAtTheFarm) {
  Island island;
  Visit* visit = nullptr;
  Player* player = nullptr;
  DragonWorkPlace* farm = nullptr;
  PlayerSensor* sensor = nullptr;
  glm::vec3 corner{0}, ashore{0};
  std::vector<int> counts;  // goods in the bag after each stretch
  auto Count = [&](std::string what) {
    return Step{std::move(what), [&](engine::Engine&) {
                  counts.push_back(BagCount(*player, farm->CollectableProduced()));
                  return true;
                }};
  };
  auto Choose = [&](int pet) {
    return Step{"choose a pet", [&, pet](engine::Engine&) {
                  island.Pets()->Select(pet);
                  return true;
                }};
  };
  auto Stand = [&](float seconds) { return Hold("standing", seconds, [&] { HandsOff(*player); }); };
  std::vector<Step> steps = {
      {"the player stands at the farm", [&](engine::Engine&) {
         player = island.Find<Player>();
         FindWorkPlace(island, Place::FruitFarm, farm, sensor, corner);
         if (!farm || !sensor || farm->Locked()) return false;
         HandsOff(*player);
         ashore = player->GetObject().Position();
         StandIn(*player, *sensor, corner);
         return true;
       }},
      Count("arrived"),
      Stand(12),
      Count("harvested"),
      Choose(2),
      Stand(3),  // what was already shot still lands
      Count("the speed pet follows"),
      Stand(10),
      Count("it stood by"),
      Choose(1),
      Stand(12),
      Count("the harvesting pet is back"),
      {"the player goes back to the shore", [&](engine::Engine&) {
         player->GetObject().SetPosition(ashore);
         return true;
       }},
      Stand(3),
      Count("away"),
      Stand(10),
      Count("away a while"),
  };
  Visit driver(GoTo({.world = 1, .hatched = {1, 2}, .selected = 1}, island, visit, std::move(steps)), Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "switch")) << "stuck at: " << driver.Stuck();
  ASSERT_EQ(counts.size(), 7u);
  EXPECT_GT(counts[1], counts[0]) << "the harvesting pet harvests";
  EXPECT_EQ(counts[3], counts[2]) << "with the speed pet nothing more comes";
  EXPECT_GT(counts[4], counts[3]) << "chosen back, it harvests again without the player stepping out and in";
  EXPECT_EQ(counts[6], counts[5]) << "away from the farm nothing more comes";
}

// Hunting: on the volcano island the lair opens at alpha level 2; the player stands in its middle, hands still.

struct HuntCase {
  const char* what;
  int pet;
  bool hunts;
};

void PrintTo(const HuntCase& c, std::ostream* os) { *os << c.what; }

class PetsHunt : public testing::TestWithParam<HuntCase> {};

TEST_P(PetsHunt, AMonsterNearThePlayerIsShotOnlyByAHuntingPet) {
  const HuntCase& c = GetParam();
  Island island;
  Visit* visit = nullptr;
  Player* player = nullptr;
  std::vector<engine::Ref<Monster>> near;
  std::vector<float> hpBefore;
  std::set<size_t> hurt;
  std::vector<Step> hunt = {
      {"the lair's monsters are out", [&](engine::Engine&) {
         auto* zone = island.Find<MonsterZone>();
         if (!zone) return false;
         for (const engine::Ref<Monster>& m : zone->Monsters())
           if (m && m->IsAlive()) {
             near.push_back(m);
             hpBefore.push_back(m->HPLeft());
           }
         if (near.empty()) return false;
         player = island.Find<Player>();
         HandsOff(*player);
         glm::vec3 at = zone->GetObject().Position();
         player->GetObject().SetPosition({at.x, player->GetObject().Position().y, at.z});
         return true;
       }},
      Hold("among them", 10, [&] {
        HandsOff(*player);
        // A monster shot down is gone or back in its pool, and may come back whole: look every frame.
        for (size_t i = 0; i < near.size(); i++)
          if (!near[i] || !near[i]->IsAlive() || near[i]->HPLeft() < hpBefore[i]) hurt.insert(i);
      }),
  };
  Visit driver(GoTo({.world = 6, .alphaLevel = 2, .hatched = {c.pet}, .selected = c.pet}, island, visit, std::move(hunt)),
               Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "hunt")) << "stuck at: " << driver.Stuck();
  if (c.hunts)
    EXPECT_FALSE(hurt.empty()) << "the pet shoots the monsters near the player";
  else
    EXPECT_TRUE(hurt.empty()) << "a pet that does not hunt leaves them be, and so does the player with its hands still";
}

INSTANTIATE_TEST_SUITE_P(Island6, PetsHunt,
                         // "attack_all" works the farms, barns and ponds but leaves the hunting to others.
                         testing::Values(HuntCase{"CreatureHunter", 7, true}, HuntCase{"AllRounder", 4, false}),
                         [](const testing::TestParamInfo<HuntCase>& info) { return std::string(info.param.what); });

// A pet that both harvests and hunts, at the farm, when a monster comes near: it shoots the monster first, then
// goes back to the trees while the player still stands there.
TEST(PetsHunt, AMonsterAtTheFarmIsShotFirstAndTheHarvestGoesOnAfter) {
  Island island;
  Visit* visit = nullptr;
  Player* player = nullptr;
  DragonWorkPlace* farm = nullptr;
  PlayerSensor* sensor = nullptr;
  glm::vec3 corner{0};
  engine::Ref<Monster> comer;
  float comerHp = 0;
  bool shot = false;
  std::vector<int> counts;
  auto Count = [&](std::string what) {
    return Step{std::move(what), [&](engine::Engine&) {
                  counts.push_back(BagCount(*player, farm->CollectableProduced()));
                  return true;
                }};
  };
  std::vector<Step> steps = {
      {"the farm is open", [&](engine::Engine&) {
         player = island.Find<Player>();
         FindWorkPlace(island, Place::FruitFarm, farm, sensor, corner);
         if (!farm || !sensor) return false;
         if (farm->Locked()) farm->Unlock();
         visit->Wait(1);
         return true;
       }},
      {"the player stands at the farm", [&](engine::Engine&) {
         if (Joystick::IsLock()) return false;
         HandsOff(*player);
         StandIn(*player, *sensor, corner);
         return true;
       }},
      Count("arrived"),
      Hold("harvesting", 10, [&] { HandsOff(*player); }),
      Count("harvested"),
      {"a monster comes near", [&](engine::Engine&) {
         auto* zone = island.Find<MonsterZone>();
         if (!zone) return false;
         for (const engine::Ref<Monster>& m : zone->Monsters())
           if (m && m->IsAlive()) comer = m;
         if (!comer) return false;
         comerHp = comer->HPLeft();
         comer->GetObject().SetPosition(player->GetObject().Position() + glm::vec3(3, 0, 0));
         return true;
       }},
      Hold("the hunt", 6, [&] {
        HandsOff(*player);
        shot = shot || !comer || !comer->IsAlive() || comer->HPLeft() < comerHp;
      }),
      Count("after the hunt"),
      Hold("harvesting again", 10, [&] { HandsOff(*player); }),
      Count("harvested again"),
  };
  Visit driver(GoTo({.world = 6, .alphaLevel = 2, .hatched = {9}, .selected = 9}, island, visit, std::move(steps)),
               Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "farm-hunt")) << "stuck at: " << driver.Stuck();
  ASSERT_EQ(counts.size(), 4u);
  EXPECT_GT(counts[1], counts[0]) << "the pet harvests the farm";
  EXPECT_TRUE(shot) << "the monster that came near is shot";
  EXPECT_GT(counts[3], counts[2]) << "the harvest goes on once the hunt is over";
}

// The buffs: each shows while its pet follows and goes when another is chosen. The player walks a second by the
// stick each time, back and forth; the bag's room and the work places' stock limits are read as they stand.

struct Choice {
  int pet;
  float faster;  // over the walking speed with no buff
  int bagRoom;   // more places in the bag
  int stock;     // more places in every open work place's stock
};

// The room the bag offers: its members' capacities. The game's bag is unlimited for the whole run, so the pet's
// extra room shows only here.
int BagRoom(Player& player) {
  int room = 0;
  for (IInventory* member : player.inventory->Members())
    if (auto* stock = dynamic_cast<AlignedStock*>(member)) room += stock->Capacity();
  return room;
}

std::vector<int> StockLimits(const Island& island) {
  std::vector<int> limits;
  for (DragonWorkPlace* place : island.FindAll<DragonWorkPlace>())
    if (!place->Locked() && place->stock) limits.push_back(place->stock->Capacity());
  return limits;
}

TEST(PetsBuffs, EachBuffHoldsWhileItsPetFollowsAndIsTakenBackAfter) {
  // Pet 1 has no buff: it sets the measure, and coming back to it shows the last buff taken away.
  const std::vector<Choice> choices = {
      {1, 0, 0, 0}, {2, .5f, 0, 0}, {3, 0, 5, 0}, {8, 0, 0, 3}, {2, .5f, 0, 0}, {1, 0, 0, 0},
  };
  struct Seen {
    float speed = 0;
    int bagRoom = 0;
    std::vector<int> stock;
  };
  std::vector<Seen> seen(choices.size());
  Island island;
  Visit* visit = nullptr;
  const glm::vec2 rest{270, 560};
  glm::vec3 start{0}, from{0};
  double since = 0;
  std::vector<Step> steps;
  for (size_t i = 0; i < choices.size(); i++) {
    const glm::vec2 push{-220.f, 0};  // to the left, along the shore, where nothing stands in the way
    steps.push_back({"choose the pet", [&, i](engine::Engine&) {
                       island.Pets()->Select(choices[i].pet);
                       // Every walk starts where the player came ashore and runs the same way over the same ground.
                       Player& player = *island.Find<Player>();
                       if (i == 0) start = player.GetObject().Position();
                       player.GetObject().SetPosition(start);
                       HandsOff(*island.Find<Player>());
                       visit->Tap(rest);
                       return true;
                     }});
    steps.push_back({"push the stick", [&, push](engine::Engine&) {
                       visit->Drag(rest + push);
                       visit->Wait(.3f);  // past the start of the walk
                       return true;
                     }});
    steps.push_back({"walking", [&](engine::Engine&) {
                       from = island.Find<Player>()->GetObject().Position();
                       since = engine::Time::UnscaledNow();
                       visit->Wait(.6f);
                       return true;
                     }});
    steps.push_back({"walked", [&, i](engine::Engine&) {
                       Player& player = *island.Find<Player>();
                       glm::vec3 d = player.GetObject().Position() - from;
                       seen[i].speed = glm::length(glm::vec2(d.x, d.z)) / float(engine::Time::UnscaledNow() - since);
                       seen[i].bagRoom = BagRoom(player);
                       seen[i].stock = StockLimits(island);
                       visit->Lift();
                       visit->Wait(.4f);
                       return true;
                     }});
  }
  Visit driver(GoTo({.world = 3, .alphaLevel = 1, .hatched = {1, 2, 3, 8}, .selected = 1}, island, visit, std::move(steps)),
               Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "buffs")) << "stuck at: " << driver.Stuck();

  const Seen& base = seen[0];
  ASSERT_GT(base.speed, 3.f) << "the stick walks the player";
  ASSERT_FALSE(base.stock.empty()) << "the island has open work places";
  for (size_t i = 1; i < choices.size(); i++) {
    SCOPED_TRACE(testing::Message() << "pet " << choices[i].pet << ", choice " << i);
    EXPECT_NEAR(seen[i].speed, base.speed + choices[i].faster, .2f) << "walking speed";
    EXPECT_EQ(seen[i].bagRoom, base.bagRoom + choices[i].bagRoom) << "room in the bag";
    ASSERT_EQ(seen[i].stock.size(), base.stock.size());
    for (size_t k = 0; k < base.stock.size(); k++)
      EXPECT_EQ(seen[i].stock[k], base.stock[k] + choices[i].stock) << "stock limit of open work place " << k;
  }
}


// The stock pet's bonus reaches a work place opened while it follows, and leaves it with the pet.
TEST(PetsBuffs, AWorkPlaceOpenedWhileTheStockPetFollowsStocksMoreToo) {
  Island island;
  Visit* visit = nullptr;
  DragonWorkPlace* opened = nullptr;
  int withPet = -1, without = -1;
  std::vector<Step> steps = {
      {"a locked work place is paid for", [&](engine::Engine&) {
         for (DragonWorkPlace* place : island.FindAll<DragonWorkPlace>())
           if (place->Locked() && place->stock) opened = place;
         if (!opened) return true;
         opened->Unlock();
         visit->Wait(1);
         return true;
       }},
      {"it is open", [&](engine::Engine&) {
         if (!opened) return true;
         if (Joystick::IsLock()) return false;
         withPet = opened->stock->Capacity();
         island.Pets()->Select(1);
         return true;
       }},
      {"another pet follows", [&](engine::Engine&) {
         if (opened) without = opened->stock->Capacity();
         return true;
       }},
  };
  Visit driver(GoTo({.world = 3, .alphaLevel = 1, .hatched = {1, 8}, .selected = 8}, island, visit, std::move(steps)),
               Quick());
  visit = &driver;
  ASSERT_TRUE(RunVisit(driver, "opened")) << "stuck at: " << driver.Stuck();
  ASSERT_TRUE(opened) << "the island has a locked work place";
  EXPECT_GT(without, 0);
  EXPECT_EQ(withPet, without + 3) << "stock_limit 3 counts for a work place opened after the pet was chosen";
}

// The pet chosen is the one that follows after the game is started again, with its buff.
TEST(PetsBuffs, TheChosenPetFollowsAgainAfterARestart) {
  fs::path data = fs::temp_directory_path() / fs::path("tollmere-pets-restart-" + std::to_string(::getpid()));
  fs::remove_all(data);
  Island island;
  island.name = "World001";
  float walking = 0, chosen = 0, restarted = 0;
  int following = PetDatabase::NO_PET;
  auto Ready = [&](engine::Engine& e) {
    island.engine = &e;
    auto* player = island.Find<PlayerMover>();
    return player && island.Pets() && island.Find<PetDragon>() ? player : nullptr;
  };
  Visit first({{"island 1 is up", [&](engine::Engine& e) {
                 PlayerMover* mover = Ready(e);
                 if (!mover) return false;
                 walking = mover->MoveSpeed();
                 auto* pets = DatabaseCenter::Get<PetDatabase>();
                 pets->ReceiveEgg(2);
                 pets->Hatch(2);
                 island.Pets()->Select(2);  // as its card on the pet screen does
                 return true;
               }},
               {"chosen", [&](engine::Engine&) {
                  chosen = island.Find<PlayerMover>()->MoveSpeed();
                  return true;
                }}},
              Quick());
  RunGame(Options{.dataDir = data}, &first);
  Visit second({{"island 1 is up again", [&](engine::Engine& e) {
                  PlayerMover* mover = Ready(e);
                  if (!mover) return false;
                  restarted = mover->MoveSpeed();
                  const PetData* pet = island.Find<PetDragon>()->CurrentPet();
                  following = pet ? pet->id : PetDatabase::NO_PET;
                  return true;
                }}},
               Quick());
  RunGame(Options{.dataDir = data}, &second);
  fs::remove_all(data);
  ASSERT_TRUE(first.Finished()) << "stuck at: " << first.Stuck();
  ASSERT_TRUE(second.Finished()) << "stuck at: " << second.Stuck();
  EXPECT_FLOAT_EQ(chosen, walking + .5f) << "the speed pet's buff";
  EXPECT_EQ(following, 2) << "the chosen pet follows after the restart";
  EXPECT_FLOAT_EQ(restarted, chosen) << "and its buff holds again";
}

}  // namespace
}  // namespace app
