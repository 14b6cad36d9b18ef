// The requirement bubbles of a real island grow as the player comes near and shrink as it walks away, so the one it
// stands at reads best: the alpha dragon's measures from its feeding zone. With BUBBLES_SHOTS naming a folder it
// saves a picture near the dragon and one away from it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/hud/game_play_side_ui.h"
#include "game/hud/world_ui_scaling.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/requirements/requirements_ui.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

struct Island : IslandScene {
  Player* PlayerOf() const { return Find<Player>(); }
  AlphaDragonController* Alpha() const { return Find<AlphaDragonController>(); }
  engine::Object* Bubble() const {
    RequirementsUI* ui = Alpha() ? Alpha()->requirementsUI.Get() : nullptr;
    return ui ? &ui->GetObject() : nullptr;
  }
};

TEST(BubblesOnIslands, TheAlphaDragonsBubbleGrowsAtItsZoneAndShrinksAway) {
  Island island;
  island.name = WorldName(1);
  Visit* visit = nullptr;
  float near = 0, far = 0;
  bool measuresTheZone = false;
  auto standAt = [&](float away) {
    Player& player = *island.PlayerOf();
    glm::vec3 at = island.Alpha()->BeaconPosition() + glm::vec3(0, 0, -away);
    player.GetObject().SetPosition({at.x, player.GetObject().Position().y, at.z});
    visit->Wait(1);
  };
  std::vector<Step> steps = {
      {"island 1 is playable", [&](engine::Engine& e) {
         island.engine = &e;
         auto* side = island.Find<GamePlaySideUI>();
         if (!side || !side->IsEnabled() || !island.PlayerOf() || Joystick::IsLock() || !island.Bubble()) return false;
         auto* scaler = island.Bubble()->Get<DistanceBaseScaler>();
         measuresTheZone = scaler && scaler->collider;
         standAt(0);
         return true;
       }},
      {"at the feeding zone", [&](engine::Engine&) {
         near = island.Bubble()->LocalScale().x;
         visit->Shoot("bubble-near");
         standAt(12);
         return true;
       }},
      {"away from it", [&](engine::Engine&) {
         far = island.Bubble()->LocalScale().x;
         visit->Shoot("bubble-far");
         return true;
       }},
  };
  std::string shots = ShotsFolder("BUBBLES_SHOTS");
  Visit driver(std::move(steps), {.maxFrames = 30 * 120, .shots = shots, .drawing = !shots.empty()});
  visit = &driver;
  fs::path data = fs::temp_directory_path() / ("tollmere-bubbles-" + std::to_string(::getpid()));
  fs::remove_all(data);
  RunGame(Options{.dataDir = data}, &driver);
  fs::remove_all(data);
  ASSERT_TRUE(driver.Finished()) << "stuck at: " << driver.Stuck();
  EXPECT_TRUE(measuresTheZone) << "the dragon's bubble measures from its feeding zone";
  EXPECT_NEAR(near, DistanceBaseScaleManager::SCALE_MAX, 1e-3f);
  EXPECT_NEAR(far, DistanceBaseScaleManager::SCALE_MIN, 1e-3f);
}

}  // namespace
}  // namespace app
