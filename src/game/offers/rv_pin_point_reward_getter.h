#pragma once
// What a supply offer holds: how many of a good, growing with the supplies already handed over on this island
// (counted per world in the preferences), and which good a pin-point offer brings: the one the alpha dragon's
// level or the upgrade merchant's upgrade still needs most.
#include <map>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "game/foundation/data/item_with_amount.h"
#include "game/foundation/data/world.h"

namespace tollmere {

class AlphaDragonController;
class IAlphaDragonDataAdapter;
class MerchantConsumer;
class UpgradeMerchant;

class RVPinPointRewardGetter : public engine::Lifetime {
 public:
  static constexpr const char* SHOW_SUPPLY_RV = "world{}_supply_count_key";
  static constexpr int MAX_SHOW_COUNT = 10;
  static constexpr int FALLBACK_GOOD = 1;  // nothing outstanding at the alpha dragon: pigs

  void Inject(World& world, AlphaDragonController* alphaDragonController,
              IAlphaDragonDataAdapter* alphaDragonDatabaseAdapter, UpgradeMerchant* upgradeMerchant);

  int GetShowCount() const;
  void AddShowCount();
  int GetFreeSupplyCount(int collectableId) const;
  // At most one entry; none when the merchant needs nothing.
  std::vector<std::pair<int, int>> GetUpgradeMerchantSupplyElement() const;
  // Exactly one entry.
  std::vector<std::pair<int, int>> GetAlphaDragonSupplyElement() const;

  // The goods still owed, most needed first: by the share left, then by the goods' order.
  static std::vector<int> FindMinRequirements(const std::vector<ItemWithAmount>& max,
                                              const std::vector<ItemWithAmount>& progress);
  static int ColletableOrder(int collectableId);
  // The good of an alpha dragon offer, from the goods most needed first.
  static int PickAlphaDragonGood(const std::vector<int>& mostNeeded);
  std::string ShowCountKey() const;

  void Dispose() { EndWork(); }

 private:
  World world_;
  AlphaDragonController* alphaDragonController_ = nullptr;
  IAlphaDragonDataAdapter* alphaDragonDatabaseAdapter_ = nullptr;
  MerchantConsumer* upgradeMerchantConsumer_ = nullptr;
};

}  // namespace tollmere
