// One invasion through the controller, with a stand-in for the intro and the outro.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/goods_fixture.h"
#include "game/invasions/creature.h"
#include "game/invasions/creature_spawner.h"
#include "game/invasions/invasion_controller.h"
#include "game/invasions/spawn_blocker.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/open_farm.h"

namespace tollmere {
namespace {

using Log = std::vector<std::string>;

// Playing just leaves a note in the log. The test fires outroDone itself, which lets it look at
// the state between the last kill and the end of the outro.
class StandInShow : public IInvasionInOutPlayer {
 public:
  explicit StandInShow(Log& log) : log_(log) {}
  engine::Observable<engine::Unit> OnIntroDone() const override { return introDone; }
  engine::Observable<engine::Unit> OnOutroDone() const override { return outroDone; }
  void PlayIntro(CreatureSpawner&) override { log_.push_back("intro"); }
  void PlayOutro() override { log_.push_back("outro"); }
  engine::Subject<> introDone, outroDone;

 private:
  Log& log_;
};

// A hit that counts as the player's. Harvest does nothing, as the tests deal damage straight
// through TakeDamage. The object is held by reference and must outlive the blow.
class Blow : public IHarvester {
 public:
  explicit Blow(engine::Object& from) : from_(from) {}
  bool IsPlayer() const override { return true; }
  engine::Object& HarvesterObject() override { return from_; }
  void Harvest(const std::vector<Collectable*>&) override {}

 private:
  engine::Object& from_;
};

class InvasionRunTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    // The name carries creature type 1, the default in Prepare. A spawn without a parent goes to
    // the active scene.
    engine.Service<engine::Resources>().AddTemplate("Creature/Creature1", [](engine::Object* parent) -> engine::Object& {
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Invader", parent);
      o.Add<Creature>();
      return o;
    });
    // The inner lambda takes any event type, so one helper serves four different subjects. It
    // keeps its own copy of the text, since it is called long after note has returned.
    auto note = [this](std::string what) { return [this, what](const auto&) { log.push_back(what); }; };
    EventBroadcaster::GetSubject<Events::LockHatch>().Subscribe(engine, note("lock hatch"));
    EventBroadcaster::GetSubject<Events::InvasionStart>().Subscribe(engine, note("start"));
    EventBroadcaster::GetSubject<Events::UnlockHatch>().Subscribe(engine, note("unlock hatch"));
    EventBroadcaster::GetSubject<Events::InvasionEnd>().Subscribe(engine, note("end"));
    alpha = &world.Create("Alpha").Add<AlphaDragonController>();
  }

  // The ids name the blockers that can keep this point shut; an empty list leaves it open.
  CreatureSpawner& MakeSpawner(std::vector<int> birds = {}) {
    engine::Object& o = world.Create("Spawn");
    auto& s = o.Add<CreatureSpawner>();
    s.bornTransform = world.Create("Born", &o);
    s.startTrackTransform = world.Create("Start", &o);
    s.blockerIds = std::move(birds);
    return s;
  }

  void Prepare(std::vector<CreatureSpawner*> spawners, int creatureType = 1) {
    controller.Inject(island, show, *alpha, std::move(spawners));
    // With no dragons at work, appearMin alone decides that two invaders come. One hit point lets
    // a single blow of 1 from KillAll fell each of them.
    controller.SetInvasionData({.creatureType = creatureType, .invasionMax = 1, .appearMin = 2, .creatureHP = 1, .creatureSpeed = 1});
  }

  void KillAll() {
    Blow blow(world.Create("Player"));
    for (Creature* c : controller.GetCreatureList()) c->TakeDamage(blow, 1);
  }

  // The log stands before the show, which takes a reference to it when it is built.
  Log log;
  World island{3, 3};
  StandInShow show{log};
  AlphaDragonController* alpha = nullptr;
  InvasionEventController controller;
};

TEST_F(InvasionRunTest, NotificationsComeInTheirOrderAndTheEndWaitsForTheOutro) {
  CreatureSpawner& spawner = MakeSpawner();
  Prepare({&spawner});
  // This is the controller's own subject, not the broadcast event. The final log shows that it
  // fires before the hatch is unlocked and the end is broadcast.
  controller.OnInvasionEnd.Subscribe(engine, [this] { log.push_back("controller end"); });
  controller.StartInvasionEvent(true);
  EXPECT_TRUE(controller.IsDuringInvasion.Value());
  EXPECT_EQ(log, (Log{"lock hatch", "start", "intro"}));
  EXPECT_EQ(controller.GetCreatureList().size(), 2u) << "no dragons at work: all go for the alpha dragon";
  Run(3);
  KillAll();
  // The invasion counts as over once the last invader falls, while the end notifications are still
  // held back by the outro.
  EXPECT_FALSE(controller.IsDuringInvasion.Value());
  EXPECT_EQ(log.back(), "outro");
  // No frame runs after this, so the three remaining notes must be written inside this call.
  show.outroDone.OnNext();
  EXPECT_EQ(log, (Log{"lock hatch", "start", "intro", "outro", "controller end", "unlock hatch", "end"}));
}

// Type 9 has no template registered, and the second controller has no spawn points. The empty log
// shows that a start which comes to nothing does not lock the hatch or announce an invasion.
TEST_F(InvasionRunTest, NoInvasionWithoutATemplateOrASpawnPoint) {
  CreatureSpawner& spawner = MakeSpawner();
  Prepare({&spawner}, 9);
  controller.StartInvasionEvent(true);
  EXPECT_FALSE(controller.IsDuringInvasion.Value());
  InvasionEventController bare;
  bare.Inject(island, show, *alpha, {});
  bare.SetInvasionData({.creatureType = 1, .invasionMax = 1, .appearMin = 2, .creatureHP = 1, .creatureSpeed = 1});
  bare.StartInvasionEvent(true);
  EXPECT_FALSE(bare.IsDuringInvasion.Value());
  EXPECT_TRUE(log.empty());
}

// The flag is public so that a test can make the bird stop blocking at a chosen moment.
class Perch : public engine::Component, public ISpawnBlocker {
 public:
  int id = 0;
  bool blocking = true;
  int BlockerId() const override { return id; }
  bool IsBlocking() const override { return blocking; }
};

TEST_F(InvasionRunTest, ABirdKeepsItsPointShutUntilItStopsBlocking) {
  CreatureSpawner& first = MakeSpawner({301});
  CreatureSpawner& second = MakeSpawner();
  auto& bird = world.Create("Bird").Add<Perch>();
  bird.id = 301;
  // The id must be set before this frame, or the first point would look for 301 and miss the bird.
  Frame();  // the points find their birds
  EXPECT_FALSE(first.IsCanSpawn());
  Prepare({&first, &second});
  controller.StartInvasionEvent(true);
  EXPECT_TRUE(first.SpawnedCreatureList().empty());
  // The shut point's share is not lost: both invaders come out of the open one.
  EXPECT_EQ(second.SpawnedCreatureList().size(), 2u);
  bird.blocking = false;
  // No frame has passed since the flag changed, so the point asks its bird anew on each call.
  EXPECT_TRUE(first.IsCanSpawn());
}

TEST_F(InvasionRunTest, TheInvadersGoForTheDragonsOfTheSlotsThatHoldOneWhereverTheyStand) {
  std::vector<DragonSlot*> slots;
  // The farm fills the vector with its slots, and the loop below needs at least three of them.
  MakeOpenFarm(world, slots);
  std::vector<engine::Object*> dragons;
  for (int i = 1; i < 3; i++) {  // the first nest is still empty
    // The slot is marked as well as given a child object, because the invaders are sent by the
    // slots that hold a dragon.
    slots[i]->SetHasDragon(true);
    dragons.push_back(&world.Create("Worker", &slots[i]->GetObject()));
    dragons.back()->Add<WorkerDragon>();
  }
  CreatureSpawner& spawner = MakeSpawner();
  Prepare({&spawner});
  controller.StartInvasionEvent(true);
  // Two dragons draw one invader, and it goes for the dragon of the second slot, the first that holds one.
  std::vector<engine::Object*> targets;
  // Invaders without a target are left out, so the size check must come before the list is
  // indexed.
  for (Creature* c : controller.GetCreatureList())
    if (CreatureThreatTarget* t = c->ThreatTarget()) targets.push_back(&t->GetObject());
  ASSERT_EQ(targets.size(), 2u);
  // Slot 1 holds dragons[0]. Two dragons draw 2 - 1 = 1 invader, and the minimum of two sends the
  // other one to the alpha dragon.
  EXPECT_EQ(targets[0], dragons[0]);
  EXPECT_EQ(targets[1], &alpha->GetObject());
}

}  // namespace
}  // namespace tollmere
