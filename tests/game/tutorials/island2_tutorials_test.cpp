// Island 2's tutorials: the arrow from the ship's goods to the pig barn from the tenth feed on, the egg's way
// from the alpha dragon's stock to the fruit farm's first nest, and the pig barn's unlock unlocking the offers.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/world_head_start_stock.h"
#include "game/offers/rv_pin_point_reward_getter.h"
#include "game/offers/rv_trigger_object_generator.h"
#include "game/player/player.h"
#include "game/tutorials/island2_tutorials.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {
namespace {

using Island2 = TutorialInstaller_Island2;

// There is no runner or arrow here. A test activates the tutorial itself and listens to its start,
// end and target directly, so these tests cover what a tutorial reports and not how it is shown or
// stored.
class Island2TutorialsTest : public ::testing::Test {
 protected:
  // Reads the present target by subscribing for a moment: the target hands its current value to a
  // new subscriber at once, inside the Subscribe call. Null comes back when no object is held. The
  // lifetime ends on return, so the lambda is not called later with a dead local.
  template <class T>
  engine::Object* Arrow(T& tutorial) {
    engine::Object* at = nullptr;
    engine::Lifetime look;  // the target it holds now, read once
    tutorial.Target().Subscribe(look, [&at](engine::Ref<engine::Object> t) { at = t.Get(); });
    return at;
  }
  // The type is what a tutorial picks its place by; the name only labels the object.
  DragonWorkPlace& Place(const char* name, DragonWorkPlaceType type) {
    auto& place = world.Create(name).Add<DragonWorkPlace>();
    place.workPlaceType = type;
    return place;
  }

  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World002");
  // Ties the counting lambdas to the test object, so their subscriptions last for the whole test
  // body.
  engine::Lifetime watch;
};

TEST_F(Island2TutorialsTest, TheArrowGoesFromTheShipsGoodsToThePigBarnFromTheTenthFeedAndItsUnlockEnds) {
  auto& headStart = world.Create("Ship Goods").Add<WorldHeadStartStock>();
  auto& alpha = world.Create("Alpha").Add<AlphaDragonController>();
  auto& player = world.Create("Player").Add<Player>();
  DragonWorkPlace& barn = Place("Pig Barn", DragonWorkPlaceType::PigBarn);
  DragonWorkPlace& grill = Place("Grill", DragonWorkPlaceType::Grill);
  Island2::HeadStockCollectTutorial tutorial;
  // The barn is deliberately second in the list: a tutorial that took the first place instead of
  // matching the type would point at the grill.
  tutorial.Inject(&headStart, {&grill, &barn}, &alpha, player);
  int starts = 0, ends = 0;
  tutorial.OnTutorialStart().Subscribe(watch, [&] { starts++; });
  tutorial.OnTutorialEnd().Subscribe(watch, [&] { ends++; });
  tutorial.Activate();
  // The intro's end on island 2 is what starts it, with the ship's goods as the first target.
  EventBroadcaster::Broadcast(Events::StageIntroDone{.worldId = 2});
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Arrow(tutorial), &headStart.GetObject());
  // With FEEDS_SKIPPED at nine, feeds one to nine leave the target on the ship, and the single
  // feed after the loop is the tenth that moves it.
  for (int i = 0; i < Island2::HeadStockCollectTutorial::FEEDS_SKIPPED; i++)
    EventBroadcaster::Broadcast(Events::AlphaDragonFed{});
  EXPECT_EQ(Arrow(tutorial), &headStart.GetObject()) << "nine feeds";
  EventBroadcaster::Broadcast(Events::AlphaDragonFed{});
  EXPECT_EQ(Arrow(tutorial), &barn.GetObject()) << "the tenth";
  // The event carries the type of the place, and only the pig barn's may end the tutorial.
  EventBroadcaster::Broadcast(Events::DragonWorkPlaceUnlocked{.type = DragonWorkPlaceType::Grill});
  EXPECT_EQ(ends, 0) << "another work place";
  EventBroadcaster::Broadcast(Events::DragonWorkPlaceUnlocked{.type = DragonWorkPlaceType::PigBarn});
  EXPECT_EQ(ends, 1);
}

TEST_F(Island2TutorialsTest, AnEggIsLedFromTheAlphaDragonsStockToTheFruitFarm) {
  auto& stocks = world.Create("Egg Stocks").Add<DragonEggStocksManager>();
  auto& alphaStock = world.Create("Alpha Stock").Add<DragonEggStock>();
  // The manager must know the alpha dragon's stock before the tutorial is given the manager, since
  // the first target is taken from it.
  stocks.alphaDragonStock = alphaStock;
  DragonWorkPlace& farm = Place("Fruit Farm", DragonWorkPlaceType::DragonFruitFarm);
  Island2::PlaceEggTutorial tutorial;
  tutorial.Inject(&stocks, {&farm});
  int starts = 0, ends = 0;
  tutorial.OnTutorialStart().Subscribe(watch, [&] { starts++; });
  tutorial.OnTutorialEnd().Subscribe(watch, [&] { ends++; });
  tutorial.Activate();
  // The stock is already the target before any egg has appeared, so a start finds something to
  // point at.
  EXPECT_EQ(Arrow(tutorial), &alphaStock.GetObject());
  EventBroadcaster::Broadcast(Events::EggAppear{});
  // A second egg appearing during the run must not start it again.
  EventBroadcaster::Broadcast(Events::EggAppear{});
  EXPECT_EQ(starts, 1);
  EventBroadcaster::Broadcast(Events::PlayerCarryEgg{});
  // The farm was given no nest, so this covers the fallback; with a nest the target would be the
  // first one.
  EXPECT_EQ(Arrow(tutorial), &farm.GetObject()) << "a farm without nests: the farm itself";
  EventBroadcaster::Broadcast(Events::EggPlaced{});
  // The first placed egg ends it. The second finds it over, so ends stays at 1.
  EventBroadcaster::Broadcast(Events::EggPlaced{});
  EXPECT_EQ(ends, 1);
}

TEST_F(Island2TutorialsTest, OnlyThePigBarnsUnlockUnlocksTheOffers) {
  Player& player = world.Create("Player").Add<Player>();
  RVTriggerObjectSpawner spawner;
  RVPinPointRewardGetter getter;
  RVTriggerObjectGenerator generator;
  World island{2, 2};
  // The arguments left null take no part in what is checked here, which is only the lock and the
  // free supply timer.
  generator.Inject(spawner, player, island, nullptr, nullptr, getter, nullptr);
  generator.Initialize();
  Island2::GoldenAxeTutorial tutorial;
  tutorial.Inject(&generator, nullptr);
  tutorial.Activate();
  // Locked once the tutorial is active, and still locked after the grill's unlock below.
  EXPECT_TRUE(generator.IsLocked());
  EventBroadcaster::Broadcast(Events::DragonWorkPlaceUnlocked{.type = DragonWorkPlaceType::Grill});
  EXPECT_TRUE(generator.IsLocked());
  EventBroadcaster::Broadcast(Events::DragonWorkPlaceUnlocked{.type = DragonWorkPlaceType::PigBarn});
  EXPECT_FALSE(generator.IsLocked());
  // Unlocking does more than clear the flag: the free supply group's timer starts running as well.
  EXPECT_TRUE(generator.FreeSupplyGroup()->TimerRunning());
}

}  // namespace
}  // namespace tollmere
