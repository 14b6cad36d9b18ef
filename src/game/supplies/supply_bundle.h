#pragma once
// A bundle of goods handed over at once: each good with its amount, in the order the offer listed them.
#include <utility>
#include <vector>

namespace tollmere {

struct CollectableData;

using SupplyBundle = std::vector<std::pair<const CollectableData*, int>>;

}  // namespace tollmere
