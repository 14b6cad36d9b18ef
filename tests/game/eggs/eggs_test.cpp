// Eggs as the player meets them: eggs landing in a stock by threes, carried on the back and hidden while
// attacking, set down on a nest only when it can take them, the island's eggs saved and remade, nests that
// hatch once however they were paid, and the slots of a work place opening, waiting for eggs and counting dragons.
#include <gtest/gtest.h>

#include <map>

#include "game/eggs/alpha_dragon_egg_place.h"
#include "game/eggs/bare_egg.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/egg_factory_installers.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_receiver.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/eggs/hatch_controller.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/beacon.h"
#include "game/player/player_attack_controller.h"
#include "game/requirements/paying_fixture.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_task.h"

namespace tollmere {
namespace {

// Must not be 0: the save test expects the carrier's eggs under key 0 of the same map, so a stock
// with that id would share its entry.
constexpr uint64_t ALPHA_STOCK = 7;
// Slot ids here derive from this id and the slot's order alone. Two groups made in one test
// therefore have the same ids for the same orders, and so share saved states and payments, as one
// work place does before and after a restart.
const uint64_t FARM = IdGenerator::Req::WorkPlace(2, int(DragonWorkPlaceType::DragonFruitFarm), 0);

// Makes bare eggs in the given scene and counts them. NewEgg goes through it too, so a test that
// wants to know how many eggs a load made has to compare the count before and after.
class CountingFactory : public IDragonEggFactory {
 public:
  explicit CountingFactory(engine::Scene& scene) : scene_(scene) {}
  DragonEgg* GetEggInstance() override {
    made++;
    return &MakeBareEgg(scene_);
  }
  int made = 0;

 private:
  engine::Scene& scene_;
};

// Lets a group initialize its slots, including those saved as hatched, without giving any dragon
// work to do.
class NoTasks : public IDragonTaskProvider {
 public:
  void Initialize() override {}
  void SetDragonTasks(WorkerDragon&) override {}
};

// A video that is always watched to the end.
class WatchedVideo : public IRewardedAdAdapter {
 public:
  engine::Observable<engine::Unit> OnReady() const override { return {}; }
  bool IsReady(std::string_view) override { return true; }
  // Success is reported before Show returns, so a test that asks for a video needs no frames to
  // get the answer. The last callback is not used.
  void Show(ZQXRVPositionName, engine::Lifetime&, std::function<void()> success, std::function<void()>) override {
    success();
  }
};

class EggsTest : public PayingTest {
 protected:
  // The databases have to be there before a test makes a slot, since MakeGroup writes saved states
  // into DragonSlotDatabase.
  void SetUp() override {
    PayingTest::SetUp();
    DatabaseCenter::Register(std::make_unique<DragonSlotDatabase>());
    DatabaseCenter::Register(std::make_unique<RVTicketDatabase>());
  }

  DragonEgg& NewEgg() { return *factory.GetEggInstance(); }

  // Place i lies at x = i, so an egg's local position tells which place it took. Calling this
  // twice with one id gives two stocks that stand for the same one in two sessions.
  DragonEggStock& MakeStock(uint64_t id) {
    auto& stock = world.Create("Egg Stock").Add<DragonEggStock>();
    stock.id = id;
    for (int i = 0; i < 6; i++) stock.places.push_back({float(i), 0, 0});
    return stock;
  }

  // Each call adds another carrier with a carry point of its own, even on an object that has one
  // already. DeliverEgg relies on that to leave a player's first back alone.
  DragonEggCarrier& MakeCarrier(engine::Object& on) {
    engine::Object& point = world.Create("Carry Point", &on);
    auto& carrier = on.Add<DragonEggCarrier>();
    carrier.eggCarryPoint = point;
    return carrier;
  }

  // A slot with its nest, its zone and its requirement of `fruit` fruit.
  DragonSlot& MakeSlot(engine::Object& workPlace, int order, int fruit = 3) {
    uint64_t id = IdGenerator::Req::DragonSlot(FARM, order);
    // The requirement is entered under the same id that SetId gives the slot below, which is how
    // the price and the nest that asks for it are tied together.
    Require(id, {{FRUIT, fruit}});
    engine::Object& o = world.Create("Slot", &workPlace);
    engine::Object& nest = world.Create("Nest", &o);
    engine::Object& seat = world.Create("Seat", &o);
    engine::Object& zone = world.Create("Zone", &o);
    auto& handler = o.Add<RequirementHandler>();
    auto& hatch = o.Add<HatchController>();
    hatch.nestGameObject = nest;
    hatch.eggPlace = seat;
    hatch.requirementHandler = handler;
    auto& receiver = zone.Add<DragonEggReceiver>();
    receiver.eggPlace = o;
    auto& payer = zone.Add<ConsumeController>();
    payer.consumer = hatch;
    hatch.beacon = zone.Add<Beacon>();
    hatch.eggReceiver = receiver;
    hatch.consumeController = payer;
    auto& slot = o.Add<DragonSlot>();
    slot.hatchController = hatch;
    slot.Inject(nullptr, &video);
    slot.SetId(id);
    return slot;
  }

  // The first `open` slots start open and the rest hidden. saved[i] is the state of slot i, and
  // slots past the end of the list keep what the database holds for their id. MakeGroup(4, 2,
  // {Hatched}) gives a dragon in slot 0, an open empty slot 1, and hidden slots 2 and 3.
  DragonSlotsGroup& MakeGroup(int slots, int open, std::vector<HatchState> saved = {}, bool ordered = false) {
    engine::Object& place = world.Create("Fruit Farm");
    std::vector<DragonSlot*> list;
    for (int i = 0; i < slots; i++) {
      list.push_back(&MakeSlot(place, i));
      // States go into the database before InitializeDragonSlots below, which opens the slots with
      // what is saved there.
      if (size_t(i) < saved.size()) Slots().SetState(list.back()->Id(), saved[size_t(i)]);
    }
    // The fixture owns the groups through pointers, so a reference returned earlier stays valid
    // when a second group makes the vector grow.
    groups.push_back(std::make_unique<DragonSlotsGroup>(list));
    // Has to be set before the slots are initialized, because that call already settles which
    // nests wait for an egg.
    groups.back()->ordered = ordered;
    groups.back()->InitializeDragonSlots(tasks, open);
    return *groups.back();
  }

  static DragonSlotDatabase& Slots() { return *DatabaseCenter::Get<DragonSlotDatabase>(); }

  // Sets an egg on the slot's nest from a back that carries one.
  void DeliverEgg(DragonSlot& slot, TestPlayer& player) {
    DragonEggCarrier& back = MakeCarrier(player.GetObject());
    back.LoadEgg(NewEgg());
    Enter(slot, player, back);
  }

  // The player walks into the nest's zone with this back.
  static void Enter(DragonSlot& slot, TestPlayer& player, DragonEggCarrier& back) {
    DragonEggReceiver& receiver = *slot.GetHatchController()->eggReceiver.Get();
    // The receiver is handed its carrier and told of the entry directly, so no test has to walk a
    // player through the zone. A later call replaces the carrier of an earlier one.
    receiver.carrier = back;
    receiver.OnEnterBeacon(player);
  }

  // Pays the slot's nest its fruit from the bag, as the paying loop does, and lets the goods land.
  void PayNest(DragonSlot& slot, int fruit) {
    // The goods all set off without time passing between them, so one flight time covers them all.
    // The extra 0.1 seconds carries the clock past the last landing.
    for (int i = 0; i < fruit; i++) slot.GetHatchController()->Consume(Spawn(FRUIT));
    Run(HatchController::GOOD_FLIGHT_TIME + 0.1f);
  }

  // Stands in for the event at the end of the clip, as a bare egg has no animation to send it.
  // Tests that leave this out depend on HATCH_GIVE_UP_TIME to finish the hatching.
  static void EndHatchingClip(DragonEgg& egg) { egg.eggAnimationEventHandler->OnHatchingDone(); }

  CountingFactory factory{world};
  NoTasks tasks;
  WatchedVideo video;
  // Declared last and so destroyed first: the groups go before the tasks and the video that were
  // handed to them by reference or pointer.
  std::vector<std::unique_ptr<DragonSlotsGroup>> groups;
};

// Eggs stocks

TEST(EggStockPlaces, WithinEachThreeTheMiddleComesFirst) {
  // The pairs follow place = 3 * (entry / 3) + (entry % 3 + 1) % 3. Entry 5 is the last of the
  // second three: 3 + (2 + 1) % 3 = 3, the first place of that three.
  const int expected[][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 4}, {4, 5}, {5, 3}, {6, 7}};
  for (auto [entry, place] : expected) EXPECT_EQ(DragonEggStock::PlaceOfEntry(entry), place) << "entry " << entry;
}

TEST_F(EggsTest, AFirstEggLandsInTheMiddleAndIsLoadedOnTheFirstPlace) {
  DragonEggStock& stock = MakeStock(ALPHA_STOCK);
  DragonEgg& egg = NewEgg();
  stock.StackEgg(egg);
  EXPECT_FALSE(egg.IsInteractable());  // not while it flies
  Run(DragonEggStock::FLIGHT_TIME + 0.05f);
  EXPECT_TRUE(egg.IsInteractable());
  EXPECT_EQ(egg.GetObject().LocalPosition(), stock.places[1]);

  // A loaded egg takes a different path from a stacked one: it is set down without a flight and
  // can be picked up at once, and the first goes to place 0 where a stacked one goes to place 1.
  DragonEggStock& reloaded = MakeStock(ALPHA_STOCK + 1);
  DragonEgg& loaded = NewEgg();
  reloaded.LoadEgg(loaded);
  EXPECT_EQ(loaded.GetObject().LocalPosition(), reloaded.places[0]);
  EXPECT_TRUE(loaded.IsInteractable());
}

TEST_F(EggsTest, APickedEggsEntryIsTakenByTheNextEgg) {
  DragonEggStock& stock = MakeStock(ALPHA_STOCK);
  DragonEgg& first = NewEgg();
  stock.StackEgg(first);
  stock.StackEgg(NewEgg());
  Run(1);
  TestPlayer& player = MakePlayer(10);
  DragonEggCarrier& back = MakeCarrier(player.GetObject());
  // Picking the egg up also takes it out of its stock, though the test tells the stock nothing:
  // the count drops from 2 to 1 and entry 0 becomes free.
  back.Carry(first);
  EXPECT_EQ(stock.EggCount(), 1);
  DragonEgg& third = NewEgg();
  stock.StackEgg(third);
  Run(1);
  // The freed entry 0 is used again, and it maps to place 1. Had the egg been appended as entry 2
  // it would lie on place 0, and had it gone by the count, as entry 1, it would land on top of the
  // second egg at place 2.
  EXPECT_EQ(third.GetObject().LocalPosition(), stock.places[1]);
  EXPECT_EQ(stock.EggCount(), 2);
}

// The back

TEST_F(EggsTest, ACarriedEggHidesWhileThePlayerAttacksAndComesBack) {
  TestPlayer& player = MakePlayer(10);
  auto& attack = player.GetObject().Add<PlayerAttackController>();
  DragonEggCarrier& back = MakeCarrier(player.GetObject());
  back.attackController = attack;
  Frame();
  back.Carry(NewEgg());
  Run(DragonEggCarrier::CARRY_TIME);
  EXPECT_FLOAT_EQ(back.CarryRigWeight.Value(), 1);

  attack.OnStartAttack.OnNext();
  EXPECT_FLOAT_EQ(back.CarryRigWeight.Value(), 0);  // the pose goes at once
  // The egg itself shrinks over HIDE_TIME, unlike the pose, which was checked above with no frame
  // in between.
  Run(DragonEggCarrier::HIDE_TIME + 0.02f);
  EXPECT_NEAR(back.eggCarryPoint->LocalScale().x, 0, 1e-4);

  attack.OnStopAttack.OnNext();
  Run(DragonEggCarrier::HIDE_TIME + 0.02f);
  EXPECT_NEAR(back.eggCarryPoint->LocalScale().x, 1, 1e-4);
  EXPECT_FLOAT_EQ(back.CarryRigWeight.Value(), 1);
}

TEST_F(EggsTest, AttackingWithoutAnEggChangesNothingOnTheBack) {
  TestPlayer& player = MakePlayer(10);
  auto& attack = player.GetObject().Add<PlayerAttackController>();
  DragonEggCarrier& back = MakeCarrier(player.GetObject());
  back.attackController = attack;
  Frame();
  attack.OnStartAttack.OnNext();
  Run(0.3f);
  // The carry point must keep its full size here: shrunk by an attack with nothing on the back, it
  // would hide an egg picked up during that attack.
  EXPECT_NEAR(back.eggCarryPoint->LocalScale().x, 1, 1e-4);
  EXPECT_FLOAT_EQ(back.CarryRigWeight.Value(), 0);
}

TEST_F(EggsTest, TheBackCarriesOneEggUnlessSetOtherwise) {
  TestPlayer& player = MakePlayer(10);
  DragonEggCarrier& back = MakeCarrier(player.GetObject());
  DragonEgg& first = NewEgg();
  DragonEgg& second = NewEgg();
  back.Carry(first);
  // Carrying onto a full back is refused quietly, with no error to tell the caller.
  back.Carry(second);
  EXPECT_EQ(back.EggCount(), 1);
  EXPECT_TRUE(second.IsInteractable());  // left lying
  EXPECT_EQ(back.TakeEgg(), &first);
  // An empty back gives null, so whoever takes an egg has to check for it.
  EXPECT_EQ(back.TakeEgg(), nullptr);
}

// The island's record

TEST_F(EggsTest, ASaveCountsEveryContainerAndALoadRemakesTheEggs) {
  TestPlayer& player = MakePlayer(10);
  DragonEggCarrier& back = MakeCarrier(player.GetObject());
  DragonEggStock& stock = MakeStock(ALPHA_STOCK);
  DragonSlotsGroup& group = MakeGroup(1, 1);
  DragonSlot& slot = *group.Slots()[0];
  back.LoadEgg(NewEgg());
  stock.LoadEgg(NewEgg());
  stock.LoadEgg(NewEgg());
  DeliverEgg(slot, player);  // a second back: the first keeps its egg
  World world2{2, 2};
  DragonEggManager manager;
  manager.Inject(world2, factory, {&back, &stock, slot.GetHatchController()}, &back, {});
  manager.Save();
  // The counts are keyed by container: 0 for the back, the stock's own id, and the slot's id for
  // its nest, which counts because DeliverEgg left it hatching.
  std::map<uint64_t, int> expected{{0, 1}, {ALPHA_STOCK, 2}, {slot.Id(), 1}};
  EXPECT_EQ(manager.Counts(), expected);

  // The next life: the same containers, empty, filled from the record.
  TestPlayer& player2 = MakePlayer(10);
  DragonEggCarrier& back2 = MakeCarrier(player2.GetObject());
  DragonEggStock& stock2 = MakeStock(ALPHA_STOCK);
  // Same order, hence the same slot id as in the first group, so the nest finds its count in the
  // record. It is saved as hatching because only such a nest holds an egg.
  DragonSlotsGroup& group2 = MakeGroup(1, 1, {HatchState::Hatching});
  int before = factory.made;
  DragonEggManager next;
  // The second manager gets new containers and nothing from the first manager, so the counts it
  // loads can come only from the record.
  next.Inject(world2, factory, {&back2, &stock2, group2.Slots()[0]->GetHatchController()}, &back2, {});
  next.Load();
  // One egg for the back, two for the stock and one for the nest. The difference is taken because
  // the eggs of the first life went through the same factory.
  EXPECT_EQ(factory.made - before, 4);
  EXPECT_EQ(next.Counts(), expected);
}

TEST_F(EggsTest, ALevelsEggsAreSavedBeforeTheyLand) {
  DragonEggStock& stock = MakeStock(ALPHA_STOCK);
  World world2{2, 2};
  DragonEggManager manager;
  manager.Inject(world2, factory, {&stock}, nullptr, {});
  // Promised eggs count as the stock's own before any egg object exists, so a quit between this
  // save and the landing loses none of them.
  stock.PromiseEggs(2);
  manager.Save();  // the level-up's save, before the model swap

  DragonEggStock& afterQuit = MakeStock(ALPHA_STOCK);
  DragonEggManager next;
  next.Inject(world2, factory, {&afterQuit}, nullptr, {});
  next.Load();
  EXPECT_EQ(afterQuit.EggCount(), 2);

  // Without the quit, the eggs land and are counted once.
  stock.StackEgg(NewEgg());
  stock.StackEgg(NewEgg());
  // Each stacked egg uses up one promise. If the promises stayed, the stock would now count 4, and
  // the next save would double the eggs.
  EXPECT_EQ(stock.EggCount(), 2);
}

TEST_F(EggsTest, AClearedIslandKeepsNoEggs) {
  DragonEggStock& stock = MakeStock(ALPHA_STOCK);
  stock.LoadEgg(NewEgg());
  World world2{2, 2};
  DragonEggManager manager;
  manager.Inject(world2, factory, {&stock}, nullptr, {});
  manager.ClearContainers();
  // Save counts the containers as they are at this moment, so it has to follow the clearing: a
  // save made before it would record the one egg and bring it back on the next load.
  manager.Save();
  DragonEggStock& afterClear = MakeStock(ALPHA_STOCK);
  DragonEggManager next;
  next.Inject(world2, factory, {&afterClear}, nullptr, {});
  next.Load();
  EXPECT_EQ(afterClear.EggCount(), 0);
}

TEST_F(EggsTest, TheQueuedFactoryRepeatsItsLastTemplate) {
  std::vector<std::string> made;
  auto named = [&](std::string name) -> EggTemplate {
    // The name is captured by value because the template outlives this call, while `made` is
    // captured by reference so that all templates write to one list.
    return [this, &made, name] {
      made.push_back(name);
      return &NewEgg();
    };
  };
  QueuedDragonEggFactory queued({named("A"), named("B")});
  // Four eggs are asked of two templates: the first two calls use A and B, and the later ones stay
  // on B instead of starting over or running dry.
  for (int i = 0; i < 4; i++) queued.GetEggInstance();
  EXPECT_EQ(made, (std::vector<std::string>{"A", "B", "B", "B"}));
  EXPECT_EQ(QueuedDragonEggFactory({}).GetEggInstance(), nullptr);
}

TEST_F(EggsTest, EachFactoryInstallerGivesTheIslandItsEggs) {
  std::vector<std::string> made;
  auto named = [&](std::string name) -> EggTemplate {
    return [this, &made, name] {
      made.push_back(name);
      return &NewEgg();
    };
  };
  struct Case {
    const char* about;
    std::function<void(engine::Container&)> install;
    std::vector<std::string> eggs;  // of three asked for
  };
  const Case cases[] = {
      {"one template", [&](engine::Container& c) { c.Install(DefaultDragonEggFactoryInstaller{named("A")}); },
       {"A", "A", "A"}},
      {"a queue", [&](engine::Container& c) { c.Install(QueuedDragonEggFactoryInstaller{{named("A"), named("B")}}); },
       {"A", "B", "B"}},
      {"an empty queue makes none", [&](engine::Container& c) { c.Install(QueuedDragonEggFactoryInstaller{}); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.about);
    // The templates of every case write to this one list, so what an earlier case made has to go
    // first.
    made.clear();
    engine::Container container;
    c.install(container);
    container.Start();
    auto& eggs = container.Resolve<IDragonEggFactory>();
    int none = 0;
    for (int i = 0; i < 3; i++) none += eggs.GetEggInstance() == nullptr;
    EXPECT_EQ(made, c.eggs);
    // Each request either makes an egg or returns null, so the nulls are the three requests less
    // the eggs expected: 0 for the first two cases, 3 for the empty queue.
    EXPECT_EQ(none, 3 - static_cast<int>(c.eggs.size()));
  }
}

// The alpha dragon's spot

TEST_F(EggsTest, AnEggSetOnTheAlphaSpotBecomesTheDragon) {
  int bursts = 0;
  EventBroadcaster::GetSubject<Events::PlayFX>().Subscribe(engine, [&](const Events::PlayFX& e) {
    if (e.effectId == 5) bursts++;
  });
  engine::Object& dragon = world.Create("Alpha Dragon");
  engine::Object& spot = world.Create("Alpha Spot");
  spot.SetPosition({4, 0, 4});
  engine::Object& ring = world.Create("Zone", &spot);
  auto& marker = ring.Add<engine::MeshRenderer>();
  auto& zone = ring.Add<Beacon>();
  zone.marker = marker;
  auto& place = spot.Add<AlphaDragonEggPlace>();
  place.alphaDragonGameObject = dragon;
  place.beacon = zone;
  place.eggPlacedVFXId = 5;
  Frame();
  // Nothing in the test hides the dragon, so this shows that the place does it by itself.
  EXPECT_FALSE(dragon.ActiveSelf());

  DragonEgg& egg = NewEgg();
  // The reference turns false once the egg is destroyed, which lets the test ask about it after
  // the plain reference `egg` may no longer be used.
  engine::Ref<DragonEgg> shell(egg);
  ASSERT_TRUE(place.CanPlaceEgg());
  place.PlaceEgg(egg);
  // The spot closes as soon as the egg is set down and not when it arrives, so a second egg cannot
  // be placed during the move.
  EXPECT_FALSE(place.CanPlaceEgg());
  EXPECT_FALSE(marker.Enabled());
  Run(AlphaDragonEggPlace::MOVE_TIME - 0.1f);
  EXPECT_FALSE(dragon.ActiveSelf());
  EXPECT_TRUE(shell);
  // The clock goes from 0.1 seconds before the end of the move to 0.1 seconds after it. In that
  // span the egg is destroyed, the dragon appears and the effect is played once.
  Run(0.2f);
  EXPECT_TRUE(dragon.ActiveSelf());
  EXPECT_FALSE(shell);
  EXPECT_EQ(bursts, 1);
}

// Nests

TEST_F(EggsTest, AnEggStaysOnTheBackUntilTheNestWaitsForOne) {
  DragonSlotsGroup& group = MakeGroup(2, 2, {}, true);
  DragonSlot& second = *group.Slots()[1];
  TestPlayer& player = MakePlayer(10);
  DragonEggCarrier& back = MakeCarrier(player.GetObject());
  back.LoadEgg(NewEgg());
  // The second slot is open and empty, but in an ordered group its turn comes only after the
  // first, so the egg must stay with the player and not be lost in the zone.
  Enter(second, player, back);
  EXPECT_EQ(back.EggCount(), 1);
  EXPECT_TRUE(second.IsEmpty());

  DragonSlot& first = *group.Slots()[0];
  Enter(first, player, back);
  EXPECT_EQ(back.EggCount(), 0);
  // The nest counts as hatching from the moment it takes the egg, before any fruit is paid.
  EXPECT_EQ(first.State(), HatchState::Hatching);
}

TEST_F(EggsTest, OnlyAHatchingNestSavesItsEgg) {
  DragonSlotsGroup& group = MakeGroup(1, 1);
  DragonSlot& slot = *group.Slots()[0];
  HatchController& nest = *slot.GetHatchController();
  EXPECT_EQ(nest.EggCount(), 0);
  DeliverEgg(slot, MakePlayer(10));
  EXPECT_EQ(nest.EggCount(), 1);
  Run(HatchController::SETTLE_MOVE_TIME + 0.05f);
  PayNest(slot, 3);
  EndHatchingClip(*nest.Egg());
  Frame();
  EXPECT_EQ(slot.State(), HatchState::Hatched);
  // The count goes 0, 1, 0 as the nest passes from empty to hatching to hatched. Were it still 1
  // here, a save would record an egg for a nest that already has its dragon.
  EXPECT_EQ(nest.EggCount(), 0);
}

TEST_F(EggsTest, ANestPaidAndWatchedHatchesOnce) {
  DragonSlotsGroup& group = MakeGroup(2, 2);
  DragonSlot& slot = *group.Slots()[1];
  HatchController& nest = *slot.GetHatchController();
  int hatched = 0;
  nest.OnEggHatched().Subscribe(nest, [&] { hatched++; });
  DeliverEgg(slot, MakePlayer(10));
  Run(HatchController::SETTLE_MOVE_TIME + 0.05f);
  PayNest(slot, 3);
  // The fruit has already started the hatching, and this video succeeds within the call, so the
  // nest is told to hatch a second time while the clip still plays. Nobody ends the clip, so the
  // run below waits out the give-up time.
  nest.OnHatchRV();  // the video's answer comes after the last good
  Run(DragonEgg::HATCH_GIVE_UP_TIME + 0.1f);
  EXPECT_EQ(hatched, 1);
  EXPECT_EQ(group.GetDragonCount(), 1);
  // The count worked out from the slots and the one that listeners watch must agree, as a second
  // hatching could raise one without the other.
  EXPECT_EQ(group.DragonCount().Value(), 1);
}

TEST_F(EggsTest, ANestFoundPaidAfterARestartHatchesWithAnEggOfItsOwn) {
  uint64_t id = IdGenerator::Req::DragonSlot(FARM, 0);
  Slots().SetState(id, HatchState::Hatching);
  Require(id, {{FRUIT, 3}});
  // State and payment are written before the group exists, so its nest starts out hatching and
  // fully paid but with no egg, as after a quit during the clip.
  Payments().Pay(id, FRUIT, 3);
  DragonSlotsGroup& group = MakeGroup(1, 1, {HatchState::Hatching});
  HatchController& nest = *group.Slots()[0]->GetHatchController();
  World world2{2, 2};
  DragonEggManager manager;
  manager.Inject(world2, factory, {&nest}, nullptr, {});
  manager.Load();  // no record: the nest still gets its egg
  ASSERT_NE(nest.Egg(), nullptr);
  Frame();
  // Neither a delivery nor a payment happens in this life, so the nest has to start the hatching
  // itself once it has been given an egg.
  EXPECT_TRUE(nest.Egg()->IsHatching());
  EndHatchingClip(*nest.Egg());
  Frame();
  EXPECT_EQ(nest.CurrentState().Value(), HatchState::Hatched);
  EXPECT_EQ(Slots().GetData(id).hatchState, HatchState::Hatched);
}

TEST_F(EggsTest, AHatchingClipThatNeverEndsStillHatchesTheNest) {
  DragonSlotsGroup& group = MakeGroup(1, 1);
  DragonSlot& slot = *group.Slots()[0];
  DeliverEgg(slot, MakePlayer(10));
  Run(HatchController::SETTLE_MOVE_TIME + 0.05f);
  PayNest(slot, 3);
  EXPECT_EQ(group.DragonCount().Value(), 0);  // the clip still plays
  Run(DragonEgg::HATCH_GIVE_UP_TIME + 0.1f);
  EXPECT_EQ(group.DragonCount().Value(), 1);
}

// Slots

TEST_F(EggsTest, TheFirstSlotsOpenWithTheirSavedStateAndTheRestHide) {
  DragonSlotsGroup& group = MakeGroup(4, 2, {HatchState::Hatched});
  std::vector<bool> open;
  for (DragonSlot* s : group.Slots()) open.push_back(s->IsOpen());
  EXPECT_EQ(open, (std::vector<bool>{true, true, false, false}));
  EXPECT_TRUE(group.Slots()[0]->HaveDragon());
  EXPECT_EQ(group.OpenSlotCount().Value(), 2);
  EXPECT_EQ(group.DragonCount().Value(), 1);
  // Four slots less the one with a dragon: the open slot 1 and the hidden slots 2 and 3.
  EXPECT_EQ(group.GetEmptySlotCount(), 3);  // hidden nests count as empty
}

TEST_F(EggsTest, OrderedSlotsWaitForEggsOneAfterTheOther) {
  DragonSlotsGroup& group = MakeGroup(4, 3, {HatchState::Hatched}, true);
  auto waiting = [&] {
    std::vector<bool> w;
    for (DragonSlot* s : group.Slots()) w.push_back(s->GetHatchController()->IsWaitingEgg());
    return w;
  };
  // Slot 0 already has its dragon and is passed over, so the first turn falls to slot 1.
  EXPECT_EQ(waiting(), (std::vector<bool>{false, true, false, false}));
  DeliverEgg(*group.Slots()[1], MakePlayer(10));
  Run(DragonSlotsGroup::NEXT_SLOT_WAIT - 0.1f);
  EXPECT_FALSE(group.Slots()[2]->GetHatchController()->IsWaitingEgg());
  // The two runs straddle the wait: slot 2 gets its turn somewhere between 0.1 seconds before and
  // 0.1 seconds after NEXT_SLOT_WAIT, counted from the delivery.
  Run(0.2f);
  EXPECT_EQ(waiting(), (std::vector<bool>{false, true, true, false}));
  DeliverEgg(*group.Slots()[2], MakePlayer(10));
  Run(DragonSlotsGroup::NEXT_SLOT_WAIT + 0.1f);
  EXPECT_TRUE(group.Slots()[3]->GetHatchController()->IsWaitingEgg());  // hidden, ready once opened
}

TEST_F(EggsTest, UnorderedSlotsAllWaitAtOnce) {
  DragonSlotsGroup& group = MakeGroup(3, 2, {HatchState::Hatching});
  std::vector<bool> w;
  for (DragonSlot* s : group.Slots()) w.push_back(s->GetHatchController()->IsWaitingEgg());
  // Slot 0 is saved with an egg already hatching. Slot 2 waits as well although it is hidden,
  // because only two slots are open.
  EXPECT_EQ(w, (std::vector<bool>{false, true, true}));
}

TEST_F(EggsTest, OpeningAnOpenOrMissingSlotDoesNothing) {
  DragonSlotsGroup& group = MakeGroup(3, 2);
  // Slots 0 and 1 are open already, while 3 is one past the end and -1 is before the start.
  const int indices[] = {0, 1, 3, -1};
  for (int index : indices) {
    group.OpenSlot(index);
    EXPECT_EQ(group.OpenSlotCount().Value(), 2) << "slot " << index;
  }
  group.OpenSlot(2);
  EXPECT_EQ(group.OpenSlotCount().Value(), 3);
  EXPECT_TRUE(group.Slots()[2]->IsOpen());
  group.OpenSlot(2);
  EXPECT_EQ(group.OpenSlotCount().Value(), 3);
}

TEST_F(EggsTest, EveryChangeOfANestIsSaved) {
  DragonSlotsGroup& group = MakeGroup(1, 1);
  DragonSlot& slot = *group.Slots()[0];
  DeliverEgg(slot, MakePlayer(10));
  // No Run or Frame comes between the delivery and these checks, so the state and its start time
  // must be saved as part of the change itself.
  EXPECT_EQ(Slots().GetData(slot.Id()).hatchState, HatchState::Hatching);
  EXPECT_GT(Slots().GetData(slot.Id()).hatchStartTime, 0);
}

}  // namespace
}  // namespace tollmere
