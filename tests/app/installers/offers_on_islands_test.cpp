// The roaming supply offers on a real island, composed as the game composes them: the player harvests at the
// fruit farm, an offer grows out of the ground a few metres away once the first cool-down is over, walking into it
// opens the supply window, and both answers hand the goods to the island's free-supply spot: a tenth after a
// refusal, all of them after a video. With OFFERS_ON_ISLANDS_SHOTS naming a folder it saves pictures of an offer
// on the island and of its window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/ads/rv_popup_manager.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/hud/game_play_side_ui.h"
#include "game/offers/rv_firer.h"
#include "game/offers/rv_trigger_object.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/player/player_sensor.h"
#include "game/supplies/free_supply_rv_firer.h"
#include "game/supplies/free_supply_system_binder.h"
#include "game/goods/harvest.h"
#include "game/workplaces/fruit_farm.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;
using Goods = std::vector<std::pair<int, int>>;

constexpr int WORLD = 4;  // offers are unlocked from the start from island 4 on
constexpr glm::vec2 STICK{270, 1500};
constexpr float TREE_SIDE = 1.2f;
constexpr float HARVEST_SPELL = 3;  // seconds at one tree

struct Island : IslandScene {
  Player* PlayerOf() const { return Find<Player>(); }
  // The offer out on the island, wherever its clone is kept.
  RVCollectableTriggerObject* Offer() const {
    for (auto& scene : engine->scenes.Loaded())
      for (auto* offer : scene->FindComponents<RVCollectableTriggerObject>())
        if (offer->IsLive() && offer->IsActivated()) return offer;
    return nullptr;
  }
};

struct Met {
  float distance = 0;
  Goods offered;
  bool window = false;
  std::string refusal;
};

Goods Plain(const SupplyBundle& bundle) {
  Goods goods;
  for (auto& [good, amount] : bundle) goods.emplace_back(good ? good->id : -1, amount);
  return goods;
}

std::vector<Step> Then(std::vector<Step> a, std::vector<Step> b) {
  for (Step& s : b) a.push_back(std::move(s));
  return a;
}

// Beside a tree of the fruit farm, on the side of the zone's middle, within the swing's reach; the bag is
// emptied, since a full bag harvests nothing.
void StandByATree(Island& island) {
  auto* farm = island.Find<FruitFarm>();
  PlayerSensor* zone = farm ? farm->playerSensor.Get() : nullptr;
  IHarvestable* tree = farm ? farm->GetRandomAliveHarvestable() : nullptr;
  if (!zone || !tree) return;
  glm::vec3 at = tree->Transform().Position(), toward = zone->GetObject().Position() - at;
  toward.y = 0;
  at += glm::length(toward) > 0 ? glm::normalize(toward) * TREE_SIDE : glm::vec3(TREE_SIDE, 0, 0);
  Player& player = *island.PlayerOf();
  player.GetObject().SetPosition({at.x, player.GetObject().Position().y, at.z});
  player.ClearInventory();
}

// The player harvests at the fruit farm, a tree after another, until an offer has grown near it; then walks into
// it and answers its window by its button.
std::vector<Step> MeetAnOffer(Island& island, Visit*& visit, Met& met, const char* answer, std::string shots) {
  return {
      {shots + ": an offer grows near the harvesting player", [&island, &visit, &met, shots](engine::Engine&) {
         if (RVCollectableTriggerObject* offer = island.Offer()) {
           glm::vec3 from = island.PlayerOf()->GetObject().Position(), to = offer->GetObject().Position();
           met.distance = glm::length(glm::vec2(to.x - from.x, to.z - from.z));
           met.offered = Plain(offer->Reward());
           visit->Shoot(shots + "-offer");
           return true;
         }
         StandByATree(island);
         visit->Wait(HARVEST_SPELL);
         return false;
       }},
      {"the player walks into it", [&island, &visit](engine::Engine&) {
         RVCollectableTriggerObject* offer = island.Offer();
         if (!offer) return false;
         Player& player = *island.PlayerOf();
         glm::vec3 at = offer->GetObject().Position();
         player.GetObject().SetPosition({at.x, player.GetObject().Position().y, at.z});
         visit->Tap(STICK);
         return true;
       }},
      {"and stops", [&visit](engine::Engine&) {
         visit->Lift();
         visit->Wait(.8f);
         return true;
       }},
      {"its window is open", [&visit, &met, shots](engine::Engine& e) {
         auto* popUps = InWorld<RVPopUpManager>(e, "Loading");
         engine::Object* window = popUps ? popUps->SelectedPopUp() : nullptr;
         met.window = window && window->Name() == RVFirer::POP_UP && popUps->Context().IsOpen.Value();
         engine::Object* refuse = window ? window->FindInChildren("NoThanks") : nullptr;
         engine::Text* label = refuse ? refuse->GetInChildren<engine::Text>() : nullptr;
         met.refusal = label ? label->settings.text : "";
         visit->Shoot(shots + "-window");
         return true;
       }},
      {std::string("answered: ") + answer, [&visit, answer](engine::Engine& e) {
         auto* popUps = InWorld<RVPopUpManager>(e, "Loading");
         engine::Object* window = popUps ? popUps->SelectedPopUp() : nullptr;
         engine::Object* button = window ? window->FindInChildren(answer) : nullptr;
         auto* press = button ? button->Get<engine::Button>() : nullptr;
         if (!press) return true;  // the checks below say it
         if (auto at = ScreenCentre(*press)) visit->Tap(*at);
         return true;
       }},
      {"let go", [&visit](engine::Engine&) {
         visit->Lift();
         visit->Wait(8);  // a video, then the drop on the spot's pad
         return true;
       }},
      {"play goes on", [](engine::Engine&) { return !Joystick::IsLock(); }},
  };
}

TEST(OffersOnIslands, AnOfferNearTheHarvestingPlayerOpensItsWindowAndBothAnswersDeliver) {
  Island island;
  Visit* visit = nullptr;
  engine::Lifetime listening;
  std::vector<Goods> handed;
  bool spot = false;
  Met refused, watched;
  std::vector<Step> steps = {
      {"island 1 is up", [&](engine::Engine& e) {
         island.engine = &e;
         if (!InWorld<GamePlaySideUI>(e, "World001")) return false;
         DatabaseCenter::Get<AlphaDragonDatabase>()->ResetLevel();
         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(WORLD);
         island.name = WorldName(WORLD);
         WorldSceneManager::Instance().LoadWorldScene(WORLD, true);
         FreeSupplySystemBinder::S_OnFreeSupplyEvent().Subscribe(
             listening, [&handed](const SupplyBundle& bundle) { handed.push_back(Plain(bundle)); });
         return true;
       }},
      {"the island is playable", [&](engine::Engine&) {
         auto* side = island.Find<GamePlaySideUI>();
         if (!side || !side->IsEnabled() || !island.PlayerOf() || Joystick::IsLock()) return false;
         spot = island.Find<FreeSupplyRVFirer>() != nullptr;
         return true;
       }},
  };
  steps = Then(std::move(steps), MeetAnOffer(island, visit, refused, "NoThanks", "1"));
  steps = Then(std::move(steps), MeetAnOffer(island, visit, watched, "Watch", "2"));
  std::string shots = ShotsFolder("OFFERS_ON_ISLANDS_SHOTS");
  Visit driver(std::move(steps), {.maxFrames = 30 * 300, .shots = shots, .drawing = !shots.empty()});
  visit = &driver;
  fs::path data = fs::temp_directory_path() / ("tollmere-offers-" + std::to_string(::getpid()));
  fs::remove_all(data);
  RunGame(Options{.dataDir = data}, &driver);
  fs::remove_all(data);
  ASSERT_TRUE(spot) << "the island has the spot that delivers the goods";
  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();

  for (const Met* met : {&refused, &watched}) {
    EXPECT_GE(met->distance, 4.5f) << "grown a few metres from the player";
    EXPECT_LE(met->distance, 6.f);
    ASSERT_EQ(met->offered.size(), 1u) << "one good";
    EXPECT_GT(met->offered[0].second, 0);
    EXPECT_TRUE(met->window) << "walking into it opens the supply window";
  }
  int declined = RVFirer::DeclineAmount(refused.offered[0].second);
  EXPECT_EQ(refused.refusal, "No thanks, take " + std::to_string(declined));
  ASSERT_EQ(handed.size(), 2u) << "each answer hands its goods over once";
  EXPECT_EQ(handed[0], (Goods{{refused.offered[0].first, declined}})) << "a refusal: a tenth";
  EXPECT_EQ(handed[1], watched.offered) << "a video: all of them";
}

}  // namespace
}  // namespace app
