#pragma once
// An island's worth of worker dragons without the island: powers from a small table, workers made hidden as a
// slot holds them, and tasks that finish when the test says so.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_emotion.h"
#include "game/workers/worker_dragon_status.h"

namespace tollmere {

// Fruit farmers shoot 1.25 times as fast at level 1; pond workers have a table of their own.
inline constexpr const char* POWERS =
    "type,workplace_type,level,value_type,value\n"
    "AttackSpeed,DragonFruitFarm,0,float,1\n"
    "AttackSpeed,DragonFruitFarm,1,float,1.25\n"
    "AttackSpeed,Pond,0,float,1\n"
    "AttackSpeed,Pond,1,float,2\n"
    "StockBonus,DragonFruitFarm,0,int,0\n"
    "T_Speed,DragonFruitFarm,0,float,4\n"
    "T_StackAmount,DragonFruitFarm,0,int,3\n"
    "StockBonus,Pond,0,int,0\n"
    "T_Speed,Pond,0,float,4\n"
    "T_StackAmount,Pond,0,int,3\n";

class FakeTask : public IDragonTask {
 public:
  engine::Observable<> OnTaskDone() const override { return done; }
  void StartTask() override { starts++; }
  void CancelTask() override {
    cancels++;
    done.OnNext();  // a cancelled task reports its end, as the real ones do
  }
  void Finish() { done.OnNext(); }
  int starts = 0, cancels = 0;
  engine::Subject<> done;
};

class WorkerTest : public ::testing::Test {
 protected:
  // A hidden worker of the kind, as a slot holds it before its egg hatches.
  WorkerDragon& MakeWorker(DragonWorkPlaceType type = DragonWorkPlaceType::DragonFruitFarm, float interval = 2,
                           bool withEmotions = false) {
    engine::Object& o = world.Create("Worker Dragon");
    o.SetActive(false);
    auto& worker = o.Add<WorkerDragon>();
    if (withEmotions) o.Add<WorkerDragonEmotionController>();
    worker.Inject(provider);
    worker.SetWorkPlaceType(type);
    worker.SetWorkplaceData(interval);
    return worker;
  }

  WorkerDragon& HatchedIdleWorker(DragonWorkPlaceType type = DragonWorkPlaceType::DragonFruitFarm, bool withEmotions = false) {
    WorkerDragon& worker = MakeWorker(type, 2, withEmotions);
    worker.Hatch();
    Run(WorkerDragon::BORN_SECONDS + .1f);
    EXPECT_TRUE(worker.IsIdle());
    return worker;
  }

  std::shared_ptr<FakeTask> Give(WorkerDragon& worker) {
    auto task = std::make_shared<FakeTask>();
    worker.EnqueueTask(task);
    return task;
  }

  void Frame(float delta = FRAME) { engine.Frame(delta); }
  void Frames(int n) {
    for (int i = 0; i < n; i++) Frame();
  }
  void Run(float seconds, float delta = FRAME) {
    for (float t = 0; t < seconds - 1e-4f; t += delta) engine.Frame(delta);
  }

  static constexpr float FRAME = 1 / 100.f;
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  WorkerDragonDatabase powers{CSVReader::Read(POWERS)};
  WorkerDragonStatusProvider provider{&powers};
};

}  // namespace tollmere
