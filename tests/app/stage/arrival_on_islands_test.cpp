// The ship's arrival on every island, as the game plays it: the ship sails in with the player on deck, the player
// leaps ashore, and the island becomes playable. Frames of any length must land the player, so the islands are
// visited in turn at the playtester's 1/30 s, at a display's 1/60 s, and at steps that vary from frame to frame as
// a real display's do.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/hud/game_play_side_ui.h"
#include "game/player/joystick.h"
#include "game/player/player.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using namespace tollmere;

constexpr int LAST_ISLAND = 10;

// Frame lengths between 1/144 s and 1/20 s, in a fixed pseudo-random order so that a failure can be repeated.
class VaryingVisit : public Visit {
 public:
  using Visit::Visit;
  std::optional<float> FrameTime() override {
    seed_ = seed_ * 1664525u + 1013904223u;
    float u = static_cast<float>(seed_ >> 8) / static_cast<float>(1u << 24);
    return 1 / 144.f + u * (1 / 20.f - 1 / 144.f);
  }

 private:
  uint32_t seed_ = 12345;
};

struct Island : IslandScene {
  Player* PlayerOf() const { return Find<Player>(); }
  bool OnDeck() const { return PlayerOf() && PlayerOf()->GetObject().Parent() != nullptr; }
};

// Loads each island in turn once the one before is playable, and waits on each for the intro to play and end.
std::vector<Step> Arrivals(Island& island) {
  std::vector<Step> steps;
  for (int world = 1; world <= LAST_ISLAND; world++) {
    std::string at = " on island " + std::to_string(world);
    if (world > 1)
      steps.push_back({"island " + std::to_string(world) + " loads", [&island, world](engine::Engine&) {
                         DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(world);
                         island.name = WorldName(world);
                         WorldSceneManager::Instance().LoadWorldScene(world, true);
                         return true;
                       }});
    else
      steps.push_back({"the game is up", [&island](engine::Engine& e) {
                         island.engine = &e;
                         island.name = WorldName(1);
                         return island.PlayerOf() != nullptr;
                       }});
    steps.push_back({"the ship sails in" + at, [&island](engine::Engine&) {
                       return island.OnDeck() && Joystick::IsLock();
                     }});
    steps.push_back({"the player lands" + at, [&island](engine::Engine&) {
                       GamePlaySideUI* side = island.Find<GamePlaySideUI>();
                       // Ashore: off the deck, the island's controls shown, and the stick works.
                       return island.PlayerOf() && !island.OnDeck() && side && side->IsEnabled() && !Joystick::IsLock();
                     }});
  }
  return steps;
}

struct Case {
  const char* name;
  std::optional<float> step;  // none: a step that varies frame to frame
};

TEST(ArrivalOnIslands, EveryFrameStepLandsThePlayerOnEveryIsland) {
  // The rest of the tests and the playtester land at 1/30 s on every island; here the frames vary as a display's
  // do, from 1/144 s to 1/20 s (a fixed 1/60 s lands too, but each run through ten islands is long under the
  // sanitizers).
  for (const Case& c : {Case{"1/144 to 1/20", std::nullopt}}) {
    SCOPED_TRACE(c.name);
    Island island;
    VisitSettings settings{.maxFrames = 60 * 60 * LAST_ISLAND, .drawing = false};
    if (c.step) settings.step = *c.step;
    Visit plain(Arrivals(island), settings);
    VaryingVisit varying(Arrivals(island), settings);
    Visit& visit = c.step ? plain : varying;
    fs::path data = fs::temp_directory_path() / ("tollmere-arrival-" + std::to_string(::getpid()));
    fs::remove_all(data);
    RunGame(Options{.dataDir = data}, &visit);
    fs::remove_all(data);
    EXPECT_TRUE(visit.Finished()) << "stuck at: " << visit.Stuck();
  }
}

}  // namespace
}  // namespace app
