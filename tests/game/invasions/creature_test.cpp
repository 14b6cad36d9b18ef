// Creatures and reward boxes in a bare world: hits, death, and the box that only takes blows once it shows.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/layers.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/storage/storage.h"
#include "game/ads/rv_popup_manager.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/efficiency_buff_database.h"
#include "game/foundation/save/save_store.h"
#include "game/invasions/creature.h"
#include "game/invasions/creature_spawner.h"
#include "game/invasions/invasion_show.h"
#include "game/invasions/potion_dropper.h"
#include "game/goods/goods_fixture.h"

namespace tollmere {
namespace {

// A harvester that strikes blows and counts the goods handed to it. Two of them made from the same
// object still count as two harvesters, which the tests use to land two blows within one frame.
class Blow : public IHarvester {
 public:
  explicit Blow(engine::Object& from, bool player = true) : from_(from), player_(player) {}
  bool IsPlayer() const override { return player_; }
  engine::Object& HarvesterObject() override { return from_; }
  void Harvest(const std::vector<Collectable*>& goods) override { harvested += static_cast<int>(goods.size()); }
  int harvested = 0;

 private:
  // Only a reference is kept, so the object must outlive the blow.
  engine::Object& from_;
  bool player_;
};

class InvasionSceneTest : public GoodsTest {
 protected:
  // Each death of a creature made here adds to the shared deaths counter. Creatures that come from
  // a spawner are not counted until a test subscribes to them itself.
  Creature& MakeCreature(int hp) {
    engine::Object& o = world.Create("Invader");
    auto& c = o.Add<Creature>();
    c.Initialize(hp, 2);
    c.OnDead.Subscribe(engine, [this] { deaths++; });
    return c;
  }
  // The start mark is 20 units from the born mark, so the creature is still on its way out in the
  // frames that follow. Tests that need it tracking call StartRunning again with the creature as
  // both marks.
  Creature& Running(int hp) {
    Creature& c = MakeCreature(hp);
    engine::Object& born = world.Create("Born");
    engine::Object& start = world.Create("Start");
    start.SetPosition({0, 0, 20});
    c.StartRunning(born, start);
    return c;
  }
  engine::Object& attacker = world.Create("Player");
  int deaths = 0;
};

TEST_F(InvasionSceneTest, OneHarvesterCountsOncePerFrameTwoCountTwice) {
  Creature& c = Running(5);
  Blow a(attacker), b(attacker);
  c.TakeDamage(a, 1);
  // The second blow by the same harvester in this frame is dropped, so 5 becomes 4 and not 3. The
  // other harvester's blow counts, and after a frame the first one may strike again, which leaves
  // 2.
  c.TakeDamage(a, 1);
  EXPECT_EQ(c.HPLeft(), 4);
  c.TakeDamage(b, 1);
  EXPECT_EQ(c.HPLeft(), 3);
  Frame();
  c.TakeDamage(a, 1);
  EXPECT_EQ(c.HPLeft(), 2);
}

TEST_F(InvasionSceneTest, HitsWhileComingOutOnlyCostHitPoints) {
  Creature& c = Running(3);
  Blow a(attacker);
  c.TakeDamage(a, 1);
  // A hit normally changes the state to Hit. While the creature is coming out it loses the point
  // and keeps running.
  EXPECT_EQ(c.CurrentState(), Creature::State::Born);
  EXPECT_EQ(c.HPLeft(), 2);
}

TEST_F(InvasionSceneTest, AHitCreatureFleesThenTracksAgain) {
  Creature& c = Running(3);
  Frame();
  // Straight to tracking: the start mark is reached at once when it stands on the creature.
  c.StartRunning(c.GetObject(), c.GetObject());
  Frame();
  ASSERT_EQ(c.CurrentState(), Creature::State::Track);
  Blow a(attacker, false);
  c.TakeDamage(a, 1);
  EXPECT_EQ(c.CurrentState(), Creature::State::Hit);
  // The two extra frames give the wait time to run out and the next state time to be entered. The
  // creature then flees for its own set time before it tracks again.
  Run(Creature::HIT_TIME + 2 * FRAME);
  EXPECT_EQ(c.CurrentState(), Creature::State::Escape);
  Run(Creature::ESCAPE_NEAR_TIME + .1f);
  EXPECT_EQ(c.CurrentState(), Creature::State::Track);
}

TEST_F(InvasionSceneTest, ADeadCreatureIgnoresEverythingButItsEnd) {
  Creature& c = Running(2);
  c.dieSeconds = 2;  // the die clip outlasts the hit's wait
  c.StartRunning(c.GetObject(), c.GetObject());
  Frame();
  Blow a(attacker), b(attacker);
  // This blow starts the wait that would lead to fleeing, and the next one kills in the same
  // frame. That leaves a pending wait on a dead creature, which is the case under test.
  c.TakeDamage(a, 1);  // hit: would flee after a while
  c.TakeDamage(b, 5);
  EXPECT_FALSE(c.IsAlive());
  EXPECT_EQ(deaths, 1);
  Frame();
  c.TakeDamage(a, 1);
  EXPECT_EQ(deaths, 1);
  // 2 - 1 - 5 is -4: hit points are not held at zero, so being alive cannot be tested by comparing
  // them with zero for equality.
  EXPECT_EQ(c.HPLeft(), -4) << "no blow lands after death";
  engine::Object& o = c.GetObject();
  // The creature may be destroyed when its death is over, so its life is followed through a Ref.
  // The last check asks the Ref first and touches the object only if it still exists.
  engine::Ref<engine::Object> ref(o);
  Run(Creature::HIT_TIME + .1f);
  ASSERT_TRUE(ref);
  EXPECT_EQ(c.CurrentState(), Creature::State::Die) << "the hit's wait must not wake a dead creature";
  Run(1.5f);
  EXPECT_TRUE(!ref || !o.ActiveSelf()) << "gone back to its pool";
}

TEST_F(InvasionSceneTest, TheLethalHitSendsNoFleeAndOneDeath) {
  Creature& c = Running(3);
  c.StartRunning(c.GetObject(), c.GetObject());
  Frame();
  Blow a(attacker);
  // Damage equal to the hit points left is enough to kill, since 3 - 3 leaves 0.
  c.TakeDamage(a, 3);
  EXPECT_EQ(c.CurrentState(), Creature::State::Die);
  EXPECT_EQ(deaths, 1);
}

// A creature with a body going for a target beyond a long wall across its way.
class CreatureAtAWallTest : public InvasionSceneTest {
 protected:
  // A creature with a body and a collider of radius .5, sent straight along z to a goal 40 units
  // away. Being both its born and its start mark, it begins tracking without a run out of a
  // burrow. Gravity is off, since the scene has no floor to hold it.
  Creature& Walker() {
    engine::Object& o = world.Create("Invader");
    auto& body = o.Add<engine::Rigidbody>(engine::BodySettings{
        .useGravity = false, .freezeRotation = {.x = true, .y = true, .z = true}});
    auto& c = o.Add<Creature>();
    c.rigidbody = body;
    c.collider = o.Add<engine::SphereCollider>(engine::SphereShape{.radius = .5f});
    c.Initialize(5, 2);
    engine::Object& goal = world.Create("Dragon");
    goal.SetPosition({0, 0, 40});
    c.SetCreatureThreatTarget(&goal.Add<CreatureThreatTarget>());
    c.StartRunning(o, o);
    return c;
  }
  // The position is the box's centre, so the walls of height 2 are placed at y 1 to reach from 0
  // up to 2.
  void Wall(glm::vec3 at, glm::vec3 size) {
    engine::Object& wall = world.Create("Wall");
    wall.SetLayer(engine::Layers::Get("Wall"));
    wall.SetPosition(at);
    wall.Add<engine::BoxCollider>(engine::BoxShape{.size = size});
  }
  // The way to the goal runs along x = 0, so the x returned is how far the creature has turned
  // aside, with the sign telling the side.
  float SideAfter(Creature& c, float seconds) {
    Run(seconds);
    return c.GetObject().Position().x;
  }
};

// The wall reaches from x -2.1 to -1.1, while the creature's collider goes out only to -.5. It
// would pass without touching, so the turn shows that it looks further to the sides than its own
// body.
TEST_F(CreatureAtAWallTest, AWallBesideItsWayTurnsItAside) {
  // Off the straight line, yet inside the creature's breadth ahead.
  Wall({-1.6f, 1, 6}, {1, 2, 1});
  Creature& c = Walker();
  EXPECT_GT(SideAfter(c, 2.5f), .2f) << "it turns to its right, away from the wall's corner";
}

TEST_F(CreatureAtAWallTest, OnlyTimeSpentTurningMakesItTryTheOtherSide) {
  // The wall runs from x -40 to 40, far too wide to get round in the ten seconds of this test, so
  // the creature is still moving along it at both readings.
  Wall({0, 1, 14}, {80, 2, 1});
  Creature& c = Walker();
  float early = SideAfter(c, 7);  // about five seconds of free running, then two at the wall
  ASSERT_GT(std::abs(early), .5f) << "it has started round the wall";
  float later = SideAfter(c, 3);
  // The product of two offsets is positive only if both have the same sign, whichever side the
  // creature chose.
  EXPECT_GT(later * early, 0) << "still the same side";
  EXPECT_GT(std::abs(later), std::abs(early) + 1) << "and further along it: the free run did not count as turning";
}

TEST_F(InvasionSceneTest, ASpawnPointKillsWhatItSentAtOnce) {
  engine::Object& point = world.Create("Burrow");
  auto& spawner = point.Add<CreatureSpawner>();
  spawner.bornTransform = world.Create("Born", &point);
  spawner.startTrackTransform = world.Create("Start", &point);
  // The creature is made in the scene of the parent it is given, so this template needs a parent
  // and cannot be called with null.
  engine::Template invader = [](engine::Object* parent) -> engine::Object& {
    engine::Object& o = parent->GetScene().Create("Invader", parent);
    o.Add<Creature>();
    return o;
  };
  std::vector<Creature*> sent = spawner.Spawn(invader, 3, 2, 3);
  ASSERT_EQ(sent.size(), 3u);
  for (Creature* c : sent) c->OnDead.Subscribe(engine, [this] { deaths++; });
  spawner.Release();
  Frame();  // the first is out, the others still wait at the born mark
  // Killing reaches creatures still waiting to come out as well as the one already running. The
  // list is emptied by it, so the second call finds nothing to kill and no death is reported
  // twice.
  spawner.KillAll();
  EXPECT_EQ(deaths, 3);
  EXPECT_TRUE(spawner.SpawnedCreatureList().empty());
  spawner.KillAll();
  EXPECT_EQ(deaths, 3) << "once each";
}

class RewardBoxTest : public InvasionSceneTest {
 protected:
  // Leaves the box set up and idle, not yet showing, with neither a pop-up manager nor a potion
  // dropper. A test has to call Appear and let APPEAR_TIME pass before blows count.
  InvasionRewardBox& MakeBox(int worldId = 3) {
    engine::Object& o = world.Create("Box");
    auto& box = o.Add<InvasionRewardBox>();
    box.boxMesh = world.Create("Mesh", &o);
    box.Setup({{FRUIT, 4}}, World{worldId, worldId}, nullptr, nullptr);
    box.Idle();
    return box;
  }
};

TEST_F(RewardBoxTest, TakesNoBlowBeforeItHasAppearedNorWhileItGrows) {
  InvasionRewardBox& box = MakeBox();
  Blow a(attacker);
  box.TakeDamage(a, 1);
  EXPECT_EQ(box.HPLeft(), InvasionRewardBox::HP);
  box.Appear();
  Frame();
  box.TakeDamage(a, 1);
  EXPECT_EQ(box.HPLeft(), InvasionRewardBox::HP);
  Run(InvasionRewardBox::APPEAR_TIME + FRAME);
  box.TakeDamage(a, 1);
  EXPECT_EQ(box.HPLeft(), InvasionRewardBox::HP - 1);
}

TEST_F(RewardBoxTest, BrokenOpenItHandsItsGoodsToWhoeverBrokeIt) {
  InvasionRewardBox& box = MakeBox();
  box.Appear();
  Run(InvasionRewardBox::APPEAR_TIME + FRAME);
  Blow a(attacker);
  for (int i = 0; i < 3; i++) {
    box.TakeDamage(a, 1);
    Frame();
  }
  EXPECT_TRUE(box.IsOpen()) << "without a pop-up manager it opens with the single reward";
  // The goods are handed over some time after the box opens, so the count is read after three
  // seconds. The blow that follows must not bring them a second time.
  Run(3);
  EXPECT_EQ(a.harvested, 4);
  box.TakeDamage(a, 1);
  EXPECT_EQ(a.harvested, 4);
}

TEST_F(RewardBoxTest, ItsVideoWindowNamesTheBoxsRewardNotAnEarlierOffers) {
  engine::Scene& loading = engine.scenes.CreateEmpty("Loading");
  RVPopUpManager& popUps = loading.Create("RVPopUpManager").Add<RVPopUpManager>();
  popUps.SetDescription("<sprite name=\"fish\"> x 120\n");  // what a supply drop said before
  engine::Object& o = world.Create("Box");
  auto& box = o.Add<InvasionRewardBox>();
  box.boxMesh = world.Create("Mesh", &o);
  box.Setup({{FRUIT, 4}}, World{3, 3}, &popUps, nullptr);
  box.Idle();
  box.Appear();
  Run(InvasionRewardBox::APPEAR_TIME + FRAME);
  Blow a(attacker);
  // One harvester strikes all the blows within one frame and the box counts each of them, unlike a
  // creature, which takes one per harvester and frame.
  for (int i = 0; i < InvasionRewardBox::HP; i++) box.TakeDamage(a, 1);
  Frame();
  EXPECT_EQ(popUps.Context().Description.Value(), "<sprite name=\"\"> x 4\n") << "the fixture's goods have no sprite";
}

// Broken open with a pop-up manager, the box asks whether to double its goods with a video; the answer decides.
TEST_F(RewardBoxTest, TheVideoWindowsAnswerDoublesTheGoodsOrLeavesThem) {
  engine::Scene& loading = engine.scenes.CreateEmpty("Loading");
  RVPopUpManager& popUps = loading.Create("RVPopUpManager").Add<RVPopUpManager>();
  struct Case {
    const char* what;
    bool watched;
    int goods;
  };
  for (Case c : {Case{"watched", true, 8}, Case{"refused", false, 4}}) {
    SCOPED_TRACE(c.what);
    engine::Object& o = world.Create("Box");
    auto& box = o.Add<InvasionRewardBox>();
    box.Setup({{FRUIT, 4}}, World{3, 3}, &popUps, nullptr);
    box.Appear();
    Run(InvasionRewardBox::APPEAR_TIME + FRAME);
    Blow a(attacker);
    for (int i = 0; i < InvasionRewardBox::HP; i++) box.TakeDamage(a, 1);
    Frame();
    EXPECT_FALSE(box.IsOpen()) << "it waits for the answer";
    // Either answer opens the box, and it does so within the call, with no frame in between. Only
    // the amount differs: 4 goods become 8 after the video and stay 4 without it.
    c.watched ? popUps.FireReward() : popUps.Refuse();
    EXPECT_TRUE(box.IsOpen());
    Run(4);
    EXPECT_EQ(a.harvested, c.goods);
  }
}

// Records where each potion was asked for, so the tests can check both the number and the place.
struct Potions : IPotionDropper {
  std::vector<glm::vec3> dropped;
  void DropPotion(glm::vec3 at) override { dropped.push_back(at); }
};

// The first box broken open on island 4 brings a potion; it comes again until the player holds one, then never.
TEST_F(RewardBoxTest, OnlyIsland4sBoxesBringAPotionAndOnlyUntilThePlayerHoldsOne) {
  // The mark that a potion was had is a stored preference.
  std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                 ("tollmere-reward-box-" + std::to_string(::getpid()));
  // The folder carries the process number, which keeps test runs at the same time apart. Anything
  // left by an earlier process with that number is removed, as an old mark would stop the potions.
  std::filesystem::remove_all(folder);
  auto storage = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder});
  ASSERT_TRUE(storage->Open());
  SaveStore::Use(storage.get());
  // Declared after the storage, so it is destroyed first, also when a failed ASSERT leaves the
  // test early. The order inside matters: the save store lets go of the storage before it is
  // destroyed, and the folder is deleted once nothing has it open.
  struct Close {
    std::filesystem::path folder;
    std::unique_ptr<engine::Storage>& storage;
    ~Close() {
      SaveStore::Use(nullptr);
      storage.reset();
      std::filesystem::remove_all(folder);
    }
  } close{folder, storage};
  DatabaseCenter::Register(std::make_unique<EfficiencyBuffDataBase>());
  auto* held = DatabaseCenter::Get<EfficiencyBuffDataBase>();
  Potions potions;
  // Each call takes a fresh box through its whole life. It runs on past OPEN_WAIT_TIME because the
  // potion is looked for only after the box has opened.
  auto breakOpen = [&](int worldId, glm::vec3 at) {
    engine::Object& o = world.Create("Box");
    o.SetPosition(at);
    auto& box = o.Add<InvasionRewardBox>();
    box.Setup({{FRUIT, 1}}, World{worldId, worldId}, nullptr, &potions);
    box.Appear();
    Run(InvasionRewardBox::APPEAR_TIME + FRAME);
    Blow a(attacker);
    for (int i = 0; i < InvasionRewardBox::HP; i++) box.TakeDamage(a, 1);
    Run(InvasionRewardBox::OPEN_WAIT_TIME + 1);
  };
  breakOpen(3, {0, 0, 0});
  EXPECT_TRUE(potions.dropped.empty()) << "island 3";
  breakOpen(4, {5, 0, 0});
  ASSERT_EQ(potions.dropped.size(), 1u);
  // The box stood at x 5 and the potion lands 2 units further along x.
  EXPECT_EQ(potions.dropped[0], glm::vec3(7, 0, 0)) << "beside the box";
  breakOpen(4, {0, 0, 5});
  EXPECT_EQ(potions.dropped.size(), 2u) << "the first was left lying";
  // Dropping a potion does not settle the matter, as the second box showed. Raising the held count
  // does, and from then on a box on island 4 brings none.
  held->SetEfficiencyItemCount(held->EfficiencyItemCount() + 1);
  breakOpen(4, {0, 0, 0});
  EXPECT_EQ(potions.dropped.size(), 2u) << "the player has had one";
}

}  // namespace
}  // namespace tollmere
