/*
 * Moves the pet, swaps its model and abilities, runs its help tasks and fires its shots. A state
 * machine (idle, following, doing a task) sets the horizontal velocity, while Update sets the
 * vertical one apart from it. A newly selected pet tears down the old model and abilities before
 * its own are built. The followee keeps the list of offered tasks and picks one; the pet has its
 * own queue, from which Update starts one task at a time until CompleteTask frees it for the next.
 * Shots check that their target still lives before they do damage.
 */
#include "game/pets/pet_dragon.h"

#include <cmath>
#include <string>

#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/di/container.h"
#include "engine/motion/smooth_damp.h"
#include "engine/physics/rigidbody.h"
#include "engine/reactive/observe.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/pool/object_pool.h"
#include "game/foundation/util/util.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collect_handler.h"
#include "game/pets/pet_abilities.h"
#include "game/pets/pet_dragon_renderer.h"
#include "game/pets/pet_system.h"
#include "game/player/player_die_action.h"
#include "game/player/player_mover.h"
#include "game/player/tollmere_player.h"
#include "game/workers/projectile.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/work_place_data_provider.h"

namespace tollmere {

namespace {
// Drops the height, so that distance, facing and speed are measured on the ground plane; height is
// FollowHeight's concern.
glm::vec3 Flat(glm::vec3 v) { return {v.x, 0, v.z}; }
}  // namespace

void PetDragonRenderer::Attack() {
  if (animator) animator->SetTrigger(ATTACK);
}

// Brakes and turns towards the followee until the following point is more than 2 away. Following
// ends below 0.5, and the gap between the two limits keeps the pet from flickering between states:
// at a distance of 1 it stays in whichever of them it is in.
class PetDragon::Idle : public State<PetDragon> {
 public:
  using State::State;
  // The smoothing carries its rate of change from call to call; one left over from the previous
  // state would distort the first steps of this one.
  void OnEnter() override { _target.velocitySmoothing_ = glm::vec3(0); }
  void OnUpdate() override {
    _target.SetVelocity(glm::vec3(0), IDLE_STOP_TIME);
    if (!_target.Followee) return;
    _target.Face(_target.Followee->Transform().Position() - _target.GetObject().Position(), IDLE_TURN_TIME);
    if (_target.GetDistanceToFollowingPoint() > FOLLOW_DISTANCE) FSMEvent(START_FOLLOWING);
  }
};

class PetDragon::Following : public State<PetDragon> {
 public:
  using State::State;
  void OnEnter() override { _target.velocitySmoothing_ = glm::vec3(0); }
  void OnUpdate() override {
    if (!_target.Followee) return;
    _target.MoveTo(_target.Followee->FollowingPoint());
    if (_target.GetDistanceToFollowingPoint() < ARRIVE_DISTANCE) FSMEvent(ARRIVE);
  }
};

// The running task's own machine steers the pet.
class PetDragon::DoingTask : public State<PetDragon> {
 public:
  using State::State;
};

PetDragon::PetDragon() = default;

PetDragon::~PetDragon() = default;

void PetDragon::Awake() {
  // The parents are searched here because Start detaches the pet; afterwards these links could no
  // longer be found this way.
  if (engine::Object* parent = GetObject().Parent()) {
    Followee = parent->GetInParent<PetFollowee>();
    BuffStateHandler = parent->GetInParent<TollmerePlayer>();
    if (auto* followee = parent->GetInParent<PetFollowee>()) followee->SetPet(this);
  }

  idle_ = std::make_unique<Idle>(*this);
  following_ = std::make_unique<Following>(*this);
  doingTask_ = std::make_unique<DoingTask>(*this);
  fsm_ = &GetObject().Add<PetDragonFSM>();
  fsm_->AddTransition(*idle_, *following_, START_FOLLOWING);
  fsm_->AddTransition(*following_, *idle_, ARRIVE);
  fsm_->AddTransition(*doingTask_, *idle_, TASK_COMPLETE);
  // Global, so a task can start from idle and from following alike. The way back leads to idle,
  // which starts following again if the player has moved off meanwhile.
  fsm_->AddGlobalTransition(*doingTask_, START_TASK);
  fsm_->StartRunning(*idle_);

  EventBroadcaster::GetSubject<Events::StageIntroStart>().Subscribe(*this, [this](const Events::StageIntroStart&) {
    if (!rendererParent) return;
    // Remembered before the model is hidden, because the end of the intro grows it back to this
    // size.
    savedRendererScale_ = rendererParent->LocalScale();
    rendererParent->SetLocalScale(0.f);
  });
  EventBroadcaster::GetSubject<Events::StageIntroDone>().Subscribe(*this, [this](const Events::StageIntroDone&) {
    if (rendererParent) engine::Tween::Scale(*rendererParent, savedRendererScale_, INTRO_POP_TIME).Ease(engine::Ease::OutBack);
  });
  EventBroadcaster::GetSubject<Events::StageOutroStart>().Subscribe(*this, [this](const Events::StageOutroStart&) {
    if (rendererParent) engine::Tween::Scale(*rendererParent, 0.f, OUTRO_HIDE_TIME).Ease(engine::Ease::InBack);
  });
}

// It moves in the world on its own; it leaves its parent here rather than while the parent is being woken.
void PetDragon::Start() { GetObject().SetParent(nullptr, true); }

void PetDragon::Inject(PetSystem& petSystem, std::vector<DragonWorkPlace*> workPlaces) {
  petSystem_ = &petSystem;
  workPlaces_ = std::move(workPlaces);
  // Ends an earlier subscription, so that a second Inject does not leave two handlers answering
  // one selection.
  selection_.EndWork();
  // Comes after both members are set, because the handler reads them.
  petSystem.SelectedPetData().Subscribe(selection_, [this](const PetData* pet) { OnSelectedPet(pet); });
  // The island is going: what the abilities changed goes with it, and their owners may be gone already.
  OnEnd([this] {
    // The subscription goes first, so no selection can refill the list being emptied. The
    // abilities are then destroyed without the OnRemove call that ClearAbility makes.
    selection_.EndWork();
    abilities_.clear();
  });
}

// Undoes the old pet before building the new one: abilities off, model destroyed, then the new
// model, its stock layout and its abilities. A null pet stops after the teardown, which leaves no
// model and no abilities.
void PetDragon::OnSelectedPet(const PetData* pet) {
  ClearAbility();
  if (renderer_) renderer_->GetObject().Destroy();
  // Emptied at once, since UpdatePetRenderer may return without setting a new renderer.
  renderer_ = {};
  currentPet_ = pet;
  if (!pet) return;
  UpdatePetRenderer(*pet);
  if (petInventory && renderer_ && renderer_->stockLayout) petInventory->SetStockLayout(renderer_->stockLayout.Get());
  if (!petSystem_) return;
  for (auto& ability : petSystem_->GetPetDragonAbilities(pet->id)) {
    // The work places must be handed over before AddAbility, which calls OnAdd straight away and
    // takes the ability over.
    if (auto* stock = dynamic_cast<PetAbility_WorkPlaceStock*>(ability.get())) stock->AddWorkPlace(workPlaces_);
    AddAbility(std::move(ability));
  }
}

void PetDragon::UpdatePetRenderer(const PetData& pet) {
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  // The table's template path already starts with the pets' folder.
  const engine::Template* prefab = resources.LoadTemplate(pet.petPrefab);
  if (!prefab) return;  // no model made for this pet yet: it helps unseen
  // Made under rendererParent, so the intro and outro, which scale that parent, cover the model as
  // well.
  engine::Object& model = engine::Instantiate(*prefab, rendererParent ? rendererParent.Get() : &GetObject());
  auto* renderer = model.Get<PetDragonRenderer>();
  if (!renderer) renderer = model.GetInChildren<PetDragonRenderer>(true);
  model.SetLayerInChildren(engine::Layers::Get("Default"));
  model.SetLocalPosition({0, renderer ? renderer->positionHeight : 0.f, 0});
  model.SetLocalRotation(glm::quat(1, 0, 0, 0));
  model.SetLocalScale(1.f);
  // A model without the component cannot attack or hold goods, so it is destroyed and renderer_
  // stays empty, as OnSelectedPet left it.
  if (!renderer) {
    engine::Log::Error("Pet template {} has no pet renderer", pet.petPrefab);
    model.Destroy();
    return;
  }
  renderer_ = *renderer;
}

void PetDragon::AddAbility(std::unique_ptr<IPetAbility> ability) {
  ability->OnAdd(*this);
  abilities_.push_back(std::move(ability));
}

// The list is emptied before the first OnRemove, so whatever that call sets off finds no
// abilities, and the removed ones stay alive until each has had its call.
void PetDragon::ClearAbility() {
  std::vector<std::unique_ptr<IPetAbility>> removed = std::move(abilities_);
  abilities_.clear();
  for (auto& ability : removed) ability->OnRemove();
}

void PetDragon::Update() {
  // Lets go of a task that ended since the last update. One that ends during the ability updates
  // below is held until the next frame.
  finishedTask_.reset();
  for (size_t i = 0; i < abilities_.size(); ++i) abilities_[i]->OnUpdate();
  // One task at a time: nothing leaves the queue while DoingTask is the current state.
  if (fsm_ && fsm_->IsRunning() && StateId() != START_TASK && !taskQueue_.empty()) {
    std::shared_ptr<IPetTask> task = std::move(taskQueue_.front());
    taskQueue_.pop_front();
    // Set before StartTask, because a task that ends right there goes through CompleteTask, which
    // moves currentTask_ away. START_TASK is raised first for the same reason: TASK_COMPLETE is a
    // transition out of DoingTask.
    currentTask_ = task;
    Raise(START_TASK);
    task->StartTask(*this);
  }
  FollowHeight();
}

// Steers the height through velocity, not position: it finds the height that smoothing would reach
// this frame and sets the speed that gets there. Going from 1.0 to 1.1 in 0.02 seconds gives 0.1 /
// 0.02 = 5 upwards. The horizontal part stays as the states set it.
void PetDragon::FollowHeight() {
  if (!rigidbody || !Followee) return;
  glm::vec3 v = rigidbody->Velocity();
  float y = GetObject().Position().y;
  float target = Followee->FollowingPoint().Position().y;
  float next = engine::SmoothDamp(y, target, heightSmoothing_, HEIGHT_SMOOTH_TIME);
  float dt = engine::Time::Delta();
  // A frame in which no time passes has nothing to divide by, so the height holds still.
  v.y = dt > 0 ? (next - y) / dt : 0;
  rigidbody->SetVelocity(v);
}

// Reuses the number of the event that leads into a state. Idle has the fallback 0, which is also
// the answer before Awake has made the machine.
int PetDragon::StateId() const {
  if (!fsm_) return 0;
  State<PetDragon>* now = fsm_->CurrentState();
  if (now == following_.get()) return START_FOLLOWING;
  if (now == doingTask_.get()) return START_TASK;
  return 0;
}

void PetDragon::Raise(int event) {
  if (fsm_) fsm_->Event(event);
}

void PetDragon::EnqueueTask(std::shared_ptr<IPetTask> task) {
  if (task) taskQueue_.push_back(std::move(task));
}

// Looks at waiting tasks only; the running one has already left the queue and is not found here.
bool PetDragon::IsContaineTask(const IPetTask* task) const {
  for (auto& queued : taskQueue_)
    if (queued.get() == task) return true;
  return false;
}

void PetDragon::RemoveQueuedTask(const IPetTask* task) {
  std::erase_if(taskQueue_, [task](const std::shared_ptr<IPetTask>& queued) { return queued.get() == task; });
}

void PetDragon::CompleteTask() {
  finishedTask_ = std::move(currentTask_);
  // Empty before the event is raised, so whatever the change of state sets off sees no running
  // task.
  currentTask_.reset();
  Raise(TASK_COMPLETE);
}

void PetDragon::SetAttackStatus(int attack, float attackFrequency) {
  Attack = attack;
  AttackFrequency = attackFrequency;
}

// Starts the attack animation now and fires attackTiming seconds later, or at once when there is
// no model. The target may die during the wait or the flight, so it is checked when the shot
// leaves and again when it lands.
void PetDragon::AttackHarvestable(IHarvestable& target) {
  // The raw interface pointer cannot tell that its owner is gone, so this reference to the object
  // must be tested before harvestable is touched.
  engine::Ref<engine::Object> alive(target.Transform());
  IHarvestable* harvestable = &target;
  auto shoot = [this, alive, harvestable] {
    if (alive && harvestable->IsAlive()) FireProjectileTo(*harvestable);
  };
  if (!renderer_) {
    shoot();
    return;
  }
  renderer_->Attack();
  engine::Observe::Timer(renderer_->attackTiming).Subscribe(*this, [shoot](int64_t) { shoot(); });
}

namespace {
// The shot's flight; without a projectile template the blow lands at once.
void Fly(PetDragon& pet, glm::vec3 to, std::function<void()> landed) {
  PetDragonRenderer* renderer = pet.CurrentRenderer();
  const engine::Template* prefab = renderer ? renderer->ProjectilePrefab() : nullptr;
  Projectile* shot = nullptr;
  if (prefab) {
    engine::Object* mouth = renderer->mouthPoint ? renderer->mouthPoint.Get() : &pet.GetObject();
    shot = ObjectPool::Spawn<Projectile>(*prefab, nullptr, mouth->Position(), glm::quat(1, 0, 0, 0));
  }
  // Covers both a missing template and a spawn that gave no projectile.
  if (!shot) {
    if (landed) landed();
    return;
  }
  shot->FireTo(to);
  // Projectiles come from a pool and fly again; First limits the callback to this flight's hit, so
  // a later one does not repeat the damage.
  if (landed) shot->OnHit().First().Subscribe(pet, [landed = std::move(landed)] { landed(); });
}
}  // namespace

void PetDragon::FireProjectileTo(IHarvestable& target) {
  engine::Ref<engine::Object> alive(target.Transform());
  IHarvestable* harvestable = &target;
  // The aim point is fixed when the shot leaves, but Attack is read when it lands: a shot fired at
  // 10 deals 15 if the value rises to 15 in flight.
  Fly(*this, target.Transform().Position() + glm::vec3(0, SHOT_LIFT, 0), [this, alive, harvestable] {
    if (alive && harvestable->IsAlive()) harvestable->TakeDamage(*this, static_cast<float>(Attack));
  });
}

// The empty callback makes Fly skip the hit subscription; with no projectile, nothing happens.
void PetDragon::FireProjectileTo(engine::Object& target) {
  Fly(*this, target.Position() + glm::vec3(0, SHOT_LIFT, 0), {});
}

void PetDragon::Harvest(const std::vector<Collectable*>& collectables) {
  if (!Followee) return;
  for (Collectable* good : collectables)
    if (good) Followee->GetCollectHandler().CollectWithDelay(*good);
}

// Eases the horizontal part only and puts the current vertical speed back, which FollowHeight
// looks after. It is meant to be called each frame, with velocitySmoothing_ carrying the smoothing
// from one call to the next.
void PetDragon::SetVelocity(glm::vec3 target, float smoothTime) {
  if (!rigidbody) return;
  glm::vec3 now = rigidbody->Velocity();
  glm::vec3 next = engine::SmoothDamp(Flat(now), Flat(target), velocitySmoothing_, smoothTime);
  rigidbody->SetVelocity({next.x, now.y, next.z});
}

void PetDragon::SmoothRotation(glm::quat target, float smoothTime) {
  if (!rigidbody) return;
  rigidbody->MoveRotation(QuaternionUtil::SmoothDamp(GetObject().Rotation(), target, rotationSmoothing_, smoothTime));
}

// Turns about the vertical axis only and ignores a direction with no horizontal length, which has
// no angle. The angle is measured from +z: (1, 0, 0) gives 90 degrees and (0, 0, -1) gives 180.
void PetDragon::Face(glm::vec3 direction, float smoothTime) {
  glm::vec3 d = Flat(direction);
  if (glm::dot(d, d) < 1e-8f) return;
  float yaw = glm::degrees(std::atan2(d.x, d.z));
  SmoothRotation(engine::FromEuler({0, yaw, 0}), smoothTime);
}

void PetDragon::MoveTo(const engine::Object& target) {
  glm::vec3 d = Flat(target.Position() - GetObject().Position());
  // Right on top of the target the direction is left near zero, as normalizing it would divide by
  // zero. The wanted speed then comes out near zero and Face ignores the direction.
  if (glm::dot(d, d) > 1e-8f) d = glm::normalize(d);
  SetVelocity(d * (Followee ? Followee->Speed() : 0.f), MOVE_SMOOTH_TIME);
  Face(d, MOVE_SMOOTH_TIME);
}

void PetDragon::LookAt(const engine::Object& target) { Face(target.Position() - GetObject().Position(), MOVE_SMOOTH_TIME); }

float PetDragon::GetDistance(const engine::Object& target) const {
  return glm::length(Flat(target.Position() - GetObject().Position()));
}

float PetDragon::GetDistanceToFollowingPoint() const {
  return Followee ? GetDistance(Followee->FollowingPoint()) : 0.f;
}

// The followee.

float PetFollowee::Speed() const { return playerMover ? playerMover->MoveSpeed() : 0.f; }

void PetFollowee::EnqueueTask(std::shared_ptr<IPetTask> task) {
  if (!task) return;
  tasks_.push_back(std::move(task));
  SetCurrentTask();
}

void PetFollowee::DequeueTask(const IPetTask* task) {
  auto found = std::find_if(tasks_.begin(), tasks_.end(), [task](auto& listed) { return listed.get() == task; });
  if (found == tasks_.end()) return;
  // Keeps the task alive past the erase, which may drop its last other owner, for the CompleteTask
  // call below.
  std::shared_ptr<IPetTask> withdrawn = *found;
  tasks_.erase(found);
  if (pet_) pet_->RemoveQueuedTask(task);
  if (currentTask_ == withdrawn) {
    // Cleared before CompleteTask, so a call back into this class does not find the task current
    // and complete it twice.
    currentTask_.reset();
    withdrawn->CompleteTask();
  }
  SetCurrentTask();
}

bool PetFollowee::IsContaineTask(const IPetTask* task) const {
  for (auto& listed : tasks_)
    if (listed.get() == task) return true;
  return false;
}

// Leaves the previous offer uncompleted and tasks_ unchanged. If the fetched task is not listed,
// the next SetCurrentTask completes it in favour of a listed one, or simply drops it when the list
// is empty.
void PetFollowee::FetchPetTask(std::shared_ptr<IPetTask> task) { currentTask_ = std::move(task); }

// A listed task stays in tasks_, so a later SetCurrentTask may offer it again.
void PetFollowee::ClearPetTask() {
  if (!currentTask_) return;
  std::shared_ptr<IPetTask> cleared = std::move(currentTask_);
  currentTask_.reset();
  if (pet_) pet_->RemoveQueuedTask(cleared.get());
  cleared->CompleteTask();
}

// Offers the first hunt task, or else the first task listed. With a task A of another kind and
// later hunt tasks B and C, B is offered; A gets its turn again once B and C are withdrawn.
void PetFollowee::SetCurrentTask() {
  if (tasks_.empty()) {
    currentTask_.reset();
    return;
  }
  std::shared_ptr<IPetTask> chosen = tasks_.front();
  for (auto& listed : tasks_)
    if (listed->GetSolveTaskType() == PetSolveTaskType::Hunt) {
      chosen = listed;
      break;
    }
  // An unchanged choice skips this, so listing another task does not complete the one on offer.
  if (currentTask_ && currentTask_ != chosen) {
    std::shared_ptr<IPetTask> replaced = std::move(currentTask_);
    if (pet_) pet_->RemoveQueuedTask(replaced.get());
    replaced->CompleteTask();
  }
  currentTask_ = chosen;
}

void PetDragonPlayerActionAdapter::Start() {
  if (!playerDieAction) return;
  // The renderer is looked up at each event and not once here, because every new selection
  // replaces the model.
  playerDieAction->OnPlayerDie.Subscribe(*this, [this] {
    if (petDragon && petDragon->CurrentRenderer() && petDragon->CurrentRenderer()->worryParticle)
      petDragon->CurrentRenderer()->worryParticle->Play();
  });
  playerDieAction->OnPlayerResurrection.Subscribe(*this, [this] {
    if (petDragon && petDragon->CurrentRenderer() && petDragon->CurrentRenderer()->worryParticle)
      petDragon->CurrentRenderer()->worryParticle->Stop();
  });
}

}  // namespace tollmere
