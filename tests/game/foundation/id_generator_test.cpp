/*
 * Checks ids that pack their parts into decimal digits, and an item record that stays unchanged
 * when its count is updated.
 */
#include "game/foundation/data/id_generator.h"

#include <gtest/gtest.h>

#include "game/foundation/data/item_with_amount.h"

namespace tollmere {
namespace {

TEST(IdGeneratorTest, LayoutsRoundTrip) {
  using namespace IdGenerator;
  // World 2, type 3, order 1 give 2 * 10000 + 3 * 100 + 1 = 20301. A slot adds two digits
  // (2030102), a stock one (203010).
  uint64_t workPlace = Req::WorkPlace(2, 3, 1);
  EXPECT_EQ(workPlace, 20301u);
  uint64_t slot = Req::DragonSlot(workPlace, 2);
  EXPECT_EQ(slot, 2030102u);
  EXPECT_EQ(GetWorkPlaceTypeFromSlotId(slot), 3);
  EXPECT_EQ(GetSlotOrder(slot), 2);
  EXPECT_EQ(GetWorkPlaceTypeFromWorkPlaceId(workPlace), 3);
  EXPECT_EQ(Stock::WorkPlace(workPlace, 0), 203010u);
  EXPECT_EQ(Stock::WorkPlaceTransporter(workPlace), 203019u);
  EXPECT_EQ(DecreaseAlphaDragonWorldId(Req::AlphaDragon(3, 7)), 207u);
  // Lowering the world by one takes 10000 off a work place but 100 off an alpha dragon.
  EXPECT_EQ(DecreaseWorkPlaceWorldId(workPlace), 10301u);
}

TEST(ItemWithAmountTest, UpdateCountMakesANewRecord) {
  const ItemWithAmount item{5, 10};
  EXPECT_EQ(item.UpdateCount(-3), (ItemWithAmount{5, 7}));
  EXPECT_EQ(item, (ItemWithAmount{5, 10}));
}

}  // namespace
}  // namespace tollmere
