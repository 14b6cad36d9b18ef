#pragma once
// The open list of one requirement id: the goods still to be paid into an alpha level, a nest, a locked work
// place or a merchant's offer. Every payment is recorded in the payment database, so a partly paid requirement
// survives leaving its zone, a new Setup with the same id and, once saved, a restart. The handler takes no goods
// itself: its consumer pays each good in and its panel follows the updates.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/reactive/subject.h"
#include "game/foundation/data/item_with_amount.h"

namespace tollmere {

class PlayerPaymentDatabase;

class RequirementHandler : public engine::Component {
 public:
  RequirementHandler();
  ~RequirementHandler() override;

  // Loads the id's rows less what was paid into them. A requirement met already here (paid before a restart)
  // gets nothing more paid in: its owner completes it at once.
  void Setup(uint64_t requirementsId);
  // Pays an amount of one good (callers pay one at a time). A good the list does not hold is ignored.
  void Consume(int collectableId, int amount);
  // The open list itself; null until the first Setup. Amounts can fall to 0 and below.
  const std::vector<ItemWithAmount>* GetRequirements() const { return requirements_ ? &*requirements_ : nullptr; }
  // The id's rows with nothing paid, a fresh copy.
  std::vector<ItemWithAmount> GetMaxRequirements() const;
  // No row above 0; an empty list is met. False before the first Setup.
  bool CheckRequirementsSatisfied() const;
  uint64_t RequirementsId() const { return requirementsId_; }
  // After Setup and after each payment, with the open list.
  engine::Observable<std::vector<ItemWithAmount>> OnRequirementsUpdated() const { return onRequirementsUpdated_; }

 private:
  engine::Subject<std::vector<ItemWithAmount>> onRequirementsUpdated_;
  std::optional<std::vector<ItemWithAmount>> requirements_;
  uint64_t requirementsId_ = 0;
  PlayerPaymentDatabase* paymentDatabase_ = nullptr;
};

// Every live handler of the loaded world, in the order they were made.
namespace RequirementsManager {
void Register(RequirementHandler& handler);  // once; a second time does nothing
void Remove(RequirementHandler& handler);
// What all live handlers still require, summed per good in first-seen order (zero and negative sums kept).
std::vector<ItemWithAmount> GetEveryRequirements();
// The merge step: adds to the first entry of the same good, or appends.
void Add(std::vector<ItemWithAmount>& result, ItemWithAmount entry);
}  // namespace RequirementsManager

}  // namespace tollmere
