/*
 * Takes an invasion from the countdown to the end of its outro. The firer ticks its schedule and
 * calls the controller, which queues a sequence; when its turn comes, Play spawns the creatures in
 * groups, counts their deaths and lets Finish play the outro and announce the end. That
 * announcement closes the sequence and also reaches the schedule. Inject comes first on both
 * classes, then Initialize on the firer, which hands the controller its data; ticks before that do
 * nothing.
 */
#include "game/invasions/invasion_controller.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/save/save_store.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/invasions/creature.h"
#include "game/invasions/creature_spawner.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_emotion.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/transport.h"

namespace tollmere {
namespace {

WorkerDragonScaredByInvasion* ScaredOf(WorkerDragon* worker) {
  return worker ? worker->GetObject().Get<WorkerDragonScaredByInvasion>() : nullptr;
}

CreatureThreatTarget& ThreatTargetOf(engine::Object& o) {
  if (auto* t = o.Get<CreatureThreatTarget>()) return *t;
  return o.Add<CreatureThreatTarget>();
}

}  // namespace

InvasionGroup::InvasionGroup(std::vector<Creature*> creatures, std::vector<CreatureThreatTarget*> targets,
                             std::vector<engine::Ref<WorkerDragon>> scared)
    : scared_(std::move(scared)) {
  for (size_t i = 0; i < creatures.size(); i++) {
    creatures_.push_back(engine::Ref<Creature>(*creatures[i]));
    // Targets are dealt out in turn: five creatures on two dragons get 0, 1, 0, 1, 0. An empty
    // list gives no target, and such a creature stands still once it tracks.
    creatures[i]->SetCreatureThreatTarget(targets.empty() ? nullptr : targets[i % targets.size()]);
  }
}

void InvasionGroup::SetDisFree() {
  for (auto& w : scared_)
    if (auto* s = ScaredOf(w.Get())) s->StartScare();
  // Must be false before the count is tested, as SetFree returns at once on a free group. A group
  // without creatures frees its dragons at the end of this call.
  free_ = false;
  left_ = static_cast<int>(creatures_.size());
  for (auto& c : creatures_)
    if (Creature* creature = c.Get())
      creature->OnDead.First().Subscribe(*this, [this] {
        if (--left_ == 0) SetFree();
      });
  if (left_ == 0) SetFree();
}

void InvasionGroup::SetFree() {
  if (free_) return;
  free_ = true;
  for (auto& w : scared_)
    if (auto* s = ScaredOf(w.Get())) s->SetFreeState();
}

void InvasionEventController::Inject(World& world, IInvasionInOutPlayer& inOut, AlphaDragonController& alpha,
                                     std::vector<CreatureSpawner*> spawners) {
  world_ = world;
  inOut_ = &inOut;
  alpha_ = &alpha;
  spawners_ = std::move(spawners);
}

void InvasionEventController::SetInvasionData(const InvasionData& data) {
  data_ = data;
  // Type 3 loads "Creature/Creature3". A null template makes CanInvade refuse; the pool is asked
  // for at least 1, even when invasionMax is 0.
  std::string path = std::string(CREATURE_FOLDER) + std::to_string(data.creatureType);
  prefab_ = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(path);
  if (prefab_) ObjectPool::CreatePool(*prefab_, std::max(data.invasionMax, 1));
}

void InvasionEventController::StartInvasionEvent(bool playIntro) {
  if (IsDuringInvasion.Value() || !CanInvade()) return;
  playIntro_ = playIntro;
  // Raised on the request, not when the sequence plays, so a second request is refused while the
  // first still queues. Finish lowers it.
  IsDuringInvasion = true;
  EventBroadcaster::Broadcast(Events::LockHatch{});
  MutexSequenceManager::Schedule(MutexSequence([this] { Play(); }, OnInvasionEnd.First()));
}

void InvasionEventController::Play() {
  // Drops what is left of the last run's subscriptions, so no old callback acts on this one.
  run_.EndWork();
  Spawn();
  OnInvasionStart.OnNext();
  EventBroadcaster::Broadcast(Events::InvasionStart{});
  if (playIntro_ && spawnerIndex_ >= 0) inOut_->PlayIntro(*spawners_[static_cast<size_t>(spawnerIndex_)]);
  // Every creature's death, the group's waits first as they subscribed first.
  auto left = std::make_shared<int>(static_cast<int>(creatures_.size()));
  // The count is shared by the callbacks and outlives this call. First() lets a creature count
  // once per invasion; with no creatures, Finish runs right after the loop.
  for (Creature* c : creatures_)
    c->OnDead.First().Subscribe(run_, [this, left] {
      if (--*left == 0) Finish();
    });
  if (*left == 0) Finish();
}

int InvasionEventController::ChooseSpawner() {
  // The preferences are read while no index is held in memory and written after each choice, so
  // the next session goes on from the last spawner used.
  if (spawnerIndex_ < 0) spawnerIndex_ = Prefs::GetInt(LAST_SPAWNER_INDEX_KEY, -1);
  spawnerIndex_ = NextSpawnIndex(spawnerIndex_, static_cast<int>(spawners_.size()),
                                 [this](int i) { return spawners_[static_cast<size_t>(i)]->IsCanSpawn(); });
  Prefs::SetInt(LAST_SPAWNER_INDEX_KEY, spawnerIndex_);
  return spawnerIndex_;
}

// The point is made once: a set targetTransform skips the block, so later invasions reuse it with
// its bound of 2.5.
CreatureThreatTarget& InvasionEventController::AlphaTarget() {
  CreatureThreatTarget& target = ThreatTargetOf(alpha_->GetObject());
  // They gather where the player pays, not against the nest they could never reach.
  if (!target.targetTransform) {
    engine::Object& point = alpha_->GetObject().GetScene().Create("Threat Point", &alpha_->GetObject());
    point.SetPosition(alpha_->BeaconPosition());
    target.targetTransform = point;
    target.threatBound = ALPHA_THREAT_BOUND;
  }
  return target;
}

void InvasionEventController::Spawn() {
  creatures_.clear();
  groups_.clear();
  int chosen = ChooseSpawner();
  // Release walks a spawner's whole list, so creatures of earlier invasions must be off it before
  // new ones are added.
  for (CreatureSpawner* s : spawners_) s->ClearList();
  CreatureSpawner& spawner = *spawners_[static_cast<size_t>(chosen)];

  // Work places by their hatched dragons: those of the slots that hold one, wherever they stand.
  std::vector<DragonWorkPlace*> places = alpha_->GetObject().GetScene().FindComponents<DragonWorkPlace>();
  std::vector<std::vector<WorkerDragon*>> dragons;
  std::vector<int> counts;
  for (DragonWorkPlace* place : places) {
    std::vector<WorkerDragon*> held;
    if (DragonSlotsGroup* group = place->SlotsGroup())
      for (DragonSlot* slot : group->Slots())
        if (slot && slot->IsOpen() && slot->HasDragon())
          if (WorkerDragon* w = slot->GetWorkerDragon()) held.push_back(w);
    // A place without dragons adds a 0 and an empty list too: places, counts, dragons and
    // sizes.workPlaces are matched by index below.
    counts.push_back(static_cast<int>(held.size()));
    dragons.push_back(std::move(held));
  }
  InvasionGroupSizes sizes = GroupSizes(counts, data_.appearMin);
  for (size_t i = 0; i < places.size(); i++) {
    if (sizes.workPlaces[i] <= 0) continue;
    std::vector<CreatureThreatTarget*> targets;
    std::vector<engine::Ref<WorkerDragon>> scared;
    for (WorkerDragon* w : dragons[i]) {
      targets.push_back(&ThreatTargetOf(w->GetObject()));
      scared.push_back(engine::Ref<WorkerDragon>(*w));
    }
    // The work place's transporter stops carrying while its dragons are threatened.
    for (TransporterDragon* t : places[i]->GetObject().GetAllInChildren<TransporterDragon>(true)) t->IsScared = true;
    auto made = spawner.Spawn(*prefab_, data_.creatureHP, data_.creatureSpeed, sizes.workPlaces[i]);
    groups_.push_back(std::make_unique<InvasionGroup>(made, targets, scared));
  }
  auto made = spawner.Spawn(*prefab_, data_.creatureHP, data_.creatureSpeed, sizes.alphaDragon);
  groups_.push_back(std::make_unique<InvasionGroup>(made, std::vector<CreatureThreatTarget*>{&AlphaTarget()},
                                                    std::vector<engine::Ref<WorkerDragon>>{}));
  for (auto& g : groups_) {
    g->SetDisFree();
    for (auto& c : g->Creatures())
      if (Creature* creature = c.Get()) creatures_.push_back(creature);
  }
  // Released last, with the targets given and the groups already counting deaths.
  spawner.Release();
}

void InvasionEventController::Finish() {
  IsDuringInvasion = false;
  // Subscribed before PlayOutro, or an outro that ends at once would be missed. OnInvasionEnd
  // waits for it, so the sequence stays open while the outro plays, though IsDuringInvasion is
  // already false.
  inOut_->OnOutroDone().First().Subscribe(run_, [this] {
    OnInvasionEnd.OnNext();
    EventBroadcaster::Broadcast(Events::UnlockHatch{});
    EventBroadcaster::Broadcast(Events::InvasionEnd{});
  });
  inOut_->PlayOutro();
}

void InvasionEventFirer::Inject(InvasionEventController& controller, World& world, AlphaDragonController& alpha,
                                IEfficiencyBuffState* efficiency) {
  controller_ = &controller;
  world_ = world;
  alpha_ = &alpha;
  efficiency_ = efficiency;
}

void InvasionEventFirer::Initialize() {
  auto* database = DatabaseCenter::Get<InvasionDatabase>();
  InvasionData data = database ? database->GetInvasionData(world_.sceneId) : InvasionDatabase::NEVER;
  controller_->SetInvasionData(data);
  // An efficiency buff that runs on from the last island holds invasions like one started here.
  int locks = efficiency_ && efficiency_->IsEfficiencyBuffRunning() ? 1 : 0;
  schedule_ = std::make_unique<InvasionSchedule>(
      InvasionSchedule::Settings{data.appearTiming, static_cast<float>(data.appearFrequency), data.invasionMax},
      database ? database->InvasionCountInCurrentWorld() : 0, locks);
  // Without a template or a spawner the schedule hears of no level. The current level is passed at
  // once, so one reached before this call counts as well.
  if (controller_->CanInvade()) {
    schedule_->OnLevel(alpha_->CurrentLevel(), alpha_->IsLevelMax());
    alpha_->OnLevelUp.Subscribe(*this, [this](int level) { schedule_->OnLevel(level, level >= alpha_->LevelMax()); });
  }
  EventBroadcaster::GetSubject<Events::StageClear>().Subscribe(*this, [this](const Events::StageClear&) { schedule_->Stop(); });
  EventBroadcaster::GetSubject<Events::EfficiencyBuffEnabled>().Subscribe(*this, [this](const Events::EfficiencyBuffEnabled&) { schedule_->Lock(); });
  EventBroadcaster::GetSubject<Events::EfficiencyBuffDisabled>().Subscribe(*this, [this](const Events::EfficiencyBuffDisabled&) { schedule_->Unlock(); });
}

void InvasionEventFirer::Tick() {
  // The schedule gets no time while an invasion is on, so its countdown stands still.
  if (!schedule_ || controller_->IsDuringInvasion.Value()) return;
  if (schedule_->Tick(engine::Time::Delta())) Launch();
}

void InvasionEventFirer::StartInvasion() {
  if (controller_->IsDuringInvasion.Value() || !controller_->CanInvade()) return;
  // Here the start comes from outside and the schedule has to be told; in Tick it was the schedule
  // that asked.
  if (schedule_) schedule_->Started();
  Launch();
}

void InvasionEventFirer::Launch() {
  controller_->StartInvasionEvent(true);
  // Counted on the disk at once: a game ended during the invasion must not be owed one more.
  if (auto* database = DatabaseCenter::Get<InvasionDatabase>()) {
    database->OnInvasionFired();
    AutoSaver::Get().SaveAll();
  }
  // First() ends the subscription after one invasion; without it each launch would add another,
  // and one end would be reported several times.
  controller_->OnInvasionEnd.First().Subscribe(*this, [this] { schedule_->OnInvasionEnded(); });
}

}  // namespace tollmere
