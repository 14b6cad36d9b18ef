// The roaming supply offers: the pick-up that only a grown object and the player fire, the window each offer
// gets with its own answer and its goods, the amounts, the timers' cycle and stops, and the spot search and
// locks of the generator on real physics layers.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "game/ads/rv_popup_manager.h"
#include "game/data/data_fixture.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/offers/rv_firer.h"
#include "game/offers/rv_pin_point_reward_getter.h"
#include "game/offers/rv_trigger_object.h"
#include "game/offers/rv_trigger_object_generator.h"
#include "game/offers/rv_trigger_object_timer.h"
#include "game/player/player.h"
#include "game/supplies/free_supply_system_binder.h"
#include "game/tutorials/tutorial_handler.h"

namespace tollmere {
namespace {

// A frame is 0.05 s, so 20 frames make a second. The timer tests below stop at least half a
// second, ten frames, on either side of a limit, so rounding in the summed time cannot decide
// them.
constexpr float FRAME = 1 / 20.f;
// One row for world 1. Its pig_count of 20 is the starting amount for good 1 that the supply
// growth test expects.
constexpr const char* PINPOINT =
    "world,fruit_count,pig_count,fish_count,bbq_count,frozen_fish_count,show_add_ratio\n"
    "1,10,20,30,5,4,1.2\n";

using Goods = std::vector<std::pair<int, int>>;

// A video that is ready at once and succeeds before Show returns. A watched offer can thus pay
// without waiting on an ad, and the failure callback is left uncalled.
class Video : public IRewardedAdAdapter {
 public:
  engine::Observable<engine::Unit> OnReady() const override { return {}; }
  bool IsReady(std::string_view) override { return true; }
  void Show(ZQXRVPositionName, engine::Lifetime&, std::function<void()> success, std::function<void()>) override {
    success();
  }
};

// Answers the generator's question about a free-supply spot with a plain switch, which a test may
// turn off before it starts a generator.
class Spot : public IFreeSupplySpot {
 public:
  bool there = true;
  bool HasFreeSupplySpot() const override { return there; }
};

class OffersTest : public DataFixture {
 protected:
  // Wires the path a touch takes: the video goes into the window manager, the manager into the
  // firer and the firer into the spawner, whose objects the tests then touch by hand.
  void SetUp() override {
    DataFixture::SetUp();
    // The ids here are the goods the tests name by number: 0 fruit, 1 pig, 2 roast, 3 fish, 4
    // frozen fish. Ids such as 11 and -1 are left out on purpose of the table, and spawning with
    // them must fail.
    DatabaseCenter::Register(std::make_unique<CollectableDatabase>(std::vector<CollectableData>{
        {.id = 0, .spriteTextId = "fruit"}, {.id = 1, .spriteTextId = "pig"}, {.id = 2, .spriteTextId = "roast"},
        {.id = 3, .spriteTextId = "fish"}, {.id = 4, .spriteTextId = "frozen_fish"}}));
    DatabaseCenter::Register(std::make_unique<FreeSupplyDatabase>("", PINPOINT));
    popUp.Inject(video);
    firer.Inject(&popUp);
    // The spawner looks its templates up under its own folder name, so the key has to begin with
    // it. FreeSupply is the one kind registered, which is why asking for the pin-point kind yields
    // null later.
    engine.Service<engine::Resources>().Add(std::string(RVTriggerObjectSpawner::TEMPLATE_FOLDER) + "/Supply",
                                            std::make_shared<RVTriggerObjectTemplate>(RVTriggerObjectTemplate{
                                                .rvType = RVType::FreeSupply, .prefab = OfferTemplate()}));
    spawner.Inject(firer);
    engine::Object& p = world.Create("Player");
    p.SetLayer(engine::Layers::Get("Player"));
    player = &p.Add<Player>();
    touch = &p.Add<engine::SphereCollider>(engine::SphereShape{.radius = .5f});
    // A collider on an object with neither the Player component nor the Player layer. Touches with
    // it must leave an offer untouched.
    stranger = &world.Create("Pet").Add<engine::SphereCollider>();
    // Each bundle handed over becomes one entry of id and amount pairs, so a test sees both what
    // was paid and how many times. For example, 30 refused fish arrive as {{3, 3}}.
    FreeSupplySystemBinder::S_OnFreeSupplyEvent().Subscribe(listener, [this](const SupplyBundle& bundle) {
      Goods goods;
      for (auto& [good, amount] : bundle) goods.emplace_back(good->id, amount);
      handed.push_back(goods);
    });
  }
  // Builds the offer as the game's template would: a trigger sphere, the pick-up component and one
  // child for each look. Without a parent it goes into the active scene.
  static engine::Template OfferTemplate() {
    return [](engine::Object* parent) -> engine::Object& {
      engine::Scene& s = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
      engine::Object& o = s.Create("Offer", parent);
      o.Add<engine::SphereCollider>(engine::SphereShape{.radius = 1, .trigger = true});
      auto& offer = o.Add<RVCollectableTriggerObject>();
      // The order of the looks fixes the child indices that the first test reads: fruit is child 0
      // and fish is child 1.
      for (const char* look : {"fruit", "fish"}) offer.rendererObjects.emplace_back(s.Create(look, &o));
      return o;
    };
  }
  // Plays whole frames. The small tolerance keeps the summed float time from adding a frame at the
  // end, so Run(FRAME) plays exactly one.
  void Run(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) engine.Frame(FRAME);
  }
  // Spawns an offer and lets it finish growing. The extra frame carries it past the end of the
  // growth, after which a touch counts.
  RVCollectableTriggerObject* Grown(int good, int amount, glm::vec3 at = {5, 0, 0}) {
    auto* offer = spawner.SpawnCollectableForm(RVType::FreeSupply, at, good, {{good, amount}});
    Run(RVTriggerObject::APPEAR_SECONDS + FRAME);
    return offer;
  }
  // Counts each despawn of an object with what it was told.
  std::shared_ptr<std::vector<bool>> Despawns(RVTriggerObject& offer) {
    // The list is shared with the callback because the subscription lives as long as the fixture's
    // listener, which is longer than this call and may be longer than the caller's copy.
    auto heard = std::make_shared<std::vector<bool>>();
    offer.OnDespawned().Subscribe(listener, [heard](bool watched) { heard->push_back(watched); });
    return heard;
  }
  RVPopUpContext& Window() { return popUp.Context(); }
  // Answers the open window with the video, then gives the engine a frame before the test looks at
  // the result.
  void Watch() {
    Window().GetReward.OnNext();
    Run(FRAME);
  }
  void Refuse() {
    Window().NoThanks.OnNext();
    Run(FRAME);
  }

  // Members are built in this order: the manager needs the loading scene above it, and the base
  // fixture's engine has to exist before either.
  engine::Scene& loading = engine.scenes.CreateEmpty("Loading");
  RVPopUpManager& popUp = loading.Create("RVPopUpManager").Add<RVPopUpManager>();
  engine::Scene& world = engine.scenes.CreateEmpty("World004");
  Video video;
  RVFirer firer;
  RVTriggerObjectSpawner spawner;
  Player* player = nullptr;
  engine::Collider* touch = nullptr;
  engine::Collider* stranger = nullptr;
  // Owns the subscriptions made by the fixture and by Despawns.
  engine::Lifetime listener;
  // One entry for each bundle paid, in the order of payment.
  std::vector<Goods> handed;
};

TEST_F(OffersTest, OnlyTheGrownObjectFiresAndOnlyOnceForThePlayer) {
  // Good 3 is the fish, so child 1 must be shown and child 0 hidden.
  auto* offer = spawner.SpawnCollectableForm(RVType::FreeSupply, {5, 0, 0}, 3, {{3, 30}});
  ASSERT_NE(offer, nullptr);
  EXPECT_TRUE(offer->GetObject().Children()[1]->ActiveSelf()) << "the fish look";
  EXPECT_FALSE(offer->GetObject().Children()[0]->ActiveSelf());
  Run(RVTriggerObject::APPEAR_SECONDS / 2);
  // The touch is delivered by hand, without moving bodies, so the test picks the exact moment
  // within the growth.
  offer->OnTriggerEnter(*touch);
  EXPECT_FALSE(Window().IsOpen.Value()) << "a touch while it grows does nothing";
  // With the half already played this makes one and a half growth times, so the object is armed by
  // now.
  Run(RVTriggerObject::APPEAR_SECONDS);
  offer->OnTriggerEnter(*stranger);
  EXPECT_FALSE(Window().IsOpen.Value()) << "only the player fires it";
  offer->OnTriggerEnter(*touch);
  // The first touch uses the offer up. If the second one asked again, its request would stand in
  // the manager's queue and Waiting would be 1.
  offer->OnTriggerEnter(*touch);
  EXPECT_TRUE(Window().IsOpen.Value());
  EXPECT_EQ(popUp.Waiting(), 0u) << "a second touch asks for nothing";
  EXPECT_EQ(Window().Description.Value(), "<sprite name=\"fish\"> x 30\n");
  EXPECT_EQ(Window().PopupImage.Value(), "Common_img_fishpoket02");
}

// Follows an offer from the touch to its return to the pool, once for each answer. The despawn
// event carries the answer: true for watched, false for refused.
TEST_F(OffersTest, BothAnswersHandTheGoodsOverAndTheObjectShrinksAway) {
  struct Case {
    const char* what;
    bool watch;
    int amount;
    Goods goods;
  };
  // A refusal pays a tenth rounded down but no less than one: 30 gives 3, while 7 gives 0 and is
  // raised to 1.
  const Case cases[] = {{"30 watched", true, 30, {{3, 30}}},
                        {"30 refused: a tenth", false, 30, {{3, 3}}},
                        {"7 refused: at least one", false, 7, {{3, 1}}}};
  // The cases share one fixture. That works because the record of payments is cleared first and
  // each offer has left the spawner's list and gone inactive before the next is spawned.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    handed.clear();
    auto* offer = Grown(3, c.amount);
    auto despawns = Despawns(*offer);
    offer->OnTriggerEnter(*touch);
    c.watch ? Watch() : Refuse();
    EXPECT_EQ(handed, std::vector<Goods>{c.goods});
    EXPECT_EQ(*despawns, std::vector<bool>{c.watch});
    // The object leaves the spawner's list at once, while it is still shrinking. It goes inactive
    // only when the despawn time below has passed.
    EXPECT_TRUE(spawner.SpawnedTriggerObjects().empty());
    Run(RVTriggerObject::DESPAWN_SECONDS + FRAME);
    EXPECT_FALSE(offer->GetObject().ActiveSelf()) << "back in its pool";
  }
}

TEST_F(OffersTest, AnObjectTakenAwayWhileItGrowsIsNeverArmed) {
  auto* offer = spawner.SpawnCollectableForm(RVType::FreeSupply, {5, 0, 0}, 3, {{3, 30}});
  Run(RVTriggerObject::APPEAR_SECONDS / 2);
  offer->Despawn(false);
  // Plays past the moment at which the growth would have ended, so an arming step left over from
  // it would show here.
  Run(RVTriggerObject::APPEAR_SECONDS);
  EXPECT_FALSE(offer->IsActivated());
  offer->OnTriggerEnter(*touch);
  EXPECT_FALSE(Window().IsOpen.Value());
}

// Two offers are fired before the first is answered, and the first object vanishes while its
// window is open. Payment has to follow the window, and each despawn its own object.
TEST_F(OffersTest, EachOfferHasItsOwnWindowAndAnswerAlsoWhenItsObjectIsGone) {
  auto* fish = Grown(3, 30);
  auto* fruit = Grown(0, 20, {-5, 0, 0});
  auto fishGone = Despawns(*fish), fruitGone = Despawns(*fruit);
  // The last argument is the object's time on the ground, here one second. The countdown advances
  // with the engine's frames, since the test never ticks this timer itself.
  RVTriggerObjectTimer countdown(RVType::FreeSupply, 30, 1);
  countdown.StartDespawnTimer(*fish);
  fish->OnTriggerEnter(*touch);
  fruit->OnTriggerEnter(*touch);
  EXPECT_EQ(popUp.Waiting(), 1u) << "the second waits for the first window";
  // One second and a frame, enough for the fish's countdown to end. The false it records means
  // that it went without a watched video.
  Run(1 + FRAME);
  EXPECT_EQ(*fishGone, std::vector<bool>{false}) << "its time ran out while its window was open";
  EXPECT_TRUE(Window().IsOpen.Value());
  Refuse();
  // The refusal pays 3 of the 30 fish although the fish object is already gone.
  EXPECT_EQ(handed, (std::vector<Goods>{{{3, 3}}})) << "the open window still pays";
  // The list still holds one entry: closing the window must not despawn the same object a second
  // time.
  EXPECT_EQ(*fishGone, std::vector<bool>{false}) << "its close takes nothing more away";
  EXPECT_TRUE(fruitGone->empty()) << "the first window's answer is not the second offer's";
  // Closing the first window lets the waiting one open, now with the fruit's own text and amount.
  ASSERT_TRUE(Window().IsOpen.Value());
  EXPECT_EQ(Window().Description.Value(), "<sprite name=\"fruit\"> x 20\n");
  Watch();
  EXPECT_EQ(handed, (std::vector<Goods>{{{3, 3}}, {{0, 20}}}));
  EXPECT_EQ(*fruitGone, std::vector<bool>{true});
}

TEST_F(OffersTest, DisposingTakesEveryObjectAwayOnceAndBadGoodsGiveNone) {
  auto* a = Grown(3, 30);
  auto* b = Grown(0, 10, {-5, 0, 0});
  auto aGone = Despawns(*a), bGone = Despawns(*b);
  // The second call finds an empty list, so each object still reports one despawn.
  spawner.Dispose();
  spawner.Dispose();
  EXPECT_EQ(*aGone, std::vector<bool>{false});
  EXPECT_EQ(*bGone, std::vector<bool>{false});
  EXPECT_TRUE(spawner.SpawnedTriggerObjects().empty());
  // Neither id is in the collectable table. The spawner answers null rather than placing an offer
  // without a look.
  for (int bad : {11, -1}) EXPECT_EQ(spawner.SpawnCollectableForm(RVType::FreeSupply, {}, bad, {{bad, 1}}), nullptr);
  EXPECT_EQ(spawner.Spawn(RVType::PinPointFreeSupply, {}), nullptr) << "no template of that kind";
}

TEST(OfferWords, TheRefusalGivesATenthAtLeastOneAndTheLabelSaysSo) {
  // Integer tenths: 19 gives 1, 25 gives 2 and 99 gives 9. For 5 the tenth is 0, and the floor of
  // one applies.
  for (auto [full, declined] : {std::pair{5, 1}, {19, 1}, {20, 2}, {25, 2}, {99, 9}, {7, 1}, {30, 3}})
    EXPECT_EQ(RVFirer::DeclineAmount(full), declined) << full;
  // The label's number comes from the first amount in the text: 30 gives 3, and the 90 on the
  // second line is not read.
  EXPECT_EQ(PointSupplyNoThankText::DeclineAmount("<sprite name=\"fish\"> x 30\n<sprite name=\"pig\"> x 90\n"), 3);
  EXPECT_EQ(PointSupplyNoThankText::DeclineAmount("<sprite name=\"box_x\"> x 40\n"), 4)
      << "an x in the picture's name is not the amount";
  // Text without an amount gives no number at all, which a caller can tell apart from the least
  // refusal of 1.
  EXPECT_EQ(PointSupplyNoThankText::DeclineAmount("no goods"), std::nullopt);
  EXPECT_EQ(PointSupplyNoThankText::Label(3), "No thanks, take 3");
  CollectableData pig{.id = 1, .spriteTextId = "pig"}, roast{.id = 2, .spriteTextId = "roast"};
  EXPECT_EQ(RVFirer::GetPinPointLogID(pig), 3102);
  EXPECT_EQ(RVFirer::GetPinPointLogName(pig), "rv_pinpoint_pig");
  // Roast gets 0 as its normal supply log id, yet its log name is still built from its sprite text
  // id.
  EXPECT_EQ(RVFirer::GetNormalSupplyLogID(roast), 0);
  EXPECT_EQ(RVFirer::GetNormalSupplyLogName(roast), "rv_supply_popup_roast");
}

TEST_F(OffersTest, ASupplyGrowsWithTheSuppliesHandedOverOnTheIsland) {
  RVPinPointRewardGetter getter;
  World island{1, 1};
  // The amounts need just the island and the stored count, so the other three dependencies stay
  // null here.
  getter.Inject(island, nullptr, nullptr, nullptr);
  struct Case {
    int shown, good, amount;
  };
  // The amount holds at 20 pigs up to 3 shown, doubles at 4 and reaches six times the start at 12.
  // Good 7 is in neither table of this fixture and starts from 10.
  for (Case c : {Case{0, 1, 20}, {3, 1, 20}, {4, 1, 40}, {12, 1, 120}, {0, 7, 10}, {4, 7, 20}}) {
    // The getter reads the preference on each call, so one getter serves each case as the count is
    // rewritten.
    Prefs::SetInt(getter.ShowCountKey(), c.shown);
    EXPECT_EQ(getter.GetFreeSupplyCount(c.good), c.amount) << c.shown << " shown, good " << c.good;
  }
  Prefs::SetInt(getter.ShowCountKey(), 0);
  // An empty bundle counts as a supply too. Two separate binder objects reach the same getter
  // because the event belongs to the class and not to an instance.
  FreeSupplySystemBinder().CallFreeSupplyEvent({});
  FreeSupplySystemBinder().CallFreeSupplyEvent({});
  EXPECT_EQ(getter.GetShowCount(), 2);
  // The key carries the world's number, so supplies on island 1 leave island 2's count at 0.
  EXPECT_EQ(Prefs::GetInt("world2_supply_count_key"), 0) << "counted per island";
}

// Works on each good's full requirement and what is left of it. FindMinRequirements puts the
// largest share left first and drops goods with nothing left; PickAlphaDragonGood then chooses
// from that order.
TEST(OfferGoods, ThePinPointGoodIsTheOneNeededMost) {
  using R = std::vector<ItemWithAmount>;
  struct Case {
    const char* what;
    R max, progress;
    std::vector<int> order;
    int alpha;
  };
  // In the frozen fish case 9 of 10 left is 0.9 against 0.1 for fish, so good 4 leads. In the
  // roast case fruit has 0 left and falls out, leaving good 2 alone.
  const Case cases[] = {
      {"fruit all left, pig half: the order picks pig", {{0, 10}, {1, 10}}, {{0, 10}, {1, 5}}, {0, 1}, 1},
      {"equal shares by order", {{1, 10}, {3, 10}}, {{1, 10}, {3, 10}}, {3, 1}, 3},
      {"only roast owed", {{0, 10}, {2, 4}}, {{0, 0}, {2, 1}}, {2}, 2},
      {"frozen fish before fish", {{3, 10}, {4, 10}}, {{3, 1}, {4, 9}}, {4, 3}, 4},
      {"nothing owed: pigs", {{0, 10}}, {{0, 0}}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto order = RVPinPointRewardGetter::FindMinRequirements(c.max, c.progress);
    EXPECT_EQ(order, c.order);
    // The pick is not simply the front of the order: {0, 1} gives pig because fruit is passed
    // over, and an empty order also gives pig, good 1.
    EXPECT_EQ(RVPinPointRewardGetter::PickAlphaDragonGood(order), c.alpha);
  }
}

// Drives a group by hand through its whole cycle. A harvest can only use a timer that is ready;
// time alone never fires one, and a harvest that comes too early is lost rather than kept.
TEST(OfferTimers, AGroupCoolsDownAfterEveryAttemptAndAStopHoldsTheTimer) {
  engine::Engine engine;
  engine::Lifetime owner;
  engine::Subject<int> harvest;
  // An interval of 30 s between attempts, and 20 s as the time an object stays out. The group
  // below adds its own cool-down of 20 s.
  auto timer = std::make_shared<RVTriggerObjectTimer>(RVType::FreeSupply, 30, 20);
  std::vector<int> fired;
  timer->AddSpawnEvent<int>(harvest, [&](const int& id) { fired.push_back(id); }, owner);
  // The order of the two event types matters: the first lets the timer go on, the second stops it.
  timer->AddTimerStopEvent<Events::PinPointFreeSupplyDisabled, Events::PinPointFreeSupplyEnabled>(owner);
  RVTriggerObjectTimerGroup group({timer}, 20);
  group.EnableTimer();
  auto tick = [&](float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) group.Tick(FRAME);
  };
  // One second short of the first cool-down. The first attempt waits for this cool-down alone and
  // not for the timer's 30 s as well.
  tick(19);
  harvest.OnNext(1);
  EXPECT_TRUE(fired.empty()) << "still cooling down";
  // Now 20.5 s in, so harvest 2 fires. That attempt starts the cool-down again, and harvest 3 in
  // the same instant finds the timer unready.
  tick(1.5f);
  harvest.OnNext(2);
  harvest.OnNext(3);
  EXPECT_EQ(fired, std::vector<int>{2}) << "one attempt, then the cool-down again";
  // The next attempt is due 20 + 30 = 50 s after the last. At 49 s harvest 4 must fail, and the
  // 1.5 s that follow bring the time to 50.5 s.
  tick(49);
  harvest.OnNext(4);
  EXPECT_EQ(fired.size(), 1u) << "20 s of cool-down and 30 s of the timer";
  tick(1.5f);
  EventBroadcaster::Broadcast(Events::PinPointFreeSupplyEnabled{});
  harvest.OnNext(5);
  EXPECT_EQ(fired.size(), 1u) << "stopped while the other kind's object is out";
  // The stop is lifted before the lock is set, so harvest 6 is held back by the lock alone.
  EventBroadcaster::Broadcast(Events::PinPointFreeSupplyDisabled{});
  group.SetLock(true);
  harvest.OnNext(6);
  EXPECT_EQ(fired.size(), 1u) << "locked";
  group.SetLock(false);
  // No time passes between the unlock and this harvest: the stop and the lock hold attempts back
  // but do not restart the timer.
  harvest.OnNext(7);
  EXPECT_EQ(fired, (std::vector<int>{2, 7}));
}

class GeneratorTest : public OffersTest {
 protected:
  void SetUp() override {
    OffersTest::SetUp();
    engine::Object& ground = world.Create("Ground");
    ground.SetLayer(engine::Layers::Get("Ground"));
    // The top of the box lies at y = 0, since its centre is half its height below. It covers -20
    // to 20 in x and z.
    ground.Add<engine::BoxCollider>(engine::BoxShape{.size = {40, 1, 40}, .center = {0, -.5f, 0}});
    player->GetObject().SetPosition({0, 0, 0});
    getter.Inject(island, nullptr, nullptr, nullptr);
    Run(FRAME);
  }
  void Start(int worldId) {
    // The island is set before Inject and Initialize, because the generator starts from the world
    // it is given.
    island = {worldId, worldId};
    generator.Inject(spawner, *player, island, &spot, nullptr, getter, nullptr);
    generator.Initialize();
  }
  // Plays with the generator ticking, harvesting a fish every frame.
  void Play(float seconds) {
    // The tick comes before the harvest, so a timer that becomes ready in this frame can be used
    // in the same frame. Without the harvest events no offer would be tried.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) {
      generator.Tick();
      EventBroadcaster::Broadcast(Events::PlayerHarvestedSelf{.collectableId = 3});
      engine.Frame(FRAME);
    }
  }
  size_t Out() const { return spawner.SpawnedTriggerObjects().size(); }

  World island{4, 4};
  Spot spot;
  RVPinPointRewardGetter getter;
  RVTriggerObjectGenerator generator;
};

TEST_F(GeneratorTest, AnOfferStandsOnFreeGroundFiveMetresAwayOnceTheFirstCoolDownIsOver) {
  engine::Object& wall = world.Create("Wall");
  wall.SetLayer(engine::Layers::Get("Wall"));
  wall.SetPosition({0, 1, 5});
  // The wall is 1 deep and centred on z = 5, so its near face is at 4.5. A metre of clearance puts
  // the limit for an offer at 3.5.
  wall.Add<engine::BoxCollider>(engine::BoxShape{.size = {12, 2, 1}});
  Start(4);
  Play(19);
  EXPECT_EQ(Out(), 0u);
  Play(2);
  ASSERT_EQ(Out(), 1u);
  glm::vec3 at = spawner.SpawnedTriggerObjects()[0]->GetObject().Position();
  // Distance on the ground plane from the player at the origin; the height is left out.
  float away = glm::length(glm::vec2(at.x, at.z));
  EXPECT_GE(away, 5 - 1e-3f);
  EXPECT_LE(away, 5.5f + 1e-3f);
  EXPECT_LT(at.z, 3.5f) << "clear of the wall by a metre";
  // This makes 39 s in all. The offer came out soon after 20 s and has not yet had its 20 s.
  Play(18);
  EXPECT_EQ(Out(), 1u) << "one at a time";
  // At 42 s its time is over, and the next attempt is not due yet, so the ground is empty.
  Play(3);
  EXPECT_EQ(Out(), 0u) << "taken away after 20 s";
}

TEST_F(GeneratorTest, NoSpotNoGroundOrALockPlacesNothing) {
  struct Case {
    const char* what;
    int world;
    bool spot;
    glm::vec3 standing;
  };
  // Each case breaks one condition and keeps the others good. Standing at z = 100 is far beyond
  // the ground's edge at 20.
  const Case cases[] = {{"no free-supply spot", 4, false, {0, 0, 0}},
                        {"no ground around", 4, true, {0, 0, 100}},
                        {"world 2 before the pig barn", 2, true, {0, 0, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    spot.there = c.spot;
    player->GetObject().SetPosition(c.standing);
    Run(FRAME);
    // A new generator for each case, so no cool-down or lock is carried over from the one before.
    RVTriggerObjectGenerator fresh;
    island = {c.world, c.world};
    fresh.Inject(spawner, *player, island, &spot, nullptr, getter, nullptr);
    fresh.Initialize();
    // A minute is three times the first cool-down, so an empty result cannot come from waiting too
    // briefly.
    for (float t = 0; t < 60; t += FRAME) {
      fresh.Tick();
      EventBroadcaster::Broadcast(Events::PlayerHarvestedSelf{.collectableId = 3});
      engine.Frame(FRAME);
    }
    EXPECT_EQ(Out(), 0u);
  }
}

TEST_F(GeneratorTest, ThePigBarnUnlocksWorldTwoAndAnInvasionTakesTheOffersAway) {
  Start(2);
  Play(30);
  EXPECT_EQ(Out(), 0u);
  // Ending the tutorial lifts world 2's lock. The 21 s after it cover a full first cool-down.
  generator.EndTutorial();
  Play(21);
  EXPECT_EQ(Out(), 1u);
  RVTriggerObjectGenerator later;
  World four{4, 4};
  later.Inject(spawner, *player, four, &spot, nullptr, getter, nullptr);
  later.Initialize();
  auto gone = Despawns(*spawner.SpawnedTriggerObjects()[0]);
  // Hands the object already standing to the second generator, so that one has an offer out when
  // the invasion starts.
  later.GenerateTriggerObject(spawner.SpawnedTriggerObjects()[0].Get());
  EventBroadcaster::Broadcast(Events::InvasionStart{});
  // The invasion takes the object away unwatched, and its despawn is reported once.
  EXPECT_EQ(*gone, std::vector<bool>{false});
  EXPECT_EQ(Out(), 0u);
  EXPECT_FALSE(later.FreeSupplyGroup()->TimerRunning()) << "the countdowns wait for the invasion's end";
  EventBroadcaster::Broadcast(Events::InvasionEnd{});
  EXPECT_TRUE(later.FreeSupplyGroup()->TimerRunning());
}

}  // namespace
}  // namespace tollmere
