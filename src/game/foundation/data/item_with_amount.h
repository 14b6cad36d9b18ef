#pragma once
// A good's id with an amount: requirements, rewards, supplies and head starts are lists of these.
namespace tollmere {

struct ItemWithAmount {
  int itemId = 0;
  int amount = 0;
  ItemWithAmount UpdateCount(int value) const { return {itemId, amount + value}; }
  bool operator==(const ItemWithAmount&) const = default;
};

}  // namespace tollmere
