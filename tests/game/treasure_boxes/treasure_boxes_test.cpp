// Treasure boxes: where they stand, what three blows do, and that each gives its reward once, also across games.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/timeline/director.h"
#include "game/data/data_fixture.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/treasure_box_database.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/player/player_data_adapter.h"
#include "game/player/player_mover.h"
#include "game/player/tollmere_player.h"
#include "game/treasure_boxes/treasure_box.h"
#include "game/treasure_boxes/treasure_box_layout.h"
#include "game/treasure_boxes/treasure_box_loader.h"
#include "game/treasure_boxes/treasure_box_open_handler.h"

namespace tollmere {
namespace {

constexpr float FRAME = 1.f / 60;

// Counts the level raises asked of the save.
class CountingLevels : public IPlayerDataAdapter {
 public:
  int speed = 0, bag = 0, weapon = 0;
  int GetSpeedLevel() override { return speed; }
  int GetInventoryLevel() override { return bag; }
  int GetWeaponLevel() override { return weapon; }
  int IncreaseSpeedLevel() override { return ++speed; }
  int IncreaseInventoryLevel() override { return ++bag; }
  int IncreaseWeaponLevel() override { return ++weapon; }
  int GetPowerValueInt(PlayerPowerType, int) override { return 10; }
  float GetPowerValueFloat(PlayerPowerType, int) override { return 1; }
};

TEST(TreasureBoxLayoutTest, PlacesFillRowsThenLayersAroundTheCentre) {
  struct Case {
    glm::ivec3 size;
    glm::vec3 itemSize;
    int order;
    glm::vec3 at;
  };
  const Case cases[] = {
      {{3, 1, 1}, {1, 1, 1}, 0, {-1, 0, 0}},
      {{3, 1, 1}, {1, 1, 1}, 2, {1, 0, 0}},
      {{3, 1, 1}, {1, 1, 1}, 3, {-1, 1, 0}},       // the next layer
      {{3, 1, 2}, {2, 1, 3}, 4, {0, 0, 1.5f}},     // second row, spaced per axis
      {{2, 5, 2}, {1, .5f, 1}, 5, {.5f, .5f, -.5f}},  // y of the size is not read
  };
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("World001");
  auto& layout = scene.Create("Grid").Add<TreasureBoxLayout>();
  for (const Case& c : cases) {
    layout.size = c.size;
    layout.itemSize = c.itemSize;
    glm::vec3 at = layout.GetStockedPosition(c.order);
    EXPECT_NEAR(glm::distance(at, c.at), 0, 1e-5f) << "order " << c.order << " of " << c.size.x << "x" << c.size.z
                                                    << ": " << at.x << ", " << at.y << ", " << at.z;
  }
}

class TreasureBoxTest : public DataFixture {
 protected:
  // Worlds 1, 2, 3 and 5 have a box; world 4 has none.
  static constexpr std::string_view TABLE =
      "world,box_id,reward_type\n1,11,1\n2,21,2\n3,31,3\n5,51,2\n";

  void SetUp() override {
    DataFixture::SetUp();
    NewGame();
  }
  void NewGame() {
    DatabaseCenter::Register(std::make_unique<TreasureBoxDatabase>(TABLE));
    DatabaseCenter::Get<TreasureBoxDatabase>()->Load();
  }
  engine::Template Named(std::string name) {
    return [this, name](engine::Object* parent) -> engine::Object& {
      engine::Object& o = world.Create(name, parent);
      o.SetLayer(engine::Layers::Get("TreasureBox"));
      auto& box = o.Add<TreasureBox>();
      auto& director = o.Add<engine::Director>();
      auto opening = std::make_shared<engine::Timeline>();
      opening->signals = {{.time = 1, .name = "end"}};
      director.SetTimeline(opening);
      box.openPlayableDirector = director;
      return o;
    };
  }
  // A world load: the grid, the loader, the handler.
  TreasureBoxLoader& Load(int worldId) {
    loader = std::make_unique<TreasureBoxLoader>();
    handler = std::make_unique<TreasureBoxOpenHandler>();
    engine::Object& grid = world.Create("Grid");
    auto& layout = grid.Add<TreasureBoxLayout>();
    layout.size = {3, 1, 2};
    loader->layout = layout;
    loader->treasureBoxPrefabs = {{.id = 0, .make = Named("Plain")}, {.id = 21, .make = Named("Own")}};
    World w{worldId, worldId};
    loader->Inject(w);
    handler->Inject(player, *loader);
    handler->Initialize();
    loader->Initialize();
    return *loader;
  }
  TreasureBox& Box(size_t i) { return *loader->Boxes().at(i).Get(); }
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += FRAME) engine.Frame(FRAME);
  }
  void MakePlayer() {
    engine::Object& o = world.Create("Player");
    o.Add<PlayerMover>();
    player = &o.Add<TollmerePlayer>();
    player->Inject(levels);
    player->Initialize();
  }

  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  CountingLevels levels;
  TollmerePlayer* player = nullptr;
  std::unique_ptr<TreasureBoxLoader> loader;
  std::unique_ptr<TreasureBoxOpenHandler> handler;
};

TEST_F(TreasureBoxTest, BoxesOfThisAndEarlierWorldsStandInTheirPlaces) {
  Load(4);
  ASSERT_EQ(loader->Boxes().size(), 3u) << "world 4 has no box and world 5 comes later";
  std::vector<std::string> names;
  for (auto& box : loader->Boxes()) names.push_back(box->GetObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Plain", "Own", "Plain"})) << "box 21 has a template of its own";
  auto& layout = *loader->layout.Get();
  for (int i = 0; i < 3; i++) {
    int place = (i + 1) % 3;  // the first box takes the middle, the second the right, the third the left
    EXPECT_EQ(Box(i).GetObject().LocalPosition(), layout.GetStockedPosition(place)) << "box " << i;
    EXPECT_EQ(Box(i).GetObject().Parent(), &layout.GetObject());
  }
}

TEST_F(TreasureBoxTest, ThreeBlowsOpenABoxAndItsOpeningEndsLater) {
  Load(1);
  TreasureBox& box = Box(0);
  int opened = 0, done = 0;
  float openedAt = -1, doneAt = -1, now = 0;
  box.OnOpened.Subscribe(box, [&] { opened++, openedAt = now; });
  box.OnOpenAnimationDone.Subscribe(box, [&] { done++, doneAt = now; });
  box.Hit();
  box.Hit();
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(box.GetObject().Layer(), engine::Layers::Get("TreasureBox")) << "still a target";
  box.Hit();
  box.Hit();  // the fourth blow finds it open
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(box.GetObject().Layer(), engine::Layers::Get("Default")) << "the player stops swinging at it";
  EXPECT_TRUE(box.openPlayableDirector->Playing());
  for (; now < 4; now += FRAME) engine.Frame(FRAME);
  EXPECT_EQ(done, 1);
  EXPECT_NEAR(doneAt - openedAt, TreasureBox::OPEN_ANIMATION_TIME, 2 * FRAME);
}

TEST_F(TreasureBoxTest, ABoxGivesItsRewardOnceAndStaysOpenedInTheNextGame) {
  MakePlayer();
  Load(3);
  TreasureBox& speedBox = Box(1);  // box 21: speed
  for (int i = 0; i < 6; i++) speedBox.Hit();
  EXPECT_EQ(levels.speed, 1);
  EXPECT_EQ(player->SpeedLevel.Value(), 1);
  EXPECT_EQ(levels.bag + levels.weapon, 0) << "only what the box holds";
  EXPECT_TRUE(JoystickLock::IsLocked()) << "until its pop-up is closed";
  Run(3);
  EXPECT_EQ(levels.speed, 1);

  Restart();  // quit at once, before any save of the game's own
  NewGame();
  Load(3);
  std::vector<std::string> names;
  for (auto& box : loader->Boxes()) names.push_back(box->GetObject().Name());
  EXPECT_EQ(names, (std::vector<std::string>{"Plain", "Plain"})) << "boxes 11 and 31 only";
}

TEST_F(TreasureBoxTest, ClosingThePopUpTakesTheBoxAwayAndGivesTheStickBack) {
  Load(1);
  TreasureBox& box = Box(0);
  engine::Ref<engine::Object> boxObject(box.GetObject());
  int locksBefore = JoystickLock::Count();
  for (int i = 0; i < 3; i++) box.Hit();
  EXPECT_EQ(JoystickLock::Count(), locksBefore + 1);
  Run(3);  // no pop-up template here: the opening's end closes it at once
  EXPECT_EQ(JoystickLock::Count(), locksBefore);
  Run(1);
  EXPECT_FALSE(boxObject) << "shrunk away";
}

TEST_F(TreasureBoxTest, AnIslandLeftWithAPopUpWaitingGivesTheStickBack) {
  Load(1);
  int locksBefore = JoystickLock::Count();
  for (int i = 0; i < 3; i++) Box(0).Hit();
  handler.reset();
  EXPECT_EQ(JoystickLock::Count(), locksBefore);
}

}  // namespace
}  // namespace tollmere
