// Fishing as the playtester does it on a real island: it walks with the stick to where the view says a pond is
// fished, lets go, and waits for fish in the bag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/game_app.h"
#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "finger.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/data/collectable_database.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/pond.h"
#include "island_view.h"
#include "walker.h"

namespace playtest {
namespace {

using namespace tollmere;

// Island 4 at its first level with its pond paid for: the pond's fishing zone lies on one bank only, so a walk
// that starts across the water must go round to it.
class FishingDriver : public app::FrameDriver {
 public:
  static constexpr float FRAME = 1 / 30.f, GIVE_UP = 120, STAND_FOR = 10;
  static constexpr int WORLD = 4;
  static constexpr float WITHIN = 0.5f;  // as near as the plan walks to a zone
  static constexpr float FAR_BANK = 4.5f;  // from the pond's middle, on the side away from its fishing zone

  std::optional<float> FrameTime() override { return FRAME; }
  bool WantsDrawing() override { return false; }
  void BeforeFrame(engine::Engine& engine, engine::PointerInput& pointers) override {
    t += FRAME;
    if (t > GIVE_UP) return engine.RequestQuit();
    IslandView view = IslandView::Look();
    if (!moved) {
      if (!app::InWorld<Player>(engine, "World001") || !view.Playable()) return;
      auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>();
      alpha->ResetLevel();
      alpha->LevelUp();
      DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(WORLD);
      WorldSceneManager::Instance().LoadWorldScene(WORLD, true);
      moved = true;
      return;
    }
    if (view.worldNumber != WORLD || !app::InWorld<Player>(engine, "World004") || !view.Playable()) return;
    if (!unlocked) {
      // Paid for, as its lock's zone does once the player has brought what it asks.
      auto* place = app::InWorld<Pond>(engine, "World004");
      auto* workPlace = place ? place->GetObject().Get<DragonWorkPlace>() : nullptr;
      if (!workPlace) return;
      if (workPlace->Locked()) workPlace->Unlock();
      unlocked = true;
      return;
    }
    if (!pond) {
      auto it = std::find_if(view.sources.begin(), view.sources.end(),
                             [](const Source& s) { return s.kind == Source::Fishing; });
      if (it == view.sources.end()) return;
      pond = *it;
    }
    int fish = view.BagHolds(Goods::FISH);
    if (standingSince >= 0) {
      caught = fish > 0;
      if (caught || t - standingSince > STAND_FOR) return engine.RequestQuit();
      return;
    }
    glm::vec2 stick;
    if (!onFarBank) {
      // First round to the bank across the water from the zone, where a walk to the pond's middle would end.
      auto* place = app::InWorld<Pond>(engine, "World004");
      glm::vec3 far = place->GetObject().TransformPoint({0, 0, FAR_BANK});
      if (walker.Walk(view, {far.x, far.z}, WITHIN, float(t), stick) != Walker::Step::Walking) {
        onFarBank = true;
        walker.Forget();
      }
    } else if (walker.Walk(view, pond->at, WITHIN, float(t), stick) != Walker::Step::Walking) {
      finger.Lift(pointers);  // zones work for a player who stops
      standingSince = t;
      return;
    }
    auto* canvas = view.stick->GetObject().GetInParent<engine::Canvas>();
    float radius = view.stick->settings.joystickParentSize * 0.5f * (canvas ? canvas->Scale() : 1);
    finger.Steer(pointers, pointers.screenSize * glm::vec2(0.5f, 0.72f), stick, radius);
  }

  double t = 0, standingSince = -1;
  bool moved = false, unlocked = false, onFarBank = false, caught = false;
  std::optional<Source> pond;
  Walker walker;
  Finger finger;
};

TEST(FishingOnTheIsland, WherePondsAreFishedTheRodBringsFish) {
  auto folder = std::filesystem::temp_directory_path() / ("tollmere-fishing-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  FishingDriver driver;
  app::Options options;
  options.dataDir = folder;
  ASSERT_EQ(app::RunGame(options, &driver), 0);
  ASSERT_TRUE(driver.pond) << "no pond with fish on island " << FishingDriver::WORLD;
  EXPECT_GE(driver.standingSince, 0) << "never reached " << driver.pond->at.x << ", " << driver.pond->at.y;
  EXPECT_TRUE(driver.caught) << "stood at " << driver.pond->at.x << ", " << driver.pond->at.y << " with no fish";
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace playtest
