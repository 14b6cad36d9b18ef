/*
 * Tests a whole level-up, from the goods fed to the dragon to the moment the player may move
 * again. Feeding pays at once, but the level rises only when the last good lands. The evolution
 * then swaps the models, and the new model's roar ends the sequence, releases the joystick and,
 * below the last level, reopens feeding. The log records the order of the announcements, and the
 * shared MutexSequenceManager queue decides when a level-up may begin.
 */
#include <gtest/gtest.h>

#include "alpha_fixture.h"

namespace tollmere {
namespace {

using Log = std::vector<std::string>;

TEST_F(AlphaTest, TheGoodThatCompletesTheLevelLandsBeforeTheLevelUpStarts) {
  Build();
  Feed(FRUIT, 3);
  // The third fruit meets level 0's requirement on payment, so the handler is satisfied a whole
  // flight before the level changes.
  EXPECT_TRUE(handler->CheckRequirementsSatisfied());
  EXPECT_EQ(controller->CurrentLevel(), 0);  // still in flight
  EXPECT_FALSE(JoystickLock::IsLocked());
  Run(AlphaDragon::FLIGHT_TIME + 2 * FRAME);
  EXPECT_EQ(controller->CurrentLevel(), 1);
  EXPECT_TRUE(JoystickLock::IsLocked());
  EXPECT_EQ(returned, 3);
  // The next level's requirement is in place before the evolution has ended.
  EXPECT_EQ(handler->RequirementsId(), 101u);
  EXPECT_EQ(log, (Log{"level up 1", "broadcast 0>1"}));
}

TEST_F(AlphaTest, EachGoodIsAnnouncedBeforeItIsPaidAndReturnedOnceWhenItLands) {
  Build();
  std::vector<int> missingWhenFed;
  EventBroadcaster::GetSubject<Events::AlphaDragonFed>().Subscribe(world, [&] { missingWhenFed.push_back(Missing(FRUIT)); });
  Feed(FRUIT, 1);
  Run(0.2f);
  Feed(FRUIT, 1);
  // Missing still reads 3 for the first good and 2 for the second because the announcement comes
  // before the payment; paying first would give 2 and 1.
  EXPECT_EQ(missingWhenFed, (std::vector<int>{3, 2}));
  EXPECT_EQ(returned, 0);
  // The second good left 0.2 s after the first, so one full flight from here lands both. Two of
  // the three fruits asked leave the level at 0.
  Run(AlphaDragon::FLIGHT_TIME);
  EXPECT_EQ(returned, 2);
  EXPECT_EQ(dragon->GoodsInFlight(), 0u);
  EXPECT_EQ(controller->CurrentLevel(), 0);
}

TEST_F(AlphaTest, ALevelUpEndsOnlyWhenTheNewModelHasRoared) {
  Build();
  std::vector<bool> swappedInActive;
  // Skip(1) passes over the first renderer, the one already worn, so only the swap is recorded.
  evolution->AlphaRenderer().Skip(1).Subscribe(world, [&](const engine::Ref<AlphaDragonRenderer>& r) {
    swappedInActive.push_back(r->GetObject().ActiveSelf());
  });
  Feed(FRUIT, 3);
  Run(AlphaDragon::FLIGHT_TIME + 2 * FRAME);
  EXPECT_TRUE(cameras.camera->Enabled());
  Run(AlphaDragonRenderer::SWELL_TIME + AlphaDragonRenderer::POP_TIME + 0.2f);
  EXPECT_EQ(swappedInActive, (std::vector<bool>{false}));  // swapped before it is shown
  EXPECT_EQ(RoarOf(1).plays, 1);
  EXPECT_TRUE(JoystickLock::IsLocked()) << "the pop is over but the roar is not";
  RoarOf(1).Finish();
  EXPECT_EQ(log, (Log{"level up 1", "broadcast 0>1", "done 1"}));
  EXPECT_FALSE(JoystickLock::IsLocked());
  EXPECT_FALSE(cameras.camera->Enabled());
  EXPECT_EQ(evolution->CurrentLevel(), 1);
  // IsEvolving and the beacon are read a frame later, as the dragon need not reopen within the
  // call that ends the roar.
  Frame();
  EXPECT_FALSE(dragon->IsEvolving());
  EXPECT_TRUE(beacon->GetObject().ActiveSelf()) << "feeding reopens";
}

TEST_F(AlphaTest, TheNewModelsBubbleMeasuresItsDistanceToTheFeedingZone) {
  Build();
  auto& zone = beacon->GetObject().Add<engine::SphereCollider>(engine::SphereShape{.radius = 2, .trigger = true});
  ReachNextLevel();
  ASSERT_EQ(controller->CurrentLevel(), 1);
  engine::Object* point = evolution->Renderer(1)->requirementBubblePosition.Get();
  ASSERT_NE(point, nullptr);
  EXPECT_EQ(point->Get<DistanceBaseScaler>()->collider.Get(), &zone);
}

TEST_F(AlphaTest, TheLastLevelClearsTheStageAndDropsWhatStillWaits) {
  Build(LEVEL_MAX - 1);
  ASSERT_EQ(handler->RequirementsId(), 102u);
  Feed(FRUIT, 1);
  Run(AlphaDragon::FLIGHT_TIME + 2 * FRAME);
  EXPECT_FALSE(beacon->GetObject().ActiveSelf()) << "feeding ends as the last level-up starts";
  EXPECT_EQ(handler->RequirementsId(), 102u) << "no requirement after the last level";
  // Queued behind the level-up: an upgrade's result, say.
  engine::Subject<engine::Unit> otherEnd;
  bool otherPlayed = false;
  // otherEnd never fires here, so if this sequence had started, the joystick would stay locked and
  // the checks below would fail. Clearing the stage must empty the queue without playing it.
  MutexSequenceManager::Schedule(MutexSequence(
      [&] {
        otherPlayed = true;
        MutexSequenceManager::LockJoystick();
      },
      otherEnd.AsObservable()));
  PlayEvolutionTo(LEVEL_MAX);
  EXPECT_EQ(log, (Log{"level up 3", "broadcast 2>3", "done 3", "stage clear"}));
  EXPECT_FALSE(otherPlayed);
  EXPECT_EQ(MutexSequenceManager::Count(), 0u);
  EXPECT_FALSE(JoystickLock::IsLocked());
  Run(0.5f);
  EXPECT_TRUE(dragon->IsEvolving()) << "the dragon takes nothing more on this island";
  EXPECT_TRUE(controller->IsLevelMax());
}

TEST_F(AlphaTest, ALevelPaidInFullBeforeARestartLevelsUpByItself) {
  // Written straight to the payment database under id 100, level 0's requirement on island 1,
  // before Build: the dragon starts with nothing missing, and no good will land to trigger the
  // level-up.
  DatabaseCenter::Get<PlayerPaymentDatabase>()->Pay(100, FRUIT, 3);
  Build();
  Frame();
  EXPECT_EQ(controller->CurrentLevel(), 1);
  EXPECT_EQ(log, (Log{"level up 1", "broadcast 0>1"}));
  PlayEvolutionTo(1);
  EXPECT_EQ(Missing(FRUIT), 2);
  EXPECT_FALSE(JoystickLock::IsLocked());
}

TEST_F(AlphaTest, ALevelUpWaitsForTheSequencePlayingBeforeIt) {
  Build();
  engine::Subject<engine::Unit> guideEnd;
  MutexSequenceManager::Schedule(MutexSequence([] {}, guideEnd.AsObservable()));
  Feed(FRUIT, 3);
  Run(AlphaDragon::FLIGHT_TIME + 0.5f);
  EXPECT_EQ(controller->CurrentLevel(), 0);
  // The level rises inside this call, with no frame between, as the queue starts the next sequence
  // when the current one ends.
  guideEnd.OnNext();
  EXPECT_EQ(controller->CurrentLevel(), 1);
}

TEST_F(AlphaTest, LevelsCountTheirEggsButOnlyAStockDropsThem) {
  struct Stock : IAlphaDragonEggStock {
    std::vector<glm::vec3> eggs;
    void StackEgg(glm::vec3 from) override { eggs.push_back(from); }
  } stock;
  Build();
  // Injecting again after Build gives the controller a stock to drop its eggs on.
  controller->Inject(island, adapter, cameras, &stock);
  EXPECT_EQ(controller->GetGeneratedEggsMax(), 2);  // level 0 brings none, and so does the last
  EXPECT_EQ(controller->GetGeneratedEggsCount(), 0);
  Feed(FRUIT, 3);
  Run(AlphaDragon::FLIGHT_TIME + 2 * FRAME);
  EXPECT_TRUE(stock.eggs.empty()) << "eggs appear at the swap, not before";
  PlayEvolutionTo(1);
  ASSERT_EQ(stock.eggs.size(), 2u);
  EXPECT_EQ(stock.eggs[0], root->Position() + glm::vec3(0, AlphaDragonController::EGG_APPEAR_HEIGHT, 0));
  EXPECT_EQ(controller->GetGeneratedEggsCount(), 2);
}

TEST_F(AlphaTest, WithoutAnEggStockALevelWithEggsStillEnds) {
  Build();
  ReachNextLevel();
  EXPECT_EQ(log.back(), "done 1");
  EXPECT_TRUE(errors.empty());
}

}  // namespace
}  // namespace tollmere
