/*
 * Builds the player character in an empty scene, gives it fixed power levels, and checks the
 * numbers, the visible gear and the mesh links that result. The power table has to be registered
 * before the levels are read, and the adapter injected before the components are initialised. A
 * few frames then run, so the checks see a figure that has settled.
 */
#include "content/player/player_figure.h"

#include <gtest/gtest.h>

#include "content/models/model_library.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"
#include "game/player/player.h"
#include "game/player/player_data_adapter.h"
#include "game/player/player_mesh_control.h"
#include "game/player/player_mover.h"
#include "game/player/tollmere_player.h"

namespace content {
namespace {

TEST(PlayerFigureTest, ItStandsReadyWithTheGearOfItsLevels) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  // Each row is type, level, value. With inventoryLevel 1 the bag takes row 1,1 and holds 14, not
  // the 10 of level 0, while the move speed of 6 comes from row 2,0.
  tollmere::DatabaseCenter::Register(std::make_unique<tollmere::PlayerPowerDatabase>(
      tollmere::CSVReader::Read("type,level,value\n1,0,10\n1,1,14\n2,0,6\n3,0,1.5\n")));
  tollmere::Player& player = BuildPlayerCharacter(world, engine.Service<ModelLibrary>(), {2, 0, 3});
  engine::Object& root = player.GetObject();
  auto& fixed = root.Add<tollmere::FixedPlayerDataAdapter>();
  fixed.inventoryLevel = 1;
  auto* levels = root.Get<tollmere::TollmerePlayer>();
  ASSERT_NE(levels, nullptr);
  levels->Inject(fixed);
  player.Initialize();
  levels->Initialize();
  for (int i = 0; i < 5; i++) engine.Frame(1 / 50.f);

  EXPECT_EQ(levels->BagCapacity().Value(), 14);
  EXPECT_FLOAT_EQ(root.Get<tollmere::PlayerMover>()->MoveSpeed(), 6);
  EXPECT_EQ(player.Inventory().GetInventory().size(), 0u);
  // The visible bag follows the inventory level: at level 1, Bag 1 is on and Bag 0 is off.
  EXPECT_FALSE(root.FindInChildren("Bag 0")->ActiveSelf());
  EXPECT_TRUE(root.FindInChildren("Bag 1")->ActiveSelf());
  EXPECT_TRUE(root.FindInChildren("Boots 0")->ActiveSelf());
  EXPECT_FALSE(root.FindInChildren("Speed Wings")->ActiveSelf());
  EXPECT_FALSE(root.FindInChildren("Warning Sign")->ActiveSelf());
  ASSERT_NE(player.playerMeshControl.Get(), nullptr);
  EXPECT_EQ(player.playerMeshControl->TargetAnimator(), root.FindInChildren("Visual")->Get<engine::Animator>());
  EXPECT_NEAR(root.Position().x, 2, 1e-3);
}

}  // namespace
}  // namespace content
