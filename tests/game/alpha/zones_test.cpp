/*
 * Tests the places around the dragon that answer to payment, level and the player's position: the
 * locked zone that opens a work place, the reveal of a work place after a level-up, the camera
 * zone beside the dragon and the bubble naming the next level. ZonesTest adds a barn and cameras
 * to AlphaTest's island. The barn's zone is paid good by good or from saved payments, while the
 * level tests Feed the dragon and end its evolution before the result appears.
 */
#include <gtest/gtest.h>

#include "alpha_fixture.h"
#include "game/alpha/alpha_dragon_camera.h"
#include "game/alpha/alpha_dragon_requirement_bubble.h"
#include "game/alpha/locked_work_place_zone.h"
#include "game/alpha/post_level_up_sequence_handler.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/work_place_reveal_database.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/goods/beacon_player.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {
namespace {

// The requirement row, the saved payments and the barn's Initialize all go by this id, so they
// must agree.
constexpr uint64_t BARN = 10200;  // island 1's first pig barn

// Reports no work place as unlocked, so a barn starts closed and its zone has something to open.
class LockedData : public IWorkPlaceDataProvider {
 public:
  DragonWorkPlaceData GetWorkPlaceData(DragonWorkPlaceType, int) override { return {}; }
  int GetWorkPlaceOpenSlotCount(DragonWorkPlaceType) override { return 0; }
  bool IsUnlocked(uint64_t) override { return false; }
};

// Stands and walks on command.
class Walker : public engine::Component, public IBeaconPlayer {
 public:
  // Dereferences bag, so a test sets bag before anything asks for the inventory.
  IInventory& Inventory() override { return *bag; }
  engine::Observable<> OnStartMoving() const override { return startMoving; }
  engine::Observable<> OnStopMoving() const override { return stopMoving; }
  bool IsBagFull() const override { return false; }
  bool Collect(Collectable&) override { return false; }
  void NoticeInventoryFull() override {}
  Collectable* TakeOutFromBag(int) override { return nullptr; }
  engine::Subject<> startMoving, stopMoving;
  IInventory* bag = nullptr;
};

class ZonesTest : public AlphaTest {
 protected:
  void SetUp() override {
    AlphaTest::SetUp();
    auto* requirements = DatabaseCenter::Get<RequirementDatabase>();
    requirements->requirementsDictionary_[BARN] = {{FRUIT, 2}};
    // One reveal row: on island 1, reaching level 1 reveals one place of type 2, which the reveal
    // test counts as a pig barn.
    DatabaseCenter::Register(
        std::make_unique<DragonWorkPlaceRevealDatabase>(CSVReader::Read("world,alpha_level,workplace_type\n1,1,2\n")));
    engine::Object& rig = world.Create("Cameras");
    cameraManager = &rig.Add<CameraManager>();
    for (auto* slot : {&cameraManager->guideCamera, &cameraManager->playerAlphaDragonCamera}) {
      auto& c = world.Create("Camera", &rig).Add<engine::VirtualCamera>();
      // Both cameras start off, so a camera found enabled was switched on by the code under test.
      c.SetEnabled(false);
      *slot = c;
    }
  }

  // A pig barn, hidden, with its locked zone as a child until it starts.
  DragonWorkPlace& Barn(bool revealed) {
    engine::Object& o = world.Create("Pig Barn");
    // Inactive while its parts are joined, so the zone has its handler and converter before the
    // barn is switched on.
    o.SetActive(false);
    auto& barn = o.Add<DragonWorkPlace>();
    barn.workPlaceType = DragonWorkPlaceType::PigBarn;
    engine::Object& zoneObject = world.Create("Locked Zone", &o);
    zoneObject.SetPosition({4, 0, 0});
    zone = &zoneObject.Add<LockedWorkPlaceZone>();
    zone->requirementHandler = zoneObject.Add<RequirementHandler>();
    zone->Inject(converter);
    barn.lockedWorkPlaceZone = zoneObject;
    o.SetActive(true);
    barn.Inject(data);
    barn.Initialize(BARN, revealed);
    Frame();
    return barn;
  }
  void Pay(int count) {
    for (int i = 0; i < count; i++) zone->Consume(Good(FRUIT));
  }

  CameraManager* cameraManager = nullptr;
  LockedData data;
  // Points to the latest Barn's zone and is not cleared when that zone goes after unlocking; hold
  // an engine::Ref to ask whether it still exists.
  LockedWorkPlaceZone* zone = nullptr;
};

TEST_F(ZonesTest, TheLastGoodShrinksTheZoneAwayAndThenUnlocksTheWorkPlace) {
  DragonWorkPlace& barn = Barn(true);
  engine::Ref<engine::Object> zoneObject = zone->GetObject();
  EXPECT_FALSE(barn.GetObject().ActiveSelf());
  Pay(1);
  Run(LockedWorkPlaceZone::FLIGHT_TIME + 2 * FRAME);
  EXPECT_FALSE(zone->Unlocking());
  Pay(1);
  Run(LockedWorkPlaceZone::FLIGHT_TIME + 2 * FRAME);
  EXPECT_EQ(returned, 2);
  EXPECT_TRUE(zone->Unlocking());
  EXPECT_LT(zoneObject->LocalScale().x, 1.1f);
  EXPECT_FALSE(barn.GetObject().ActiveSelf()) << "the work place waits for the zone to be gone";
  Run(LockedWorkPlaceZone::SHRINK_TIME + 2 * FRAME);
  EXPECT_TRUE(barn.GetObject().ActiveSelf());
  EXPECT_FALSE(barn.Locked());
  EXPECT_FALSE(zoneObject);
}

TEST_F(ZonesTest, AZonePaidInFullBeforeARestartUnlocksItsWorkPlaceWhenShown) {
  // Both fruits are on record before the barn exists, so no good flies and only the shrinking has
  // to be waited for.
  DatabaseCenter::Get<PlayerPaymentDatabase>()->Pay(BARN, FRUIT, 2);
  DragonWorkPlace& barn = Barn(true);
  Run(LockedWorkPlaceZone::SHRINK_TIME + 2 * FRAME);
  EXPECT_TRUE(barn.GetObject().ActiveSelf());
  EXPECT_FALSE(barn.Locked());
}

TEST_F(ZonesTest, ALevelRevealsItsWorkPlaceThroughTheGuideOnceTheEvolutionHasEnded) {
  DragonWorkPlace& barn = Barn(false);
  Build();
  GuideCameraController guide;
  guide.SetUp(*cameraManager);
  PostLevelUpSequenceHandler rewards;
  rewards.Inject(island, {&barn}, guide, *controller);
  rewards.Initialize();
  auto* reveals = DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>();
  Feed(FRUIT, 3);
  Run(AlphaDragon::FLIGHT_TIME + 2 * FRAME);
  EXPECT_EQ(reveals->GetWorkPlaceRevealedCount(DragonWorkPlaceType::PigBarn), 1) << "counted as the level-up starts";
  EXPECT_FALSE(barn.IsRevealed());
  PlayEvolutionTo(1);
  EXPECT_TRUE(cameraManager->guideCamera->Enabled());
  EXPECT_TRUE(JoystickLock::IsLocked());
  EXPECT_FALSE(barn.IsRevealed());
  // GUIDE_WAIT passes twice: the guide camera is on for one wait before the barn is revealed, then
  // for another before it goes off and the joystick is freed.
  Run(PostLevelUpSequenceHandler::GUIDE_WAIT + 2 * FRAME);
  EXPECT_TRUE(barn.IsRevealed());
  EXPECT_TRUE(zone->GetObject().ActiveSelf());
  Run(PostLevelUpSequenceHandler::GUIDE_WAIT + 2 * FRAME);
  EXPECT_FALSE(cameraManager->guideCamera->Enabled());
  EXPECT_FALSE(JoystickLock::IsLocked());
}

TEST_F(ZonesTest, TheDragonsCameraTakesOverOnlyWhileThePlayerStandsStillBesideIt) {
  engine::Object& o = world.Create("Camera Zone");
  auto& trigger = o.Add<engine::SphereCollider>(engine::SphereShape{.radius = 5, .trigger = true});
  auto& zoneCamera = o.Add<AlphaDragonCameraController>();
  zoneCamera.SetUp(*cameraManager);
  engine::Object& p = world.Create("Player");
  auto& walker = p.Add<Walker>();
  auto& layout = p.Add<PlayerBagLayout>();
  walker.bag = &p.Add<AlignedStock>(&layout);
  auto& body = p.Add<engine::SphereCollider>(engine::SphereShape{.radius = .5f});
  // The player carries two colliders, and the zone has to keep track of both: leaving with one
  // while the other is inside must not end the visit.
  auto& reach = world.Create("Reach", &p).Add<engine::SphereCollider>(engine::SphereShape{.radius = 1, .trigger = true});
  struct Step {
    const char* what;
    std::function<void()> act;
    bool cameraOn;
  } steps[] = {
      {"walking in", [&] { zoneCamera.OnTriggerEnter(body); zoneCamera.OnTriggerEnter(reach); }, false},
      {"standing still", [&] { walker.stopMoving.OnNext(); }, true},
      {"walking again", [&] { walker.startMoving.OnNext(); }, false},
      {"stopping again", [&] { walker.stopMoving.OnNext(); }, true},
      {"one collider out, the other still in", [&] { zoneCamera.OnTriggerExit(reach); }, true},
      {"out", [&] { zoneCamera.OnTriggerExit(body); }, false},
      {"a stop outside", [&] { walker.stopMoving.OnNext(); }, false},
      {"in and still", [&] { zoneCamera.OnTriggerEnter(body); walker.stopMoving.OnNext(); }, true},
      {"an invasion", [&] { zoneCamera.Deactivate(); }, false},
      {"a stop during the invasion", [&] { walker.stopMoving.OnNext(); }, false},
  };
  // The steps share one zone and one walker, so each begins where the last ended and their order
  // matters. No frames run between them; the trigger callbacks are called by hand.
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(zoneCamera.CameraOn(), s.cameraOn) << s.what;
  }
  // Deactivate turned the trigger itself off, and it stays off until Activate.
  EXPECT_FALSE(trigger.Enabled());
  zoneCamera.Activate();
  EXPECT_TRUE(trigger.Enabled());
}

TEST_F(ZonesTest, TheBubbleNamesTheLevelItsGoodsLeadToOnceTheEvolutionHasEnded) {
  Build();
  auto& text = world.Create("Level").Add<engine::Text>();
  auto& bubble = root->Add<AlphaDragonRequirementBubble>();
  bubble.alphaDragonEvolutionHandler = *evolution;
  bubble.levelText = text;
  bubble.levelFormat = "Lv.{level}";
  bubble.Inject(island);
  Frame();
  // At level 0 the bubble shows 1, the level being paid for.
  EXPECT_EQ(text.settings.text, "Lv.1");
  Feed(FRUIT, 3);
  Run(AlphaDragon::FLIGHT_TIME + AlphaDragonRenderer::SWELL_TIME + 0.2f);
  // The controller is at level 1 already, but the bubble goes by the evolution, which moves on
  // only with the roar.
  EXPECT_EQ(text.settings.text, "Lv.1") << "not while the dragon evolves";
  RoarOf(1).Finish();
  EXPECT_EQ(text.settings.text, "Lv.2");
}

}  // namespace
}  // namespace tollmere
