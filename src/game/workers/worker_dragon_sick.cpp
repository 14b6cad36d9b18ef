/*
 * Plays one illness from the request for goods to the recovery. Start links this component to the
 * zone as its consumer and keeps zone and panel closed; MakeSick opens both and scares the worker.
 * Consume books each good at once and lets it fly in, and the landing of the last one calls Heal,
 * which makes the worker happy for a while and then normal. Between the last payment and its
 * landing sick_ and healing_ are both true, and nothing more is asked for.
 */
#include "game/workers/worker_dragon_sick.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/input/keys.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/util/util.h"
#include "game/goods/beacon.h"
#include "game/goods/collectable.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"
#include "game/workers/worker_dragon_emotion.h"

namespace tollmere {

void WorkerDragonSick::Start() {
  if (auto* zone = beacon.Get()) {
    if (auto* controller = consumeController.Get()) {
      controller->consumer = this;
      zone->Link(*controller);
    }
    zone->Deactivate();
  }
  if (auto* panel = requirementsUI.Get()) {
    if (auto* handler = requirementHandler.Get()) panel->LinkRequirementHandler(*handler);
    panel->Hide();
  }
}

void WorkerDragonSick::Update() {
  if (engine::Engine::Current().Service<engine::KeyInput>().Down('a')) MakeSick();
}

void WorkerDragonSick::MakeSick() {
  // The earlier payments are cleared before the requirement is set up, so the same goods can be
  // asked for again.
  if (auto* payments = DatabaseCenter::Get<PlayerPaymentDatabase>()) payments->ResetSpecific(requirementId);
  if (auto* handler = requirementHandler.Get()) handler->Setup(requirementId);
  if (auto* panel = requirementsUI.Get()) panel->PopUp();
  if (auto* zone = beacon.Get()) zone->Activate();
  if (auto* e = emotion.Get()) e->SetScared();
  sick_ = true;
  healing_ = false;
}

// Null means nothing is wanted: not sick, already fully paid, or no handler.
const std::vector<ItemWithAmount>* WorkerDragonSick::GetRequirements() const {
  auto* handler = requirementHandler.Get();
  return handler && sick_ && !healing_ ? handler->GetRequirements() : nullptr;
}

void WorkerDragonSick::Consume(Collectable& collectable) {
  RequirementHandler* handler = requirementHandler.Get();
  if (handler) handler->Consume(collectable.Id(), 1);
  bool last = false;
  // Only the good that completes the payment gets last set. If two are needed, the first lands
  // without effect and the second heals; a good arriving after that finds healing_ true and cannot
  // heal a second time.
  if (handler && !healing_ && handler->CheckRequirementsSatisfied()) {
    healing_ = true;
    last = true;
    if (auto* zone = beacon.Get()) zone->ForceExit();
  }
  FlyIn(collectable, GetObject().Position() + glm::vec3(0, LANDING_HEIGHT, 0), FLIGHT_TIME, ARC_HEIGHT, [this, last] {
    if (last) Heal();
  });
}

// Runs on landing, so Sick() stays true during the last flight. healing_ is left set until the
// next MakeSick resets it.
void WorkerDragonSick::Heal() {
  sick_ = false;
  if (healId >= 0) EventBroadcaster::Broadcast(Events::PlayFX(healId, GetObject().Position()));
  if (auto* e = emotion.Get()) e->SetHappy();
  StartRoutine(BackToNormal());
}

engine::Routine WorkerDragonSick::BackToNormal() {
  co_await engine::Seconds(HAPPY_TIME);
  if (auto* e = emotion.Get()) e->SetNormal();
}

}  // namespace tollmere
