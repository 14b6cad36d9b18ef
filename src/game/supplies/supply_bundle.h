#pragma once
// A bundle of goods handed over at once: each good with its amount, in the order the offer listed them.
#include <string>
#include <utility>
#include <vector>

namespace tollmere {

struct CollectableData;

using SupplyBundle = std::vector<std::pair<const CollectableData*, int>>;

// The words of an offer window: a line a good, its inline sprite and its amount.
std::string DescribeSupplies(const SupplyBundle& supplies);

}  // namespace tollmere
