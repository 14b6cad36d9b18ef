/*
 * Runs the skin database on a small table of its own and checks what a player owns and wears.
 * Loaded builds the database and then loads the save over it, so a test that wants an older save
 * must call Store first. From there the tests follow changes through the owned list, the event for
 * a gained skin and the saved document.
 */
#include "game/foundation/data/skin_database.h"
#include "data_fixture.h"

namespace tollmere {
namespace {

// Row 21 has a tag, a type and a price type that match no known name, and the two Rare rows stand
// in the opposite order to their list_order, so the tests can tell table order from list order.
constexpr std::string_view SKINS =
    "id,tag,skin_type,skin_name,skin_prefab,price_type,price_count,list_order\n"
    "1000,Basic,Model,Dino,SkinDino,None,0,0\n"
    "12,Rare,Hat,Crown,HatCrown,Gem,120,2\n"
    "13,Rare,Hat,Cap,HatCap,Gem,90,1\n"
    "20,Store,Model,Pirate,SkinPirate,Iap,0,0\n"
    "21,Shelf,Tophat,Odd,HatOdd,Free,5,0\n";

class SkinTest : public DataTest {
 protected:
  std::unique_ptr<SkinDatabase> Loaded() {
    auto skins = std::make_unique<SkinDatabase>(SKINS);
    skins->Load();
    return skins;
  }
};

TEST_F(SkinTest, ANewGameWearsTheDefaultAndOwnsTheStoreSkins) {
  auto skins = Loaded();
  EXPECT_EQ(skins->SaveData().equipmentId, 1000);
  // The default comes first, then 20, the one row tagged Store, although nobody bought it.
  EXPECT_EQ(skins->SaveData().hasItemList, (std::vector<int>{1000, 20}));
  EXPECT_FALSE(skins->HasSkin(12));
  EXPECT_EQ(SkinDatabase::GetPreivew(12), "Skin/SkinPreview/skin_12");
  EXPECT_EQ(SkinDatabase::GetBlackPreview(12), "Skin/SkinPreview/skin_B12");
}

TEST_F(SkinTest, NamesThatMatchNothingTakeTheFirstValue) {
  auto skins = Loaded();
  const SkinData* odd = skins->Find(21);
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->skinTagType, SkinTagType::Basic);
  EXPECT_EQ(odd->skinType, SkinType::Hat);
  EXPECT_EQ(odd->skinPriceType, SkinPriceType::None);
  EXPECT_EQ(odd->priceCount, 5.f);
  std::vector<int> rare;
  for (auto& skin : skins->GetDataToTag(SkinTagType::Rare)) rare.push_back(skin.id);
  EXPECT_EQ(rare, (std::vector<int>{12, 13})) << "table order, not list order";
}

TEST_F(SkinTest, GettingASkinTwiceListsItOnceAndSavesAtOnce) {
  auto skins = Loaded();
  engine::Lifetime screen;
  int heard = 0;
  skins->OnGetSkin().Subscribe(screen, [&](const SkinData&) { heard++; });
  skins->GetSkin(12);
  skins->GetSkin(12);
  skins->GetAllSkin();
  EXPECT_EQ(skins->SaveData().hasItemList, (std::vector<int>{1000, 20, 12, 13, 21}));
  // The event fires even for a skin already owned: twice for the two GetSkin calls, then once for
  // each of the five rows in GetAllSkin.
  EXPECT_EQ(heard, 2 + 5);
  skins->ChangeEquipmentSkin(12);
  ASSERT_TRUE(Saved("skin_data"));
  EXPECT_EQ((*Saved("skin_data"))["equipmentId"].AsInt(), 12);
  EXPECT_EQ((*Saved("skin_data"))["hasItemList"].Size(), 5u);
}

TEST_F(SkinTest, ASaveWithUnknownOrRepeatedSkinsLoadsClean) {
  Store("skin_data", R"({"equipmentId":555,"hasItemList":[1000,12,12,555]})");
  auto skins = Loaded();
  EXPECT_EQ(skins->SaveData().equipmentId, 1000) << "a worn skin that is gone falls back to the default";
  // The second 12 and the unknown 555 are dropped, the rest keep their saved order, and store skin
  // 20 is added at the end.
  EXPECT_EQ(skins->SaveData().hasItemList, (std::vector<int>{1000, 12, 20}));
  EXPECT_TRUE(Logged(warnings, "555"));
}

TEST_F(SkinTest, ASaveWithoutAnOwnedListOwnsTheDefault) {
  Store("skin_data", R"({"equipmentId":12})");
  auto skins = Loaded();
  EXPECT_EQ(skins->SaveData().equipmentId, 12);
  EXPECT_EQ(skins->SaveData().hasItemList, (std::vector<int>{1000, 20}));
}

}  // namespace
}  // namespace tollmere
