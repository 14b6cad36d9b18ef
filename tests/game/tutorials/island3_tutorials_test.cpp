/*
 * Follows island 3's tutorials from the block bird to the grill, with a fake island that answers
 * their questions and fires their signals. A test makes its tutorials, which injects the bag and
 * the island into them, then starts the runner and plays the events in order. State left from an
 * earlier run is set as a plain flag with no signal, while things that happen during play go
 * through a signal or a broadcast. The arrow's marker is compared with the fake's spots, after
 * enough time for it to change targets.
 */
#include "game/tutorials/island3_tutorials.h"

#include "game/foundation/data/collectable_database.h"
#include "tutorial_fixture.h"

namespace tollmere::testing {
namespace {

// Island 3 as its tutorials read it, every place a spot of its own.
class Island : public IIsland3TutorialSources {
 public:
  // The positions all differ, so the marker's position alone tells which target was chosen. They
  // also lie more than five units from the arrow at the origin, the nearest being the grill's
  // stock at 6, so the arrow points at them instead of locking on.
  explicit Island(engine::Scene& world) {
    auto spot = [&world](glm::vec3 at) {
      engine::Object& o = world.Create("Spot");
      o.SetPosition(at);
      return &o;
    };
    ship = spot({0, 0, -10});
    bird = spot({5, 0, -9});
    merchant = spot({-4, 0, -6});
    farm = spot({-12, 0, 14});
    slot = spot({-10, 0, 12});
    barn = spot({7, 0, 7});
    grillRing = spot({-9, 0, 2});
    grillStock = spot({-6, 0, 0});
  }
  engine::Object* HeadStartStock() const override { return ship; }
  int HeadStartCount() const override { return shipGoods; }
  engine::Observable<> OnHeadStartUpdated() const override { return shipUpdated; }
  engine::Object* BlockBird() const override { return bird; }
  engine::Observable<float> BirdProgress() const override { return fed; }
  // Reads the same property that BirdProgress publishes, so a value asked for and a value
  // announced cannot disagree.
  float BirdProgressNow() const override { return fed.Value(); }
  float BirdRequirement() const override { return asks; }
  bool BirdSatisfied() const override { return satisfied; }
  engine::Observable<> OnBirdSatisfied() const override { return birdDone; }
  engine::Object* EggMerchant() const override { return merchant; }
  engine::Observable<> OnEggAvailable() const override { return eggOnSale; }
  engine::Observable<engine::Ref<engine::Object>> OnEggPurchased() const override { return eggBought; }
  engine::Object* FruitFarm() const override { return farm; }
  engine::Object* FruitFarmFirstSlot() const override { return slot; }
  engine::Object* PigBarn() const override { return barn; }
  bool PigBarnUnlocked() const override { return barnOpen; }
  bool GrillUnlocked() const override { return grillOpen; }
  engine::Observable<> OnGrillUnlocked() const override { return grillUnlocked; }
  engine::Object* GrillBeaconPoint() const override { return grillRing; }
  engine::Object* GrillStockPoint() const override { return grillStock; }
  engine::Observable<> OnGrilled() const override { return grilled; }

  // Raises the progress and announces it, but leaves the satisfied flag alone even when the
  // requirement is reached; Satisfy does that part.
  void Feed(float value) { fed = fed.Value() + value; }
  // The flag goes first, so a tutorial that answers the signal by asking BirdSatisfied gets true.
  void Satisfy() {
    satisfied = true;
    birdDone.OnNext();
  }
  // As with Satisfy, the count is already zero when the update is announced.
  void EmptyShip() {
    shipGoods = 0;
    shipUpdated.OnNext();
  }

  engine::Object *ship, *bird, *merchant, *farm, *slot, *barn, *grillRing, *grillStock;
  int shipGoods = 20;
  // A property, unlike the subjects below, holds its value, so it can be read at any time and not
  // only when it changes.
  engine::Property<float> fed{0};
  float asks = 20;
  // Setting one of these alone fires nothing, which is how a test tells of something done before
  // the tutorial was listening.
  bool satisfied = false, barnOpen = false, grillOpen = false;
  engine::Subject<> shipUpdated, birdDone, eggOnSale, grillUnlocked, grilled;
  engine::Subject<engine::Ref<engine::Object>> eggBought;
};

class Player : public IInventoryProvider {
 public:
  IInventory& Inventory() override { return bag; }
  ListBag bag;
};

class Island3 : public TutorialFixture {
 protected:
  // T must derive from Island3Tutorial, since the cast is not checked. The tutorial lives behind
  // its own pointer, so the reference returned stays good when the vector grows.
  template <class T>
  T& Make() {
    auto& t = *tutorials.emplace_back(std::make_unique<T>());
    static_cast<Island3Tutorial&>(t).Inject(player, island);
    return static_cast<T&>(t);
  }
  // Call it after the last Make, as the runner gets the list as it stands now. It receives bare
  // pointers; the vector keeps ownership.
  void Start() {
    std::vector<ITutorial*> all;
    for (auto& t : tutorials) all.push_back(t.get());
    MakeRunner(all);
  }
  void Carry(int n, int id = Goods::FRUIT) {
    for (int i = 0; i < n; i++) player.bag.Load(Good(id));
  }
  void Drop(int n) {
    // The id is taken from the last good, but Release removes the first good with that id. With
    // one kind in the bag the count comes out the same. The bag must hold at least n goods,
    // because back() on an empty list is undefined.
    for (int i = 0; i < n; i++) player.bag.Release(player.bag.goods.back()->Id());
  }
  glm::vec3 At(engine::Object* o) const { return o->Position(); }
  // Long enough for the arrow to shrink off one target and grow on the next.
  void Settle() { Run(TutorialNavigatorArrow::GROW_TIME * 2 + 0.2f); }

  Island island{world};
  Player player;
  std::vector<std::unique_ptr<ITutorial>> tutorials;
};

TEST_F(Island3, TheBirdIsTaughtFromTheShipWithAtLeastTenAndEndsWheneverItHasHadEnough) {
  Make<BlockBirdTutorial>();
  Start();
  EventBroadcaster::Broadcast(Events::StageIntroDone{.worldId = 3});
  Settle();
  EXPECT_EQ(Marker(), At(island.ship));
  // Twelve goods arrive in twelve updates with no frame between them, so the arrow is next looked
  // at well past the threshold.
  Carry(12);  // more than ten at one update still counts
  Settle();
  EXPECT_EQ(Marker(), At(island.bird));
  Drop(1);
  // Only the progress moves: the bag still holds 11, and the 20 asked less 11 fed leaves 9.
  // Passing from 0 to 11 never lands on 10, so a test for equality would miss the step back to the
  // ship.
  island.Feed(11);  // stepped over ten
  Settle();
  EXPECT_EQ(Marker(), At(island.ship));
  Carry(10);  // the bag holds more than the 9 still asked
  Settle();
  EXPECT_EQ(Marker(), At(island.bird));
  island.Satisfy();
  EXPECT_EQ(completed, std::vector<int>{14});
}

TEST_F(Island3, TheBirdFedByAnyRouteEndsTheTutorialEvenWhileItPointsAtTheShip) {
  Make<BlockBirdTutorial>();
  Start();
  EventBroadcaster::Broadcast(Events::StageIntroDone{.worldId = 3});
  // Neither goods nor progress have moved, so the target is still the ship. The signal alone must
  // end it, without a frame.
  island.Satisfy();
  EXPECT_EQ(completed, std::vector<int>{14});
}

TEST_F(Island3, ABirdAlreadyFedWhenTheIntroEndsEndsTheTutorialAtOnce) {
  // Set without the signal, so the tutorial can learn of it only by asking when it starts.
  island.satisfied = true;  // fed before the game was closed
  Make<BlockBirdTutorial>();
  Start();
  EventBroadcaster::Broadcast(Events::StageIntroDone{.worldId = 3});
  EXPECT_EQ(completed, std::vector<int>{14});
}

TEST_F(Island3, WithTheShipAlreadyEmptyTheEggMerchantTutorialGoesStraightToTheMerchant) {
  island.shipGoods = 0;
  Make<EggMerchantTutorial>();
  Start();
  // No bird tutorial exists here. Its completion is broadcast by hand, which is all this tutorial
  // waits for.
  EventBroadcaster::Broadcast(Events::TutorialCompleted{.id = 14});
  Settle();
  EXPECT_EQ(Marker(), At(island.merchant));
}

TEST_F(Island3, TheEggMerchantFollowsTheBirdOnceTheShipIsEmptyAndEndsAtTheFirstEgg) {
  Make<EggMerchantTutorial>();
  Start();
  EventBroadcaster::Broadcast(Events::TutorialCompleted{.id = 14});
  Settle();
  EXPECT_TRUE(arrow->IsPointing());
  EXPECT_EQ(Marker(), At(island.ship));
  island.EmptyShip();
  Settle();
  EXPECT_EQ(Marker(), At(island.merchant));
  EventBroadcaster::Broadcast(Events::EggPurchased{.eggCount = 1});
  // The fixture records completions sent by hand too, so the 14 is the test's own broadcast and
  // only the 9 comes from the tutorial.
  EXPECT_EQ(completed, (std::vector<int>{14, 9}));
  EventBroadcaster::Broadcast(Events::TutorialCompleted{.id = 14});
  EventBroadcaster::Broadcast(Events::EggPurchased{.eggCount = 2});
  // Both triggers came again, yet just the broadcast 14 was added and no second 9.
  EXPECT_EQ(completed, (std::vector<int>{14, 9, 14}));  // gone for the rest of the island
}

TEST_F(Island3, AnEggLandingBeforeAnyWasBoughtIsNotTheOneToPlace) {
  Make<PlaceEggTutorial>();
  Start();
  EventBroadcaster::Broadcast(Events::EggAppear{});
  Settle();
  EXPECT_TRUE(arrow->IsDeactivated());
  engine::Object* egg = &world.Create("Egg");
  egg->SetPosition({-3, 0, -8});
  // The purchase says which object is the egg, so it has to come before the landing. The same
  // landing event without it did nothing above.
  island.eggBought.OnNext(engine::Ref<engine::Object>(*egg));
  EventBroadcaster::Broadcast(Events::EggAppear{});
  Settle();
  EXPECT_EQ(Marker(), glm::vec3(-3, 0, -8));
  EventBroadcaster::Broadcast(Events::PlayerCarryEgg{});
  Settle();
  EXPECT_EQ(Marker(), At(island.slot));
  EventBroadcaster::Broadcast(Events::EggPlaced{});
  EXPECT_EQ(completed, std::vector<int>{12});
}

TEST_F(Island3, ThePigBarnTutorialLeadsToTheFarmUntilTheBagHoldsMoreThanSevenThenToTheBarn) {
  Make<FruitFarmCollectTutorial>();
  Start();
  EventBroadcaster::Broadcast(Events::TutorialCompleted{.id = 12});
  Settle();
  EXPECT_EQ(Marker(), At(island.farm));
  // Reports a pickup without loading the bag, which is still empty. The arrow goes off until there
  // is enough to carry to the barn.
  EventBroadcaster::Broadcast(Events::PlayerCollected{.collectableId = Goods::FRUIT});
  Settle();
  EXPECT_FALSE(arrow->IsPointing());
  // Seven is not more than seven. The eighth fruit below is the one that brings the arrow back.
  Carry(7);
  Settle();
  EXPECT_FALSE(arrow->IsPointing());
  Carry(1);
  Settle();
  EXPECT_EQ(Marker(), At(island.barn));
  EventBroadcaster::Broadcast(Events::DragonWorkPlaceUnlocked{.type = DragonWorkPlaceType::Grill});
  EXPECT_EQ(completed, std::vector<int>{12});
  EventBroadcaster::Broadcast(Events::DragonWorkPlaceUnlocked{.type = DragonWorkPlaceType::PigBarn});
  EXPECT_EQ(completed, (std::vector<int>{12, 13}));
}

TEST_F(Island3, ABarnUnlockedBeforeTheEggWasPlacedEndsThePigBarnTutorialAtOnce) {
  Make<FruitFarmCollectTutorial>();
  Start();
  // The flag is raised before the event, as it would be for a listener in play. The tutorial has
  // not started, so this unlock ends nothing; once 12 is completed it reads the flag and ends
  // without another unlock.
  island.barnOpen = true;
  EventBroadcaster::Broadcast(Events::DragonWorkPlaceUnlocked{.type = DragonWorkPlaceType::PigBarn});
  EXPECT_TRUE(completed.empty());
  EventBroadcaster::Broadcast(Events::TutorialCompleted{.id = 12});
  EXPECT_EQ(completed, (std::vector<int>{12, 13}));
}

TEST_F(Island3, TheGrillTutorialWaitsForItsUnlockAndAPigThenLeadsToTheRoast) {
  Make<CollectTutorial_Grill>();
  Start();
  island.grillUnlocked.OnNext();
  // Waits out the delay after the unlock, so the missing pig is the only thing still holding the
  // arrow back.
  Run(CollectTutorial_Grill::AFTER_UNLOCK + 0.1f);
  EXPECT_TRUE(arrow->IsDeactivated());  // no pig to grill yet
  Carry(1, Goods::PIG);
  Settle();
  EXPECT_EQ(Marker(), At(island.grillRing));
  EventBroadcaster::Broadcast(Events::PlayerCollected{.collectableId = Goods::PIG});
  // Once the pig is handed in and grilled, the arrow moves to the stock. Only collecting the roast
  // completes the tutorial.
  island.grilled.OnNext();
  Settle();
  EXPECT_EQ(Marker(), At(island.grillStock));
  EXPECT_TRUE(completed.empty());
  EventBroadcaster::Broadcast(Events::PlayerCollected{.collectableId = Goods::ROAST});
  EXPECT_EQ(completed, std::vector<int>{4});
}

TEST_F(Island3, AGrillOpenAtTheStartWithAPigInTheBagStartsAtOnce) {
  // The grill was open before the tutorial listened, so no unlock signal comes; the flag and the
  // pig must be enough.
  island.grillOpen = true;
  Carry(1, Goods::PIG);
  Make<CollectTutorial_Grill>();
  Start();
  Settle();
  EXPECT_EQ(Marker(), At(island.grillRing));
}

}  // namespace
}  // namespace tollmere::testing
