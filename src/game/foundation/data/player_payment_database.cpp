#include "game/foundation/data/player_payment_database.h"

#include <algorithm>
#include <charconv>
#include <climits>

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
  int& paid = payments_[itemId][collectableId];
  int64_t sum = static_cast<int64_t>(paid) + count;
  paid = static_cast<int>(std::clamp<int64_t>(sum, INT_MIN, INT_MAX));
}

int PlayerPaymentDatabase::GetPaidAmount(uint64_t itemId, int collectableId) {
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
  payments_.clear();
  auto saved = SaveStore::Load(SAVE_ID);
  if (!saved) return;
  for (auto& [itemKey, goods] : saved->Members()) {
    auto item = Number<uint64_t>(itemKey);
    if (!item) {
      engine::Log::Warning("{}: saved item '{}' is not an id, dropped", SAVE_ID, itemKey);
      continue;
    }
    for (auto& [goodKey, amount] : goods.Members()) {
      auto good = Number<int>(goodKey);
      int64_t paid = amount.AsInt(-1);
      if (!good || paid < 0 || paid > INT_MAX) {
        engine::Log::Warning("{}: saved payment {} {} = {} does not fit, dropped", SAVE_ID, itemKey, goodKey,
                             amount.Dump());
        continue;
      }
      payments_[*item][*good] = static_cast<int>(paid);
    }
  }
}

}  // namespace tollmere
