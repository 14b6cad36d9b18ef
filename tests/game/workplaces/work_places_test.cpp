// Work places as the island uses them: trees felled for fruit, pigs killed for their good, a barn filling its pen
// at its spawn points in turn, and the manager numbering the work places it is given.
#include <gtest/gtest.h>

#include "../goods/goods_fixture.h"
#include "engine/physics/collider.h"
#include "game/foundation/pool/object_pool.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/fruit_tree.h"
#include "game/workplaces/harvest_task_work_place.h"
#include "game/workplaces/pig_barn.h"
#include "game/workplaces/prey.h"
#include "game/workplaces/work_place_data_provider.h"
#include "game/workplaces/work_place_manager.h"

namespace tollmere {
namespace {

constexpr int PIG = Goods::PIG;

// Stands in for whoever strikes and keeps what it is handed. Harvest appends, so a good dropped
// twice shows as a size of 2.
class Blow : public IHarvester {
 public:
  explicit Blow(engine::Object& from, bool player = true) : from_(from), player_(player) {}
  bool IsPlayer() const override { return player_; }
  engine::Object& HarvesterObject() override { return from_; }
  void Harvest(const std::vector<Collectable*>& goods) override { harvested.insert(harvested.end(), goods.begin(), goods.end()); }
  std::vector<Collectable*> harvested;

 private:
  engine::Object& from_;
  bool player_;
};

// A worker's body whose shots arrive when the test lands them.
class HeldShots : public engine::Component, public IHarvestShooter {
 public:
  engine::Component& ShooterComponent() override { return *this; }
  float AttackInterval() const override { return 0.1f; }
  // The callback is kept and not run, so the shot counts as fired while its damage waits for the
  // test to call it.
  void Fire(engine::Object&, std::function<void()> landed) override { inFlight.push_back(std::move(landed)); }
  std::vector<std::function<void()>> inFlight;
};

class RevealedCount : public IRevealDataAdapter {
 public:
  int count = 0;
  int GetWorkPlaceRevealedCount(DragonWorkPlaceType) override { return count; }
};

class WorkPlacesTest : public GoodsTest {
 protected:
  void SetUp() override {
    GoodsTest::SetUp();
    AddGood("CollectablePrefabs/Default/Pig", PIG);
    CollectableManager::LoadPrefabs("");
    pigTemplate = [](engine::Object* parent) -> engine::Object& {
      // A caller may pass no parent; the pig is then built in the current engine's active scene,
      // as the lambda captures nothing and cannot reach the fixture's world.
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Pig", parent);
      o.Add<Prey>().collectableId = PIG;
      return o;
    };
  }

  FruitTree& MakeTree() {
    engine::Object& o = world.Create("Tree");
    engine::Object& model = world.Create("Model", &o);
    engine::Object& fruit = world.Create("Fruit", &model);
    engine::Object& full = world.Create("Full", &fruit);
    engine::Object& hurt = world.Create("Hurt", &fruit);
    auto& tree = o.Add<FruitTree>();
    tree.fruitId = FRUIT;
    tree.rendererTransform = model;
    tree.fruitObject = fruit;
    tree.fullRenderer = full;
    tree.hurtRenderer = hurt;
    tree.Initialize();
    return tree;
  }

  // A work place of the kind with its data set here, unlocked or not.
  DragonWorkPlace& MakeWorkPlace(DragonWorkPlaceType type, DragonWorkPlaceData data, bool unlocked) {
    // Each work place gets a provider of its own with a single row, so two of one kind can differ.
    // Inject takes it by reference; the unique_ptr keeps it at one address while the vector grows.
    providers.push_back(std::make_unique<WorkPlaceDataProvider_Configurable>(std::vector<ConfigurableWorkPlaceData>{
        {.workPlaceType = type, .overrideWorkPlaceData = true, .workPlaceData = data, .isUnlocked = unlocked}}));
    engine::Object& o = world.Create("Work Place");
    engine::Object& zone = world.Create("Locked Zone", &o);
    auto& workPlace = o.Add<DragonWorkPlace>();
    workPlace.workPlaceType = type;
    workPlace.lockedWorkPlaceZone = zone;
    workPlace.Inject(*providers.back());
    return workPlace;
  }

  // Leaves Initialize to the test: the prefab and the points have to be in place before the pen is
  // filled.
  PigBarn& MakeBarn(int capacity, int points) {
    DragonWorkPlace& workPlace = MakeWorkPlace(DragonWorkPlaceType::PigBarn, {.objectCapacity = capacity, .regenFrequency = 4}, true);
    auto& barn = workPlace.GetObject().Add<PigBarn>();
    barn.pigPrefab = &pigTemplate;
    for (int i = 0; i < points; i++) {
      engine::Object& p = world.Create("Point");
      p.SetPosition({float(i) * 10, 0, 0});
      barn.pigRegenPoints.push_back(engine::Ref<engine::Object>(p));
    }
    return barn;
  }

  static std::vector<int> PointsOf(const PigBarn& barn) {
    std::vector<int> points;
    // Points stand 10 apart, so x / 10 is the point's number, and adding a half before the cast
    // rounds it: a pig at x = 19.8 gives 2.48, hence 2, where plain truncation would give 1.
    for (auto& pig : barn.Harvestables()) points.push_back(int(pig->Position().x / 10 + .5f));
    return points;
  }

  engine::Template pigTemplate;
  std::vector<std::unique_ptr<IWorkPlaceDataProvider>> providers;
};

TEST_F(WorkPlacesTest, ThreeBlowsFellATreeForOneFruitAndAFourthDoesNothing) {
  FruitTree& tree = MakeTree();
  Frame();
  Blow blow(world.Create("Player"));
  tree.TakeDamage(blow, 1);
  EXPECT_FALSE(tree.fullRenderer->ActiveSelf()) << "a hurt tree looks hurt";
  EXPECT_TRUE(tree.hurtRenderer->ActiveSelf());
  tree.TakeDamage(blow, 1);
  tree.TakeDamage(blow, 1);
  tree.TakeDamage(blow, 1);  // before the machine switches
  ASSERT_EQ(blow.harvested.size(), 1u);
  EXPECT_EQ(blow.harvested[0]->Id(), FRUIT);
  EXPECT_FALSE(tree.fruitObject->ActiveSelf());
  // Withering takes time, and the extra 0.1 s carries the run past its end rather than just onto
  // it.
  Run(FruitTree::WITHER_TIME + 0.1f);
  EXPECT_TRUE(tree.IsWithered());
  EXPECT_FALSE(tree.IsAlive());
  tree.Grow();
  Frame();
  EXPECT_TRUE(tree.IsAlive());
  EXPECT_EQ(tree.HPLeft(), FruitTree::HP_FULL);
  EXPECT_TRUE(tree.fullRenderer->ActiveSelf());
}

TEST_F(WorkPlacesTest, ShotsInFlightFellTheTreeAfterTheirTaskIsDoneAndLetGo) {
  FruitTree& tree = MakeTree();
  AlignedStock& stock = MakeStock(5);
  auto& handler = stock.GetObject().Add<CollectHandler>();
  handler.SetInventory(stock);
  auto& shooter = world.Create("Worker").Add<HeldShots>();
  Frame();
  int done = 0;
  {
    // The test's only shared_ptr to the task ends with this block, so what the held shots need
    // later must live in the callbacks or in the objects around them. The listener below does not
    // capture the task, which could keep it alive.
    auto task = std::make_shared<HarvestTask>(shooter, tree.GetObject(), handler);
    task->OnTaskDone().Subscribe(shooter, [&] { done++; });
    task->StartTask();
    // At 0.1 s between shots, half a second must hold HP_FULL of them; raise either number and
    // this run may end before the task does.
    Run(0.5f);
  }  // the queue drops a finished task
  // Done is reported with the shots still in flight: the task ends on shots fired, not on damage
  // done.
  ASSERT_EQ(done, 1);
  ASSERT_EQ(shooter.inFlight.size(), size_t(FruitTree::HP_FULL)) << "one shot per hit point, none landed yet";
  EXPECT_TRUE(tree.IsAlive());
  for (auto& land : shooter.inFlight) land();
  EXPECT_EQ(tree.HPLeft(), 0);
  EXPECT_EQ(handler.ReservedCount(), 1) << "the fruit is on its way into the stock";
}

TEST_F(WorkPlacesTest, ADeadPigTakesNoHitAndDropsOnce) {
  ObjectPool::CreatePool(pigTemplate, 1);
  Prey& pig = *ObjectPool::Spawn<Prey>(pigTemplate);
  int hits = 0, kills = 0;
  pig.OnHit.Subscribe(world, [&] { hits++; });
  pig.OnKilled.Subscribe(world, [&] { kills++; });
  Blow blow(world.Create("Player"));
  pig.TakeDamage(blow, 1);
  EXPECT_EQ(hits, 1) << "a hurt pig flees";
  // After the blow of 1, this 5 has to finish the pig, so the numbers hold for an HP_MAX from 2 to
  // 6.
  pig.TakeDamage(blow, 5);
  pig.TakeDamage(blow, 5);  // the same frame, before it is gone
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(hits, 1) << "the killing blow is not a hit";
  ASSERT_EQ(blow.harvested.size(), 1u);
  EXPECT_EQ(blow.harvested[0]->Id(), PIG);
}

TEST_F(WorkPlacesTest, ABarnFillsItsPenAtItsPointsInTurn) {
  PigBarn& barn = MakeBarn(5, 3);
  barn.GetObject().Get<DragonWorkPlace>()->Initialize(20200, true);
  // Five pigs on three points: the fourth and fifth wrap round to points 0 and 1. The test has run
  // no frame yet, so the pen must be full as soon as Initialize returns.
  EXPECT_EQ(PointsOf(barn), (std::vector<int>{0, 1, 2, 0, 1}));
  Run(10);
  EXPECT_EQ(barn.LivingCount(), 5) << "a full pen spawns nothing";
  Blow blow(world.Create("Player"));
  barn.Harvestables()[0]->Get<Prey>()->TakeDamage(blow, Prey::HP_MAX);
  EXPECT_EQ(barn.LivingCount(), 4);
  // The wait is asked of the barn and not taken to be the 4 set as regenFrequency; 0.1 s more puts
  // the run past it.
  Run(barn.CurrentRegenWait() + 0.1f);
  EXPECT_EQ(barn.LivingCount(), 5) << "the next interval puts one back";
}

TEST_F(WorkPlacesTest, TheManagerNumbersWorkPlacesByKindAndRevealsTheFirstOnes) {
  std::vector<DragonWorkPlace*> farms;
  for (int i = 0; i < 3; i++) farms.push_back(&MakeWorkPlace(DragonWorkPlaceType::DragonFruitFarm, {}, false));
  World world3{3, 3};
  RevealedCount revealed;
  revealed.count = 2;
  WorkPlaceManager manager;
  manager.SetUp(world3, farms, revealed);
  manager.Initialize();
  struct Case {
    uint64_t id;
    bool zoneShown;
  };
  // With a count of 2, places 0 and 1 show their zones and place 2 does not. The ids rise by one
  // in the order the farms were handed over.
  const Case cases[] = {{30100, true}, {30101, true}, {30102, false}};
  for (size_t i = 0; i < 3; i++) {
    SCOPED_TRACE(i);
    EXPECT_EQ(farms[i]->Id(), cases[i].id);
    EXPECT_TRUE(farms[i]->Locked());
    EXPECT_FALSE(farms[i]->GetObject().ActiveSelf()) << "a locked work place shows only its zone";
    EXPECT_EQ(farms[i]->lockedWorkPlaceZone->ActiveSelf(), cases[i].zoneShown);
  }
  int unlocked = 0;
  manager.OnWorkPlaceUnlocked().Subscribe(world, [&] { unlocked++; });
  // Revealing shows the third zone, beyond the count of 2, but leaves the place locked, so the
  // first Unlock below still has work to do.
  farms[2]->Reveal();
  EXPECT_TRUE(farms[2]->lockedWorkPlaceZone->ActiveSelf());
  farms[2]->Unlock();
  farms[2]->Unlock();
  EXPECT_EQ(unlocked, 1) << "unlocking an unlocked work place does nothing";
  EXPECT_FALSE(farms[2]->Locked());
}

}  // namespace
}  // namespace tollmere
