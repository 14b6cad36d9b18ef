/*
 * Runs island 1's tutorials on the fixture's runner and arrow, fed by small fakes of the work
 * places, the alpha dragon and the merchant. A test hands the fakes to a tutorial and only then
 * makes the runner; after that, reveals, purchases and broadcast events drive it. Completions are
 * read straight after an event from the ids in completed, while the arrow is read after a few
 * frames. The requirements table needs no runner, as it calls a static check directly.
 */
#include "game/tutorials/island1_tutorials.h"

#include "game/foundation/data/collectable_database.h"
#include "tutorial_fixture.h"

namespace tollmere::testing {
namespace {

class Place : public ITutorialWorkPlace {
 public:
  // Keeps only the address of the point, which belongs to the scene, so a Place must not be used
  // after its spot is destroyed.
  Place(DragonWorkPlaceType type, engine::Object& point, bool revealed) : type(type), point(&point), revealed(revealed) {}
  DragonWorkPlaceType WorkPlaceType() const override { return type; }
  engine::Object* TutorialPoint() const override { return point; }
  bool IsRevealed() const override { return revealed; }
  engine::Observable<> OnRevealed() const override { return reveal; }
  // The flag is set before the signal, so a listener that asks IsRevealed while being told already
  // gets true.
  void Reveal() {
    revealed = true;
    reveal.OnNext();
  }
  DragonWorkPlaceType type;
  engine::Object* point;
  bool revealed;
  engine::Subject<> reveal;
};

class Dragon : public ITutorialAlphaDragon {
 public:
  explicit Dragon(engine::Object& beacon) : beacon(&beacon) {}
  engine::Object* Beacon() const override { return beacon; }
  std::vector<ItemWithAmount> GetRequirements() const override { return requirements; }
  engine::Object* beacon;
  // Handed out by value, so a test fills it in before the tutorial reads it; a later change
  // reaches only later calls.
  std::vector<ItemWithAmount> requirements;
};

class Stall : public ITutorialUpgradeMerchant {
 public:
  explicit Stall(engine::Object& at) : at(&at) {}
  engine::Object* Merchant() const override { return at; }
  engine::Observable<> OnUpgradeComplete() const override { return bought; }
  engine::Observable<> OnUpgradeMerchantAppear() const override { return appeared; }
  engine::Object* at;
  engine::Subject<> bought, appeared;
};

class Island1 : public TutorialFixture {
 protected:
  void Collect(int id) { EventBroadcaster::Broadcast(Events::PlayerCollected{.collectableId = id}); }
  void IntroDone() { EventBroadcaster::Broadcast(Events::StageIntroDone{.worldId = 1}); }
  // Loads one new good at a time, so the bag signals n updates and a tutorial sees the amounts in
  // between as well.
  void Carry(int id, int n = 1) {
    for (int i = 0; i < n; i++) bag.Load(Good(id));
  }
  // Only tells that the dragon was fed. Nothing leaves the bag and the requirements stay as they
  // are.
  void Fed() { EventBroadcaster::Broadcast(Events::AlphaDragonFed{}); }

  ListBag bag;
};

TEST_F(Island1, AFarmRevealedBeforeStartsAtTheEndOfTheIntroAndEndsWithFruit) {
  Place farm(DragonWorkPlaceType::DragonFruitFarm, Spot({-6, 0, -2}), true);
  CollectTutorial_DragonFruit fruit;
  fruit.SetUp({&farm});
  MakeRunner({&fruit});
  Run(0.1f);
  EXPECT_TRUE(arrow->IsDeactivated());
  // The reveal alone has not brought the arrow out: a farm that is open from the outset waits for
  // this event.
  IntroDone();
  Run(0.1f);
  EXPECT_TRUE(arrow->IsPointing());
  EXPECT_EQ(Marker(), glm::vec3(-6, 0, -2));
  Collect(Goods::PIG);  // a pig is not what this one teaches
  EXPECT_TRUE(completed.empty());
  Collect(Goods::FRUIT);
  EXPECT_EQ(completed, std::vector<int>{0});
}

TEST_F(Island1, AfterARestartOnlyAPlaceRevealedLaterStartsItsTutorial) {
  // The island was left mid-way: the farm was revealed then, the barn is not yet; no intro comes this run.
  Place farm(DragonWorkPlaceType::DragonFruitFarm, Spot({-6, 0, -2}), true);
  Place barn(DragonWorkPlaceType::PigBarn, Spot({7, 0, 0}), false);
  CollectTutorial_DragonFruit fruit;
  CollectTutorial_PigBarn pigs;
  fruit.SetUp({&farm, &barn});
  pigs.SetUp({&farm, &barn});
  // Starts are counted directly and from before the runner exists, so one made during activation
  // would be caught too.
  int fruitStarts = 0;
  fruit.OnTutorialStart().Subscribe(engine, [&] { fruitStarts++; });
  MakeRunner({&fruit, &pigs});
  Run(1);
  EXPECT_TRUE(arrow->IsDeactivated());
  // This is the signal the barn's tutorial starts on. The farm has no such moment in this run, as
  // it was already revealed, so its tutorial stays still.
  barn.Reveal();
  Run(0.1f);
  EXPECT_EQ(Marker(), glm::vec3(7, 0, 0));
  Collect(Goods::PIG);
  EXPECT_EQ(completed, std::vector<int>{2});
  EXPECT_EQ(fruitStarts, 0);
}

TEST_F(Island1, AnIslandWithoutTheWorkPlaceNeverStartsItsTutorial) {
  // The only place on offer is revealed but of another type, so neither the intro's end nor a
  // collected fruit may set anything off.
  Place barn(DragonWorkPlaceType::PigBarn, Spot({7, 0, 0}), true);
  CollectTutorial_DragonFruit fruit;
  fruit.SetUp({&barn});
  MakeRunner({&fruit});
  IntroDone();
  Collect(Goods::FRUIT);
  Run(0.1f);
  EXPECT_TRUE(completed.empty());
  EXPECT_TRUE(arrow->IsDeactivated());
}

// Calls the check on its own, with no tutorial, runner or save folder, hence a plain TEST with an
// engine just to create the goods.
TEST(FeedingRequirements, TheBagMustHoldEveryRequiredGood) {
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  struct Case {
    const char* name;
    std::vector<int> carried;
    std::vector<ItemWithAmount> required;
    bool holds;
  };
  // The first number of a requirement is the good's id, the second the amount still due. In "two
  // kinds" the bag 1, 0, 0, 1 holds two of each id, so the order of loading does not matter. An
  // amount of 0 is skipped, but at least one must be above 0: with only zeros, or an empty list,
  // the answer is false, so no arrow is called for when nothing is due.
  std::vector<Case> cases = {
      {"exactly enough", {0, 0, 0}, {{0, 3}}, true},
      {"one short", {0, 0}, {{0, 3}}, false},
      {"two kinds", {1, 0, 0, 1}, {{0, 2}, {1, 2}}, true},
      {"one kind missing", {0, 0, 0}, {{0, 2}, {1, 1}}, false},
      {"paid-up goods ask for nothing", {1}, {{0, 0}, {1, 1}}, true},
      {"nothing left to pay", {0, 1}, {{0, 0}, {1, 0}}, false},
      {"no requirement", {0}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListBag bag;
    for (int id : c.carried) {
      auto& good = world.Create("Good").Add<Collectable>();
      good.collectableId = id;
      // Put straight into the list, past Load, because no one listens for updates here.
      bag.goods.push_back(&good);
    }
    EXPECT_EQ(FeedingTutorial::HoldsRequirements(bag, c.required), c.holds);
  }
}

TEST_F(Island1, TheFeedingArrowComesBackEachTimeTheBagHoldsTheRequirements) {
  engine::Object& beacon = Spot({-1.4f, 0, 6});
  Dragon alpha(beacon);
  alpha.requirements = {{Goods::FRUIT, 2}};
  FeedingTutorial feeding;
  feeding.SetUp(bag, alpha);
  MakeRunner({&feeding});
  // One fruit of the two required, so the arrow must stay off.
  Carry(Goods::FRUIT);
  Run(0.1f);
  EXPECT_TRUE(arrow->IsDeactivated());
  Carry(Goods::FRUIT);
  Run(0.1f);
  EXPECT_TRUE(arrow->IsPointing());
  EXPECT_EQ(Marker(), glm::vec3(-1.4f, 0, 6));
  EXPECT_EQ(arrow->TargetedSubject()->Name(), FeedingTutorial::TARGET_NAME);
  Fed();
  EXPECT_EQ(completed, std::vector<int>{1});
  Run(0.1f);
  EXPECT_TRUE(arrow->IsDeactivated());
  // Still in this run of the game: fed again, it ends again.
  bag.Drop();
  Carry(Goods::FRUIT, 2);
  Run(0.1f);
  EXPECT_TRUE(arrow->IsPointing());
  // The runner keeps one end listener per start, so the second run's end is told twice.
  Fed();
  // One entry comes from the first run and two from the second.
  EXPECT_EQ(completed, (std::vector<int>{1, 1, 1}));
  Fed();  // a feed with no run going ends nothing
  EXPECT_EQ(completed.size(), 3u);
}

TEST_F(Island1, TheUpgradeTutorialStartsWhenTheMerchantAppears) {
  Stall merchant(Spot({4.8f, 0, -7.8f}));
  UpgradeTutorial upgrade;
  upgrade.Inject(&merchant);
  MakeRunner({&upgrade});
  Run(0.1f);
  EXPECT_TRUE(arrow->IsDeactivated());
  merchant.appeared.OnNext();
  Run(0.1f);
  EXPECT_EQ(Marker(), glm::vec3(4.8f, 0, -7.8f));
  merchant.bought.OnNext();
  EXPECT_EQ(completed, std::vector<int>{8});
}

TEST_F(Island1, AnUpgradeBoughtBeforeTheMerchantAppearedIsNotStored) {
  Stall merchant(Spot({4.8f, 0, -7.8f}));
  UpgradeTutorial upgrade;
  upgrade.Inject(&merchant);
  MakeRunner({&upgrade});
  // The purchase comes before the start. The appearance and even a second purchase after it then
  // complete nothing.
  merchant.bought.OnNext();
  merchant.appeared.OnNext();
  merchant.bought.OnNext();
  EXPECT_TRUE(completed.empty());
  // The stored mark is checked apart from the event, since either could be wrong without the
  // other.
  EXPECT_FALSE(TutorialHandler::HaveCompleted(UpgradeTutorial::ID));
}

}  // namespace
}  // namespace tollmere::testing
