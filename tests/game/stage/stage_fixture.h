/*
 * Builds a small harbour in code so that stage tests can run the real ship, stocks, player and
 * overlay. A test first calls HeadStart if it wants goods, then MakeHarbour, which creates the
 * objects and fills the pointers below, and then Intro, which hands them to a new intro player.
 * Those pointers are null until MakeHarbour has run. Nothing moves by itself: frames pass through
 * RunUntil and the helpers of the base fixture.
 */
#pragma once
// An island's harbour: a ship with a deck and a hold, its ways in and out, the head-start stock, a player whose
// leap ashore lands after a fifth of a second, the soft camera and the circle. Tests sail it and watch.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/di/container.h"
#include "engine/motion/waypoint_mover.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/head_start_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/goods_fixture.h"
#include "game/goods/world_head_start_stock.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/player/player_mesh_control.h"
#include "game/stage/ship_controller.h"
#include "game/stage/stage_intro_player.h"
#include "game/stage/transition_overlay_canvas.h"
#include "game/stage/world_way_point_manager.h"

namespace tollmere {

class StageTest : public GoodsTest {
 protected:
  static constexpr float LAND_AT = .2f;

  void SetUp() override {
    GoodsTest::SetUp();
    engine.scenes.SetActive(world);
    DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
  }

  // Takes the rows without their heading, each ended by a line break: "1,7,3\n" means three of
  // good 7 for world 1. Call it before MakeHarbour, where the head-start stock is initialised.
  void HeadStart(std::string rows) {
    DatabaseCenter::Register(std::make_unique<HeadStartDatabase>(CSVReader::Read("world,collectable_id,amount\n" + rows)));
  }

  AlignedStock& StockAt(std::string name, glm::vec3 at) {
    engine::Object& o = world.Create(std::move(name));
    o.SetPosition(at);
    auto& layout = o.Add<WorkPlaceStockLayout>();
    layout.layoutParent = world.Create("Slots", &o);
    // The stock is given the layout's address, so the layout and its parent for the slots are made
    // first.
    auto& stock = o.Add<AlignedStock>(&layout);
    stock.SetCapacity(60);
    return stock;
  }

  // A straight way in, ten units long at five a second: two seconds of sailing.
  void MakeHarbour() {
    auto& paths = world.Create("Paths").Add<WorldWayPointManager>();
    paths.shipIncomingPath = {{0, 0, -20}, {0, 0, -10}};
    paths.shipDeparturePath = {{0, 0, -10}, {0, 0, -30}};
    paths.playerOutroPath = {{0, 0, 0}, {4, 0, -5}};
    wayPoints = &paths;

    engine::Object& s = world.Create("Ship");
    auto& mover = s.Add<engine::WaypointMover>(engine::WaypointMoverSettings{.speed = 5});
    ship = &s.Add<ShipController>();
    ship->shipMove = mover;
    ship->shipPlayerPoint = world.Create("Deck", &s);
    hold = &StockAt("Hold", {0, 0, -10});
    hold->GetObject().SetParent(&s);
    ship->shipStock = *hold;
    // Comes after the mover, deck and hold are in place, so the ship is set up with its parts
    // complete.
    ship->SetUp(paths);

    AlignedStock& stock = StockAt("Head Start", {3, 0, -6});
    headStart = &stock.GetObject().Add<WorldHeadStartStock>();
    headStart->SetUp(World{.id = 1});
    headStart->Initialize();

    MakePlayer();
    auto& cameras = world.Create("Cameras").Add<CameraManager>();
    cameras.playerSoftCamera = world.Create("Soft").Add<engine::VirtualCamera>();
    // Starts switched off, so a test that finds it on knows that the intro did it.
    cameras.playerSoftCamera->SetEnabled(false);
    // The local reference hides the member of the same name, hence the explicit this.
    this->cameras = &cameras;

    engine::Object& canvas = world.Create("Overlay");
    overlay = &canvas.Add<TransitionOverlayCanvas>();
    overlay->cover = world.Create("Cover", &canvas);
    overlay->unmaskCircle = world.Create("Hole", &canvas).Add<engine::RectTransform>();
    Frame();
  }

  // The player's moves, reduced to what the stage sends: a ride, and a leap that lands after LAND_AT.
  void MakePlayer() {
    using engine::ParameterType;
    auto moves = std::make_shared<engine::AnimatorController>();
    // All the triggers are declared, but only jumpDown leads anywhere; the others leave the figure
    // in its present state.
    for (const char* trigger : {"playIntro", "jumpDown", "introDone", "dance", "playOutro", "jumpUp"})
      moves->parameters.push_back({trigger, ParameterType::Trigger});
    // The clip lasts one second, does not loop and leaves the pose alone. Only its length and its
    // landing event matter here.
    auto leap = engine::Clip::FromFunction(1, false, [](float, engine::Pose&) {});
    if (leapTellsLanding) leap->events.push_back({.time = LAND_AT, .name = "Land"});
    engine::Layer base{.name = "Base"};
    base.states = {{.name = "Idle", .clip = engine::Clip::FromFunction(1, true, [](float, engine::Pose&) {})},
                   {.name = "Leap", .clip = leap}};
    // The leap can begin from any state and without a blend, so the landing comes LAND_AT after
    // the leap starts. No transition leads back out of it.
    base.transitions = {{.from = engine::ANY_STATE, .to = "Leap", .when = {{.parameter = "jumpDown"}}, .duration = 0}};
    moves->layers.push_back(std::move(base));

    engine::Object& body = world.Create("Player");
    engine::Object& figure = world.Create("Visual", &body);
    auto& animator = figure.Add<engine::Animator>();
    animator.SetController(moves);
    animator.Bind(pose);
    mesh = &body.Add<PlayerMeshControl>();
    mesh->basicAnimator = animator;
    player = &body.Add<Player>();
    player->playerMeshControl = *mesh;
    player->bagStock = MakeStock(10);
    auto& bag = body.Add<LinkedInventory>();
    bag.AddInventory(*player->bagStock);
    player->inventory = bag;
  }

  // Only makes and wires the intro; the test calls Initialize itself, once its listeners are
  // ready. A second call replaces the earlier intro, and the world's record is a member so that it
  // lasts as long as the fixture.
  StageIntroPlayer& Intro(int worldId = 1) {
    intro = std::make_unique<StageIntroPlayer>();
    worldRecord = World{.id = worldId};
    intro->Inject(worldRecord, headStart, ship, wayPoints, player, mesh, cameras, overlay, nullptr);
    return *intro;
  }

  // The condition is tested before each frame, so nothing runs if it already holds. When the limit
  // is reached it returns without a word, and the caller has to check the outcome.
  void RunUntil(const std::function<bool()>& done, float limit = 10) {
    for (float t = 0; t < limit && !done(); t += FRAME) Frame();
  }

  std::vector<int> Saved(uint64_t inventoryId) {
    return DatabaseCenter::Get<InventoryDatabase>()->GetInventory(inventoryId);
  }

  // Some tests end while the ship is still sailing. The joystick lock is shared by the whole
  // process, so the intro gives its own back here and does not leave the next test locked.
  void TearDown() override {
    if (intro) intro->Dispose();
  }

  engine::Pose pose{};
  World worldRecord;
  WorldWayPointManager* wayPoints = nullptr;
  ShipController* ship = nullptr;
  AlignedStock* hold = nullptr;
  WorldHeadStartStock* headStart = nullptr;
  Player* player = nullptr;
  PlayerMeshControl* mesh = nullptr;
  CameraManager* cameras = nullptr;
  TransitionOverlayCanvas* overlay = nullptr;
  std::unique_ptr<StageIntroPlayer> intro;
  bool leapTellsLanding = true;  // false: a leap whose landing event is passed over
};

}  // namespace tollmere
