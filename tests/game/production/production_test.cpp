// The pond, the grill and transport as the island plays them: fish rising and thrown, pond dragons catching every
// third interval, grills turning one good into another at one attack interval a good, stations in a row, and
// transporters carrying a stock's good to a receiver and bringing back what it no longer needs.
#include <gtest/gtest.h>

#include "../goods/goods_fixture.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/foundation/data/id_generator.h"
#include "game/player/fishing_controller.h"
#include "game/player/player_interaction_handler.h"
#include "game/goods/inventory_database_linker.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/grill.h"
#include "game/workplaces/pond.h"
#include "game/workplaces/transport.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {
namespace {

constexpr int PIG = Goods::PIG, ROAST = Goods::ROAST;

class Fisher : public engine::Component, public IPondFisher {
 public:
  // One second, so the third interval, when a pond dragon catches, ends 3 s after the task starts.
  float interval = 1;
  bool breathing = false;
  engine::Component& FisherComponent() override { return *this; }
  float AttackInterval() const override { return interval; }
  void StartWaterBreath() override { breathing = true; }
  void StopWaterBreath() override { breathing = false; }
};

class Breather : public engine::Component, public IGrillBreather {
 public:
  float interval = 2;
  bool firing = false;
  // Plain pointers to objects in the test's scene; the breather does not own them.
  std::vector<engine::Object*> points;
  engine::Component& BreatherComponent() override { return *this; }
  float AttackInterval() const override { return interval; }
  std::vector<engine::Object*> FirePoints() override { return points; }
  void StartFiring() override { firing = true; }
  void StopFiring() override { firing = false; }
};

// Needs `wanted` goods of one kind, and takes each good it is given.
class Receiver : public ITransportReceiver {
 public:
  explicit Receiver(engine::Object& at) : at_(at) {}
  engine::Object* Transform() override { return &at_; }
  engine::Object* GetReceivingPoint() override { return &at_; }
  // The answer can change in the middle of a delivery: each Receive lowers `wanted`, and at 0 the
  // next good is refused. The transport tests use this to make a need run out while a bag is still
  // being emptied.
  bool IsRequiring(int id) const override { return id == FRUIT && wanted > 0; }
  void Receive(Collectable& good) override {
    wanted--;
    received++;
    // The receiver uses up what it gets, so a delivered good ends here and cannot be counted in a
    // stock again.
    CollectableManager::Destroy(good);
  }
  int wanted = 0, received = 0;

 private:
  engine::Object& at_;
};

class ProductionTest : public GoodsTest {
 protected:
  // The base fixture is set up first, and both goods are added before LoadPrefabs so that it finds
  // them.
  void SetUp() override {
    GoodsTest::SetUp();
    AddGood("CollectablePrefabs/Default/Pig", PIG);
    AddGood("CollectablePrefabs/Default/Roast", ROAST);
    CollectableManager::LoadPrefabs("");
  }

  // Builds a work place that is wired but not yet started. The caller adds its Pond or Grill to
  // the same object and fills it in, and only then calls Unlock.
  DragonWorkPlace& MakeWorkPlace(DragonWorkPlaceType type, DragonWorkPlaceData data) {
    // Each work place gets a provider of its own. Holding them by unique_ptr keeps their addresses
    // fixed when the vector grows, which matters because Inject is handed a reference.
    providers.push_back(std::make_unique<WorkPlaceDataProvider_Configurable>(std::vector<ConfigurableWorkPlaceData>{
        {.workPlaceType = type, .overrideWorkPlaceData = true, .workPlaceData = data, .isUnlocked = true}}));
    engine::Object& o = world.Create("Work Place");
    engine::Object& zone = world.Create("Locked Zone", &o);
    auto& workPlace = o.Add<DragonWorkPlace>();
    workPlace.workPlaceType = type;
    workPlace.lockedWorkPlaceZone = zone;
    workPlace.Inject(*providers.back());
    return workPlace;
  }

  // A pond at the origin with `fishObjects` fish in its reserve, a stock of the given capacity and one drop point.
  Pond& MakePond(int capacity, int fishObjects, int stockCapacity = 20, float regen = 4) {
    // The same regeneration time is given for a player near and away, so the tests need not care
    // which of the two applies.
    DragonWorkPlace& workPlace = MakeWorkPlace(DragonWorkPlaceType::Pond,
                                               {.objectCapacity = capacity, .stackCapacity = stockCapacity,
                                                .regenFrequency = regen, .regenFrequency_playerOut = regen});
    auto& pond = workPlace.GetObject().Add<Pond>();
    pond.fishId = FISH;
    pond.stock = MakeStock(stockCapacity, {6, 0, 0});
    // The number of fish objects is independent of the capacity. With 6 objects and a capacity of
    // 4, two stay in reserve; with a capacity of 0, none ever comes up.
    for (int i = 0; i < fishObjects; i++) {
      engine::Object& f = world.Create("Fish", &workPlace.GetObject());
      f.SetLocalPosition({float(i), 0, 0});
      pond.fish.push_back(engine::Ref<engine::Object>(f));
    }
    engine::Object& drop = world.Create("Drop");
    drop.SetPosition({3, 0, 0});
    pond.fishDropPositions.push_back(engine::Ref<engine::Object>(drop));
    return pond;
  }

  // Has to come after the pond or grill is filled in: the tests find a pond's fish in the water
  // right after this call, without a frame in between.
  void Unlock(DragonWorkPlace& workPlace, uint64_t id) { workPlace.Initialize(id, true); }

  std::vector<std::unique_ptr<IWorkPlaceDataProvider>> providers;
};

TEST_F(ProductionTest, APondKeepsItsCapacityInTheWaterAndRaisesOneFishAnInterval) {
  Pond& pond = MakePond(4, 6);
  Unlock(*pond.GetObject().Get<DragonWorkPlace>(), 40300);
  // The 6 fish split into 4 in the water and 2 in reserve at once. They count as in the water
  // while they rise, but become active, and so free to be caught, only after RISE_TIME.
  EXPECT_EQ(pond.FishCount(), 4);
  EXPECT_EQ(pond.ReserveCount(), 2);
  EXPECT_EQ(pond.ActiveFishCount(), 0) << "a rising fish cannot be taken";
  Run(Pond::RISE_TIME + 0.05f);
  EXPECT_EQ(pond.ActiveFishCount(), 4);
  ASSERT_NE(pond.GenerateFish({3, 0, 0}, true), nullptr);
  EXPECT_EQ(pond.FishCount(), 3);
  EXPECT_EQ(pond.ReserveCount(), 3) << "a caught fish goes back to the reserve, off";
  int off = 0;
  // Counts the fish objects that are switched off, to show that the reserve of 3 is really out of
  // sight and not just a number.
  for (auto& f : pond.fish) off += f->ActiveSelf() ? 0 : 1;
  EXPECT_EQ(off, 3);
  // The wait is read from the pond and not written as a number, then the rise is added, so the
  // replacement has come all the way up when it is checked.
  Run(pond.CurrentRegenWait() + Pond::RISE_TIME + 0.1f);
  EXPECT_EQ(pond.FishCount(), 4);
  EXPECT_EQ(pond.ActiveFishCount(), 4);
  Run(pond.CurrentRegenWait() * 2);
  EXPECT_EQ(pond.FishCount(), 4) << "a full pond raises no more";
}

TEST_F(ProductionTest, AFishThrownWhileEveryFishStillRisesStartsAtThePondAndTakesNone) {
  Pond& pond = MakePond(2, 2);
  // Moved away from the origin so that the start of the throw can be recognised: a z of -5 belongs
  // to the pond, while the target {3, 0, 0} has a z of 0.
  pond.GetObject().SetPosition({0, 0, -5});
  Unlock(*pond.GetObject().Get<DragonWorkPlace>(), 40300);
  // No frame has run since Unlock, so both fish are still rising and none can be taken. The good
  // is made all the same, and the pond still counts 2.
  Collectable* good = pond.GenerateFish({3, 0, 0}, false);
  ASSERT_NE(good, nullptr);
  EXPECT_EQ(good->Id(), FISH);
  EXPECT_EQ(pond.FishCount(), 2);
  EXPECT_FLOAT_EQ(good->GetObject().Position().z, -5);
  EXPECT_FALSE(good->IsCollectableByTrigger());
}

TEST_F(ProductionTest, APondDragonCatchesEveryThirdIntervalAndStocksEachFishLater) {
  // At 100 s between new fish none is raised during this test, so each drop in the count is a
  // catch.
  Pond& pond = MakePond(4, 4, 20, 100);
  Unlock(*pond.GetObject().Get<DragonWorkPlace>(), 40300);
  // The fish must have risen first, or the dragon would find none to take from the water.
  Run(Pond::RISE_TIME + 0.05f);
  auto& fisher = world.Create("Pond Dragon").Add<Fisher>();
  auto task = pond.CreatePondDragonTask(fisher);
  ASSERT_TRUE(task);
  task->StartTask();
  EXPECT_TRUE(fisher.breathing);
  // Measured from the start of the task, the checks fall at 2.9, 3.1, 3.5, 3.8 and 6.3 s. The
  // first catch is at 3 s, its fish is still on its way at 3.5 s and in the stock at 3.8 s, and
  // the second catch is at 6 s.
  Run(2.9f);
  EXPECT_EQ(pond.FishCount(), 4) << "nothing before the third interval";
  Run(0.2f);
  EXPECT_EQ(pond.FishCount(), 3);
  Run(0.4f);
  EXPECT_EQ(pond.stock->StockedCount(), 0) << "the fish is still in the air";
  Run(0.3f);
  EXPECT_EQ(pond.stock->StockedCount(), 1);
  Run(2.5f);
  EXPECT_EQ(pond.FishCount(), 2);
}

TEST_F(ProductionTest, APondDragonStopsWhenTheStockFillsAndGetsNoTaskUntilThereIsRoom) {
  // The stock holds a single good, so the first catch fills it.
  Pond& pond = MakePond(4, 4, 1, 100);
  Unlock(*pond.GetObject().Get<DragonWorkPlace>(), 40300);
  Run(Pond::RISE_TIME + 0.05f);
  auto& fisher = world.Create("Pond Dragon").Add<Fisher>();
  auto task = pond.CreatePondDragonTask(fisher);
  int done = 0;
  // Subscribed before the task starts, so its end cannot be missed.
  task->OnTaskDone().Subscribe(world, [&] { done++; });
  task->StartTask();
  // Three intervals to the catch, then the delay until the fish reaches the stock, and a little
  // more. The dragon still breathes, because it looks at the stock only at the end of an interval.
  Run(3 + Pond::STOCK_DELAY + 0.1f);
  ASSERT_TRUE(pond.StockFull());
  EXPECT_TRUE(fisher.breathing);
  Run(0.25f);  // the check after the fourth interval finds the stock full
  EXPECT_FALSE(fisher.breathing);
  EXPECT_EQ(done, 0) << "the task ends half a second after the breath";
  Run(0.5f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(pond.CreatePondDragonTask(fisher));
  // Cancelling a task that has already ended must not report a second end, or whoever counts on it
  // would free the worker twice.
  task->CancelTask();
  EXPECT_EQ(done, 1) << "a finished task reports its end once";
}

TEST_F(ProductionTest, AnEmptyPondGivesNoTaskAndHasNoFish) {
  Pond& pond = MakePond(0, 3);
  Unlock(*pond.GetObject().Get<DragonWorkPlace>(), 40300);
  auto& fisher = world.Create("Pond Dragon").Add<Fisher>();
  EXPECT_FALSE(pond.HaveFish());
  EXPECT_FALSE(pond.CreatePondDragonTask(fisher));
}

TEST_F(ProductionTest, TheRodFishesAtThePondsBankAndStopsWhenItsReachIsSwitchedOff) {
  Pond& pond = MakePond(3, 3);
  // The bank is a box around z = -4 and 2 deep, so it spans z from -5 to -3. The reach has a
  // radius of 0.5: at z = -10 it is far off, and at z = -4 it lies within the box.
  pond.GetObject().Add<engine::BoxCollider>(engine::BoxShape{.size = {4, 2, 2}, .center = {0, 1, -4}, .trigger = true});
  Unlock(*pond.GetObject().Get<DragonWorkPlace>(), 40300);
  engine::Object& reach = world.Create("Reach");
  reach.SetPosition({0, 0, -10});
  reach.Add<engine::Rigidbody>(engine::BodySettings{.useGravity = false, .kinematic = true});  // the character's body
  auto& collider = reach.Add<engine::SphereCollider>(engine::SphereShape{.radius = .5f, .trigger = true});
  auto& rod = reach.Add<PlayerFishingController>();
  auto& handler = reach.Add<PlayerInteractionHandler>();
  handler.fishingController = rod;
  int starts = 0;
  rod.OnStartFishing.Subscribe(world, [&] { starts++; });
  Run(0.1f);
  EXPECT_FALSE(rod.IsFishing());
  reach.SetPosition({0, 0, -4});
  Run(0.1f);
  EXPECT_TRUE(rod.IsFishing()) << "standing on the bank fishes";
  EXPECT_EQ(rod.Pond(), &pond);
  // The character does not move here. Switching the collider off has to count as leaving the bank,
  // so the rod stops and forgets its pond, and switching it on again starts a second fishing,
  // which makes `starts` 2.
  collider.SetEnabled(false);  // an invasion keeps the character out of zones
  Run(0.1f);
  EXPECT_FALSE(rod.IsFishing());
  EXPECT_EQ(rod.Pond(), nullptr);
  collider.SetEnabled(true);
  Run(0.1f);
  EXPECT_TRUE(rod.IsFishing());
  EXPECT_EQ(starts, 2);
}

// Gives the slots a provider that hands out nothing, so the slot test looks at the layout alone.
class NoWork : public IDragonTaskProvider {
 public:
  void Initialize() override {}
  void SetDragonTasks(WorkerDragon&) override {}
};

class GrillTest : public ProductionTest {
 protected:
  Grill& MakeGrill(int pigs, int postCapacity = 10) {
    DragonWorkPlace& workPlace = MakeWorkPlace(DragonWorkPlaceType::Grill, {.stackCapacity = postCapacity});
    auto& grill = workPlace.GetObject().Add<Grill>();
    grill.pig = PIG;
    grill.pigBBQ = ROAST;
    grill.preStock = MakeStock(20, {-4, 0, 0});
    grill.postStock = MakeStock(postCapacity, {4, 0, 0});
    // The input is loaded before the work place is unlocked, so the first task can be asked for
    // straight after this returns.
    for (int i = 0; i < pigs; i++) grill.preStock->Load(Spawn(PIG));
    Unlock(workPlace, 40400);
    breather = &world.Create("Fire Dragon").Add<Breather>();
    breather->points = {&world.Create("Fire Point")};
    return grill;
  }

  // What an idle worker does: ask for a task whenever it has none running.
  void WorkFor(Grill& grill, float seconds) {
    // The small margin absorbs rounding in the sum of frame times. Without it a time that is a
    // whole number of frames could run one frame too long.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) {
      if (!running) {
        // An empty result means there is nothing to do now, so the loop simply asks again in the
        // next frame.
        if (auto task = grill.CreateGrillTask(*breather)) {
          running = task;
          // Subscribed before StartTask, so even a task that ended at once would clear `running`.
          // First() ends the subscription after that one report.
          task->OnTaskDone().First().Subscribe(world, [this] { running.reset(); });
          task->StartTask();
        }
      }
      Frame();
    }
  }

  Breather* breather = nullptr;
  // Kept in the fixture, so a task begun in one WorkFor call goes on in the next. That is how a
  // test can stop at 1.2 s, look, and go on to 1.4 s.
  std::shared_ptr<Grill::GrillDragonTask> running;
};

TEST_F(GrillTest, OneFireDragonMakesOneGoodAnAttackIntervalUntilTheInputIsEmpty) {
  Grill& grill = MakeGrill(3);
  int made = 0;
  grill.OnBBQComplete.Subscribe(world, [&] { made++; });
  // The first good needs 0.3 + 1 = 1.3 s, so there is none at 1.2 s and one at 1.4 s. By 6 s in
  // all, the three pigs have become three roasts.
  WorkFor(grill, 1.2f);
  EXPECT_TRUE(breather->firing);
  EXPECT_EQ(made, 0);
  WorkFor(grill, 0.2f);
  EXPECT_EQ(made, 1) << "placing 0.3 s, fire 1 s";
  EXPECT_FALSE(breather->firing);
  WorkFor(grill, 4.6f);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(grill.postStock->Count(ROAST), 3);
  EXPECT_EQ(grill.preStock->Count(PIG), 0);
  WorkFor(grill, 3);
  EXPECT_EQ(made, 3) << "nothing left to grill";
}

TEST_F(GrillTest, AlmostFullOutputWithATaskRunningGivesNoFurtherTask) {
  Grill& grill = MakeGrill(3, 10);
  // Nine of ten places are taken. The first task claims the last one as soon as it is created,
  // even before it starts, so a second task would make a good with no place to go.
  for (int i = 0; i < 9; i++) grill.postStock->Load(Spawn(ROAST));
  auto first = grill.CreateGrillTask(*breather);
  ASSERT_TRUE(first);
  EXPECT_FALSE(grill.CreateGrillTask(*breather)) << "the good in the making counts";
  first->StartTask();
  Run(2.1f);
  EXPECT_EQ(grill.GrillingCount(), 0);
  EXPECT_TRUE(grill.postStock->IsFull());
  EXPECT_FALSE(grill.CreateGrillTask(*breather));
}

TEST_F(GrillTest, ACancelledTaskLosesTheGoodsOnTheFire) {
  Grill& grill = MakeGrill(2);
  auto task = grill.CreateGrillTask(*breather);
  task->StartTask();
  // Half a second is past the 0.3 s of placing and before the roast is done, so exactly one pig is
  // on the fire when the task is cancelled.
  Run(0.5f);
  EXPECT_EQ(task->OnFire(), 1u);
  task->CancelTask();
  EXPECT_FALSE(breather->firing);
  // Long enough for the roast to have been finished, had cancelling not ended the work. One of the
  // two pigs is left in the input and nothing reaches the output.
  Run(2);
  EXPECT_EQ(grill.postStock->StockedCount(), 0);
  EXPECT_EQ(grill.preStock->Count(PIG), 1) << "the pig on the fire is gone";
  EXPECT_EQ(grill.GrillingCount(), 0);
}

TEST_F(GrillTest, StationsStandInARowAndTheOutputSlidesAlongAsSlotsOpen) {
  struct Case {
    int open;
    float stockX;
  };
  for (Case c : {Case{1, 3.55f}, Case{2, 6.25f}, Case{3, 8.95f}}) {
    SCOPED_TRACE(c.open);
    // Each further station moves the output by 2.7: 3.55, then 3.55 + 2.7 = 6.25, then 8.95. The
    // second station stands at 2.7 for the same reason.
    EXPECT_NEAR(GrillSlotExpander::StockX(c.open), c.stockX, 1e-4f);
  }
  engine::Object& root = world.Create("Grill");
  auto& expander = root.Add<GrillSlotExpander>();
  engine::Object& post = world.Create("Post", &root);
  expander.postStockTransform = post;
  std::vector<DragonSlot*> slots;
  std::vector<engine::Object*> stations;
  for (int i = 0; i < 3; i++) {
    stations.push_back(&world.Create("Station", &root));
    slots.push_back(&world.Create("Slot", stations.back()).Add<DragonSlot>());
  }
  DragonSlotsGroup group(slots);
  NoWork provider;
  // Two of the three slots are opened before the expander gets the group, as it places the
  // stations and the output by what is open at that moment.
  group.InitializeDragonSlots(provider, 2);
  expander.Initialize(group);
  EXPECT_FLOAT_EQ(stations[1]->LocalPosition().x, 2.7f);
  EXPECT_FALSE(stations[2]->ActiveSelf());
  EXPECT_NEAR(post.LocalPosition().x, 6.25f, 1e-4f);
  // The argument is the index of the slot that opens, so 2 means the third station. It grows to
  // full size while the output slides from 6.25 to 8.95.
  expander.Expand(2);
  Run(GrillSlotExpander::GROW_TIME + 0.05f);
  EXPECT_TRUE(stations[2]->ActiveSelf());
  EXPECT_NEAR(stations[2]->LocalScale().x, 1, 1e-3f);
  EXPECT_NEAR(post.LocalPosition().x, 8.95f, 1e-3f);
}

class TransportTest : public ProductionTest {
 protected:
  void SetUp() override {
    ProductionTest::SetUp();
    engine::Object& alpha = world.Create("Alpha");
    // The receiver is 20 units from the transporter's home, so a flight takes 1 s at a speed of 20
    // and 4 s at a speed of 5. The waits in the tests follow from that.
    alpha.SetPosition({20, 0, 0});
    receiver = std::make_unique<Receiver>(alpha);
    system.SetReceiver(receiver.get());
    stock = &MakeStock(20, {0, 0, 2});
  }

  TransporterDragon& MakeTransporter(int bag) {
    engine::Object& o = world.Create("Transporter");
    engine::Object& model = world.Create("Model", &o);
    // The slot point has no parent, so it stays behind as the place to come home to. Were it a
    // child of the transporter, it would fly along.
    engine::Object& slot = world.Create("Slot Point");
    auto& t = o.Add<TransporterDragon>();
    t.transportingCollectableId = FRUIT;
    t.bag = MakeStock(bag);
    // The bag is an ordinary stock hung under the transporter, so the goods in it travel with the
    // dragon.
    t.bag->GetObject().SetParent(&o);
    // The model is a child that rises and lands on its own. The tests read the height from it and
    // the way travelled from the transporter itself.
    t.rendererTransform = model;
    t.slotPoint = slot;
    t.sleepParticle = world.Create("Zzz", &o);
    // The system is injected before Initialize, and the speed and bag size are applied last.
    t.Inject(system);
    t.Initialize();
    t.ApplyStatus(20, bag);
    return t;
  }

  void Fill(int n) {
    for (int i = 0; i < n; i++) stock->Load(Spawn(FRUIT));
  }

  TransportSystem system;
  std::unique_ptr<Receiver> receiver;
  AlignedStock* stock = nullptr;
};

TEST_F(TransportTest, ATransporterLoadsItsBagFliesFeedsAndComesHomeEmpty) {
  Fill(5);
  receiver->wanted = 3;
  TransporterDragon& t = MakeTransporter(3);
  t.SetWorkPlace(40100, *stock);
  // The task is a temporary that is gone after this line. The cycle belongs to the dragon and goes
  // on without it.
  TransportTask(t).StartTask();
  EXPECT_TRUE(t.sleepParticle->ActiveSelf());
  Run(0.02f);
  EXPECT_FALSE(t.sleepParticle->ActiveSelf()) << "the need wakes it";
  EXPECT_EQ(t.bag->StockedCount(), 0) << "the first good comes 0.05 s after loading starts";
  // Three goods at 0.05 s each need about 0.15 s, so the bag is full by now and 2 of the 5 are
  // left in the stock.
  Run(0.2f);
  EXPECT_EQ(t.bag->StockedCount(), 3);
  EXPECT_EQ(stock->StockedCount(), 2);
  Run(TransporterDragon::TAKE_OFF_TIME + 0.1f);
  EXPECT_NEAR(t.rendererTransform->Position().y, TransporterDragon::FLIGHT_HEIGHT, 0.05f);
  Run(1.5f);  // 20 units at 20 a second, then three goods 0.15 s apart
  EXPECT_EQ(receiver->received, 3);
  // The wait before turning back, 1 s of flight with 0.2 s to spare, and the landing. The receiver
  // needs nothing more by then, so the last 2 goods stay in the stock and the dragon sleeps.
  Run(TransporterDragon::RETURN_DELAY + 1.2f + TransporterDragon::LAND_TIME + 0.2f);
  EXPECT_NEAR(t.GetObject().Position().x, 0, 0.05f) << "back at its slot";
  EXPECT_NEAR(t.rendererTransform->LocalPosition().y, 0, 0.05f);
  EXPECT_TRUE(t.bag->IsEmpty());
  EXPECT_EQ(stock->StockedCount(), 2);
  EXPECT_TRUE(t.sleepParticle->ActiveSelf()) << "asleep at its slot";
}

TEST_F(TransportTest, AGoodNoLongerNeededWhileFeedingFliesBackToTheStock) {
  Fill(3);
  receiver->wanted = 1;
  TransporterDragon& t = MakeTransporter(3);
  t.SetWorkPlace(40100, *stock);
  t.StartCycle();
  Run(0.2f);
  EXPECT_EQ(t.bag->StockedCount(), 3) << "it loads what its bag holds while the good is needed";
  // One good is delivered, which ends the need with two still in the bag. Those two are brought
  // back, so the stock goes from 3 to 0 and ends at 2.
  Run(6);
  EXPECT_EQ(receiver->received, 1);
  EXPECT_TRUE(t.bag->IsEmpty());
  EXPECT_EQ(stock->StockedCount(), 2);
}

TEST_F(TransportTest, ScaredInFlightItStopsWhereItIsAndGoesOnFromThere) {
  Fill(3);
  receiver->wanted = 3;
  TransporterDragon& t = MakeTransporter(3);
  // Slowed to 5 units a second, so that the flight lasts 4 s and the scare a good second into it
  // catches the dragon between stock and receiver.
  t.ApplyStatus(5, 3);
  t.SetWorkPlace(40100, *stock);
  t.StartCycle();
  Run(0.3f + TransporterDragon::TAKE_OFF_TIME + 0.1f + 1);
  t.IsScared = true;
  // One frame lets the scare take effect before the position is noted. The two seconds after it
  // must not change that position.
  Frame();
  float x = t.GetObject().Position().x;
  Run(2);
  EXPECT_FLOAT_EQ(t.GetObject().Position().x, x);
  t.IsScared = false;
  // Less than 3 s of flight are left, and three goods 0.15 s apart take about 0.45 s more, so 4 s
  // are enough if it goes on from where it stopped and does not start over.
  Run(4);
  EXPECT_EQ(receiver->received, 3);
}

TEST_F(TransportTest, ASavedBagIsLinkedOnceAndReturnsToTheStockWhenIdle) {
  // The saved bag is written before the transporter gets its work place, because that is when the
  // bag is linked to its saved contents.
  DatabaseCenter::Get<InventoryDatabase>()->UpdateInventory(IdGenerator::Stock::WorkPlaceTransporter(40100), {FRUIT, FRUIT});
  TransporterDragon& t = MakeTransporter(3);
  t.SetWorkPlace(40100, *stock);
  t.SetWorkPlace(40100, *stock);  // a second hand-over, as after an interrupted worker
  // Linking twice would load the two saved goods again and give 4.
  EXPECT_EQ(t.bag->StockedCount(), 2);
  TransportTask(t).StartTask();
  // A second start during a running cycle must not begin another one beside it. As `wanted` is 0
  // here, the goods from the save go back to the stock, and the dragon stays in its cycle waiting
  // for a need.
  TransportTask(t).StartTask();
  Run(0.1f);
  EXPECT_EQ(stock->StockedCount(), 2);
  EXPECT_TRUE(t.bag->IsEmpty());
  EXPECT_TRUE(t.IsCycling());
}

}  // namespace
}  // namespace tollmere
