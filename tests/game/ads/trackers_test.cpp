/*
 * Feeds level-up and intro events to the stage trackers and the review controller and checks the
 * signals, stored values and analytics lines that follow. StageTracker turns the events into stage
 * and world signals, and StageEventTracker is built on top of it. Tests of these two call StartIn
 * first, because the trackers are created there from the registered databases. Play time, skin
 * types and the review request need no StartIn.
 */
#include "ads_fixture.h"
#include "game/ads/ad_loggers.h"
#include "game/ads/review.h"
#include "game/ads/stage_tracker.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/csv_reader.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/data/skin_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {
namespace {

// The last levels are 10, 8 and 12. A stage number is the sum of the earlier worlds' last levels,
// plus the level, plus 1: world 3 at level 4 gives 10 + 8 + 4 + 1 = 23.
constexpr std::string_view WORLDS = "world,type,level_max\n1,1,10\n2,2,8\n3,1,12\n";

class TrackersTest : public AdsTest {
 protected:
  // The player in a world with the alpha dragon saved at a level.
  void StartIn(int world, int level) {
    DatabaseCenter::Register(std::make_unique<AlphaDragonDatabase>(std::vector<Row>{}, CSVReader::Read(WORLDS)));
    for (int i = 0; i < level; i++) DatabaseCenter::Get<AlphaDragonDatabase>()->LevelUp();
    DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
    DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(world);  // registering loads the save
    // Built after the databases, because the tracker already holds the saved level when it has
    // been constructed.
    tracker = std::make_unique<StageTracker>();
    events = std::make_unique<StageEventTracker>(*tracker);
    tracker->OnStageStart.Subscribe(*tracker, [this](int s) { heard.push_back("stage start " + std::to_string(s)); });
    tracker->OnStageEnd.Subscribe(*tracker, [this](int s) { heard.push_back("stage end " + std::to_string(s)); });
    tracker->OnWorldEnd.Subscribe(*tracker, [this](int w) { heard.push_back("world end " + std::to_string(w)); });
  }
  // Sends the event and nothing more; the level in the database stays as StartIn left it.
  void LevelUp(int world, int from) { EventBroadcaster::Broadcast(Events::AlphaDragonLevelUp{world, from, from + 1}); }

  // Declared before events, which is built on it, and therefore destroyed after it.
  std::unique_ptr<StageTracker> tracker;
  std::unique_ptr<StageEventTracker> events;
  std::vector<std::string> heard;
};

TEST_F(TrackersTest, StagesCountEveryEarlierWorldsLastLevel) {
  StartIn(1, 0);
  struct Case {
    int world, level, stage;
  };
  // World 1 at its last level and world 2 at level 0 share stage 11.
  for (Case c : {Case{1, 0, 1}, Case{1, 10, 11}, Case{2, 0, 11}, Case{2, 3, 14}, Case{3, 0, 19}})
    EXPECT_EQ(tracker->GetStage(c.world, c.level), c.stage) << "world " << c.world << " level " << c.level;
}

TEST_F(TrackersTest, TheContextKeepsTheSavedLevelWhileTheIntroRestartsTheTracker) {
  StartIn(3, 4);
  EXPECT_EQ(tracker->CurrentLevel, 4);
  EXPECT_EQ(tracker->CurrentStage, 23);
  EventBroadcaster::Broadcast(Events::StageIntroDone{3});
  EXPECT_EQ(tracker->CurrentLevel, 0);
  EXPECT_EQ(GameContext::Current().CurrentLevel, 0);
  // The context's stage stays at 23 from the start, although world 3 at level 0 has stage 19.
  EXPECT_EQ(GameContext::Current().CurrentStage, 23);
  // Name lookup before :: ignores functions, so the scope Events and the fixture's function
  // Events() can share a name.
  EXPECT_EQ(Events(), std::vector<std::string>{"level_start level=3"});
}

TEST_F(TrackersTest, TheLastLevelEndsTheWorldWithoutANewStage) {
  StartIn(2, 6);
  LevelUp(2, 6);
  EXPECT_EQ(heard, (std::vector<std::string>{"stage end 17", "stage start 18"}));
  heard.clear();
  // Going from 7 to 8 reaches world 2's last level, so stage 18 and the world end and no stage 19
  // starts. The earlier step from 6 to 7 adds no analytics line.
  LevelUp(2, 7);
  EXPECT_EQ(heard, (std::vector<std::string>{"stage end 18", "world end 2"}));
  EXPECT_EQ(Events(), std::vector<std::string>{"level_end level=2 result=StageSucc"});
}

TEST_F(TrackersTest, StageStartsStoreThePlayTime) {
  StartIn(1, 0);
  GameContext::Current().PlayTime = 42.5f;
  LevelUp(1, 0);
  EXPECT_EQ(Prefs::GetFloat(StageEventTracker::KEY), 42.5f);
  EventBroadcaster::Broadcast(Events::StageIntroDone{1});
  EXPECT_EQ(Prefs::GetFloat(StageEventTracker::KEY_WORLD), 42.5f);
}

TEST_F(TrackersTest, PlayTimeRunsWithGameTimeOnly) {
  GameContext::Current().PlayTime = 0;
  PlayTimer timer;
  // Sixty frames at scale 1 must add about one second, and sixty at scale 0 nothing.
  for (float scale : {1.f, 0.f}) {
    engine::Time::SetScale(scale);
    for (int i = 0; i < 60; i++) {
      Frame();
      timer.Tick();
    }
  }
  EXPECT_NEAR(GameContext::Current().PlayTime, 1, 0.05f);
}

TEST(SkinLoggerTest, TheTypeIsTheTagsPrefixAndTheListPlace) {
  struct Case {
    SkinTagType tag;
    int order;
    const char* type;
  };
  // The list place is counted from 1, so Rare at order 4 gives Rare_5. The prefix for Pet carries
  // no underscore.
  for (Case c : {Case{SkinTagType::Basic, 0, "Base_1"}, Case{SkinTagType::Rare, 4, "Rare_5"},
                 Case{SkinTagType::Store, 1, "Shop_2"}, Case{SkinTagType::Pet, 0, "Base1"}})
    EXPECT_EQ(SkinLogger::SkinType(SkinData{.skinTagType = c.tag, .listOrder = c.order}), c.type);
}

TEST_F(TrackersTest, TheReviewIsAskedFiveSecondsAfterTheFirstIslandsThirdLevel) {
  AutoReviewController review;
  auto& host = scene.Create("Review");
  host.Add<Review>();
  int asked = 0;
  Review::OnReviewCall().Subscribe(host, [&] { asked++; });
  EventBroadcaster::Broadcast(Events::AlphaDragonLevelUp{2, 2, 3});
  EventBroadcaster::Broadcast(Events::AlphaDragonLevelUp{1, 2, 3});
  Run(AutoReviewController::REVIEW_DELAY / 2);
  // Sent at half time, this must not restart the delay; a restart would push the request past the
  // next check.
  EventBroadcaster::Broadcast(Events::AlphaDragonLevelUp{1, 3, 4});
  EXPECT_EQ(asked, 0);
  Run(AutoReviewController::REVIEW_DELAY / 2 + 0.1f);
  EXPECT_EQ(asked, 1);
  Run(AutoReviewController::REVIEW_DELAY);
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(Logged("REVIEW"));
}

}  // namespace
}  // namespace tollmere
