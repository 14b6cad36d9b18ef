/*
 * Builds the offer text with inline sprite tags; pairs without a good are skipped, and an empty
 * bundle gives an empty string.
 */
#include "game/supplies/supply_bundle.h"

#include <fmt/format.h>

#include "game/foundation/data/collectable_database.h"

namespace tollmere {

std::string DescribeSupplies(const SupplyBundle& supplies) {
  std::string text;
  for (const auto& [good, amount] : supplies)
    if (good) text += fmt::format("<sprite name=\"{}\"> x {}\n", good->spriteTextId, amount);
  return text;
}

}  // namespace tollmere
