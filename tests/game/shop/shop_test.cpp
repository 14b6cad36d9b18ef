/*
 * Checks the gem videos and the shop on real engine objects. The first tests give two buttons one
 * purse, one video and one watched count, so a video watched through either updates both labels,
 * up to a cap of six; past it a tap opens a notice instead. The others drive the shop's context:
 * opening it stops the time scale, the tab setters change one observed value that pages and
 * buttons follow, and the decorations have to keep moving while the scale is 0.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/ads/rv_buttons.h"
#include "game/foundation/data/player_status_database.h"
#include "game/gems/rv_gem_button.h"
#include "game/pets/pet_fixture.h"
#include "game/shop/shop_popup.h"
#include "game/shop/shop_popup_context.h"

namespace tollmere {
namespace {

using Contexts::Shop::ShopPopupContext;
using Contexts::Shop::ShopTapType;

constexpr int GEMS = 100;

// Two gem video buttons, as the side panel and the shop carry them, over one gem purse and one video.
class GemVideoTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
    // The cap notice is made from this template, and popUpsMade counts how often, which tells an
    // old notice opened again from a second one.
    engine.Service<engine::Resources>().AddTemplate(RVGemButton::POP_UP_PATH, [this](engine::Object* parent) -> engine::Object& {
      popUpsMade++;
      engine::Object& o = world.Create("GemVideoDone", parent);
      o.Add<GemRVDonePopUp>();
      return o;
    });
    side = &Make("Side");
    shop = &Make("Shop");
    // The tests read labels and pictures straight away, so the buttons get their first frame here.
    Frame();
  }
  RVGemButton& Make(std::string name) {
    engine::Object& o = world.Create(name);
    auto& gem = o.Add<RVGemButton>();
    gem.button = o.Add<engine::Button>();
    gem.rvButton = o.Add<RVButton>();
    gem.rvGemTimer = o.Add<RVGemTimer>();
    gem.leftRVText = world.Create("Left", &o).Add<engine::Text>();
    // The waiting and video pictures are children of their own because they are switched
    // separately: below the cap the video one shows, at the cap the waiting one.
    gem.timerObject = world.Create("Waiting", &o);
    gem.rvObject = world.Create("Video", &o);
    gem.addGemCount = GEMS;
    // Both buttons are given the same video, so video.shows counts the showings of both.
    gem.AddAdAdapter(video);
    return gem;
  }
  std::string Left(RVGemButton& b) { return b.leftRVText->settings.text; }
  int Watched() { return Gems().MetaGoodData().showRVCount; }

  RVGemButton *side = nullptr, *shop = nullptr;
  int popUpsMade = 0;
};

TEST_F(GemVideoTest, EachVideoPaysGemsAndCountsDownOnBothButtonsToTheCap) {
  EXPECT_EQ(Left(*side), "6/6");
  EXPECT_TRUE(side->rvObject->ActiveSelf());
  EXPECT_FALSE(side->timerObject->ActiveSelf());
  // Odd rounds tap the side button and even ones the shop's, so each label has to follow a count
  // changed through the other. After round 4 the purse holds 400 and both labels read 2/6.
  for (int watched = 1; watched <= 6; watched++) {
    (watched % 2 ? side : shop)->OnClick();
    EXPECT_EQ(Gems().MetaGoodCount(), watched * GEMS);
    std::string left = fmt::format("{}/6", 6 - watched);
    EXPECT_EQ(Left(*side), left);
    EXPECT_EQ(Left(*shop), left) << "the other button follows at once";
  }
  EXPECT_TRUE(side->timerObject->ActiveSelf());
  EXPECT_FALSE(side->rvObject->ActiveSelf());
  EXPECT_EQ(Gems().MetaGoodData().lastRVTime, engine::Time::CalendarSeconds());

  side->OnClick();
  EXPECT_EQ(video.shows, 6) << "at the cap a tap shows no video";
  EXPECT_EQ(Gems().MetaGoodCount(), 6 * GEMS);
  ASSERT_NE(side->CapPopUp(), nullptr);
  EXPECT_TRUE(side->CapPopUp()->IsOpen().Value()) << "it opens the cap notice instead";
  // Closed first, so the open state below can only come from the second tap.
  side->CapPopUp()->Close();
  side->OnClick();
  EXPECT_TRUE(side->CapPopUp()->IsOpen().Value());
  EXPECT_EQ(popUpsMade, 1) << "the notice is made once and opened again";
}

TEST_F(GemVideoTest, AVideoEndingAfterTheOtherButtonReachedTheCapPaysNothing) {
  Gems().SetShowRVCount(5);
  // While the video is held back, both taps get past the cap with five watched. Only a second look
  // at the count when the reward is due keeps a seventh from being paid.
  video.hold = true;
  side->OnClick();
  shop->OnClick();
  video.AnswerNow();  // the shop's video: the sixth
  EXPECT_EQ(Watched(), 6);
  side->GetGem();  // as the side panel's video would answer now
  EXPECT_EQ(Watched(), 6);
  // SetShowRVCount pays nothing, so the purse holds just the sixth video's gems.
  EXPECT_EQ(Gems().MetaGoodCount(), GEMS);
  ASSERT_NE(side->CapPopUp(), nullptr);
  EXPECT_TRUE(side->CapPopUp()->IsOpen().Value());
}

TEST_F(GemVideoTest, NoVideoAndNoLabelBeyondTheCap) {
  struct Case {
    int watched;
    const char* left;
    bool capped;
  };
  // A count of 9 lies beyond the cap and has to read 0/6, not -3/6.
  for (Case c : {Case{0, "6/6", false}, Case{5, "1/6", false}, Case{6, "0/6", true}, Case{9, "0/6", true}}) {
    Gems().SetShowRVCount(c.watched);
    EXPECT_EQ(Left(*side), c.left) << c.watched << " watched";
    EXPECT_EQ(side->timerObject->ActiveSelf(), c.capped);
  }
}

TEST_F(GemVideoTest, AVideoNotWatchedPaysNothing) {
  // A video that was not ready or failed must not use up one of the six either, so count, purse
  // and label all stay put.
  for (auto answer : {TestVideo::Answer::NotReady, TestVideo::Answer::Fails}) {
    video.answer = answer;
    side->OnClick();
  }
  EXPECT_EQ(Watched(), 0);
  EXPECT_EQ(Gems().MetaGoodCount(), 0);
  EXPECT_EQ(Left(*side), "6/6");
}

TEST_F(GemVideoTest, TheTimerSaysSoOnceTheCoolTimeHasRunOut) {
  int notices = 0;
  side->rvGemTimer->OnCompleteSubject.Subscribe(engine, [&] { notices++; });
  side->rvGemTimer->StartCount();
  // Half a second holds only the first look, which passes without a notice. The second look falls
  // within the next second.
  Run(.5f);
  EXPECT_EQ(notices, 0) << "it looks once a second, the first look always passing";
  Run(1);
  EXPECT_EQ(notices, 1) << "no video was ever watched";

  side->OnClick();  // a video now: the next notice is hours away
  Run(5);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(side->rvGemTimer->Counting());
  side->rvGemTimer->GetObject().SetActive(false);
  EXPECT_FALSE(side->rvGemTimer->Counting()) << "a hidden timer stops counting";
}

// The shop's model and its setters.
class ShopTest : public ::testing::Test {
 protected:
  void Frame(float delta = 1 / 60.f) { engine.Frame(delta); }
  // Declared first, so it is there for the scene made from it and outlives the shop, which sets
  // its time scale.
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Loading");
  ShopPopupContext shop;
};

TEST_F(ShopTest, OpeningPausesOnTheMainPageAtItsTopAndClosingResumes) {
  int openings = 0;
  shop.onOpenSubject.Subscribe(engine, [&] { openings++; });
  // Leaves another tab chosen, so the main tab seen below is the doing of OnOpenMain.
  shop.SetPet();
  shop.OnOpenMain();
  EXPECT_TRUE(shop.IsOpen.Value());
  EXPECT_EQ(engine::Time::Scale(), 0);
  EXPECT_EQ(shop.ShopTap.Value(), ShopTapType::Main);
  // A vertical scroll of 1 is the top of the page.
  EXPECT_EQ(shop.MainScrollVertical.Value(), 1);
  shop.SetGem();
  EXPECT_EQ(shop.GemScrollVertical.Value(), 1);
  shop.OnClose();
  EXPECT_FALSE(shop.IsOpen.Value());
  EXPECT_EQ(engine::Time::Scale(), 1);
  EXPECT_EQ(shop.ShopTap.Value(), ShopTapType::Gem) << "the last tab stays for the next opening";
  // Unlike OnOpenMain, this keeps the tab as it was.
  shop.OnOpen();
  EXPECT_EQ(shop.ShopTap.Value(), ShopTapType::Gem);
  EXPECT_EQ(openings, 2);
  // A scale other than 0 shows that closing sets 1 outright and does not depend on the value it
  // finds.
  engine::Time::SetScale(.5f);
  shop.OnClose();
  EXPECT_EQ(engine::Time::Scale(), 1) << "closing always plays at full speed";
}

TEST_F(ShopTest, ATabShowsItsPageAndSelectsItsButtonOnly) {
  auto& pages = scene.Create("Pages").Add<ShopPageSetter>();
  std::vector<ShopTapButton*> tabs;
  for (int i = 0; i < Contexts::Shop::SHOP_TAP_COUNT; i++) {
    pages.pages.push_back(scene.Create("Page"));
    auto& tab = scene.Create("Tab").Add<ShopTapButton>();
    // Page i, tab i and the enum value i have to agree, because the page setter is handed the enum
    // cast to an int.
    tab.shopTapType = static_cast<ShopTapType>(i);
    tab.selectedLook = scene.Create("Selected");
    tabs.push_back(&tab);
    shop.ShopTap.Subscribe(tab, [&tab](ShopTapType v) { tab.SetValue(v); });
  }
  shop.ShopTap.Subscribe(pages, [&pages](ShopTapType v) { pages.SetValue(static_cast<int>(v)); });
  Frame();
  // Each pick also checks that the page and button of the one before were switched off.
  for (auto pick : {&ShopPopupContext::SetGem, &ShopPopupContext::SetPet, &ShopPopupContext::SetSkin,
                    &ShopPopupContext::SetMain}) {
    (shop.*pick)();
    int shown = static_cast<int>(shop.ShopTap.Value());
    for (int i = 0; i < Contexts::Shop::SHOP_TAP_COUNT; i++) {
      EXPECT_EQ(pages.pages[i]->ActiveSelf(), i == shown) << "page " << i << " with tab " << shown;
      EXPECT_EQ(tabs[i]->TapContext()->IsSelect.Value(), i == shown);
      EXPECT_EQ(tabs[i]->selectedLook->ActiveSelf(), i == shown);
    }
  }
}

TEST_F(ShopTest, TheBackgroundTilesFollowTheScreenAndDriftWhilePlayIsPaused) {
  // The width always takes 5.5 tiles and the height follows the screen's ratio, which keeps tiles
  // square: about 9.78 tiles for 1920 and 12.22 for 2400.
  EXPECT_FLOAT_EQ(ShopBackgroundTexture::SizeFor({1080, 1920}).x, 5.5f);
  EXPECT_FLOAT_EQ(ShopBackgroundTexture::SizeFor({1080, 1920}).y, 5.5f * 1920 / 1080);
  engine::UiSystem::Get().screen.size = {1080, 2400};
  auto& background = scene.Create("Background").Add<ShopBackgroundTexture>();
  background.velocity = {.1f, -.2f};
  engine::Time::SetScale(0);
  // Sixty frames make one second of real time. Scaled time stands still here, so a drift that used
  // it would stay at 0.
  for (int i = 0; i < 60; i++) Frame();
  EXPECT_FLOAT_EQ(background.Size().y, 5.5f * 2400 / 1080);
  EXPECT_NEAR(background.Position().x, .1f, 1e-3f);
  EXPECT_NEAR(background.Position().y, -.2f, 1e-3f);
}

TEST_F(ShopTest, AShowcaseTurnsWhilePausedAndStopsWhenItsPageIsHidden) {
  engine::Object& page = scene.Create("PetPage");
  engine::Object& table = scene.Create("Table");
  auto& spin = page.Add<ShopPetMovement>();
  spin.rotateTransform = table;
  engine::Time::SetScale(0);
  for (int i = 0; i < 60; i++) Frame();  // a second of five
  EXPECT_TRUE(spin.Spinning());
  // A turn takes five seconds, so one second gives 360 / 5 = 72 degrees. A frame turns 1.2
  // degrees, and the tolerance of 4 allows for about three frames.
  EXPECT_NEAR(table.LocalEuler().y, 72, 4);
  // The table is not under the page and stays active, so it stands still only because hiding the
  // page ends the spin.
  page.SetActive(false);
  EXPECT_FALSE(spin.Spinning());
  float stopped = table.LocalEuler().y;
  for (int i = 0; i < 30; i++) Frame();
  EXPECT_EQ(table.LocalEuler().y, stopped);
  page.SetActive(true);
  EXPECT_TRUE(spin.Spinning()) << "each showing starts a new spin";
}

}  // namespace
}  // namespace tollmere
