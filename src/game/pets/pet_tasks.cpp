/*
 * Runs the pet's jobs: shooting harvestables at a work place, fishing in a pond and hunting what
 * the player's sensor notices. StartTask puts a two-state machine on the pet's object: one state
 * waits out the cooldown, the other shoots and hands back. The providers create tasks when
 * something enters a sensor, queue them on a PetFollowee and take them out again on leaving. A
 * hunt also calls back into its provider when it finds nothing alive, so the hunt can end in the
 * middle of a retarget.
 */
#include "game/pets/pet_tasks.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "game/foundation/data/dragon_work_place_type.h"
#include "game/foundation/util/scene_pieces.h"
#include "game/goods/collect_handler.h"
#include "game/goods/collectable.h"
#include "game/goods/harvest.h"
#include "game/monsters/monster.h"
#include "game/pets/pet_dragon.h"
#include "game/player/player.h"
#include "game/player/player_die_action.h"
#include "game/player/player_hp_controller.h"
#include "game/player/player_sensor.h"
#include "game/workplaces/harvest_task_work_place.h"
#include "game/workplaces/pond.h"

namespace tollmere {

namespace {
// Looks up through the parents too, because the object a sensor reports may be a child of the
// harvestable one.
IHarvestable* HarvestableIn(engine::Object* o) { return o ? o->GetInParent<IHarvestable>() : nullptr; }

// Ends a task's machine: stopped now, its component gone at the end of the frame.
template <class M>
void EndMachine(engine::Ref<M>& fsm) {
  // The null test lets StartTask, CompleteTask and the destructor all call this in any order.
  // Stopping comes before Destroy because the component lasts until the end of the frame, while
  // the states it points to belong to the task and may go sooner.
  if (!fsm) return;
  fsm->StopRunning();
  fsm->Destroy();
  fsm = {};
}
}  // namespace

PetSolveTaskType HarvestTaskType(const HarvestTaskWorkPlace& workPlace) {
  switch (workPlace.WorkPlaceType()) {
    case DragonWorkPlaceType::Pond: return PetSolveTaskType::Fish;
    case DragonWorkPlaceType::PigBarn: return PetSolveTaskType::Pig;
    default: return PetSolveTaskType::DragonFruit;
  }
}

// Harvest.

class PetHarvestTask::StandBy : public State<PetHarvestTask> {
 public:
  using State::State;
  void OnEnter() override {
    if (!_target.TargetAvailable()) _target.Retarget();
    // AttackFrequency is used as a wait, not a rate: 2 means about two seconds between shots. The
    // first shot after StartTask has no wait, since StartTask makes a new state with first_ set.
    cooldown_ = first_ ? 0 : _target.pet_->AttackFrequency;
    first_ = false;
  }
  void OnUpdate() override {
    PetDragon& pet = *_target.pet_;
    // The cooldown also runs while the pet walks, so a pet that arrives late shoots as soon as it
    // is in range.
    cooldown_ -= engine::Time::Delta();
    if (!_target.TargetAvailable()) _target.Retarget();
    // Asked again because Retarget may have found nothing alive; past this point target_ can be
    // used.
    if (!_target.TargetAvailable()) {
      pet.SetVelocity(glm::vec3(0), 0.1f);  // nothing to shoot: it waits where it is
      return;
    }
    engine::Object& target = _target.target_->Transform();
    float d = pet.GetDistance(target);
    if (d > ATTACK_RANGE) {
      pet.MoveTo(target);
    } else {
      pet.LookAt(target);
      pet.SetVelocity(glm::vec3(0), 0.1f);
    }
    if (cooldown_ < 0 && d <= ATTACK_RANGE) FSMEvent(ATTACK);
  }

 private:
  bool first_ = true;
  float cooldown_ = 0;
};

class PetHarvestTask::Attack : public State<PetHarvestTask> {
 public:
  using State::State;
  void OnEnter() override {
    // The target may have fallen since StandBy chose it. Finish runs either way, as this state has
    // no update that could leave it later.
    if (_target.TargetAvailable()) _target.pet_->AttackHarvestable(*_target.target_);
    Finish();
  }
};

PetHarvestTask::PetHarvestTask(HarvestTaskWorkPlace& workPlace) : workPlace_(workPlace) {}

PetHarvestTask::~PetHarvestTask() { EndMachine(fsm_); }

PetSolveTaskType PetHarvestTask::GetSolveTaskType() const {
  return workPlace_ ? HarvestTaskType(*workPlace_) : PetSolveTaskType::DragonFruit;
}

// target_ is a plain pointer that cannot tell when its object is gone, so the reference in
// targetObject_ has to be tested first.
bool PetHarvestTask::TargetAvailable() const { return targetObject_ && target_ && target_->IsAlive(); }

IHarvestable* PetHarvestTask::Target() const { return TargetAvailable() ? target_ : nullptr; }

void PetHarvestTask::Retarget() {
  // Both fields are set together: without a work place or a live harvestable, both end up empty
  // and TargetAvailable is false.
  target_ = workPlace_ ? workPlace_->GetRandomAliveHarvestable() : nullptr;
  targetObject_ = target_ ? engine::Ref<engine::Object>(target_->Transform()) : engine::Ref<engine::Object>();
}

void PetHarvestTask::StartTask(PetDragon& pet) {
  // The old machine must end before the states below are replaced, because it still points at the
  // previous ones.
  EndMachine(fsm_);
  pet_ = &pet;
  standBy_ = std::make_unique<StandBy>(*this);
  attack_ = std::make_unique<Attack>(*this);
  fsm_ = pet.GetObject().Add<PetHarvestTaskFSM>();
  fsm_->AddTransition(*standBy_, *attack_, ATTACK);
  fsm_->AddTransition(*attack_, *standBy_, PetHarvestTaskFSM::FINISHED);
  fsm_->StartRunning(*standBy_);
}

void PetHarvestTask::CompleteTask() {
  // A second call stops here. The machine and pet_ are cleared before the pet is told, so a call
  // back into this task finds it already finished.
  if (!fsm_) return;
  EndMachine(fsm_);
  PetDragon* pet = std::exchange(pet_, nullptr);
  if (pet) pet->CompleteTask();
}

// Pond.

class PetPondTask::StandBy : public State<PetPondTask> {
 public:
  using State::State;
  void OnEnter() override {
    cooldown_ = first_ ? 0 : _target.pet_->AttackFrequency;
    first_ = false;
  }
  // Unlike harvesting there is no range test: the pet stands where it is, turns to the pond and
  // throws when the cooldown is over.
  void OnUpdate() override {
    PetDragon& pet = *_target.pet_;
    cooldown_ -= engine::Time::Delta();
    if (_target.pond_) pet.LookAt(_target.pond_->GetObject());
    pet.SetVelocity(glm::vec3(0), 0.1f);
    if (cooldown_ < 0) FSMEvent(ATTACK);
  }

 private:
  bool first_ = true;
  float cooldown_ = 0;
};

class PetPondTask::Attack : public State<PetPondTask> {
 public:
  using State::State;
  void OnEnter() override {
    // The same state object serves every throw, so timers and flags left by the last one are
    // cleared here.
    projectileTimer_ = fishingTimer_ = 0;
    refused_ = caught_ = false;
    if (_target.pond_) _target.pet_->FireProjectileTo(_target.pond_->GetObject());
  }
  void OnUpdate() override {
    PetDragon& pet = *_target.pet_;
    float dt = engine::Time::Delta();
    projectileTimer_ += dt;
    if (_target.pond_) pet.LookAt(_target.pond_->GetObject());
    pet.SetVelocity(glm::vec3(0), 0.1f);
    if (projectileTimer_ < PROJECTILE_TIME) return;
    // The projectile timer stays past its limit on later frames; without caught_ the pond would
    // give a fish on each of them. The fishing delay starts in the frame of the catch, so a throw
    // lasts about PROJECTILE_TIME plus FISHING_DELAY.
    if (!caught_) {
      caught_ = true;
      Catch();
    }
    fishingTimer_ += dt;
    if (fishingTimer_ < FISHING_DELAY) return;
    // Only a fish the player could not take is left to lie and recycle; the reference is tested
    // because the fish may be gone after the delay.
    if (refused_ && _target.lastFish_) {
      _target.lastFish_->SetCollision(true);  // it lands behind the player
      _target.lastFish_->StartRecycleSelfTimer();
    }
    fishingTimer_ = 0;
    Finish();
  }

 private:
  void Catch() {
    if (!_target.pond_ || !_target.player_) return;
    engine::Object& player = _target.player_->GetObject();
    // A player at the origin facing +z, with a DROP_BEHIND of 2, would get the fish at z = -2.
    glm::vec3 drop = player.Position() - player.Forward() * DROP_BEHIND;
    Collectable* fish = _target.pond_->GenerateFish(drop, true);
    // Emptied when the pond gives no fish, so a fish from an earlier throw is not handled again.
    _target.lastFish_ = fish ? engine::Ref<Collectable>(*fish) : engine::Ref<Collectable>();
    if (!fish) return;
    CollectHandler* intake = _target.player_->collectHandler.Get();
    // A player without a collect handler counts as refusing the fish.
    refused_ = !intake || !intake->CollectWithDelay(*fish);
  }

  float projectileTimer_ = 0, fishingTimer_ = 0;
  bool refused_ = false, caught_ = false;
};

PetPondTask::PetPondTask(Pond& pond, Player& player) : pond_(pond), player_(player) {}

PetPondTask::~PetPondTask() { EndMachine(fsm_); }

void PetPondTask::StartTask(PetDragon& pet) {
  EndMachine(fsm_);
  pet_ = &pet;
  standBy_ = std::make_unique<StandBy>(*this);
  attack_ = std::make_unique<Attack>(*this);
  fsm_ = pet.GetObject().Add<PetPondTaskFSM>();
  fsm_->AddTransition(*standBy_, *attack_, ATTACK);
  fsm_->AddTransition(*attack_, *standBy_, PetPondTaskFSM::FINISHED);
  fsm_->StartRunning(*standBy_);
}

void PetPondTask::CompleteTask() {
  if (!fsm_) return;
  EndMachine(fsm_);
  PetDragon* pet = std::exchange(pet_, nullptr);
  if (pet) pet->CompleteTask();
}

// Hunt.

class PetHuntTask::Search : public State<PetHuntTask> {
 public:
  Search(PetHuntTask& task, float coolTime) : State(task), coolTime_(coolTime) {}
  // Every shot of a hunt waits the full time, the first one included, unlike harvesting and
  // fishing.
  void OnEnter() override { cooldown_ = coolTime_; }
  void OnUpdate() override {
    PetDragon& pet = *_target.pet_;
    engine::Object* target = _target.huntTarget_.Get();
    if (target) pet.LookAt(*target);
    // The pet keeps up with the player while it hunts: it faces the target but moves towards the
    // following point, at the followee's speed.
    if (pet.Followee) {
      engine::Object& point = pet.Followee->FollowingPoint();
      glm::vec3 to = point.Position() - pet.GetObject().Position();
      if (glm::length(to) > FOLLOW_DISTANCE) {
        glm::vec3 flat{to.x, 0, to.z};
        // Normalizing a zero vector would divide by zero. The limit is a squared length, so it
        // stands for 0.0001; this happens when the point is almost straight above or below the
        // pet.
        if (glm::dot(flat, flat) > 1e-8f) flat = glm::normalize(flat);
        pet.SetVelocity(flat * pet.Followee->Speed(), 0.05f);
      } else {
        pet.SetVelocity(glm::vec3(0), 0);
      }
    }
    // Once the wait is over it stays over, so a target that turns up later is attacked on the next
    // update.
    if (cooldown_ > 0) {
      cooldown_ -= engine::Time::Delta();
    } else if (target) {
      FSMEvent(START_ATTACK);
    }
  }

 private:
  float coolTime_;
  float cooldown_ = 0;
};

class PetHuntTask::Attack : public State<PetHuntTask> {
 public:
  using State::State;
  void OnEnter() override {
    IHarvestable* target = HarvestableIn(_target.huntTarget_.Get());
    if (target && target->IsAlive()) {
      _target.pet_->AttackHarvestable(*target);
      FSMEvent(START_STAND_BY);
      return;
    }
    _target.HuntRetarget();
    // HuntRetarget may have ended the hunt and its machine; only a hunt that goes on returns to
    // Search.
    if (_target.fsm_) FSMEvent(START_STAND_BY);
  }
};

PetHuntTask::PetHuntTask(PetHuntTaskProvider& provider, engine::Object& target)
    : provider_(provider), huntTarget_(target) {
  targets_.reserve(20);
  monsters_.reserve(10);
  // The first object noticed is one of the targets too: the hunt must not forget it once others come.
  targets_.emplace_back(target);
  if (auto* monster = target.GetInParent<Monster>()) monsters_.emplace_back(*monster);
}

PetHuntTask::~PetHuntTask() { EndMachine(fsm_); }

void PetHuntTask::AddHuntTarget(engine::Object& target) {
  // Duplicates are not filtered: an object added twice is listed twice, and RemoveHuntTarget
  // erases every entry for it.
  targets_.emplace_back(target);
  if (auto* monster = target.GetInParent<Monster>()) monsters_.emplace_back(*monster);
  HuntRetarget();
}

void PetHuntTask::RemoveHuntTarget(engine::Object& target) {
  // References whose object is gone are swept out along with the one that left.
  std::erase_if(targets_, [&](const engine::Ref<engine::Object>& o) { return !o || o.Get() == &target; });
  if (auto* monster = target.GetInParent<Monster>())
    std::erase_if(monsters_, [&](const engine::Ref<Monster>& m) { return !m || m.Get() == monster; });
  HuntRetarget();
}

void PetHuntTask::HuntRetarget() {
  engine::Object* chosen = nullptr;
  // There is no early exit, so the monster noticed last wins: with A and B alive and C fallen, B
  // is chosen. Any live monster goes before the other targets.
  for (auto& monster : monsters_)
    if (monster && monster->IsAlive()) chosen = &monster->GetObject();
  // Among the others the first one still alive: a fallen first one must not end the hunt while others are near.
  for (size_t i = 0; !chosen && i < targets_.size(); i++) {
    IHarvestable* other = HarvestableIn(targets_[i].Get());
    if (other && other->IsAlive()) chosen = targets_[i].Get();
  }
  if (chosen) {
    huntTarget_ = *chosen;
    return;
  }
  // Nothing is left alive. The provider gives up the hunt inside this call, so callers must test
  // again whether it still runs.
  if (provider_) provider_->EndInvasionTask();
}

void PetHuntTask::StartTask(PetDragon& pet) {
  EndMachine(fsm_);
  pet_ = &pet;
  // The wait is copied here, so a change of AttackFrequency reaches a running hunt only at its
  // next StartTask; the other tasks read it before each wait.
  search_ = std::make_unique<Search>(*this, pet.AttackFrequency);
  attack_ = std::make_unique<Attack>(*this);
  fsm_ = pet.GetObject().Add<PetHuntTaskFSM>();
  fsm_->AddTransition(*search_, *attack_, START_ATTACK);
  fsm_->AddTransition(*attack_, *search_, START_STAND_BY);
  fsm_->StartRunning(*search_);
}

void PetHuntTask::CompleteTask() {
  EndMachine(fsm_);
  PetDragon* pet = std::exchange(pet_, nullptr);
  // pet_ is emptied first, so the pet is told once however often this is called, even for a hunt
  // that never started.
  if (pet) pet->CompleteTask();
}

// Providers.

void HarvestPetTaskProvider::Start() {
  if (!playerSensor || !workPlace) return;
  playerSensor->OnPlayerIn.Subscribe(*this, [this](engine::Ref<Player> player) {
    if (playerInside_ || !player) return;
    auto* followee = player->GetObject().Get<PetFollowee>();
    if (!followee) return;
    if (task_ && followee->IsContaineTask(task_.get())) return;
    // Every entry makes a new task; a pond that cannot make one offers nothing, not the task of an earlier visit.
    std::shared_ptr<IPetTask> made;
    if (workPlace->WorkPlaceType() == DragonWorkPlaceType::Pond) {
      if (auto* pond = GetObject().Get<Pond>()) made = std::make_shared<PetPondTask>(*pond, *player);
    } else {
      made = std::make_shared<PetHarvestTask>(*workPlace);
    }
    // Remembered so that leaving takes the task from the queue it was put in, whichever player the
    // exit event carries.
    followee_ = *followee;
    if (made) {
      task_ = std::move(made);
      followee->EnqueueTask(task_);
    }
    playerInside_ = true;
  });
  playerSensor->OnPlayerOut.Subscribe(*this, [this](engine::Ref<Player>) {
    if (!playerInside_) return;
    if (followee_ && task_) followee_->DequeueTask(task_.get());
    playerInside_ = false;
  });
}

// Without a hit point controller the player counts as alive, so hunts still start.
bool PetHuntTaskProvider::PlayerAlive() const { return !playerHpController || playerHpController->IsAlive(); }

void PetHuntTaskProvider::Start() {
  if (playerHpController) playerHpController->OnKilled.Subscribe(*this, [this] { EndInvasionTask(); });
  if (playerDieAction)
    playerDieAction->OnPlayerResurrection.Subscribe(*this, [this] {
      // The kill ended the hunt but left current_ alone, so the hunt starts again from the last
      // object noticed, unless that one has left the sensor.
      if (!huntTask_ && current_) FetchInvasionTask(*current_);
    });
  if (!objectLayerSensor) return;
  objectLayerSensor->OnTargetIn.Subscribe(*this, [this](engine::Ref<engine::Object> o) {
    if (!o) return;
    // Noted before the test for a living player, so a target that arrives while the player is down
    // can start the hunt at resurrection.
    current_ = o;
    if (!PlayerAlive()) return;
    if (huntTask_)
      huntTask_->AddHuntTarget(*o);
    else
      FetchInvasionTask(*o);
  });
  objectLayerSensor->OnTargetOut.Subscribe(*this, [this](engine::Ref<engine::Object> o) {
    if (!o) return;
    if (current_.Get() == o.Get()) current_ = {};
    if (!huntTask_) return;
    huntTask_->RemoveHuntTarget(*o);
    // Tested again because RemoveHuntTarget retargets, and that may already have ended the hunt
    // and emptied huntTask_.
    if (huntTask_ && huntTask_->GetHuntTargetCount() == 0) EndInvasionTask();
  });
}

void PetHuntTaskProvider::FetchInvasionTask(engine::Object& target) {
  if (!petFollowee) return;
  huntTask_ = std::make_shared<PetHuntTask>(*this, target);
  // Queued work is dropped first so that the hunt does not wait behind a harvest. Both callers
  // come here only when no hunt is running.
  petFollowee->ClearPetTask();
  petFollowee->EnqueueTask(huntTask_);
}

void PetHuntTaskProvider::EndInvasionTask() {
  if (!huntTask_) return;
  // The local copy keeps the task alive while it is dequeued, and the emptied member makes a
  // nested call return at once.
  std::shared_ptr<PetHuntTask> ended = std::move(huntTask_);
  huntTask_.reset();
  if (petFollowee) petFollowee->DequeueTask(ended.get());
}

}  // namespace tollmere
