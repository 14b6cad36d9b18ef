/*
 * Turns dragon level-ups and island intros, heard on the event broadcaster, into numbered stages,
 * and keeps the play time beside them. SetStage writes StageTracker's current fields and the game
 * context, then raises OnStageStart last. StageEventTracker listens to the tracker's subjects,
 * passes world starts and ends on to BriselEvent and stores the play time at which the stage and
 * the world began. That time comes from the game context, where PlayTimer restores it, adds to it
 * each tick and saves it.
 */
#include "game/ads/stage_tracker.h"

#include "engine/core/engine.h"
#include "game/ads/brisel_manager.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/data/saved_value.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

StageTracker::StageTracker() {
  alphaDragonDatabase_ = DatabaseCenter::Get<AlphaDragonDatabase>();
  auto* playerStatus = DatabaseCenter::Get<PlayerStatusDatabase>();
  int world = playerStatus ? playerStatus->GetWorld() : 1;
  // Nobody listens yet: this first start is for the context and the tracker's own fields.
  SetStage(world, alphaDragonDatabase_ ? alphaDragonDatabase_->CurrentLevel() : 0);

  EventBroadcaster::GetSubject<Events::StageIntroDone>().Subscribe(*this, [this](const Events::StageIntroDone& e) {
    // Raised before SetStage, so world listeners run while the context still holds the previous
    // world and stage; the stage start follows them.
    OnWorldStart.OnNext(e.worldId);
    SetStage(e.worldId, 0);
  });
  EventBroadcaster::GetSubject<Events::AlphaDragonLevelUp>().Subscribe(
      *this, [this](const Events::AlphaDragonLevelUp& e) {
        // The stage that ends belongs to the level left behind. On world 1 with a last level of 5,
        // going from 4 to 5 ends stage 5 and then raises OnWorldEnd without starting a stage; the
        // next one starts when an intro is done.
        OnStageEnd.OnNext(GetStage(e.worldId, e.previousLevel));
        int last = alphaDragonDatabase_ ? alphaDragonDatabase_->GetLevelMax(e.worldId) : 0;
        if (e.currentLevel != last)
          SetStage(e.worldId, e.currentLevel);
        else
          OnWorldEnd.OnNext(e.worldId);
      });
}

// With last levels 5 and 7 on worlds 1 and 2, world 3 at level 2 gives 1 + 2 + 5 + 7 = 15. Without
// a database the earlier worlds add nothing, and the same call gives 3.
int StageTracker::GetStage(int world, int alphaLevel) const {
  int stage = 1 + alphaLevel;
  if (alphaDragonDatabase_)
    for (int earlier = 1; earlier < world; earlier++) stage += alphaDragonDatabase_->GetLevelMax(earlier);
  return stage;
}

void StageTracker::SetStage(int world, int alphaLevel) {
  int stage = GetStage(world, alphaLevel);
  CurrentStage = stage;
  CurrentWorld = world;
  CurrentLevel = alphaLevel;
  auto& context = GameContext::Current();
  context.CurrentWorld = world;
  context.CurrentLevel = alphaLevel;
  // The context follows the saved level, so features see real progress before the intro resets the tracker.
  context.CurrentStage = GetStage(world, alphaDragonDatabase_ ? alphaDragonDatabase_->CurrentLevel() : alphaLevel);
  OnStageStart.OnNext(stage);
}

StageEventTracker::StageEventTracker() {
  lastStartTime_ = Prefs::GetFloat(KEY);
  worldStartTime_ = Prefs::GetFloat(KEY_WORLD);
}

void StageEventTracker::Inject(StageTracker& stageTracker) {
  if (stageTracker_) return;
  stageTracker_ = &stageTracker;
  // The tracker raised its first stage start in its own constructor, before this subscription, so
  // the start time restored from Prefs is not overwritten by it.
  stageTracker_->OnStageStart.Subscribe(*this, [this] { SetStartTime(); });
  stageTracker_->OnWorldStart.Subscribe(*this, [this](int world) {
    BriselEvent::PlayStart(world);
    SetWorldStartTime();
  });
  stageTracker_->OnWorldEnd.Subscribe(*this, [](int world) { BriselEvent::PlayEnd(world, "clear", 0, 0, 0); });
  EventBroadcaster::GetSubject<Events::UpgradePurchased>().Subscribe(*this, [this] { LogPurchaseEvent("upgrade", 0); });
  EventBroadcaster::GetSubject<Events::DragonWorkPlaceUnlocked>().Subscribe(
      *this, [this](const Events::DragonWorkPlaceUnlocked& e) { LogPurchaseEvent("work_place", static_cast<int>(e.type)); });
  EventBroadcaster::GetSubject<Events::EggPurchased>().Subscribe(
      *this, [this](const Events::EggPurchased& e) { LogPurchaseEvent("egg", e.eggCount); });
}

bool StageEventTracker::ShouldNotLog() { return false; }  // the device layer reports no language: English

void StageEventTracker::SetStartTime() {
  lastStartTime_ = GameContext::Current().PlayTime;
  Prefs::SetFloat(KEY, lastStartTime_);
}

void StageEventTracker::SetWorldStartTime() {
  worldStartTime_ = GameContext::Current().PlayTime;
  Prefs::SetFloat(KEY_WORLD, worldStartTime_);
}

PlayTimer::PlayTimer() {
  SavedDocument saved(KEY);
  constexpr float LONGEST = std::numeric_limits<float>::max();
  GameContext::Current().PlayTime = saved ? saved.Float(*saved, 0, LONGEST, 0, "play time") : 0;
}

void PlayTimer::Tick() { GameContext::Current().PlayTime += engine::Time::Delta(); }

void PlayTimer::Save() { SaveStore::Save(KEY, engine::Json(GameContext::Current().PlayTime)); }

}  // namespace tollmere
