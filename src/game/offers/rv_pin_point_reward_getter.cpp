/*
 * Works out how much of a good a supply offer holds and which good it brings, from a saved counter
 * per world, the world's row in the free-supply table and the requirements still open. Both
 * element getters take the same path: FindMinRequirements ranks the open goods, one of them is
 * picked, and GetFreeSupplyCount sets its amount. The supply event raises the counter through the
 * subscription made in Inject, so Inject has to run first. Ranking and picking are static and use
 * no state of the object.
 */
#include "game/offers/rv_pin_point_reward_getter.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/object.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/save/save_store.h"
#include "game/merchants/merchant.h"
#include "game/merchants/upgrade_merchant.h"
#include "game/supplies/free_supply_system_binder.h"

namespace tollmere {

void RVPinPointRewardGetter::Inject(World& world, AlphaDragonController* alphaDragonController,
                                    IAlphaDragonDataAdapter* alphaDragonDatabaseAdapter,
                                    UpgradeMerchant* upgradeMerchant) {
  // A copy: a later change to the caller's World reaches neither the counter's key nor the table
  // lookup.
  world_ = world;
  alphaDragonController_ = alphaDragonController;
  alphaDragonDatabaseAdapter_ = alphaDragonDatabaseAdapter;
  // Looked up once and kept. Without a merchant it stays null, and GetUpgradeMerchantSupplyElement
  // then gives an empty list.
  upgradeMerchantConsumer_ = upgradeMerchant ? upgradeMerchant->GetObject().Get<MerchantConsumer>() : nullptr;
  // Made with the island, before the spot listens: the next supply's amount already sees this one.
  FreeSupplySystemBinder::S_OnFreeSupplyEvent().Subscribe(*this, [this] { AddShowCount(); });
}

std::string RVPinPointRewardGetter::ShowCountKey() const { return fmt::format(SHOW_SUPPLY_RV, world_.id); }

int RVPinPointRewardGetter::GetShowCount() const { return Prefs::GetInt(ShowCountKey(), 0); }

void RVPinPointRewardGetter::AddShowCount() { Prefs::SetInt(ShowCountKey(), GetShowCount() + 1); }

int RVPinPointRewardGetter::GetFreeSupplyCount(int collectableId) const {
  auto* supplies = DatabaseCenter::Get<FreeSupplyDatabase>();
  FreeSupplyInfo row = supplies ? supplies->GetPinPointSupplyData(world_.id) : FreeSupplyInfo{};
  // Caps the exponent, not the stored count: the counter goes on rising after the tenth supply,
  // but the amount no longer grows. With a growth of 1.2 the factor is 1 for 0 to 3 supplies, 2 at
  // 4 and 6 from 10 on.
  int shown = std::min(GetShowCount(), MAX_SHOW_COUNT);
  // The growth is truncated before it multiplies: 1.2^4 gives 2, not 20 x 2.07.
  int factor = static_cast<int>(std::pow(row.showAddCount, static_cast<float>(shown)));
  return factor * row.GetCollectableCount(collectableId);
}

// A higher number wins a tie. A good not listed gets 0 and so ranks below the four named ones.
int RVPinPointRewardGetter::ColletableOrder(int collectableId) {
  switch (collectableId) {
    case Goods::PIG: return 1;
    case Goods::ROAST: return 3;
    case Goods::FISH: return 2;
    case Goods::FROZEN_FISH: return 4;
    default: return 0;
  }
}

// The progress list holds what is still to be brought, so a good absent from it counts as
// finished. With 5 of 10 pigs left (0.5) and 3 of 4 roasts left (0.75), the result is roast, then
// pig.
std::vector<int> RVPinPointRewardGetter::FindMinRequirements(const std::vector<ItemWithAmount>& max,
                                                             const std::vector<ItemWithAmount>& progress) {
  struct Owed {
    int id;
    float ratio;
    size_t order;  // in the full list: equal goods keep it
  };
  std::vector<Owed> owed;
  for (const ItemWithAmount& full : max) {
    auto left = std::ranges::find_if(progress, [&](const ItemWithAmount& p) { return p.itemId == full.itemId; });
    int remaining = left == progress.end() ? 0 : left->amount;
    if (remaining < 1) continue;
    owed.push_back({full.itemId, static_cast<float>(remaining) / static_cast<float>(full.amount), owed.size()});
  }
  // This sort does not keep equal elements in place, so the recorded position decides last; goods
  // that share a rank would otherwise come out in no fixed order.
  std::ranges::sort(owed, [](const Owed& a, const Owed& b) {
    if (a.ratio != b.ratio) return a.ratio > b.ratio;
    if (ColletableOrder(a.id) != ColletableOrder(b.id)) return ColletableOrder(a.id) > ColletableOrder(b.id);
    return a.order < b.order;
  });
  std::vector<int> ids;
  for (const Owed& o : owed) ids.push_back(o.id);
  return ids;
}

std::vector<std::pair<int, int>> RVPinPointRewardGetter::GetUpgradeMerchantSupplyElement() const {
  if (!upgradeMerchantConsumer_) return {};
  const std::vector<ItemWithAmount>* progress = upgradeMerchantConsumer_->GetRequirements();
  std::vector<int> ids =
      FindMinRequirements(upgradeMerchantConsumer_->GetMaxRequirements(), progress ? *progress : std::vector<ItemWithAmount>{});
  if (ids.empty()) return {};
  return {{ids.front(), GetFreeSupplyCount(ids.front())}};
}

// If the adapter, the table or the controller is absent, the list of ids stays empty and the
// fallback good is used, which keeps the promise of one entry.
std::vector<std::pair<int, int>> RVPinPointRewardGetter::GetAlphaDragonSupplyElement() const {
  std::vector<int> ids;
  auto* requirements = DatabaseCenter::Get<RequirementDatabase>();
  if (alphaDragonDatabaseAdapter_ && requirements) {
    uint64_t id = alphaDragonDatabaseAdapter_->GetAlphaDragonRequirementsId(0, alphaDragonDatabaseAdapter_->GetCurrentLevel(0));
    const std::vector<ItemWithAmount>* progress = alphaDragonController_ ? alphaDragonController_->GetRequirements() : nullptr;
    ids = FindMinRequirements(requirements->GetRequirements(id), progress ? *progress : std::vector<ItemWithAmount>{});
  }
  int target = PickAlphaDragonGood(ids);
  return {{target, GetFreeSupplyCount(target)}};
}

// Goods from the third on are ignored. With pig (1) first and frozen fish (4) second, the frozen
// fish is chosen although the pig has at least as large a share left.
int RVPinPointRewardGetter::PickAlphaDragonGood(const std::vector<int>& mostNeeded) {
  if (mostNeeded.empty()) return FALLBACK_GOOD;
  if (mostNeeded.size() == 1) return mostNeeded[0];
  // Of the two most needed, the one later in the goods' order; the second when they tie.
  return ColletableOrder(mostNeeded[0]) > ColletableOrder(mostNeeded[1]) ? mostNeeded[0] : mostNeeded[1];
}

}  // namespace tollmere
