#pragma once
// Progress counted in stages: every level of the alpha dragon on every island is one stage, numbered across
// islands. The tracker keeps the current stage, publishes it in the game context and tells of stage and world
// starts and ends; the stage event tracker turns world starts and ends into the SDK's level start and end.
#include "engine/core/lifetime.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/database.h"
#include "game/foundation/save/daemon_manager.h"

namespace tollmere {

class AlphaDragonDatabase;

class StageTracker : public engine::Lifetime, public IDaemon {
 public:
  StageTracker();
  ~StageTracker() override { EndWork(); }

  engine::Subject<int> OnStageStart, OnStageEnd;  // stage numbers
  engine::Subject<int> OnWorldStart, OnWorldEnd;  // world numbers
  int CurrentStage = 0, CurrentWorld = 0, CurrentLevel = 0;

  // 1 + the last levels of every earlier world + the level: the last level of one world and level 0 of the
  // next share a number.
  int GetStage(int world, int alphaLevel) const;
  void SetStage(int world, int alphaLevel);

 private:
  AlphaDragonDatabase* alphaDragonDatabase_ = nullptr;
};

class StageEventTracker : public engine::Lifetime, public IDaemon {
 public:
  static constexpr std::string_view KEY = "start_tracker_time";
  static constexpr std::string_view KEY_WORLD = "world_start_tracker_time";

  StageEventTracker();  // a container hands it the stage tracker through Inject
  explicit StageEventTracker(StageTracker& stageTracker) : StageEventTracker() { Inject(stageTracker); }
  void Inject(StageTracker& stageTracker);
  ~StageEventTracker() override { EndWork(); }

  static bool ShouldNotLog();  // the device speaks another language than English
  void SetStartTime();
  void SetWorldStartTime();
  void LogPurchaseEvent(std::string_view kind, int id) {}
  float LastStartTime() const { return lastStartTime_; }
  float WorldStartTime() const { return worldStartTime_; }

 private:
  float lastStartTime_ = 0, worldStartTime_ = 0;
  StageTracker* stageTracker_ = nullptr;
};

// The total play time, in scaled seconds, kept in the game context and saved under "play_time".
class PlayTimer : public ITickableDaemon, public ISaveable {
 public:
  static constexpr std::string_view KEY = "play_time";
  PlayTimer();
  void Tick() override;
  void Save() override;
};

}  // namespace tollmere
