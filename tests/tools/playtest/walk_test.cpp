// The walk on the real island: the game runs headless and the walker steers with pointer events only.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/game_app.h"
#include "finger.h"
#include "game/player/joystick.h"
#include "island_view.h"
#include "engine/ui/canvas.h"
#include "engine/core/object.h"
#include "walker.h"

namespace playtest {
namespace {

class WalkDriver : public app::FrameDriver {
 public:
  static constexpr float FRAME = 1 / 30.f, GIVE_UP = 90;
  explicit WalkDriver(glm::vec2 target) : target(target) {}
  glm::vec2 target;
  bool arrived = false;
  bool offGround = false;  // the character stood where the grid says nobody can
  double t = 0;

  std::optional<float> FrameTime() override { return FRAME; }
  bool WantsDrawing() override { return false; }
  void BeforeFrame(engine::Engine& engine, engine::PointerInput& pointers) override {
    t += FRAME;
    IslandView view = IslandView::Look();
    if (t > GIVE_UP) return engine.RequestQuit();
    if (!view.Playable()) return;
    if (walker.Grid() && !walker.Grid()->NearestOpen(view.PlayerAt(), Walker::CELL * 2)) offGround = true;
    glm::vec2 stick;
    if (walker.Walk(view, target, 0.6f, float(t), stick) != Walker::Step::Walking) {
      arrived = glm::length(view.PlayerAt() - target) < 0.8f;
      finger.Lift(pointers);
      return engine.RequestQuit();
    }
    auto* canvas = view.stick->GetObject().GetInParent<engine::Canvas>();
    float radius = view.stick->settings.joystickParentSize * 0.5f * (canvas ? canvas->Scale() : 1);
    finger.Steer(pointers, pointers.screenSize * glm::vec2(0.5f, 0.72f), stick, radius);
  }
  Walker walker;
  Finger finger;
};

std::filesystem::path Folder() {
  return std::filesystem::temp_directory_path() / ("tollmere-walk-" + std::to_string(getpid()));
}

TEST(WalkOnTheIsland, TheStickAloneTakesTheCharacterAcrossTheIsland) {
  // From the jetty, past the pond, to the meadow's far side and back towards the merchant's corner.
  for (glm::vec2 target : {glm::vec2(-6, 6), glm::vec2(6, -6)}) {
    std::filesystem::remove_all(Folder());
    WalkDriver driver(target);
    app::Options options;
    options.dataDir = Folder();
    ASSERT_EQ(app::RunGame(options, &driver), 0);
    EXPECT_TRUE(driver.arrived) << "towards " << target.x << ", " << target.y << " after " << driver.t << " s";
    EXPECT_FALSE(driver.offGround);
    EXPECT_GT(driver.walker.Replans(), 0);
  }
  std::filesystem::remove_all(Folder());
}

}  // namespace
}  // namespace playtest
