// Monsters as the player meets them: seen, pursued to the end of the leash and back, striking only a player who
// stays in front of them, flinching from the player's blows but not from a pet's, falling for good once dead with
// one drop to the last hitter; the zone that brings them back, and when the zone shows itself.
#include <gtest/gtest.h>

#include "engine/camera/virtual_camera.h"
#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/pool/object_pool.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/goods/goods_fixture.h"
#include "game/monsters/monster.h"
#include "game/monsters/monster_hp_gauge.h"
#include "game/monsters/monster_zone.h"
#include "game/player/player.h"
#include "game/player/player_die_action.h"
#include "game/player/player_hp_controller.h"
#include "game/traders/trader_fixture.h"

namespace tollmere {
namespace {

constexpr int ESSENCE = Goods::ESSENCE;

// hp 5, sight 6, leash 10, strike 1 a time, box 1.5 deep, 1.2 s apart, pursuit 3, back 4, respawn 20, flinch 0.4
constexpr const char* TABLE =
    "id,hp,distance_perceive,distance_move,attack,distance_attack,delay_attack,speed_pursuit,speed_back,delay_respawn,delay_hit\n"
    "1,5,6,10,1,1.5,1.2,3,4,20,0.4\n";

// Stands for whoever strikes a monster and keeps what it is handed. Goods are appended, so a drop
// given twice would show as a size of 2. The striking object is held by reference and has to
// outlive the blow.
class Blow : public IHarvester {
 public:
  Blow(engine::Object& from, bool player) : from_(from), player_(player) {}
  bool IsPlayer() const override { return player_; }
  engine::Object& HarvesterObject() override { return from_; }
  void Harvest(const std::vector<Collectable*>& goods) override { harvested.insert(harvested.end(), goods.begin(), goods.end()); }
  std::vector<Collectable*> harvested;

 private:
  engine::Object& from_;
  bool player_;
};

class MonstersTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    DatabaseCenter::Register(std::make_unique<MonsterDatabase>(TABLE));
    AddGood("CollectablePrefabs/Default/Essence", ESSENCE);
    CollectableManager::LoadPrefabs("");
    prefab = [](engine::Object* parent) -> engine::Object& {
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Monster", parent);
      auto& m = o.Add<Monster>();
      m.monsterId = 1;
      m.collectableId = ESSENCE;
      // A strike lands 0.3 s after it begins, which is why the tests run 0.35 s to see its result.
      m.monsterStatus.attackAnimationTiming = .3f;
      return o;
    };
    ObjectPool::CreatePool(prefab, 1);  // a fallen monster goes back to it, to be handed out again
    engine::Object& p = world.Create("Player");
    player = &p.Add<Player>();
    hp = &p.Add<PlayerHpController>();
    player->playerHpController = *hp;
    engine::Object& dieObject = world.Create("Die", &p);
    die = &dieObject.Add<PlayerDieAction>();
    PlaceAt({0, 0, 40});  // out of sight
  }

  void PlaceAt(glm::vec3 at) { player->GetObject().SetPosition(at); }

  // Takes the monster from the pool, so a call after a death can hand back the same object.
  // Watch() gives it the player before Spawn() starts its life.
  Monster& SpawnAt(glm::vec3 at) {
    Monster& m = *ObjectPool::Spawn<Monster>(prefab, nullptr, at, glm::quat(1, 0, 0, 0));
    m.Watch(player);
    m.Spawn();
    return m;
  }

  engine::Template prefab;
  Player* player = nullptr;
  PlayerHpController* hp = nullptr;
  PlayerDieAction* die = nullptr;
};

constexpr int IDLE = Monster::IDLE, TRACK = Monster::TRACK, GO_BACK = Monster::GO_BACK, ATTACK = Monster::ATTACK,
              HIT = Monster::HIT, DIE = Monster::DIE;

// Sight is 6, so the player at 5.5 is seen from home. Half a second at pursuit speed 3 covers
// about 1.5, enough for the check against 1, and the way back at speed 4 takes well under the 2 s
// allowed. Home counts as reached within the arrival distance, not at the exact point.
TEST_F(MonstersTest, ItPursuesThePlayerItSeesAndWalksHomeWhenThePlayerLeaves) {
  Monster& m = SpawnAt({0, 0, 0});
  Frame();
  EXPECT_EQ(m.StateId(), IDLE);
  PlaceAt({0, 0, 5.5f});
  Frame();
  Frame();
  EXPECT_EQ(m.StateId(), TRACK);
  Run(.5f);
  EXPECT_GT(m.GetObject().Position().z, 1.f) << "it closes in";
  EXPECT_GT(m.GetObject().Forward().z, .9f) << "facing the player";
  PlaceAt({30, 0, 0});
  Frame();
  Frame();
  EXPECT_EQ(m.StateId(), GO_BACK);
  Run(2);
  EXPECT_EQ(m.StateId(), IDLE);
  EXPECT_LT(glm::length(m.GetObject().Position()), Monster::ARRIVAL_DISTANCE);
}

// With the leash cut to 0.5, sixteen steps make 0.48 and the seventeenth 0.51, which leaves the
// player 2.45 - 0.51 = 1.94 away. Going back has to win in that step. States are gathered frame by
// frame because looking only at the end would miss a brief strike.
TEST_F(MonstersTest, AtTheEndOfItsLeashItTurnsBackEvenWithThePlayerInFront) {
  Monster& m = SpawnAt({0, 0, 0});
  MonsterData short_leash = m.Status().monsterData;
  short_leash.moveDistance = .5f;
  m.SetMonsterData(short_leash);
  // Steps of 0.03: the step that passes the leash is the one that brings the player into the box.
  PlaceAt({0, 0, 2.45f});
  std::set<int> seen;
  for (int i = 0; i < 100; i++) {
    Frame();
    seen.insert(m.StateId());
  }
  EXPECT_FALSE(seen.count(ATTACK)) << "the leash wins over the strike";
  EXPECT_TRUE(seen.count(GO_BACK));
}

// Counted from the first strike, its blow lands at 0.3 s and the next strike is due at 1.2 s. The
// runs of 0.35, 0.2 and 0.5 s add up to 1.05 s, so the monster still holds back although the
// player is in front again.
TEST_F(MonstersTest, AStrikeHurtsOnlyAPlayerStillInFrontAndStrikesComeTheDelayApart) {
  Monster& m = SpawnAt({0, 0, 0});
  PlaceAt({0, 0, 1.2f});
  for (int i = 0; i < 5 && m.StateId() != ATTACK; i++) Frame();
  ASSERT_EQ(m.StateId(), ATTACK);
  EXPECT_TRUE(m.IsAttack()) << "the first strike comes at once";
  Run(.35f);
  EXPECT_EQ(hp->HPLeft(), PlayerHpController::HP_MAX - 1.f);
  EXPECT_FALSE(m.IsAttack());
  // The second strike waits out the delay, even through leaving the box and coming back.
  PlaceAt({0, 0, 4});
  Run(.2f);
  PlaceAt({0, 0, 1.2f});
  Run(.5f);
  EXPECT_FALSE(m.IsAttack());
  EXPECT_EQ(hp->HPLeft(), PlayerHpController::HP_MAX - 1.f);
  for (int i = 0; i < 100 && !m.IsAttack(); i++) Frame();
  ASSERT_TRUE(m.IsAttack());
  // Sidestepping the blow: out of the box before it lands, no harm.
  PlaceAt({3, 0, m.GetObject().Position().z});
  // Who is hit is decided when the blow lands, not when the strike begins, so running past the
  // landing shows that the sidestep counted.
  Run(.35f);
  EXPECT_EQ(hp->HPLeft(), PlayerHpController::HP_MAX - 1.f);
}

// Three blows of 1 take the health from 5 to 2, and the pet's last blow of 5 exceeds what is left.
// Without a restart the 0.4 s flinch would be over 0.6 s after the first blow; restarted, it is
// over by 0.5 s after the second. The drop goes to the last hitter alone.
TEST_F(MonstersTest, PlayerBlowsMakeItFlinchAgainButAPetsShotNeverDoesAndStillTakesTheDrop) {
  Monster& m = SpawnAt({0, 0, 0});
  Blow player_blow(player->GetObject(), true), pet_shot(world.Create("Pet"), false);
  Frame();
  m.TakeDamage(player_blow, 1);
  Frame();
  EXPECT_EQ(m.StateId(), HIT);
  Run(.3f);
  m.TakeDamage(player_blow, 1);  // starts the flinch over
  Run(.3f);
  EXPECT_EQ(m.StateId(), HIT) << "0.6 s after the first blow, 0.3 s after the second";
  Run(.2f);
  EXPECT_EQ(m.StateId(), IDLE) << "no player in sight: back home, where it stood";
  m.TakeDamage(pet_shot, 1);
  Frame();
  Frame();
  EXPECT_EQ(m.StateId(), IDLE) << "a pet's shot only hurts";
  m.TakeDamage(pet_shot, 5);
  Run(Monster::DEATH_DELAY + .1f);
  ASSERT_EQ(pet_shot.harvested.size(), 1u);
  EXPECT_EQ(pet_shot.harvested[0]->Id(), ESSENCE);
  EXPECT_TRUE(player_blow.harvested.empty());
}

// As written, an event raised after the fatal blow could send a dead monster elsewhere and leave it standing,
// unkillable with no health. Each case raises one such event in the frame of the death.
class DeathTest : public MonstersTest, public ::testing::WithParamInterface<int> {};

// The parameter is raised after the fatal blow and before the monster has had a frame to fall. The
// second blow comes in the same gap and must neither report another kill nor add a drop. The
// monster can still be read at the end because the pool keeps it.
TEST_P(DeathTest, ADeadMonsterFallsWhateverElseHappensAndDropsOnce) {
  Monster& m = SpawnAt({0, 0, 0});
  PlaceAt({0, 0, 3});
  Run(.1f);
  Blow blow(player->GetObject(), true);
  int killed = 0;
  m.OnKilled.Subscribe(world, [&] { killed++; });
  m.TakeDamage(blow, 10);
  m.Raise(GetParam());
  m.TakeDamage(blow, 10);
  Frame();
  EXPECT_EQ(m.StateId(), DIE);
  EXPECT_FALSE(m.IsAlive());
  Run(Monster::DEATH_DELAY + .1f);
  EXPECT_EQ(killed, 1);
  ASSERT_EQ(blow.harvested.size(), 1u);
  EXPECT_EQ(blow.harvested[0]->Id(), ESSENCE);
  EXPECT_FALSE(ObjectPool::IsSpawned(m.GetObject())) << "back in its pool";
}

// State numbers serve as the events that lead to those states; DIE is left out, being the outcome
// each case expects.
INSTANTIATE_TEST_SUITE_P(Events, DeathTest, ::testing::Values(IDLE, TRACK, GO_BACK, ATTACK, HIT));

// Counts are compared with the one at the start, so other listeners do not matter. The player
// stays in sight throughout, so the walk home and the return come from the two events, not from
// distance. A subscription kept from the monster's first life would make the last count before +
// 2.
TEST_F(MonstersTest, WhatItHearsOfThePlayerEndsWithItsLife) {
  size_t before = hp->OnKilled.ObserverCount();
  Monster& m = SpawnAt({0, 0, 0});
  PlaceAt({0, 0, 5.5f});
  Run(.5f);
  EXPECT_EQ(hp->OnKilled.ObserverCount(), before + 1);
  // The player falls and gets up: it goes home, then comes back for the player.
  hp->OnKilled.OnNext();
  Frame();
  Frame();
  EXPECT_EQ(m.StateId(), GO_BACK);
  die->OnPlayerResurrection.OnNext();
  Frame();
  Frame();
  EXPECT_EQ(m.StateId(), TRACK);
  Blow blow(player->GetObject(), true);
  m.TakeDamage(blow, 10);
  Run(Monster::DEATH_DELAY + .1f);
  EXPECT_EQ(hp->OnKilled.ObserverCount(), before);
  Monster& again = SpawnAt({0, 0, 0});
  ASSERT_EQ(&again, &m) << "the pool hands the same monster back";
  Run(.1f);
  EXPECT_EQ(hp->OnKilled.ObserverCount(), before + 1) << "heard once, not twice";
}

TEST_F(MonstersTest, TheHealthBarFollowsTheHealthAndGoesAtTheFall) {
  Monster& m = SpawnAt({0, 0, 0});
  engine::Object& bar = world.Create("Bar", &m.GetObject());
  engine::Object& fill = world.Create("Fill", &bar);
  engine::Object& gaugeObject = world.Create("Gauge", &m.GetObject());
  // Inactive while its fields are set, so the gauge wakes with its monster and bar in place.
  gaugeObject.SetActive(false);
  auto& gauge = gaugeObject.Add<MonsterHPGauge>();
  gauge.monster = m;
  gauge.hpBarImage = fill;
  gauge.bar = bar;
  gaugeObject.SetActive(true);
  Frame();
  EXPECT_FLOAT_EQ(fill.LocalScale().x, 1);
  // Of 5 health, 2 off leaves 3 / 5 = 0.6, and 3 more leave nothing. No frame runs between blow
  // and check, so the gauge has to react within TakeDamage().
  Blow blow(player->GetObject(), false);
  m.TakeDamage(blow, 2);
  EXPECT_FLOAT_EQ(fill.LocalScale().x, .6f);
  EXPECT_TRUE(bar.ActiveSelf());
  m.TakeDamage(blow, 3);
  EXPECT_FALSE(bar.ActiveSelf());
}

class ZoneTest : public MonstersTest {
 protected:
  // The points stand 10 apart along x and share the fixture's prefab, the one that has a pool. The
  // zone gets the player only once its points are listed.
  MonsterZone& MakeZone(int points) {
    engine::Object& o = world.Create("Zone");
    auto& zone = o.Add<MonsterZone>();
    for (int i = 0; i < points; i++) {
      engine::Object& p = world.Create("Point", &o);
      p.SetLocalPosition({float(i) * 10, 0, 0});
      zone.monsterSpawnPoints.push_back({.monsterPrefab = &prefab, .monsterId = 1, .spawnPoint = p});
    }
    zone.Inject(player);
    return zone;
  }
};

// Point 1 replaces the table's values with 9 health and a 5 s delay, while point 0 keeps the
// table's 20 s. The first monster is therefore point 1's, and the 15 s run later passes 20 s and
// brings the other.
TEST_F(ZoneTest, EachPointBringsItsMonsterOneRespawnDelayAfterItLostItAndScalesItIn) {
  MonsterZone& zone = MakeZone(2);
  zone.monsterSpawnPoints[1].isOverrideData = true;
  zone.monsterSpawnPoints[1].overrideData = {.id = 1, .maxHp = 9, .perceiveDistance = 6, .respawnDelay = 5};
  float waited = 0;
  for (; zone.Monsters().empty() && waited < 6; waited += FRAME) Frame();
  EXPECT_NEAR(waited, 5, .02f) << "the point with its own data keeps its own delay";
  ASSERT_EQ(zone.Monsters().size(), 1u);
  Monster& first = *zone.Monsters()[0];
  EXPECT_EQ(first.HPLeft(), 9);
  EXPECT_LT(first.GetObject().LocalScale().x, .5f) << "it grows in";
  Run(MonsterZone::SCALE_IN_TIME + .05f);
  EXPECT_NEAR(first.GetObject().LocalScale().x, 1, 1e-3f);
  Run(15);
  ASSERT_EQ(zone.Monsters().size(), 2u);
  Blow blow(player->GetObject(), true);
  first.TakeDamage(blow, 20);
  Run(Monster::DEATH_DELAY + .1f);
  EXPECT_EQ(zone.Monsters().size(), 1u);
  EXPECT_FALSE(zone.monsterSpawnPoints[1].spawnedMonster);
  // About 0.1 s has passed since the point lost its monster, so this run reaches 4.9 s of the 5 s
  // delay and the next one 5.2 s.
  Run(4.8f);
  EXPECT_FALSE(zone.monsterSpawnPoints[1].spawnedMonster);
  Run(.3f);
  EXPECT_TRUE(zone.monsterSpawnPoints[1].spawnedMonster);
}

// The 25 s spent hidden exceed the 20 s delay, so a count that went on would have brought
// monsters. Once the zone appears, only the first point is forced; 19.9 s later the second is
// still short of its delay.
TEST_F(ZoneTest, AHiddenZoneNeitherCountsNorSpawnsAndForceSpawnBringsTheFirstAtOnce) {
  MonsterZone& zone = MakeZone(2);
  Frame();
  zone.GetObject().SetActive(false);
  Run(25);
  EXPECT_TRUE(zone.Monsters().empty());
  zone.Appear();
  zone.ForceSpawn();
  ASSERT_EQ(zone.Monsters().size(), 1u);
  EXPECT_EQ(zone.monsterSpawnPoints[0].spawnedMonster.Get(), zone.Monsters()[0].Get());
  Run(19.9f);
  EXPECT_EQ(zone.Monsters().size(), 1u) << "the second point counts from its start";
}

class RevealTest : public ZoneTest {
 protected:
  void SetUp() override {
    ZoneTest::SetUp();
    engine::Object& cameras = world.Create("Cameras");
    auto& manager = cameras.Add<CameraManager>();
    manager.guideCamera = world.Create("Guide", &cameras).Add<engine::VirtualCamera>();
    guide.SetUp(manager);
  }
  // alphaLevel is the level the dragon is saved at. The dragon is initialised before the reveal,
  // which decides from that level whether the zone has to wait.
  void Enter(int worldId, int alphaLevel) {
    zone = &MakeZone(1);
    levels = std::make_unique<SavedLevel>(alphaLevel);
    alpha = &world.Create("Alpha").Add<AlphaDragonController>();
    World w{worldId, worldId};
    alpha->Inject(w, *levels, camera, nullptr);
    alpha->Initialize();
    reveal.Inject(w, alpha, &guide, zone);
    reveal.Initialize();
  }

  GuideCameraController guide;
  NoCamera camera;
  std::unique_ptr<SavedLevel> levels;
  AlphaDragonController* alpha = nullptr;
  MonsterZone* zone = nullptr;
  MonsterZoneRevealSequencePlayer reveal;
};

// shownAtStart also gives the expected waiting state: a zone shown at once has nothing to wait
// for.
struct EntryCase {
  int world, alphaLevel;
  bool shownAtStart;
};

class RevealEntryTest : public RevealTest, public ::testing::WithParamInterface<EntryCase> {};

// Below its first island too, the zone waits only while the dragon is below level 2: a player who comes back
// past that evolution would never see it otherwise.
TEST_P(RevealEntryTest, UpToIsland6TheZoneWaitsOnlyWhileTheDragonIsBelowLevel2) {
  Enter(GetParam().world, GetParam().alphaLevel);
  EXPECT_EQ(zone->GetObject().ActiveSelf(), GetParam().shownAtStart);
  EXPECT_EQ(reveal.Waiting(), !GetParam().shownAtStart);
}

// At island 6 the cases sit on both sides of the limit: level 1 waits, level 2 shows the zone. At
// island 7 even level 0 shows it.
INSTANTIATE_TEST_SUITE_P(Islands, RevealEntryTest,
                         ::testing::Values(EntryCase{5, 1, false}, EntryCase{5, 3, true}, EntryCase{6, 0, false},
                                           EntryCase{6, 1, false}, EntryCase{6, 2, true}, EntryCase{7, 0, true}));

// The event with 3 is ignored. After the one with 2 the camera is on within six frames while the
// zone is still hidden, and about a second later the zone appears. Its monster is there with it,
// without the 20 s respawn delay.
TEST_F(RevealTest, AtTheEvolutionToLevel2TheGuideCameraShowsTheZoneAppearingWithItsFirstMonster) {
  Enter(6, 1);
  alpha->OnEvolvingSequenceDone.OnNext(3);
  Run(1);
  EXPECT_TRUE(reveal.Waiting());
  alpha->OnEvolvingSequenceDone.OnNext(2);
  for (int i = 0; i < 6; i++) Frame();
  EXPECT_TRUE(guide.GuideCamera()->Enabled());
  EXPECT_FALSE(zone->GetObject().ActiveSelf());
  Run(1.05f);
  EXPECT_TRUE(zone->GetObject().ActiveSelf());
  EXPECT_EQ(zone->Monsters().size(), 1u);
}

}  // namespace
}  // namespace tollmere
