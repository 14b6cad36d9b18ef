/*
 * Keeps what is still owed on one requirement id and can sum it over all live handlers. Setup
 * works out the open amounts from two databases, Consume lowers them and records the payment, and
 * both publish the whole list. Handlers register themselves on construction, and
 * GetEveryRequirements reads their lists through that registry.
 */
#include "game/requirements/requirement_handler.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

namespace {

struct Registry {
  std::vector<engine::Ref<RequirementHandler>> handlers;
};

// The registry is a service of the current engine, not a global of the program, so handlers have
// to be made while their engine is the current one.
Registry& Handlers() { return engine::Engine::Current().Service<Registry>(); }

// A handler whose object is on its way out no longer counts, though it is destroyed only at the frame's end.
bool Live(const engine::Ref<RequirementHandler>& ref) {
  RequirementHandler* h = ref.Get();
  return h && !h->GetObject().Destroying();
}

}  // namespace

RequirementHandler::RequirementHandler() { RequirementsManager::Register(*this); }

// The registry holds handles: a destroyed handler reads as gone without being told.
RequirementHandler::~RequirementHandler() = default;

void RequirementHandler::Setup(uint64_t requirementsId) {
  auto* requirementDatabase = DatabaseCenter::Get<RequirementDatabase>();
  if (!paymentDatabase_) paymentDatabase_ = DatabaseCenter::Get<PlayerPaymentDatabase>();
  requirementsId_ = requirementsId;
  std::vector<ItemWithAmount> open;
  if (requirementDatabase) open = requirementDatabase->GetRequirements(requirementsId);
  // A row of 10 with 4 already paid opens at 6. One paid past its amount opens below 0 and counts
  // as met.
  if (paymentDatabase_)
    for (ItemWithAmount& entry : open) entry.amount -= paymentDatabase_->GetPaidAmount(requirementsId, entry.itemId);
  // Replaced before the subscribers hear of it, so GetRequirements called from one of them gives
  // the new list.
  requirements_ = std::move(open);
  onRequirementsUpdated_.OnNext(*requirements_);
}

void RequirementHandler::Consume(int collectableId, int amount) {
  if (!requirements_) {
    engine::Log::Warning("A payment of good {} came before the requirement was set up", collectableId);
    return;
  }
  auto entry = std::ranges::find(*requirements_, collectableId, &ItemWithAmount::itemId);
  // Leaves before the database and the event, so a good that is not on the list is neither
  // recorded nor announced.
  if (entry == requirements_->end()) return;
  entry->amount -= amount;
  if (paymentDatabase_) paymentDatabase_->Pay(requirementsId_, collectableId, amount);
  onRequirementsUpdated_.OnNext(*requirements_);
  EventBroadcaster::Broadcast(Events::PlayerPaid{});
}

std::vector<ItemWithAmount> RequirementHandler::GetMaxRequirements() const {
  auto* requirementDatabase = DatabaseCenter::Get<RequirementDatabase>();
  if (!requirementDatabase) return {};
  return requirementDatabase->GetRequirements(requirementsId_);
}

bool RequirementHandler::CheckRequirementsSatisfied() const {
  if (!requirements_) return false;
  return std::ranges::none_of(*requirements_, [](const ItemWithAmount& e) { return e.amount > 0; });
}

namespace RequirementsManager {

void Register(RequirementHandler& handler) {
  auto& handlers = Handlers().handlers;
  // Handlers destroyed since the last registration are cleared out here, which keeps the list from
  // growing with each world object that comes and goes.
  std::erase_if(handlers, [](const engine::Ref<RequirementHandler>& ref) { return !ref; });
  if (std::ranges::find(handlers, engine::Ref<RequirementHandler>(handler)) == handlers.end())
    handlers.emplace_back(handler);
}

void Remove(RequirementHandler& handler) {
  std::erase(Handlers().handlers, engine::Ref<RequirementHandler>(handler));
}

void Add(std::vector<ItemWithAmount>& result, ItemWithAmount entry) {
  auto same = std::ranges::find(result, entry.itemId, &ItemWithAmount::itemId);
  if (same != result.end())
    same->amount += entry.amount;
  else
    result.push_back(entry);
}

// One handler with good 1 at 3 and good 2 at 2, and another with good 2 at 4, give 3 and 6. An
// overpaid row counts with its minus: -1 beside 4 gives 3.
std::vector<ItemWithAmount> GetEveryRequirements() {
  std::vector<ItemWithAmount> result;
  for (const auto& ref : Handlers().handlers) {
    if (!Live(ref)) continue;
    // A handler that has not been set up yet has no list and adds nothing.
    if (const auto* open = ref->GetRequirements())
      for (const ItemWithAmount& entry : *open) Add(result, entry);
  }
  return result;
}

}  // namespace RequirementsManager

}  // namespace tollmere
