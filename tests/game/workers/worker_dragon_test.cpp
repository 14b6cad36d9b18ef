// The worker's life: born, idle, working through its queue, paused by its moods; and its pace by powers and buffs.
#include "worker_fixture.h"

namespace tollmere {
namespace {

TEST_F(WorkerTest, AHatchedWorkerIsNotIdleDuringItsBirthAndTakesItsFirstTaskAfterIt) {
  WorkerDragon& worker = MakeWorker();
  EXPECT_FALSE(worker.IsIdle()) << "no tasks are asked for a worker still in its egg";
  // The task is refused and not kept for later: the queue is still empty, and the worker is idle
  // after its birth without having run it.
  auto dropped = Give(worker);
  EXPECT_EQ(worker.QueuedTaskCount(), 0u) << "a task handed to an unhatched worker is dropped";

  worker.Hatch();
  EXPECT_TRUE(worker.GetObject().ActiveSelf());
  // The two runs bracket the end of the birth, from 0.1 s before it to 0.1 s after.
  Run(WorkerDragon::BORN_SECONDS - .1f);
  EXPECT_FALSE(worker.IsIdle());
  EXPECT_TRUE(worker.InState(worker.BornState()));
  Run(.2f);
  EXPECT_TRUE(worker.IsIdle());

  auto task = Give(worker);
  // Being idle takes an empty queue as well as the idle state; otherwise a worker could be handed
  // more work in the frames before it switches.
  EXPECT_FALSE(worker.IsIdle()) << "a queued task makes the worker busy at once";
  Frame();
  EXPECT_EQ(task->starts, 0) << "idle notices the task at one step and the switch comes at the next";
  Frame();
  EXPECT_EQ(task->starts, 1);
  EXPECT_TRUE(worker.InState(worker.WorkingState()));
}

TEST_F(WorkerTest, TasksRunOneAfterTheOtherAndTheWorkerGoesBackToIdle) {
  WorkerDragon& worker = HatchedIdleWorker();
  auto first = Give(worker), second = Give(worker);
  // Two frames, as above: one for idle to notice the queue, one for the switch to working.
  Frames(2);
  EXPECT_EQ(first->starts, 1);
  EXPECT_EQ(second->starts, 0);
  first->Finish();
  EXPECT_EQ(second->starts, 1) << "the next task starts at once";
  // If this counted, it would end the second task, which has only just started, and the worker
  // would leave its work.
  first->Finish();  // a second end of the same task is not the end of the next
  EXPECT_TRUE(worker.InState(worker.WorkingState()));
  second->Finish();
  Frame();
  EXPECT_TRUE(worker.IsIdle());
  EXPECT_EQ(first->cancels + second->cancels, 0) << "finished tasks are not cancelled on leaving work";
}

TEST_F(WorkerTest, CancellingTheCurrentTaskStartsTheNextOrGoesIdle) {
  WorkerDragon& worker = HatchedIdleWorker();
  auto first = Give(worker), second = Give(worker);
  Frames(2);
  // Cancelling moves straight on to the next task within the call, as finishing does. With the
  // queue empty, the way back to idle takes a frame.
  worker.CancelCurrentTask();
  EXPECT_EQ(first->cancels, 1);
  EXPECT_EQ(second->starts, 1);
  worker.CancelCurrentTask();
  EXPECT_EQ(second->cancels, 1);
  Frame();
  EXPECT_TRUE(worker.IsIdle());
}

TEST_F(WorkerTest, AScareCancelsTheRunningTaskAndTheQueuedOneWaitsForNormal) {
  WorkerDragon& worker = HatchedIdleWorker(DragonWorkPlaceType::DragonFruitFarm, true);
  auto& emotion = *worker.GetObject().Get<WorkerDragonEmotionController>();
  auto running = Give(worker), queued = Give(worker);
  Frames(2);
  ASSERT_EQ(running->starts, 1);

  emotion.SetScared();
  Frames(3);  // the mood switches, then the worker
  EXPECT_TRUE(emotion.IsScared());
  EXPECT_TRUE(worker.InState(worker.DoNothingState()));
  // Leaving work cancels only the task that was running. The queued one is neither started nor
  // cancelled, and runs after the pause.
  EXPECT_EQ(running->cancels, 1);
  EXPECT_EQ(queued->starts, 0);
  emotion.SetHappy();  // happy after scared: still paused
  Frames(3);
  EXPECT_TRUE(worker.InState(worker.DoNothingState()));

  emotion.SetNormal();
  // Four frames leave room for the mood to switch, the worker to return to idle, and idle to take
  // its two steps towards the queued task.
  Frames(4);
  EXPECT_EQ(queued->starts, 1) << "the task left in the queue runs after the pause";
}

TEST_F(WorkerTest, AnIdleWorkerPausedWithNothingQueuedAsksForWorkOnlyBackInIdle) {
  WorkerDragon& worker = HatchedIdleWorker(DragonWorkPlaceType::DragonFruitFarm, true);
  auto& emotion = *worker.GetObject().Get<WorkerDragonEmotionController>();
  emotion.SetHappy();
  Frames(3);
  // A paused worker does not count as idle even with an empty queue, so it is not taken for one
  // that is free to work.
  EXPECT_FALSE(worker.IsIdle());
  emotion.SetNormal();
  Frames(3);
  EXPECT_TRUE(worker.IsIdle());
}

TEST_F(WorkerTest, NormalDuringTheBirthEndsItAndWhileWorkingChangesNothing) {
  WorkerDragon& worker = MakeWorker(DragonWorkPlaceType::DragonFruitFarm, 2, true);
  auto& emotion = *worker.GetObject().Get<WorkerDragonEmotionController>();
  worker.Hatch();
  Frames(2);
  ASSERT_TRUE(worker.InState(worker.BornState()));
  // Ends the birth by the same call that ends a pause, well before BORN_SECONDS are over, as the
  // assertion above confirms.
  worker.FinishDoNothing();  // what Normal sends on entry
  Frames(2);
  EXPECT_TRUE(worker.IsIdle()) << "born ended early";

  auto task = Give(worker);
  Frames(2);
  // Setting the mood it already has must not send that call again, or a running task could be cut
  // short.
  emotion.SetNormal();  // already normal: no state is entered again
  Frames(3);
  EXPECT_TRUE(worker.InState(worker.WorkingState()));
  EXPECT_EQ(task->cancels, 0);
}

TEST_F(WorkerTest, EachScarePlaysOneOfTheEmojiAndEveryOneComesUp) {
  WorkerDragon& worker = HatchedIdleWorker(DragonWorkPlaceType::DragonFruitFarm, true);
  auto& emotion = *worker.GetObject().Get<WorkerDragonEmotionController>();
  std::vector<int> played(3, 0);
  for (int i = 0; i < 3; i++) {
    engine::Object& fx = world.Create("Emoji", &worker.GetObject());
    emotion.emojiFxs.push_back(fx.Add<engine::ParticleSystem>(engine::ParticleSettings{.playOnEnable = false}));
  }
  // The pick is random, so the rounds have to be many. With an even pick among three, the chance
  // that one is missing after 40 rounds is about 3 * (2/3)^40, less than one in a million.
  for (int round = 0; round < 40; round++) {
    emotion.SetScared();
    Frames(2);
    int playing = 0;
    for (int i = 0; i < 3; i++)
      if (emotion.emojiFxs[size_t(i)]->Playing()) {
        playing++;
        played[size_t(i)]++;
      }
    // One at a time: the emoji of the round before must have stopped, or the count would climb
    // above 1.
    EXPECT_EQ(playing, 1);
    emotion.SetNormal();
    Frames(2);
    for (auto& fx : emotion.emojiFxs) EXPECT_FALSE(fx->Playing()) << "the picked emoji stops with the scare";
  }
  for (int i = 0; i < 3; i++) EXPECT_GT(played[size_t(i)], 0) << "emoji " << i;
}

TEST_F(WorkerTest, TheWaitIsTheIntervalOverPowerAndBuff) {
  struct Case {
    DragonWorkPlaceType type;
    bool levelUp;
    bool buff;
    // The wait is 2 / (power * buff). One level gives a power of 1.25, so 2 / 1.25 = 1.6; with the
    // buff it is 2 / (1.25 * 2.4), about 0.67.
    float wait;
  } cases[] = {
      {DragonWorkPlaceType::DragonFruitFarm, false, false, 2},
      {DragonWorkPlaceType::DragonFruitFarm, true, false, 1.6f},
      {DragonWorkPlaceType::DragonFruitFarm, true, true, 2 / (1.25f * 2.4f)},  // the buff adds 1.4 to 1
      {DragonWorkPlaceType::Pond, false, true, 2 / 2.4f},
  };
  for (auto& c : cases) {
    WorkerDragonDatabase table{CSVReader::Read(POWERS)};
    WorkerDragonStatusProvider own{&table};
    engine::Object& o = world.Create("Worker");
    auto& worker = o.Add<WorkerDragon>();
    worker.Inject(own);
    worker.SetWorkPlaceType(c.type);
    worker.SetWorkplaceData(2);
    // The upgrade comes after the worker is set up, so the worker has to take in the new power by
    // itself.
    if (c.levelUp) table.WorkerLevelUp(c.type);
    if (c.buff) worker.AddBuff({1.4f, 1.4f, 0, 0});
    EXPECT_NEAR(worker.GetAttackCooldown(), c.wait, 1e-4f) << int(c.type) << c.levelUp << c.buff;
    o.Destroy();
  }
}

TEST_F(WorkerTest, AWorkerUpgradeReloadsThatKindsWorkersOnly) {
  WorkerDragon& farmer = MakeWorker(DragonWorkPlaceType::DragonFruitFarm);
  WorkerDragon& fisher = MakeWorker(DragonWorkPlaceType::Pond);
  int farmerChanges = 0, fisherChanges = 0;
  farmer.OnStatusChange().Subscribe(world, [&] { farmerChanges++; });
  fisher.OnStatusChange().Subscribe(world, [&] { fisherChanges++; });
  // Both workers share this table, yet only the farmer may reload: its power goes to 1.25 and its
  // wait from 2 to 1.6, while the fisher stays at 2.
  powers.WorkerLevelUp(DragonWorkPlaceType::DragonFruitFarm);
  EXPECT_EQ(farmerChanges, 1);
  EXPECT_EQ(fisherChanges, 0);
  EXPECT_FLOAT_EQ(farmer.Status().attackSpeed, 1.25f);
  EXPECT_FLOAT_EQ(farmer.GetAttackCooldown(), 1.6f);
  EXPECT_FLOAT_EQ(fisher.GetAttackCooldown(), 2);
  EXPECT_EQ(farmer.GetAttackSpeedLevel(), 1);
  powers.TransporterLevelUp(DragonWorkPlaceType::DragonFruitFarm);
  EXPECT_EQ(farmerChanges, 2) << "any power of the kind reloads it";
}

TEST_F(WorkerTest, ASecondBuffChangesNoFactorAndRemovingNoneStillTells) {
  WorkerDragon& worker = MakeWorker();
  int changes = 0;
  worker.OnStatusChange().Subscribe(world, [&] { changes++; });
  // Removing a buff that is not there still raises the change, so listeners cannot take a change
  // as proof that a value differs.
  worker.RemoveBuff();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(worker.Buff().AddStatus(), WorkerDragonStatus{});
  EXPECT_FALSE(worker.Buff().IsBuff());
  worker.AddBuff({1.4f, 1.4f, 0, 0});
  // The second buff is told to listeners but not applied: replacing the first would give 1 + 5 =
  // 6, and adding to it 7.4, while the factor stays at 2.4.
  worker.AddBuff({5, 5, 5, 5});
  EXPECT_EQ(changes, 3);
  EXPECT_FLOAT_EQ(worker.Buff().AddStatus().attackSpeed, 2.4f);
  EXPECT_EQ(worker.Buff().AddStatus().stockBonus, 1) << "the efficiency buff leaves stock and load alone";
  worker.RemoveBuff();
  EXPECT_FLOAT_EQ(worker.GetAttackCooldown(), 2);
}

TEST_F(WorkerTest, AKindWithoutPowersActsAtTheWorkPlacesPace) {
  // A table without this kind gives 0: the wait must not become infinite.
  WorkerDragon& worker = MakeWorker(DragonWorkPlaceType::Grill, 3);
  // The missing power counts as 1, so the wait is the work place's own 3.
  EXPECT_FLOAT_EQ(worker.GetAttackCooldown(), 3);
}

TEST_F(WorkerTest, AtTheStageClearTheWorkerIsHappyAndFacesThePlayer) {
  WorkerDragon& worker = HatchedIdleWorker(DragonWorkPlaceType::DragonFruitFarm, true);
  engine::Object& model = world.Create("Model", &worker.GetObject());
  auto& clear = worker.GetObject().Add<WorkerDragonHappyOnClear>();
  clear.animatorTransform = model;
  engine::Object& player = world.Create("Player");
  player.SetPosition({-5, 0, 0});
  // The player is known before the clear, yet the model keeps facing along z until the event
  // arrives.
  clear.SetPlayer(player);
  Frame();
  EXPECT_NEAR(model.Forward().z, 1, 1e-4f) << "no turning before the clear";
  EventBroadcaster::Broadcast(Events::StageClear{});
  Frames(3);
  EXPECT_TRUE(worker.GetObject().Get<WorkerDragonEmotionController>()->IsHappy());
  EXPECT_TRUE(worker.InState(worker.DoNothingState()));
  EXPECT_NEAR(model.Forward().x, -1, 1e-3f);
  // The player now stands 3 higher. Looking straight at it would tilt the model, with a forward of
  // about (0, 0.51, 0.86); with the height left out it is (0, 0, 1).
  player.SetPosition({0, 3, 5});
  Frame();
  EXPECT_NEAR(model.Forward().z, 1, 1e-3f) << "it keeps facing the player, turning about the vertical only";
  EXPECT_NEAR(model.Forward().y, 0, 1e-3f);
}

}  // namespace
}  // namespace tollmere
