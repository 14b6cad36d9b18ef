/*
 * Adds up payments per item and good in a two-level map, and saves it as an object of objects
 * keyed by decimal ids.
 */
#include "game/foundation/data/player_payment_database.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "game/foundation/data/saved_value.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

template <class N>
std::optional<N> Number(std::string_view key) {
  N n{};
  auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), n);
  if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
  return n;
}

}  // namespace

void PlayerPaymentDatabase::Pay(uint64_t itemId, int collectableId, int count) {
  // The brackets create a pair not yet paid into at 0, so the first payment needs no case of its
  // own.
  int& paid = payments_[itemId][collectableId];
  // Two ints cannot overflow in 64 bits: 2147483647 + 1 gives 2147483648, which the clamp brings
  // back to INT_MAX.
  int64_t sum = static_cast<int64_t>(paid) + count;
  paid = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

int PlayerPaymentDatabase::GetPaidAmount(uint64_t itemId, int collectableId) {
  // Asking about an unknown pair stores it with 0, so the method cannot be const and the next Save
  // writes that 0.
  return payments_[itemId][collectableId];
}

void PlayerPaymentDatabase::Save() {
  engine::Json document = engine::Json::MakeObject();
  for (auto& [item, goods] : payments_) {
    engine::Json& paid = document[std::to_string(item)];
    paid = engine::Json::MakeObject();
    for (auto& [good, amount] : goods) paid[std::to_string(good)] = amount;
  }
  SaveStore::Save(SAVE_ID, std::move(document));
}

void PlayerPaymentDatabase::Load() {
  // Cleared before the check, so a missing save means no payments.
  payments_.clear();
  SavedDocument saved(SAVE_ID);
  if (!saved) return;
  for (auto& [itemKey, goods] : saved.Object(*saved, "the payments").Members()) {
    auto item = saved.Key<uint64_t>(itemKey, "item");
    if (!item) continue;
    for (auto& [goodKey, amount] : saved.Object(goods, fmt::format("item {}", itemKey)).Members()) {
      auto good = saved.Key<int>(goodKey, "good");
      // -1 marks an amount that could not be used, which keeps it apart from a saved 0; the entry
      // is then dropped.
      int paid = saved.Int(amount, 0, -1, fmt::format("payment {} {}", itemKey, goodKey));
      if (good && paid >= 0) payments_[*item][*good] = paid;
    }
  }
}

}  // namespace tollmere
