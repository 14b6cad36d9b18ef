/*
 * Drives the dragon's level-ups, from the paid requirement to the finished evolution. Initialize
 * reads the saved level, sets up its model and requirement and listens for the dragon's signal.
 * That signal leads to RequestLevelUp, which queues PlayLevelUp as a mutex sequence; PlayLevelUp
 * raises the stored level first and then starts the evolution. When the evolution handler reports
 * its end, EndLevelUp releases the joystick, raises OnEvolvingSequenceDone, which ends the
 * sequence, and either resumes feeding or announces the cleared island.
 */
#include "game/alpha/alpha_dragon_controller.h"

#include "engine/di/container.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "game/alpha/alpha_dragon.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/id_generator.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/goods/beacon.h"
#include "game/hud/world_ui_scaling.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"

namespace tollmere {

// The saved level.

void AlphaDragonDatabaseAdapter::Inject(World& world, WorldBaseRequirementsIdConverter& converter) {
  _worldId = world.id;
  _requirementsIdConverter = &converter;
}

AlphaDragonDatabase* AlphaDragonDatabaseAdapter::Database() const { return DatabaseCenter::Get<AlphaDragonDatabase>(); }

// The index is ignored: the world given to Inject and the level decide the id. The converter, once
// injected, turns the generated id into the one to look up.
uint64_t AlphaDragonDatabaseAdapter::GetAlphaDragonRequirementsId(int, int level) const {
  uint64_t id = IdGenerator::Req::AlphaDragon(_worldId, level);
  return _requirementsIdConverter ? _requirementsIdConverter->ConvertAlphaDragonId(id) : id;
}

int AlphaDragonDatabaseAdapter::GetLevelMax(int) const {
  auto* db = Database();
  return db ? db->GetLevelMax(_worldId) : 0;
}

int AlphaDragonDatabaseAdapter::GetCurrentLevel(int) const {
  auto* db = Database();
  return db ? db->CurrentLevel() : 0;
}

void AlphaDragonDatabaseAdapter::LevelUp(int) {
  if (auto* db = Database()) db->LevelUp();
}

// The controller.

void AlphaDragonController::Inject(World& world, IAlphaDragonDataAdapter& adapter,
                                   IAlphaDragonCameraProvider& cameraProvider, IAlphaDragonEggStock* eggStock) {
  _world = world;
  _alphaDragonDataAdapter = &adapter;
  _alphaDragonCamera = cameraProvider.AlphaDragonCamera();
  _eggStock = eggStock;
}

void AlphaDragonController::Initialize() {
  // Without an adapter nothing is marked as done, so a call made after Inject can still
  // initialize; after that, repeated calls return here and do not subscribe twice.
  if (initialized_ || !_alphaDragonDataAdapter) return;
  initialized_ = true;
  levelMax_ = _alphaDragonDataAdapter->GetLevelMax(index);
  currentLevel_ = _alphaDragonDataAdapter->GetCurrentLevel(index);
  if (AlphaDragon* dragon = alphaDragon.Get())
    dragon->OnRequirementsSatisfied.Subscribe(*this, [this] { RequestLevelUp(); });
  if (auto* handler = alphaDragonEvolutionHandler.Get()) {
    handler->index = index;
    handler->Initialize(currentLevel_);
    handler->AlphaRenderer().Subscribe(*this, [this](const engine::Ref<AlphaDragonRenderer>& r) { FollowRenderer(r.Get()); });
  } else {
    engine::Log::Error("The alpha dragon has no evolution handler");
  }
  if (IsLevelMax()) {
    // A cleared island is left at start; should one be entered anyway, there is nothing left to feed.
    if (Beacon* b = alphaDragonBeacon.Get()) b->Deactivate();
    if (RequirementsUI* ui = requirementsUI.Get()) ui->GetObject().SetActive(false);
    return;
  }
  // Comes before the link below, so the bubble is given a handler already set to this level's
  // requirement.
  SetUpRequirement();
  if (RequirementsUI* ui = requirementsUI.Get()) {
    if (RequirementHandler* handler = requirementHandler.Get()) ui->LinkRequirementHandler(*handler);
    ui->PopUp();
  }
  // Paid in full before a restart: the level-up the good's landing would have asked for is asked for now.
  if (RequirementHandler* handler = requirementHandler.Get(); handler && handler->CheckRequirementsSatisfied())
    StartRoutine(RequestLevelUpNextFrame());
}

engine::Routine AlphaDragonController::RequestLevelUpNextFrame() {
  // The dragon's state machine takes its switches at its step: one frame lets a finished evolution settle.
  co_await engine::NextFrame();
  RequestLevelUp();
}

void AlphaDragonController::SetUpRequirement() {
  if (RequirementHandler* handler = requirementHandler.Get())
    handler->Setup(_alphaDragonDataAdapter->GetAlphaDragonRequirementsId(index, currentLevel_));
}

// Runs for each model the evolution handler reports. The dragon's mouth, transform and animator
// are replaced together, so goods, turning and animation triggers go to the model now shown; a
// null renderer leaves the old ones in place.
void AlphaDragonController::FollowRenderer(AlphaDragonRenderer* renderer) {
  if (!renderer) return;
  if (AlphaDragon* dragon = alphaDragon.Get()) {
    dragon->mouth = renderer->mouth;
    dragon->rendererTransform = renderer->GetObject();
    dragon->SetAnimator(renderer->animator.Get());
  }
  RequirementsUI* ui = requirementsUI.Get();
  engine::Object* point = renderer->requirementBubblePosition.Get();
  if (ui && point) {
    ui->GetObject().SetParent(point, false);
    ui->GetObject().SetLocalPosition({0, 0, 0});
  }
  // A bubble that grows as the player comes near measures to the feeding zone, not to the model's middle. The
  // scaler sits on the bubble, or on the model's point that carries it.
  DistanceBaseScaler* scaler = ui ? ui->GetObject().Get<DistanceBaseScaler>() : nullptr;
  if (!scaler && point) scaler = point->Get<DistanceBaseScaler>();
  if (scaler)
    if (Beacon* b = alphaDragonBeacon.Get()) scaler->collider = b->GetObject().Get<engine::Collider>();
}

void AlphaDragonController::RequestLevelUp() {
  auto action = MutexSequence::Action::Of<&AlphaDragonController::PlayLevelUp>(*this);
  // Goods in flight together can each report a met requirement; while a level-up is queued,
  // further requests are dropped, so the level is not raised twice for one requirement.
  if (IsLevelMax() || MutexSequenceManager::HasSequenceAction(action)) return;
  MutexSequenceManager::Schedule(MutexSequence(action, OnEvolvingSequenceDone.AsUnit()));
}

// From level 2 to 3: the adapter stores 3, the handler gets level 3's requirement, the evolution
// runs from 2 to 3, and level 3's eggs come with the new model unless 3 is the last level. The
// level must be stored before the event goes out, because StageTracker reads the saved level when
// it hears it.
void AlphaDragonController::PlayLevelUp() {
  if (!allowMoveOnEvolution) {
    MutexSequenceManager::LockJoystick();
    OnEvolvingSequenceStart.OnNext();
  }
  int from = _alphaDragonDataAdapter->GetCurrentLevel(index);
  _alphaDragonDataAdapter->LevelUp(index);
  currentLevel_ = _alphaDragonDataAdapter->GetCurrentLevel(index);

  if (IsLevelMax()) {
    if (Beacon* b = alphaDragonBeacon.Get()) b->Deactivate();
  } else {
    SetUpRequirement();
  }

  // Leftover subscriptions go first, and both new ones are made before Evolve, so nothing it
  // raises at once is missed.
  levelUpWork_.EndWork();
  AlphaDragonEvolutionHandler* handler = alphaDragonEvolutionHandler.Get();
  if (handler) {
    // Skip(1) passes over the first renderer reported after subscribing and First() takes the
    // next, so the eggs come once. currentLevel_ is already the new level by then.
    handler->AlphaRenderer().Skip(1).First().Subscribe(levelUpWork_, [this] {
      if (!IsLevelMax()) GenerateEggs(currentLevel_);
    });
    handler->OnLevelUpSequenceDone().First().Subscribe(levelUpWork_, [this] { EndLevelUp(); });
  }
  if (AlphaDragon* dragon = alphaDragon.Get()) dragon->StartEvolving();
  if (auto* camera = _alphaDragonCamera.Get()) camera->SetEnabled(true);
  if (handler)
    handler->Evolve(from, currentLevel_);
  else
    EndLevelUp();  // nothing to watch: the sequence must still end
  OnLevelUp.OnNext(currentLevel_);
  EventBroadcaster::Broadcast(
      Events::AlphaDragonLevelUp{.worldId = _world.id, .previousLevel = from, .currentLevel = currentLevel_});
  // Saved after the event's listeners have run and without waiting for the evolution to end, so
  // leaving the game midway keeps the level.
  AutoSaver::Get().SaveAll();
}

void AlphaDragonController::EndLevelUp() {
  levelUpWork_.EndWork();
  // Pairs with the lock in PlayLevelUp under the same flag; a flag changed in between would leave
  // the joystick locked or release a lock that was not taken.
  if (!allowMoveOnEvolution) MutexSequenceManager::UnlockJoystick();
  bool last = IsLevelMax();
  // The island is cleared: whatever still waits in the queue (an upgrade's result, a guide) would play over the
  // clear, so it is dropped with the locks it holds.
  if (last) MutexSequenceManager::Clear();
  // Ends the running sequence and lets a waiting one start, which is why the queue has to be
  // cleared before it on the last level.
  OnEvolvingSequenceDone.OnNext(currentLevel_);
  if (last) {
    if (RequirementsUI* ui = requirementsUI.Get()) ui->GetObject().SetActive(false);
    OnStageClear.OnNext();
  } else {
    if (RequirementsUI* ui = requirementsUI.Get()) ui->PopUp();
    if (AlphaDragon* dragon = alphaDragon.Get()) dragon->OnEvolvingDone();
    // The handler has held the new level's requirement since PlayLevelUp. If that is already met,
    // there may be no landing good left to report it, so the next level-up is requested here.
    if (RequirementHandler* r = requirementHandler.Get(); r && r->CheckRequirementsSatisfied())
      StartRoutine(RequestLevelUpNextFrame());
  }
  if (auto* camera = _alphaDragonCamera.Get()) camera->SetEnabled(false);
}

void AlphaDragonController::GenerateEggs(int level) {
  auto* db = DatabaseCenter::Get<AlphaDragonDatabase>();
  int count = db ? db->GetEggCount(_world.id, level) : 0;
  if (count <= 0) return;
  if (!_eggStock) {
    engine::Log::Warning("Level {} brings {} eggs, but this island keeps no eggs", level, count);
    return;
  }
  for (int i = 0; i < count; i++) _eggStock->StackEgg(GetObject().Position() + glm::vec3(0, EGG_APPEAR_HEIGHT, 0));
}

// The sum starts at level 1, so level 0 counts no eggs. If levels 1 to 3 bring 1, 2 and 2,
// EggsOfLevels(2) is 3. It is worked out from the database and not from the stock, so eggs already
// used still count.
int AlphaDragonController::EggsOfLevels(int last) const {
  auto* db = DatabaseCenter::Get<AlphaDragonDatabase>();
  if (!db) return 0;
  int sum = 0;
  for (int level = 1; level <= last; level++) sum += db->GetEggCount(_world.id, level);
  return sum;
}

int AlphaDragonController::GetGeneratedEggsCount() const { return EggsOfLevels(currentLevel_); }
int AlphaDragonController::GetGeneratedEggsMax() const { return EggsOfLevels(levelMax_); }

const std::vector<ItemWithAmount>* AlphaDragonController::GetRequirements() const {
  AlphaDragon* dragon = alphaDragon.Get();
  return dragon ? dragon->GetRequirements() : nullptr;
}

glm::vec3 AlphaDragonController::BeaconPosition() const {
  Beacon* b = alphaDragonBeacon.Get();
  return b ? b->GetObject().Position() : GetObject().Position();
}

void AlphaDragonController::StageClear() {
  if (AlphaDragon* dragon = alphaDragon.Get()) dragon->StageClearDance();
}

void AlphaDragonController::StartLookingAt(engine::Object& target) {
  if (AlphaDragon* dragon = alphaDragon.Get()) dragon->StartLookingAt(target);
}

}  // namespace tollmere

// Where a scene component is injected from: made here, whoever links the game.
template class engine::Injectable<tollmere::AlphaDragonController>;
