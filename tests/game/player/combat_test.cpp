// The character's attack, health and fishing, driven frame by frame without clips or a window.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/util/util.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/player/attack_scanners.h"
#include "game/player/fishing_controller.h"
#include "game/player/fishing_controller_ad.h"
#include "game/player/joystick.h"
#include "game/player/player_animation_callback.h"
#include "game/player/player_attack_controller.h"
#include "game/player/player_die_action.h"
#include "game/player/player_harvester.h"
#include "game/player/player_hp_controller.h"
#include "game/player/player_hp_gauge.h"
#include "game/player/player_mover.h"
#include "game/player/player_weapon.h"

namespace tollmere::testing {
namespace {

constexpr float FRAME = 1 / 50.f;

// Something to chop that keeps its hits apart from its health, so a test can tell which targets
// were struck. Health may fall below zero, and exactly 0 already counts as dead.
struct Target : engine::Component, IHarvestable {
  float hp = 100;
  int hits = 0;
  engine::Object& Transform() override { return GetObject(); }
  bool IsAlive() const override { return hp > 0; }
  float HPLeft() const override { return hp; }
  void TakeDamage(IHarvester&, float power) override { hp -= power, hits++; }
};

// An attacker that is not the player. Its object has to be set before anyone asks for it, as
// HarvesterObject dereferences the pointer unchecked.
struct Monster : IHarvester {
  engine::Object* self = nullptr;
  bool IsPlayer() const override { return false; }
  engine::Object& HarvesterObject() override { return *self; }
  void Harvest(const std::vector<Collectable*>&) override {}
};

// A pond that counts the catches asked of it in thrown and hands back no fish, so the fishing
// tests need no collectable to be set up.
struct FishPond : engine::Component, IFishingSpot {
  int fish = 100, thrown = 0;
  engine::Object* FishingPoint() override { return &GetObject(); }
  bool HaveFish() const override { return fish > 0; }
  Collectable* GenerateFish(glm::vec3, bool) override {
    fish--, thrown++;
    return nullptr;
  }
};

// The members are built in the order they stand in: the engine before its scene, the scene before
// the player, the player before its components. Moving one above what it is made from would break
// the fixture.
class CombatTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& player = world.Create("Player");
  PlayerMover& mover = player.Add<PlayerMover>();
  PlayerAnimationCallback& callback = player.Add<PlayerAnimationCallback>();
  PlayerAttackController& attack = player.Add<PlayerAttackController>();

  CombatTest() {
    player.Add<engine::Rigidbody>(engine::BodySettings{.useGravity = false, .kinematic = true});
    attack.playerAnimationCallback = callback;
    for (int i = 0; i < 3; i++) attack.weapons.push_back(MakeWeapon("Axe " + std::to_string(i)));
    attack.goldenWeapon = MakeWeapon("Golden Axe");
  }
  // The joystick lock is static and outlives the fixture. A test that ends while the character is
  // stunned would pass its lock on to the next one, and since locks nest they are undone one at a
  // time until none is left.
  ~CombatTest() override {
    while (Joystick::IsLock()) Joystick::Unlock();
  }

  // Each weapon starts switched off, so it is the selection that puts one in hand. Its blow is a
  // trigger sphere centred 1.1 ahead with radius 0.9, so it covers z from 0.2 to 2 in front of the
  // character.
  PlayerWeapon& MakeWeapon(std::string name) {
    engine::Object& o = world.Create(std::move(name), &player);
    o.SetActive(false);
    auto& scan = o.Add<RadialAttackScanner>();
    scan.characterTransform = player;
    auto& blow = o.Add<engine::SphereCollider>(engine::SphereShape{.radius = .9f, .center = {0, .8f, 1.1f}, .trigger = true});
    auto& harvester = o.Add<PlayerHarvester>();
    harvester.playerGO = player;
    auto& weapon = o.Add<PlayerWeapon>();
    weapon.collider = blow;
    weapon.harvester = harvester;
    return weapon;
  }
  // The collider is solid, not a trigger, and its centre sits 1 unit above the given point, near
  // the 0.8 height of the weapon's sphere.
  Target& MakeTarget(glm::vec3 at, std::string layer = "Default") {
    engine::Object& o = world.Create("Target");
    o.SetPosition(at);
    o.SetLayer(engine::Layers::Get(layer));
    o.Add<engine::SphereCollider>(engine::SphereShape{.radius = .5f, .center = {0, 1, 0}});
    return o.Add<Target>();
  }
  // The time is summed in floats with no slack, so a run may last one frame more than the division
  // suggests. The tests keep a margin around each moment they check instead of counting frames.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += FRAME) engine.Frame(FRAME);
  }
};

TEST_F(CombatTest, TheWeaponOfTheLevelIsInHandAndLevelsBeyondTakeTheLast) {
  // Pairs of level and expected weapon. With three weapons the index is held to 0..2, so 99 gives
  // weapon 2 and -1 gives weapon 0.
  const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {99, 2}, {-1, 0}};
  for (auto [level, weapon] : cases) {
    attack.SelectWeapon(level);
    EXPECT_EQ(attack.CurrentWeapon(), attack.weapons[size_t(weapon)].Get()) << "level " << level;
    // The chosen weapon must be the one active object of the three, so a switch also has to put
    // the old one away.
    for (size_t i = 0; i < attack.weapons.size(); i++)
      EXPECT_EQ(attack.weapons[i]->GetObject().ActiveSelf(), i == size_t(weapon)) << "level " << level;
  }
}

TEST_F(CombatTest, TheGoldenAxeHoldsWhileOnAndAnUpgradeMeanwhileWaitsForItsEnd) {
  GoldenAxeController golden;
  attack.SelectWeapon(0);
  attack.Inject(&golden);
  EXPECT_EQ(attack.CurrentWeapon(), attack.goldenWeapon.Get()) << "the buff is on from the start";
  // The upgrade is remembered under the golden axe: once the buff ends, weapon 2 comes to hand and
  // not weapon 0, which was held when the buff began.
  attack.SelectWeapon(2);
  EXPECT_EQ(attack.CurrentWeapon(), attack.goldenWeapon.Get());
  // No frame runs between the flag and the check, so the return to the ordinary weapon must not
  // wait for an update.
  golden.isBuffOn = false;
  EXPECT_EQ(attack.CurrentWeapon(), attack.weapons[2].Get());
}

TEST_F(CombatTest, ATargetAheadStartsTheSwingsAndTheyStopWhenItIsGone) {
  attack.SelectWeapon(0);
  int started = 0, stopped = 0;
  attack.OnStartAttack.Subscribe(player, [&] { started++; });
  attack.OnStopAttack.Subscribe(player, [&] { stopped++; });
  Run(0.2f);
  EXPECT_FALSE(attack.IsAttacking()) << "nothing in reach";
  Target& tree = MakeTarget({0, 0, 1.5f});
  Run(0.1f);
  ASSERT_TRUE(attack.IsAttacking());
  EXPECT_TRUE(attack.CurrentWeapon()->IsEnabled());
  // No clip is playing, so the test itself reports the end of the swing. That report is where the
  // attack looks whether to go on.
  callback.AttackAnimationDone();
  EXPECT_TRUE(attack.IsAttacking()) << "still there at the swing's end: it swings again";
  // The tree goes first and a few frames pass, so that it is out of the world by the time the
  // swing ends. The other way round, the swing's end would still find it and go on.
  tree.GetObject().Destroy();
  Run(0.05f);
  callback.AttackAnimationDone();
  EXPECT_FALSE(attack.IsAttacking());
  EXPECT_FALSE(attack.CurrentWeapon()->IsEnabled());
  // Two swings ended but each event came once: they mark the start and the stop of a whole run of
  // swings, not the single swing.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(stopped, 1);
}

TEST_F(CombatTest, ASwingWhoseEndNeverComesIsEndedAllTheSame) {
  attack.SelectWeapon(0);
  Target& tree = MakeTarget({0, 0, 1.5f});
  Run(0.1f);
  ASSERT_TRUE(attack.IsAttacking());
  tree.GetObject().Destroy();
  // Nobody calls AttackAnimationDone here, so only the time limit can end the swing: swingSeconds
  // times the fallback factor, with 0.1 s of margin. The tree is destroyed beforehand, or there
  // would be a reason to go on swinging.
  Run(attack.swingSeconds * PlayerAttackController::SWING_FALLBACK_FACTOR + 0.1f);
  EXPECT_FALSE(attack.IsAttacking()) << "no clip told the end of the swing";
}

TEST_F(CombatTest, OnlyTargetsOnTheTargetLayersOrLivingHarvestablesAheadCount) {
  // No weapon is selected in this test. The first weapon's scanner is asked directly, apart from
  // the attack controller.
  auto& scan = *attack.weapons[0]->GetObject().Get<RadialAttackScanner>();
  struct Case {
    const char* what;
    glm::vec3 at;
    std::string layer;
    bool harvestable, alive, seen;
  };
  // The stump and the rock differ from the tree in one respect each, life and being harvestable.
  // The box shows that its layer alone is enough, and the last two fail on direction and on
  // distance though they are alive. The alive column matters only where harvestable is true.
  const Case cases[] = {
      {"a tree ahead", {0, 0, 1.5f}, "Default", true, true, true},
      {"a stump ahead", {0, 0, 1.5f}, "Default", true, false, false},
      {"a rock ahead", {0, 0, 1.5f}, "Default", false, false, false},
      {"a box ahead", {0, 0, 1.5f}, "TreasureBox", false, false, true},
      {"a pig behind", {0, 0, -1.5f}, "Prey", true, true, false},
      {"a pig too far", {0, 0, 3.5f}, "Prey", true, true, false},
  };
  for (const Case& c : cases) {
    engine::Object& o = world.Create(c.what);
    o.SetPosition(c.at);
    o.SetLayer(engine::Layers::Get(c.layer));
    o.Add<engine::SphereCollider>(engine::SphereShape{.radius = .5f, .center = {0, 1, 0}});
    if (c.harvestable) o.Add<Target>().hp = c.alive ? 10 : 0;
    // The frame lets the physics take in the new collider before the scan looks for it.
    engine.Frame(FRAME);
    EXPECT_EQ(scan.Scan(), c.seen) << c.what;
    o.Destroy();
    // The first four cases use the same spot, so the destroyed object must be gone before the next
    // is made. A tree left standing would make the stump seem seen.
    engine.Frame(FRAME);
  }
}

TEST_F(CombatTest, ASwingHitsAtMostItsCountAndNeverTheCharacterItself) {
  auto& hp = player.Add<PlayerHpController>();
  PlayerHarvester& harvester = *attack.weapons[0]->Harvester();
  // The limit is set before InitCount, so the count for this swing begins with the limit of two
  // already in force.
  harvester.hitCountMax = 2;
  harvester.InitCount();
  // The targets stand 5 to 7 units to the side, no frame runs and the weapon is inactive, so only
  // the entries reported by hand below can hit them.
  Target* targets[] = {&MakeTarget({5, 0, 0}), &MakeTarget({6, 0, 0}), &MakeTarget({7, 0, 0})};
  auto& body = player.Add<engine::SphereCollider>(engine::SphereShape{.radius = .4f, .center = {0, 1, 0}});
  // The character's own body enters first, on purpose. If it used up one of the two hits, only one
  // target would be struck and the sum below would be 1.
  harvester.OnTriggerEnter(body);
  for (Target* t : targets) harvester.OnTriggerEnter(*t->GetObject().Get<engine::Collider>());
  EXPECT_EQ(targets[0]->hits + targets[1]->hits + targets[2]->hits, 2);
  // Hits go to whoever enters first, so it is the third target that is spared.
  EXPECT_EQ(targets[2]->hits, 0);
  EXPECT_EQ(hp.HPLeft(), PlayerHpController::HP_MAX) << "its own weapon never hurts the character";
}

// Adds health and death to the combat character. The death action's links are set before the frame
// at the end of the constructor, so the character has been stepped with both in place before a
// test deals its first hit.
class HealthTest : public CombatTest {
 protected:
  PlayerHpController& hp = player.Add<PlayerHpController>();
  PlayerDieAction& die = player.Add<PlayerDieAction>();
  Monster monster;
  HealthTest() {
    monster.self = &world.Create("Monster");
    die.playerHpController = hp;
    die.playerAttackController = attack;
    engine.Frame(FRAME);
  }
};

TEST_F(HealthTest, AHitHealsBackFourAndAHalfSecondsLater) {
  hp.TakeDamage(monster, 2);
  EXPECT_EQ(hp.HPLeft(), 8);
  // The three runs sample the timeline at 3.9, 4.3 and 4.7 s after the hit: before the 4 s wait is
  // over, in the middle of the half second in which health climbs from 8 to 10, and after it is
  // whole.
  Run(3.9f);
  EXPECT_EQ(hp.HPLeft(), 8) << "no healing before 4 s";
  Run(0.4f);
  EXPECT_GT(hp.HPLeft(), 8);
  EXPECT_LT(hp.HPLeft(), 10);
  Run(0.4f);
  EXPECT_EQ(hp.HPLeft(), 10);
}

TEST_F(HealthTest, ASecondHitPutsTheHealingOff) {
  hp.TakeDamage(monster, 2);
  Run(3);
  hp.TakeDamage(monster, 2);
  // This ends 6.5 s after the first hit but only 3.5 s after the second. A wait counted from the
  // first hit would have healed by now, and 10 - 2 - 2 = 6 shows that it has not.
  Run(3.5f);
  EXPECT_EQ(hp.HPLeft(), 6) << "healing waits 4 s from the last hit";
}

TEST_F(HealthTest, ALethalHitStunsForFiveSecondsAndTheCharacterComesBackWhole) {
  int died = 0, rose = 0;
  die.OnPlayerDie.Subscribe(player, [&] { died++; });
  die.OnPlayerResurrection.Subscribe(player, [&] { rose++; });
  hp.TakeDamage(monster, 4);
  // Health goes from 10 to 6 to -1. It is not cut off at zero, so whoever displays it has to clamp
  // it.
  hp.TakeDamage(monster, 7);
  EXPECT_FALSE(hp.IsAlive());
  EXPECT_EQ(died, 1);
  EXPECT_TRUE(Joystick::IsLock());
  EXPECT_TRUE(attack.IsLocked());
  // The hit on the stunned character must change neither its health nor the end of its stun, which
  // the two runs below pin between 4.9 and 5.1 s after the lethal hit.
  hp.TakeDamage(monster, 2);
  EXPECT_EQ(hp.HPLeft(), -1) << "a stunned character takes no more hits";
  Run(4.9f);
  EXPECT_EQ(rose, 0);
  Run(0.2f);
  EXPECT_EQ(rose, 1);
  EXPECT_FALSE(Joystick::IsLock());
  EXPECT_FALSE(attack.IsLocked());
  EXPECT_TRUE(hp.IsAlive());
  EXPECT_EQ(hp.HPLeft(), 10);
}

TEST_F(HealthTest, TheHealGlowIsHiddenAtResurrection) {
  engine::Object& glow = world.Create("Glow");
  hp.healParticle = glow;
  hp.TakeDamage(monster, 2);
  // 4.2 s is past the 4 s wait and short of the 4.5 s at which health is whole, so the next hit
  // lands while the glow is on.
  Run(4.2f);
  ASSERT_TRUE(glow.ActiveSelf()) << "healing";
  hp.TakeDamage(monster, 9);
  Run(5.1f);
  EXPECT_FALSE(glow.ActiveSelf());
}

// The pond has no collider, so nothing but a direct SetPond call begins or ends the fishing here,
// and the timings count from that call.
class FishingTest : public CombatTest {
 protected:
  PlayerFishingController& rod = player.Add<PlayerFishingController>();
  engine::Object& pondObject = world.Create("Pond");
  FishPond& pond = pondObject.Add<FishPond>();
  FishingTest() {
    rod.playerMover = mover;
    pondObject.SetPosition({0, 0, 5});
    engine.Frame(FRAME);
  }
};

TEST_F(FishingTest, StandingAtAPondCatchesAFishEveryFishingTime) {
  rod.SetFishingTime(1.5f);
  rod.SetPond(&pond);
  EXPECT_TRUE(rod.IsFishing());
  // The checks fall at about 1.45, 1.55 and 3.05 s, around the first catch at 1.5 s and just past
  // the second at 3 s. SetPond is not called again, so the gauge has to restart by itself after a
  // catch.
  Run(1.45f);
  EXPECT_EQ(pond.thrown, 0);
  Run(0.1f);
  EXPECT_EQ(pond.thrown, 1);
  Run(1.5f);
  EXPECT_EQ(pond.thrown, 2);
}

TEST_F(FishingTest, APondThatRunsOutEmptiesTheGaugeAndCatchesNothing) {
  rod.SetPond(&pond);
  Run(0.7f);
  EXPECT_GT(rod.FishingGauge.Value(), 0.3f);
  // The pond empties while the gauge is part full and SetPond is not called. The controller has to
  // notice by asking HaveFish again, and drop the gauge to 0 instead of leaving it where it stood.
  pond.fish = 0;
  Run(0.1f);
  EXPECT_EQ(rod.FishingGauge.Value(), 0);
  Run(2);
  EXPECT_EQ(pond.thrown, 0);
}

TEST_F(FishingTest, LosingThePondEndsFishingAndEnteringTwiceStartsOnce) {
  int starts = 0, stops = 0;
  rod.OnStartFishing.Subscribe(player, [&] { starts++; });
  rod.OnStopFishing.Subscribe(player, [&] { stops++; });
  rod.SetPond(&pond);
  // The same pond is reported a second time without being left. This must not count as a new
  // start.
  rod.SetPond(&pond);
  EXPECT_EQ(starts, 1);
  rod.SetPond(nullptr);  // the reach switched off, or the zone left
  EXPECT_FALSE(rod.IsFishing());
  EXPECT_EQ(stops, 1);
  Run(2);
  EXPECT_EQ(pond.thrown, 0);
}

TEST_F(FishingTest, AnInvasionCancelsFishing) {
  rod.SetPond(&pond);
  // The pond is neither taken away nor empty, so fishing could resume at once if the cancel did
  // not also make the controller forget that it is near one.
  rod.CancelFishing();
  EXPECT_FALSE(rod.IsFishing());
  EXPECT_FALSE(rod.IsNearPond().Value());
  Run(2);
  EXPECT_EQ(pond.thrown, 0);
}

// The showcase's last fish, the big catch, rises from 5 units under the fishing point on the arc of a throw from the
// fishing point to behind the character, so that it surfaces and comes down where the small ones did.
TEST_F(FishingTest, TheShowcasesBigCatchRisesFromTheDeepOnTheFishingPointsArc) {
  auto fish = std::make_shared<CollectableTemplate>();
  fish->collectableId = Goods::FISH;
  fish->prefab = [](engine::Object* parent) -> engine::Object& {
    // The scene is looked up when a fish is made, so the factory captures nothing of the test it
    // was written in.
    engine::Object& o = engine::Engine::Current().scenes.Active()->Create("Fish", parent);
    o.Add<engine::Rigidbody>();
    o.Add<engine::SphereCollider>(engine::SphereShape{.radius = .3f});
    o.Add<Collectable>().collectableId = Goods::FISH;
    return o;
  };
  // The template goes into the resources before the manager loads its prefabs, so that it is there
  // to be found.
  engine.Service<engine::Resources>().Add("CollectablePrefabs/Default/Fish", fish);
  CollectableManager::LoadPrefabs("");
  // The player now carries two fishing controllers. The plain one is told it has no pond, so that
  // a fish that appears can only be the showcase's.
  rod.SetPond(nullptr);
  auto& showcase = player.Add<FishingController_Ad>();
  showcase.playerMover = mover;
  showcase.fishList = {Goods::FISH};
  engine.Frame(FRAME);
  showcase.SetFishingTime(0.5f);
  showcase.SetPond(&pond);

  Collectable* big = nullptr;
  // The loop stops in the very frame a fish becomes active, so that its height and speed are still
  // close to those of the launch. The catch is due at about 0.5 + 2.5 = 3 s, and the 4 s limit
  // ends the search if none comes.
  for (float t = 0; !big && t < 4; t += FRAME) {
    engine.Frame(FRAME);
    for (Collectable* c : world.FindComponents<Collectable>())
      if (c->GetObject().ActiveInHierarchy()) big = c;
  }
  ASSERT_NE(big, nullptr) << "the big catch comes 2.5 s after the gauge is full";
  glm::vec3 point = pondObject.Position(), drop = player.Position() - 2.f * player.Forward();
  glm::vec3 launch = ProjectileMotion::GetStartVelocity(point, drop, FishingController_Ad::BIG_FLIGHT);
  // Along y the margin is 0.5, as gravity and the rise itself may already have acted for a frame.
  // Nothing pulls along z, so 0.1 is enough there.
  EXPECT_NEAR(big->GetObject().Position().y, point.y - FishingController_Ad::BIG_DEPTH, 0.5f);
  EXPECT_NEAR(big->Body()->Velocity().y, launch.y, 0.5f) << "the arc is the fishing point's, not its own";
  EXPECT_NEAR(big->Body()->Velocity().z, launch.z, 0.1f);
}

// The bar over the character follows its health: away while whole, its fill scaled by what is left, and its
// backing blinking between clear and solid while the character lies stunned.
TEST_F(HealthTest, TheHealthBarShowsWhileHurtAndBlinksWhileStunned) {
  engine::Object& bar = world.Create("Bar", &player);
  engine::Object& fill = world.Create("Fill", &bar);
  fill.Add<engine::RectTransform>();
  auto& backing = world.Create("Backing", &bar).Add<engine::Image>();
  auto& gauge = bar.Add<PlayerHPGauge>();
  gauge.playerHpController = hp;
  gauge.hpBarBackgroundImages.push_back(backing);
  gauge.hpBarImage = fill;
  // A run of one frame's length steps exactly once: t = 0 passes the test and t = FRAME does not.
  Run(FRAME);
  EXPECT_FALSE(bar.ActiveSelf()) << "whole";

  hp.TakeDamage(monster, 4);
  // No frame runs between the hit and these checks, so the bar has to follow the health change
  // itself. Health 6 of 10 gives a fill of 0.6.
  EXPECT_TRUE(bar.ActiveSelf());
  EXPECT_FLOAT_EQ(fill.Get<engine::RectTransform>()->scale.x, .6f);
  EXPECT_FALSE(gauge.IsBlinking());

  hp.TakeDamage(monster, 7);
  // Health is -1 here. Unclamped, the fill would be scaled to -0.1 and drawn mirrored.
  EXPECT_FLOAT_EQ(fill.Get<engine::RectTransform>()->scale.x, 0) << "never below empty";
  EXPECT_TRUE(gauge.IsBlinking());
  Run(.2f);
  EXPECT_FLOAT_EQ(backing.settings.colour.a, 0) << "faded out";
  Run(.3f);
  EXPECT_FLOAT_EQ(backing.settings.colour.a, 1) << "and back";

  Run(5);  // the stun ends and the character comes back whole
  EXPECT_FALSE(gauge.IsBlinking());
  EXPECT_FALSE(bar.ActiveSelf());
  // The blink may be stopped at any point of its cycle, so the backing has to be set solid again,
  // or the next time the bar shows it could be half clear.
  EXPECT_FLOAT_EQ(backing.settings.colour.a, 1);
  EXPECT_FLOAT_EQ(fill.Get<engine::RectTransform>()->scale.x, 1);
}

}  // namespace
}  // namespace tollmere::testing
