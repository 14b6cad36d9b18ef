// The skin screen's state: the first opening, equipping owned skins, buying with gems, the new-skin marker, the
// gem video and its daily cap, and the cached tabs.
#include "game/skins/skin_ui_context.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/storage/storage.h"
#include "game/ads/rewarded_ad_adapter.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/rv_ticket_database.h"
#include "game/foundation/data/skin_database.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

using Contexts::Skin::SkinCardContext;
using Contexts::Skin::SkinUIContext;

// Listed out of order on purpose: the tabs sort by list order.
constexpr const char* SKIN_TABLE =
    "id,tag,skin_type,skin_name,skin_prefab,price_type,price_count,list_order\n"
    "1000,Basic,Hat,Helmet,HatHelmet,None,0,0\n"
    "1002,Basic,Model,Fox,SkinFox,Gem,60,2\n"
    "1001,Basic,Hat,Straw hat,HatStraw,Gem,30,1\n"
    "1003,Basic,Hat,Secret,HatSecret,None,0,3\n"
    "1005,Rare,Hat,Crown,HatCrown,Gem,120,0\n"
    "1009,Store,Model,Pirate,SkinPirate,Iap,0,0\n"
    "1020,Pet,Hat,Pet hat,HatPet,Iap,0,0\n";

constexpr const char* GEM_TABLE =
    "world,reward,maxTrade,defaultRequest,requestRatio,collectable\n"
    "1,5,3,100,1.5,0/1/3\n";

// Stands in for the ad service: a video is ready at any time and pays out inside Show. The gems
// are therefore counted by the time OnShowGemRV returns, and no test has to wait.
class Video : public IRewardedAdAdapter {
 public:
  int shows = 0;
  engine::Observable<engine::Unit> OnReady() const override { return ready_; }
  bool IsReady(std::string_view) override { return true; }
  // The success callback runs before Show returns, so the lifetime has nothing to guard and is
  // left unused, as is the second callback.
  void Show(ZQXRVPositionName, engine::Lifetime&, std::function<void()> success, std::function<void()>) override {
    shows++;
    success();
  }

 private:
  // Never sends anything; it exists so that OnReady has a stream to return, and readiness itself
  // is constant here.
  engine::Subject<> ready_;
};

class SkinUIContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-skins-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
    DatabaseCenter::Register(std::make_unique<SkinDatabase>(SKIN_TABLE));
    DatabaseCenter::Register(std::make_unique<MetaGoodDatabase>(GEM_TABLE));
    DatabaseCenter::Register(std::make_unique<RVTicketDatabase>());
  }
  void TearDown() override {
    // The context goes first, so it is never alive while the store has no storage behind it.
    context_.reset();
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }

  // The context is built on first use, not in SetUp, so a test can store prefs or gems beforehand
  // and have the context start from them, as after an earlier run. Later calls return the same
  // context, which keeps its state through OnClose and OnOpen.
  SkinUIContext& Context() {
    if (!context_) {
      context_ = std::make_unique<SkinUIContext>();
      context_->Inject(video);
    }
    return *context_;
  }
  SkinDatabase& Skins() { return *DatabaseCenter::Get<SkinDatabase>(); }
  MetaGoodDatabase& Gems() { return *DatabaseCenter::Get<MetaGoodDatabase>(); }
  // The database only offers adding, so the difference is added: going from 50 to 10 adds -40, and
  // the target is reached whatever the count was.
  void SetGems(int count) { Gems().AddMetaGoodCount(count - Gems().MetaGoodCount()); }
  int Worn() { return Skins().SaveData().equipmentId; }
  // Searches only the tab shown now, so a test must switch to the skin's tab first. If the skin is
  // not there, the failure is recorded with its id and null is returned.
  SkinCardContext* Card(int id) {
    for (SkinCardContext* card : Context().SkinCards.Value())
      if (card->Skin.Value() && card->Skin.Value()->id == id) return card;
    ADD_FAILURE() << "no card of skin " << id << " on the tab shown";
    return nullptr;
  }
  std::vector<int> ShownIds() {
    std::vector<int> ids;
    for (SkinCardContext* card : Context().SkinCards.Value()) ids.push_back(card->Skin.Value()->id);
    return ids;
  }

  engine::Engine engine;
  // Declared before the context that is given it, so it is also destroyed later.
  Video video;
  std::unique_ptr<SkinUIContext> context_;
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
};

TEST_F(SkinUIContextTest, TheFirstOpeningPreviewsTheStartingSkinOnItsTab) {
  std::vector<int> previewed;
  // Subscribed before OnOpen, because the opening itself sends the first preview. Comparing the
  // whole list afterwards also shows that it was sent exactly once.
  Context().OnChangePreviewSkin().Subscribe(engine, [&](const SkinData* skin) { previewed.push_back(skin ? skin->id : 0); });
  Context().OnOpen();
  EXPECT_TRUE(Context().IsOpen.Value());
  ASSERT_NE(Context().PreviewSkin.Value(), nullptr);
  EXPECT_EQ(Context().PreviewSkin.Value()->id, SkinDatabase::DEFAULT_SKIN);
  EXPECT_EQ(previewed, std::vector<int>{SkinDatabase::DEFAULT_SKIN}) << "the preview figure hears it";
  EXPECT_EQ(Context().NowSkinTag.Value(), SkinTagType::Basic);
  EXPECT_TRUE(Context().Tags.Tag(SkinTagType::Basic)->IsSelect.Value());
  // The table lists 1002 before 1001, so this order can only come from sorting by list_order. The
  // crown also has order 0 but belongs to the Rare tab and stays out.
  EXPECT_EQ(ShownIds(), (std::vector<int>{1000, 1001, 1002, 1003})) << "in list order";
  EXPECT_TRUE(Card(1000)->IsEquipment.Value());
  EXPECT_EQ(Card(1000)->SkinPreviewSprite.Value(), SkinDatabase::GetPreivew(1000));
  EXPECT_EQ(Card(1001)->SkinPreviewSprite.Value(), SkinDatabase::GetBlackPreview(1001)) << "not owned: dark";
  Context().OnClose();
  EXPECT_FALSE(Context().IsOpen.Value());
}

TEST_F(SkinUIContextTest, TappingAnOwnedCardWearsItAtOnceAndTheOldCardLosesItsMark) {
  Context().OnOpen();
  Context().OnStore();
  SkinCardContext* pirate = Card(1009);  // sold outside the game: owned from the start
  pirate->OnClick();
  EXPECT_EQ(Worn(), 1009);
  EXPECT_TRUE(pirate->IsEquipment.Value());
  EXPECT_FALSE(Context().IsActiveGemButton.Value());
  // The helmet's card was on a tab out of sight when the pirate was put on, and it must have lost
  // its mark all the same.
  Context().OnBasic();
  EXPECT_FALSE(Card(1000)->IsEquipment.Value()) << "the change reaches cards of other tabs";
  Card(1001)->OnClick();  // not owned: previewed only
  EXPECT_EQ(Context().PreviewSkin.Value()->id, 1001);
  // Tapping a skin that is not owned moves the preview alone: the figure shows 1001 while 1009
  // stays worn.
  EXPECT_EQ(Worn(), 1009);
  EXPECT_TRUE(Context().IsActiveGemButton.Value()) << "the gem video is offered for a skin not owned";
  Card(1000)->OnClick();
  EXPECT_EQ(Worn(), 1000);
  EXPECT_FALSE(Context().IsActiveGemButton.Value());
}

TEST_F(SkinUIContextTest, BuyingWithExactlyThePriceLeavesNoGemsAndWearsTheSkin) {
  // The edge of what is affordable: 60 gems against a price of 60 must pass and leave 0.
  SetGems(60);
  Context().OnOpen();
  SkinCardContext* fox = Card(1002);
  EXPECT_EQ(fox->SkinPreviewSprite.Value(), SkinDatabase::GetBlackPreview(1002));
  fox->OnClick();
  EXPECT_TRUE(Context().CanBuy(Context().PreviewSkin.Value()));
  Context().OnBuy();
  EXPECT_EQ(Gems().MetaGoodCount(), 0);
  EXPECT_TRUE(Skins().HasSkin(1002));
  EXPECT_EQ(Worn(), 1002);
  EXPECT_TRUE(fox->IsEquipment.Value());
  EXPECT_EQ(fox->SkinPreviewSprite.Value(), SkinDatabase::GetPreivew(1002)) << "the dark portrait turns plain";
  EXPECT_FALSE(Context().IsBuyShown(Context().PreviewSkin.Value()));
  // A second database reads the save from storage. Asking the registered one would only show what
  // is in memory and not that the purchase was written.
  SkinDatabase reloaded(SKIN_TABLE);
  reloaded.Load();
  EXPECT_TRUE(reloaded.HasSkin(1002)) << "saved at once";
  EXPECT_EQ(reloaded.SaveData().equipmentId, 1002);
}

TEST_F(SkinUIContextTest, BuyingChangesNothingUnlessTheSkinIsSoldForGemsNotOwnedAndAffordable) {
  struct Case {
    const char* what;
    int skin;
    int gems;
  };
  // The first case is one below the price of 60. The others have 500 gems, so a lack of gems
  // cannot be what stops them and each tests its own rule.
  const Case cases[] = {
      {"one gem short", 1002, 59},
      {"not sold for gems", 1003, 500},
      {"already owned", 1000, 500},
      {"sold outside the game", 1009, 500},
  };
  Context().OnOpen();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetGems(c.gems);
    // This is a copy of the list; a reference would be compared with itself and hide a change.
    auto owned = Skins().SaveData().hasItemList;
    Context().SetPreviewSkin(Skins().Find(c.skin));
    Context().OnBuy();
    EXPECT_EQ(Gems().MetaGoodCount(), c.gems);
    EXPECT_EQ(Skins().SaveData().hasItemList, owned);
    // Neither previewing a skin nor a refused purchase may change what is worn, even for 1000 and
    // 1009, which are owned.
    EXPECT_EQ(Worn(), SkinDatabase::DEFAULT_SKIN);
  }
}

TEST_F(SkinUIContextTest, TheMarkerLightsAtFiftyGemsAndOpeningPutsItOutForGood) {
  SetGems(49);
  EXPECT_FALSE(Context().IsActiveNewIcon.Value());
  Context().OnOpen();
  // If this opening stored the key, the marker would count as seen before it was ever lit and
  // could not light at 50.
  EXPECT_FALSE(Prefs::HasKey(SkinUIContext::SKIN_NEW_KEY)) << "opening while it is off stores nothing";
  Context().OnClose();
  SetGems(50);
  EXPECT_TRUE(Context().IsActiveNewIcon.Value());
  // The marker latches: reaching 50 lights it, and dropping to 10 leaves it lit until the screen
  // is opened.
  SetGems(10);
  EXPECT_TRUE(Context().IsActiveNewIcon.Value()) << "spending does not put it out";
  Context().OnOpen();
  EXPECT_FALSE(Context().IsActiveNewIcon.Value());
  EXPECT_EQ(Prefs::GetInt(SkinUIContext::SKIN_NEW_KEY), 1);
  SetGems(200);
  EXPECT_FALSE(Context().IsActiveNewIcon.Value()) << "seen once, never again";
}

TEST_F(SkinUIContextTest, AMarkerSeenInAnEarlierRunStaysOut) {
  // The key is stored before the first call of Context(), so the context finds it at its start. 80
  // gems are past the limit, which leaves the key as the one thing that keeps the marker out.
  Prefs::SetInt(SkinUIContext::SKIN_NEW_KEY, 1);
  SetGems(80);
  EXPECT_FALSE(Context().IsActiveNewIcon.Value());
}

TEST_F(SkinUIContextTest, TheGemVideoPaysAndStopsBeingOfferedAfterTheDaysSixth) {
  Context().OnOpen();
  Card(1001)->OnClick();
  ASSERT_TRUE(Context().IsActiveGemButton.Value());
  // Stops one short of the cap, so the next video is the day's last and the change at the edge can
  // be seen.
  for (int i = 0; i < SkinUIContext::MAX_RV_COUNT - 1; i++) Context().OnShowGemRV();
  EXPECT_TRUE(Context().IsActiveGemButton.Value()) << "stays between videos";
  Context().OnShowGemRV();
  EXPECT_FALSE(Context().IsActiveGemButton.Value()) << "gone with the day's last video";
  Context().OnShowGemRV();  // a tap that reached the button anyway
  // The extra tap must not start a video: the count of shows stays at the cap, and so does the
  // pay.
  EXPECT_EQ(video.shows, SkinUIContext::MAX_RV_COUNT);
  EXPECT_EQ(Gems().MetaGoodCount(), SkinUIContext::MAX_RV_COUNT * SkinUIContext::RV_REWARD_GEMS);
  EXPECT_EQ(Gems().MetaGoodData().showRVCount, SkinUIContext::MAX_RV_COUNT) << "the count the gem video offer shares";
  // Choosing another skin that is not owned works the offer out again, and the spent day still
  // holds it back.
  Card(1002)->OnClick();
  EXPECT_FALSE(Context().IsActiveGemButton.Value());
  // The count is set back by hand in place of a change of day, and the next tap has to take it
  // into account.
  Gems().SetShowRVCount(0);  // a new day
  Card(1002)->OnClick();
  EXPECT_TRUE(Context().IsActiveGemButton.Value());
}

TEST_F(SkinUIContextTest, ATabShownAgainShowsTheSameCardsInTheSameOrder) {
  Context().OnOpen();
  // A copy of the list of card pointers. The comparison at the end is by address, so it holds only
  // if the tab brings back the same card objects and not new ones for the same skins.
  auto basic = Context().SkinCards.Value();
  Context().OnRare();
  EXPECT_EQ(ShownIds(), std::vector<int>{1005});
  EXPECT_TRUE(Context().Tags.Tag(SkinTagType::Rare)->IsSelect.Value());
  EXPECT_FALSE(Context().Tags.Tag(SkinTagType::Basic)->IsSelect.Value());
  Context().OnBasic();
  EXPECT_EQ(Context().SkinCards.Value(), basic);
}

TEST_F(SkinUIContextTest, AWornSkinOfAHiddenTagIsPreviewedAndLeavesTheTab) {
  // Put on through the database before the screen exists. The skin's tag is Pet, so the reopened
  // screen must preview 1020 without jumping to a tab for it, and stays on Rare.
  Skins().ChangeEquipmentSkin(1020);
  Context().OnOpen();
  Context().OnRare();
  Context().OnClose();
  Context().OnOpen();
  EXPECT_EQ(Context().PreviewSkin.Value()->id, 1020);
  EXPECT_EQ(Context().NowSkinTag.Value(), SkinTagType::Rare);
}

}  // namespace
}  // namespace tollmere
