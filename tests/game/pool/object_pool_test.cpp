/*
 * Checks the life of pooled clones: made asleep, spawned, recycled and spawned again, or lost
 * together with the scene they were given to. Each test uses the same template, whose clones carry
 * a Puff that counts its wakings and timer shots, so a clone's earlier life can be told from its
 * next. CreatePool comes first in most tests, because without it a spawned clone belongs to no
 * pool. The last tests check that a singleton is made on first use, or taken from the scene when
 * one is already there.
 */
#include "game/foundation/pool/object_pool.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/reactive/observe.h"
#include "game/foundation/pool/persistent_scene.h"
#include "game/foundation/pool/singleton.h"

namespace tollmere {
namespace {

// A part that counts its wakings and keeps a timer, like an effect that recycles itself.
struct Puff : engine::Component {
  int enables = 0, fired = 0;
  void OnEnable() override { enables++; }
  // The subscription is bound to this component, and it is still pending if the clone is recycled
  // within a second. Recycling has to end it, since the component itself lives on in the pool.
  void Arm() { engine::Observe::Timer(1).Subscribe(*this, [this] { fired++; }); }
};

class ObjectPoolTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  // Without a parent the clone goes to the active scene, so there must be one when Spawn is called
  // that way.
  engine::Template puff = [](engine::Object* parent) -> engine::Object& {
    engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = s.Create("Puff", parent);
    o.Add<Puff>();
    return o;
  };
  void Run(float seconds) {
    // 1/16 has an exact binary form, so the sum gathers no rounding error: Run(2) is 32 frames and
    // Run(0.1f) is 2.
    for (float t = 0; t < seconds; t += 1 / 16.f) engine.Frame(1 / 16.f);
  }
};

TEST_F(ObjectPoolTest, AnEmptyPoolClonesOnDemandAndKeepsTheCloneItGetsBack) {
  // A pool of size 0 is still a pool: the template becomes known, so its clones are tracked and
  // come back on Recycle.
  ObjectPool::CreatePool(puff, 0);
  EXPECT_EQ(ObjectPool::CountPooled(puff), 0);
  engine::Object& first = ObjectPool::Spawn(puff);
  EXPECT_TRUE(ObjectPool::IsSpawned(first));
  ObjectPool::Recycle(first);
  EXPECT_EQ(ObjectPool::CountPooled(puff), 1);
  EXPECT_FALSE(first.ActiveSelf());
  // Comparing addresses proves that the same object is used again and not a fresh clone.
  EXPECT_EQ(&ObjectPool::Spawn(puff), &first);
}

TEST_F(ObjectPoolTest, ASecondCreatePoolChangesNothing) {
  ObjectPool::CreatePool(puff, 2);
  ObjectPool::CreatePool(puff, 20);
  EXPECT_EQ(ObjectPool::CountPooled(puff), 2);
  EXPECT_EQ(ObjectPool::CountAllPooled(), 2);
}

TEST_F(ObjectPoolTest, PooledClonesSleepUntilSpawnedAndLiveInThePersistentScene) {
  ObjectPool::CreatePool(puff, 1);
  std::vector<engine::Object*> idle;
  ObjectPool::GetPooled(puff, idle, false);
  ASSERT_EQ(idle.size(), 1u);
  // No waking at all yet: a clone is made for the pool without being active for even a moment, so
  // OnEnable first runs when it is spawned.
  EXPECT_EQ(idle[0]->Get<Puff>()->enables, 0);
  EXPECT_EQ(&idle[0]->GetScene(), &PersistentScene());
  EXPECT_EQ(ObjectPool::Instance().GetObject().Name(), "ObjectPool");
  engine::Object& spawned = ObjectPool::Spawn(puff);
  EXPECT_EQ(spawned.Get<Puff>()->enables, 1);
  EXPECT_EQ(&spawned.GetScene(), &world) << "a clone with no parent joins the active scene";
}

TEST_F(ObjectPoolTest, DestroyedIdleClonesAreSkipped) {
  ObjectPool::CreatePool(puff, 2);
  std::vector<engine::Object*> idle;
  ObjectPool::GetPooled(puff, idle, false);
  // The pool still lists this clone when it is destroyed. The frames that follow let the
  // destruction complete, and Spawn must then pass over it to the second one.
  idle[0]->Destroy();
  Run(0.1f);
  EXPECT_EQ(&ObjectPool::Spawn(puff), idle[1]);
  EXPECT_EQ(ObjectPool::CountPooled(puff), 0);
}

TEST_F(ObjectPoolTest, RecyclingEndsTheLastLifeAndASecondRecycleDoesNothing) {
  ObjectPool::CreatePool(puff, 1);
  engine::Object& clone = ObjectPool::Spawn(puff);
  clone.Get<Puff>()->Arm();
  ObjectPool::Recycle(clone);
  ObjectPool::Recycle(clone);
  EXPECT_EQ(ObjectPool::CountPooled(puff), 1) << "not twice in the pool";
  engine::Object& again = ObjectPool::Spawn(puff);
  // If another clone came back, the check that no timer fired would prove nothing.
  ASSERT_EQ(&again, &clone);
  // Two seconds outlast the one-second timer armed before the clone was recycled.
  Run(2);
  EXPECT_FALSE(again.Destroying());
  EXPECT_EQ(again.Get<Puff>()->fired, 0) << "the timer of its last life must not reach its next";
}

TEST_F(ObjectPoolTest, RecyclingWhatNoPoolOwnsDestroysIt) {
  engine::Object& loose = ObjectPool::Spawn(puff);  // no pool: a plain clone
  EXPECT_FALSE(ObjectPool::IsSpawned(loose));
  ObjectPool::Recycle(loose);
  // Read before any frame runs, while the object marked for destruction is still there to ask.
  EXPECT_TRUE(loose.Destroying());
}

TEST_F(ObjectPoolTest, ParentPositionAndRotationAreLocalUnderAParent) {
  ObjectPool::CreatePool(puff, 1);
  engine::Object& holder = world.Create("Holder");
  holder.SetPosition({10, 0, 0});
  holder.SetEuler({0, 90, 0});
  // The holder stands at x = 10, turned 90 degrees, so the local offset {0, 0, 1} points along
  // world x and the clone lands at x = 11. The identity rotation is local as well, so the clone's
  // world yaw is the holder's 90.
  engine::Object& clone = ObjectPool::Spawn(puff, &holder, {0, 0, 1}, glm::quat(1, 0, 0, 0));
  EXPECT_EQ(clone.Parent(), &holder);
  EXPECT_EQ(&clone.GetScene(), &world);
  EXPECT_NEAR(clone.Position().x, 11, 1e-4);
  EXPECT_NEAR(clone.Euler().y, 90, 1e-3);
  engine::Object& free = ObjectPool::Spawn(puff, glm::vec3(0, 0, 1));
  EXPECT_NEAR(glm::distance(free.Position(), glm::vec3(0, 0, 1)), 0, 1e-5);
}

TEST_F(ObjectPoolTest, ClonesEndWithTheWorldTheyWereGivenToAndThePoolGoesOn) {
  ObjectPool::CreatePool(puff, 1);
  engine::Object& holder = world.Create("Holder");
  ObjectPool::Spawn(puff, &holder);
  engine.scenes.Unload(world);
  Run(0.2f);
  EXPECT_EQ(ObjectPool::CountSpawned(puff), 0);
  EXPECT_EQ(ObjectPool::CountPooled(puff), 0);
  // The old scene is gone, and a clone without a parent needs an active one to join.
  engine.scenes.CreateEmpty("World002");
  EXPECT_FALSE(ObjectPool::Spawn(puff).Destroying());
}

// Worlds come and go with the clones they were given; the pool's table of spawned clones keeps no more than a
// few times what lives, however many worlds went.
TEST_F(ObjectPoolTest, CloneTablesShedWhatEndedWithItsWorld) {
  constexpr int PER_WORLD = 300, WORLDS = 12;
  ObjectPool::CreatePool(puff, 0);
  engine::Object& keeper = world.Create("Keeper");
  // This clone outlives all the islands, so clearing the table must tell the living from the dead
  // and not simply empty it.
  engine::Object& kept = ObjectPool::Spawn(puff, &keeper);
  for (int w = 0; w < WORLDS; w++) {
    engine::Object& island = world.Create("Island");
    for (int i = 0; i < PER_WORLD; i++) ObjectPool::Spawn(puff, &island);
    island.Destroy();
    Run(0.1f);
    // What the world left is taken by what comes next, so the next world's clones stand at other addresses.
    for (int i = 0; i < PER_WORLD; i++) world.Create("Ballast", &keeper).Add<Puff>();
  }
  // In all 3600 island clones are spawned, but no more than 301 live at once. The bound is 2 * 301
  // + 1 = 603, so a table that kept every entry would fail by far.
  EXPECT_LE(ObjectPool::CountTracked(), 2 * (PER_WORLD + 1) + 1);
  EXPECT_TRUE(ObjectPool::IsSpawned(kept)) << "a clone that lives stays tracked";
  ObjectPool::Recycle(kept);
  EXPECT_EQ(ObjectPool::CountPooled(puff), 1);
}

TEST_F(ObjectPoolTest, DestroyAllRecyclesThenEmptiesThePool) {
  ObjectPool::CreatePool(puff, 1);
  ObjectPool::Spawn(puff);
  // The pool held one clone, so this second one is made on demand. DestroyAll has to reach both.
  ObjectPool::Spawn(puff);
  EXPECT_EQ(ObjectPool::CountSpawned(puff), 2);
  ObjectPool::DestroyAll(puff);
  EXPECT_EQ(ObjectPool::CountSpawned(puff), 0);
  EXPECT_EQ(ObjectPool::CountPooled(puff), 0);
  ObjectPool::Spawn(puff);
  EXPECT_EQ(ObjectPool::CountSpawned(puff), 1) << "the template keeps its (empty) pool";
}

struct Saver : Singleton<Saver> {};

TEST(SingletonTest, MadeOnceOnAKeptObjectNamedForItsType) {
  engine::Engine engine;
  engine.scenes.CreateEmpty("Loading");
  Saver& first = Saver::Instance();
  EXPECT_EQ(&Saver::Instance(), &first);
  EXPECT_EQ(&first.GetObject().GetScene(), &PersistentScene());
  // Only parts of the name are looked for, so whatever else surrounds the type's name does not
  // matter.
  EXPECT_NE(first.GetObject().Name().find(" (Singleton)"), std::string::npos);
  EXPECT_NE(first.GetObject().Name().find("Saver"), std::string::npos);
}

TEST(SingletonTest, OneAlreadyInAScenesIsTheInstance) {
  engine::Engine engine;
  engine::Scene& loading = engine.scenes.CreateEmpty("Loading");
  // Placed before the first call of Instance(), which would otherwise make an object of its own.
  Saver& placed = loading.Create("Placed").Add<Saver>();
  EXPECT_EQ(&Saver::Instance(), &placed);
}

}  // namespace
}  // namespace tollmere
