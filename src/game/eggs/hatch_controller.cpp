/*
 * Takes a nest from Empty through Hatching to Hatched with a state machine whose states drive the
 * signs, beacon and panels. currentState_ runs ahead of the machine: PlaceEgg sets it to Hatching
 * at once, while the machine follows when the egg has finished moving and EGG_SETTLED fires.
 * Payment, video, countdown and the check after a restart all end in Hatch(), where hatchStarted_
 * lets only the first through. Initialize has to come before PlaceEgg, which does nothing without
 * the machine; it can also start directly in a saved state, with LoadEgg putting the egg back.
 */
#include "game/eggs/hatch_controller.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/tween.h"
#include "game/ads/ad_positions.h"
#include "game/ads/brisel_manager.h"
#include "game/ads/rv_button_handler.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_receiver.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/util/util.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"

namespace tollmere {

void EggRequireUI::Pop() {
  GetObject().SetActive(true);
  GetObject().SetLocalScale(0);
  // Ends a pop still running before the new one starts; after the Scale call it would end the new
  // one too.
  engine::Tween::Kill(GetObject());
  engine::Tween::Scale(GetObject(), 1, POP_TIME).Ease(engine::Ease::OutBack);
}

void EggRequireUI::Hide() { GetObject().SetActive(false); }

class HatchController::Empty : public State<HatchController> {
 public:
  using State::State;
  void OnEnter() override {
    HatchController& n = _target;
    if (RequirementsUI* ui = n.requirementsUI.Get()) ui->Hide();
    if (Beacon* b = n.beacon.Get(); b && n.eggReceiver) b->Link(*n.eggReceiver.Get());
    n.currentState_ = HatchState::Empty;
    // Drops the subscription of an earlier visit, so the sign never answers twice to one change.
    waiting_.EndWork();
    // Tied to the state's own lifetime rather than the nest's, so that OnExit can end it while the
    // nest lives on.
    n.isWaitingEgg_.ReadOnly().Subscribe(waiting_, [&n](bool waiting) {
      if (EggRequireUI* sign = n.eggRequireUI.Get()) waiting ? sign->Pop() : sign->Hide();
      if (Beacon* b = n.beacon.Get()) waiting ? b->Activate() : b->Deactivate();
    });
  }
  void OnExit() override {
    if (EggRequireUI* sign = _target.eggRequireUI.Get()) sign->Hide();
    waiting_.EndWork();
  }

 private:
  engine::Lifetime waiting_;
};

class HatchController::Hatching : public State<HatchController> {
 public:
  using State::State;
  void OnEnter() override {
    HatchController& n = _target;
    if (Beacon* b = n.beacon.Get()) b->Deactivate();
    if (!n.isImmediateHatch_) {
      if (engine::Object* panel = n.hatchLeftTimeUI.Get()) panel->SetActive(true);
      BriselEvent::LogEvent("RV_ButtonShow", "AD", PositionName(ZQXRVPositionName::RV_GetWorkDragon));
    }
    // A waived nest needs no payment set up: OnUpdate hatches it at once or runs the countdown.
    if (n.waiveRequirement) return;
    RequirementHandler* handler = n.requirementHandler.Get();
    if (!handler) return;
    handler->Setup(n.id_);
    firstFrame_ = true;
    if (RequirementsUI* ui = n.requirementsUI.Get()) {
      ui->LinkRequirementHandler(*handler);
      ui->PopUp();
    }
    if (Beacon* b = n.beacon.Get(); b && n.consumeController) {
      // The beacon pointed at the egg receiver while the nest was empty; from here it leads to the
      // place of payment.
      b->Link(*n.consumeController.Get());
      b->Activate();
    }
  }
  void OnUpdate() override {
    HatchController& n = _target;
    if (!n.waiveRequirement) {
      // Paid in full before a restart: nothing more can be paid in, so it hatches now (on the first frame, once
      // the island's eggs are back in their nests).
      RequirementHandler* handler = n.requirementHandler.Get();
      if (firstFrame_ && handler && handler->CheckRequirementsSatisfied()) n.Hatch();
      // One check per visit is enough, since later payments hatch through Consume. Checking every
      // frame would open the egg while the last good is still in flight, because the handler
      // counts it before it lands.
      firstFrame_ = false;
      return;
    }
    if (n.isImmediateHatch_)
      n.Hatch();
    else
      n.CountdownStep();
  }
  void OnExit() override {
    if (engine::Object* panel = _target.hatchLeftTimeUI.Get()) panel->SetActive(false);
  }

 private:
  bool firstFrame_ = false;
};

class HatchController::Hatched : public State<HatchController> {
 public:
  using State::State;
  void OnEnter() override {
    HatchController& n = _target;
    if (Beacon* b = n.beacon.Get()) b->Deactivate();
    if (RequirementsUI* ui = n.requirementsUI.Get()) ui->Hide();
    n.currentState_ = HatchState::Hatched;
    // The straw goes once the egg has opened, not while it still cracks on it.
    DragonEgg* egg = n.dragonEgg_.Get();
    // Hatch() starts the egg before it sends EGG_HATCHED, so the egg may still be cracking here. A
    // nest with no egg, as after a restart in this state, is hidden at once.
    if (egg && egg->IsHatching())
      egg->OnHatchingComplete().First().Subscribe(n, [&n] { n.HideNest(); });
    else
      n.HideNest();
  }
};

// Defined here, with the destructor, because the unique_ptr members need the complete state
// classes and RVButtonHandler, which the header only declares.
HatchController::HatchController() = default;
HatchController::~HatchController() = default;

void HatchController::HideNest() {
  if (engine::Object* nest = nestGameObject.Get()) nest->SetActive(false);
}

void HatchController::Initialize(HatchState state, IRewardedAdAdapter* rewardedAdAdapter) {
  // A second call changes nothing, so the states and the machine are built once.
  if (fsm_) return;
  if (EggRequireUI* sign = eggRequireUI.Get()) sign->Hide();
  if (engine::Object* panel = hatchLeftTimeUI.Get()) panel->SetActive(false);
  empty_ = std::make_unique<Empty>(*this);
  hatching_ = std::make_unique<Hatching>(*this);
  hatched_ = std::make_unique<Hatched>(*this);
  fsm_ = &GetObject().Add<HatchControllerFSM>();
  fsm_->AddTransition(*empty_, *hatching_, EGG_SETTLED);
  fsm_->AddTransition(*hatching_, *hatched_, EGG_HATCHED);
  currentState_ = state;
  // Keeps the flag in step with a nest that had already hatched when it was saved.
  if (state == HatchState::Hatched) hatchStarted_ = true;
  State<HatchController>* start = empty_.get();
  if (state == HatchState::Hatching) start = hatching_.get();
  if (state == HatchState::Hatched) start = hatched_.get();
  fsm_->StartRunning(*start);
  // Without an adapter there is no handler, and OnHatchRV then only logs the click.
  if (rewardedAdAdapter) {
    rvButtonHandler_ =
        std::make_unique<RVButtonHandler>(*rewardedAdAdapter, 0, "", ZQXRVPositionName::RV_GetWorkDragon);
    rvButtonHandler_->AddRVEvent([this] { Hatch(); }, &GetObject());
  }
}

const std::vector<ItemWithAmount>* HatchController::GetRequirements() const {
  // hatchStarted_ closes the list as soon as Hatch() begins, before currentState_ has moved on to
  // Hatched.
  if (currentState_.Value() != HatchState::Hatching || hatchStarted_) return nullptr;
  RequirementHandler* handler = requirementHandler.Get();
  return handler ? handler->GetRequirements() : nullptr;
}

void HatchController::Consume(Collectable& collectable) {
  RequirementHandler* handler = requirementHandler.Get();
  if (handler) handler->Consume(collectable.Id(), 1);
  // Settled before the flight: if three goods are needed, the third carries last = true and
  // hatches the egg when it lands, while the first two only fly in.
  bool last = handler && handler->CheckRequirementsSatisfied();
  DragonEgg* egg = dragonEgg_.Get();
  // Aims at the egg, or at its place when there is no egg, or at the nest itself when neither is
  // set.
  engine::Object* at = egg ? &egg->GetObject() : eggPlace ? eggPlace.Get() : &GetObject();
  FlyIn(collectable, at->Position() + glm::vec3(0, 0.5f, 0), GOOD_FLIGHT_TIME, GOOD_FLIGHT_HEIGHT, [this, last] {
    if (last) Hatch();
  });
}

void HatchController::LoadEgg(DragonEgg& egg) {
  // A different egg already here wins and the incoming one is destroyed; loading the same egg
  // again only puts it back in place.
  if (DragonEgg* old = dragonEgg_.Get(); old && old != &egg) {
    egg.GetObject().Destroy();  // one egg to a nest
    return;
  }
  egg.OnPlaced();
  engine::Object* place = eggPlace ? eggPlace.Get() : &GetObject();
  egg.GetObject().SetParent(place, false);
  egg.GetObject().SetLocalPosition({0, 0, 0});
  // The identity rotation, as glm::quat takes w first.
  egg.GetObject().SetLocalRotation(glm::quat(1, 0, 0, 0));
  dragonEgg_ = egg;
}

bool HatchController::CanPlaceEgg() const {
  // PlaceEgg checks the state again but not the waiting flag, so a caller has to ask here first.
  return fsm_ && currentState_.Value() == HatchState::Empty && isWaitingEgg_.Value();
}

void HatchController::PlaceEgg(DragonEgg& egg) {
  if (!fsm_ || currentState_.Value() != HatchState::Empty) return;
  // Set before the egg moves, so that a second egg is refused during the half second it takes to
  // settle, and EggCount already reports one.
  currentState_ = HatchState::Hatching;
  // The countdown is measured from this stored time, so it includes the settling move.
  if (auto* db = DatabaseCenter::Get<DragonSlotDatabase>()) db->SetHatchStartTime(id_, engine::Time::CalendarSeconds());
  egg.OnPlaced();
  engine::Object* place = eggPlace ? eggPlace.Get() : &GetObject();
  egg.GetObject().SetParent(place);
  // Movement left over from being carried would pull against the two tweens below.
  engine::Tween::Kill(egg.GetObject());
  engine::Tween::Rotate(egg.GetObject(), {0, 0, 0}, SETTLE_TURN_TIME);
  // The move outlasts the turn, 0.5 against 0.3 seconds, so its end marks the egg as settled.
  engine::Tween::LocalMove(egg.GetObject(), {0, 0, 0}, SETTLE_MOVE_TIME).OnComplete(*this, [this] { OnEggSettled(); });
  dragonEgg_ = egg;
  EventBroadcaster::Broadcast(Events::EggPlaced{});
}

void HatchController::OnEggSettled() {
  // A negative effect id means no effect; the state change below happens either way.
  if (DragonEgg* egg = dragonEgg_.Get(); egg && eggPlacedVFXId >= 0)
    EventBroadcaster::Broadcast(Events::PlayFX(eggPlacedVFXId, egg->GetObject().Position() + glm::vec3(0, 1, 0)));
  if (fsm_) fsm_->Event(EGG_SETTLED);
}

void HatchController::OnHatchRV() {
  BriselEvent::LogEvent("RV_ButtonClick", "AD", PositionName(ZQXRVPositionName::RV_GetWorkDragon));
  if (rvButtonHandler_) rvButtonHandler_->OnRV();
}

void HatchController::Hatch() {
  // Paid, watched, counted down or found paid: whichever comes first hatches it, and only once.
  if (hatchStarted_ || currentState_.Value() != HatchState::Hatching) return;
  // Raised before anything else runs, so a call to Hatch() from within the steps below returns at
  // once.
  hatchStarted_ = true;
  if (DragonEgg* egg = dragonEgg_.Get()) {
    // Subscribed before StartHatching, so even a completion raised during that call is heard.
    // Listeners are told before the save, which can then include what they changed.
    egg->OnHatchingComplete().First().Subscribe(*this, [this] {
      onEggHatched_.OnNext();
      AutoSaver::Get().SaveAll();
    });
    egg->StartHatching();
  } else {
    // With no egg there is no animation to wait for, so listeners and the save follow immediately
    // and the slot does not get stuck.
    engine::Log::Warning("Nest {} hatches without an egg", id_);
    onEggHatched_.OnNext();
    AutoSaver::Get().SaveAll();
  }
  // Sent while the egg may still be opening; the Hatched state waits for it before hiding the
  // nest.
  if (fsm_) fsm_->Event(EGG_HATCHED);
}

void HatchController::CountdownStep() {
  auto* db = DatabaseCenter::Get<DragonSlotDatabase>();
  if (!db) return;
  DragonSlotData data = db->GetData(id_);
  int64_t elapsed = engine::Time::CalendarSeconds() - data.hatchStartTime;
  // After 12 seconds 48 are left, shown as 00:00:48; after 75 the difference of -15 is held at 0
  // and the nest hatches below.
  int64_t left = std::max<int64_t>(0, HATCH_TIME - elapsed);
  HatchLeftTimeText = fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
  if (elapsed >= HATCH_TIME) Hatch();
}

}  // namespace tollmere
