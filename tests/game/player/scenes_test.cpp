/*
 * Plays the character's short staged scenes, and checks the gear it shows for its levels. A
 * celebration test fills a scene component through the fixture's Scene(), subscribes to its end,
 * starts it and then runs frames until the `done` counter moves. The time this took is compared
 * with the scene's own timing, and the cameras, effects and items are checked around it. The
 * equipment test needs no such loop, because the view follows level changes at once after its
 * first frame.
 */
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/player/player.h"
#include "game/player/player_celebrations.h"
#include "game/player/player_data_adapter.h"
#include "game/player/player_equipment_view.h"
#include "game/player/tollmere_player.h"

namespace tollmere::testing {
namespace {

constexpr float FRAME = 1 / 50.f;

class CelebrationTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& body = world.Create("Player");
  Player& player = body.Add<Player>();
  engine::Object& camera = world.Create("Main Camera");
  CameraManager& cameras = world.Create("Cameras").Add<CameraManager>();
  engine::VirtualCamera& zoom = world.Create("Zoom In").Add<engine::VirtualCamera>();
  std::vector<Events::PlayFX> effects;
  int done = 0;

  CelebrationTest() {
    camera.SetPosition({3, 8, -10});
    cameras.playerZoomInCamera = zoom;
    // Off from the start, so that finding it enabled later proves that the scene switched it on.
    zoom.SetEnabled(false);
    EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(body, [this](const Events::PlayFX& e) {
      effects.push_back(e);
    });
  }
  // Sets the members that both scene types have in common and injects the cameras, so it has to
  // come before Play or Receive. It returns the same component, with its own extras still to be
  // set by the test.
  template <class T>
  T& Scene(T& scene) {
    scene.player = player;
    scene.mainCamera = camera;
    scene.powerUpVFX = 7;
    scene.time = 0.5f;
    scene.Inject(cameras);
    return scene;
  }
  // Frames until `done` is set, at most `limit` seconds of them; the seconds it took.
  float RunUntilDone(float limit) {
    float t = 0;
    // The limit ends the loop when a scene never finishes. The returned time is then about
    // `limit`, which fails the caller's time check instead of hanging the run.
    while (!done && t < limit) {
      engine.Frame(FRAME);
      t += FRAME;
    }
    return t;
  }
};

TEST_F(CelebrationTest, ThePowerUpZoomsInFacesTheCameraAndEnds) {
  auto& powerUp = Scene(world.Create("Power Up", &body).Add<PlayerPowerUpAnimationPlayer>());
  auto& carrier = body.Add<DragonEggCarrier>();
  powerUp.dragonEggCarrier = carrier;
  powerUp.OnPowerUpAnimationDone.Subscribe(powerUp, [this] { done++; });
  powerUp.Play();
  EXPECT_TRUE(zoom.Enabled());
  EXPECT_TRUE(carrier.EggsHidden()) << "the carried egg steps aside while the character poses";
  float took = RunUntilDone(5);
  // 0.75 s comes before the 0.5 s set as `time` in Scene(), so about 1.25 s. Time is counted in
  // whole frames, hence the tolerance of two.
  EXPECT_NEAR(took, 0.75f + 0.5f, 2 * FRAME);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(zoom.Enabled());
  EXPECT_FALSE(carrier.EggsHidden()) << "and comes back when the pose ends";
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(effects[0].effectId, 7);
  EXPECT_NEAR(effects[0].position.y, 1, 1e-5);
  glm::vec3 facing = body.Forward();
  // The body stands at the origin and the camera at {3, 8, -10}. The height of 8 is dropped, so
  // the character turns to the camera without leaning back, and a dot product of 1 means the same
  // direction.
  EXPECT_NEAR(glm::dot(facing, glm::normalize(glm::vec3(3, 0, -10))), 1, 1e-3);
}

TEST_F(CelebrationTest, ReceivingAnItemEndsAfterItsTimeAndTakesTheItem) {
  auto& receiver = Scene(world.Create("Receiver", &body).Add<PlayerItemReceiver>());
  engine::Object& point = world.Create("Hands", &body);
  point.SetLocalPosition({0, 1, 0.5f});
  receiver.receivePoint = point;
  receiver.OnReceivingDone().Subscribe(receiver, [this] { done++; });
  engine::Object& egg = world.Create("Pet Egg");
  egg.SetPosition({4, 0, 4});
  // The Ref turns false once the object is destroyed. The plain reference `egg` could not be asked
  // after that.
  engine::Ref<engine::Object> item = egg;
  receiver.Receive(egg);
  float took = RunUntilDone(10);
  // Here 1.7 s comes before the 0.5 s of `time`, about 2.2 s in all.
  EXPECT_NEAR(took, 1.7f + 0.5f, 2 * FRAME);
  EXPECT_EQ(done, 1);
  // One more frame after the end event, so that the destruction of the item can complete.
  engine.Frame(FRAME);
  EXPECT_FALSE(item) << "the item goes when the scene ends";
  EXPECT_FALSE(zoom.Enabled());
}

TEST(EquipmentTest, GearFollowsTheLevelsAndTheSpeedBuff) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  DatabaseCenter::Register(std::make_unique<PlayerPowerDatabase>(CSVReader::Read("type,level,value\n1,0,10\n2,0,7\n")));
  engine::Object& body = world.Create("Player");
  auto& levels = body.Add<FixedPlayerDataAdapter>();
  auto& player = body.Add<TollmerePlayer>();
  player.Inject(levels);
  player.Initialize();
  auto part = [&](const char* name) -> engine::Object& { return world.Create(name, &body); };
  engine::Object &bag0 = part("Pouch"), &bag1 = part("Satchel");
  engine::Object &boots0 = part("Sandals"), &boots1 = part("Boots"), &cape = part("Cape"), &wings = part("Wings");
  auto& view = body.Add<PlayerEquipmentView>();
  view.player = player;
  view.inventoryGameObjectGroups = {{{bag0}}, {{bag1}}};
  // The cape belongs to the gear of speed level 1 and is also listed below as hidden by the buff.
  // The two rules meet on this one object, which the later checks rely on.
  view.speedGameObjectGroups = {{{boots0}}, {{boots1, cape}}};
  view.speedBuffActiveGroups = {{wings}};
  view.speedBuffDisableGroups = {{cape}};
  // The first frame starts the view, which then shows group 0 for both kinds of gear.
  engine.Frame(FRAME);
  EXPECT_TRUE(bag0.ActiveSelf());
  EXPECT_FALSE(bag1.ActiveSelf());
  EXPECT_TRUE(boots0.ActiveSelf());
  EXPECT_FALSE(wings.ActiveSelf());

  // There are two groups, so level 5 is held to the last index, 1, and shows the satchel instead
  // of reading past the end.
  player.InventoryLevel = 5;  // beyond the last group
  EXPECT_FALSE(bag0.ActiveSelf());
  EXPECT_TRUE(bag1.ActiveSelf());

  // The buff is switched on before the level rises, so the new level's gear has to be shown with
  // the buff still applied: boots on, cape off, wings on.
  view.SetSpeedBuffEquipment();
  player.SpeedLevel = 1;
  EXPECT_TRUE(wings.ActiveSelf());
  EXPECT_TRUE(boots1.ActiveSelf());
  EXPECT_FALSE(cape.ActiveSelf()) << "the buff hides it on the new level too";
  EXPECT_FALSE(boots0.ActiveSelf());

  // Ending the buff brings the cape back because the current level, 1, lists it.
  view.SetDefaultSpeedEquipment();
  EXPECT_FALSE(wings.ActiveSelf());
  EXPECT_TRUE(cape.ActiveSelf());
}

}  // namespace
}  // namespace tollmere::testing
