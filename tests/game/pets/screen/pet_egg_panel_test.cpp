/*
 * These tests hand pet data straight to the egg panel, the card, the gem button and the
 * description, without the pet screen around them, and check what is shown. An island egg is
 * driven by the time since it was received, which ReceivedAgo sets before the data are handed
 * over. A special egg is driven by the count of videos left in its PetEggInfo, and the gem button
 * by the gems held. After the first hand-over the parts have to follow later changes by
 * themselves, which is why many tests call OnValueChanged once and then only run frames or change
 * a count.
 */
#include <gtest/gtest.h>

#include "engine/locale/terms.h"
#include "engine/ui/button.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/pets/pet_fixture.h"
#include "game/pets/screen/pet_egg_buttons.h"
#include "game/pets/screen/pet_egg_info_ui.h"
#include "game/pets/screen/pet_setters.h"

namespace tollmere {
namespace {

using Contexts::Pet::PetEggInfo;

// The egg panel with all its groups, and a card's countdown beside it.
class PetEggPanelTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    engine::Object& o = world.Create("EggPanel");
    panel = &o.Add<PetEggButtons>();
    panel->timeLeftGroup = world.Create("TimeLeft", &o);
    panel->timesUpGroup = world.Create("TimesUp", &o);
    panel->specialInfoGroup = world.Create("Special", &o);
    engine::Object& rv = world.Create("LeftRV", &o);
    rv.Add<engine::Text>();
    engine::Terms& terms = engine.Service<engine::Terms>();
    // The panel's text is filled in from this term, so a count of 3 reads "3 left".
    terms.Set("left", "{rvcount} left");
    panel->leftRVText = rv.Add<engine::LocalizedText>("left");
    engine::Object& clock = world.Create("Clock", &o);
    panel->timerContextHolder = clock.Add<TimerContextHolder>();
    // The panel's groups start hidden, so a group found shown in a test was switched on by the
    // panel.
    for (engine::Object* group : {panel->timeLeftGroup.Get(), panel->timesUpGroup.Get(), panel->specialInfoGroup.Get()})
      group->SetActive(false);

    engine::Object& c = world.Create("Card");
    card = &c.Add<PetEggInfoUI>();
    card->timeLeftGroup = world.Create("CardTimeLeft", &c);
    card->timesUpGroup = world.Create("CardTimesUp", &c);
    card->timerContextHolder = world.Create("CardClock", &c).Add<TimerContextHolder>();
    Frame();
  }
  bool Shown(const engine::Ref<engine::Object>& group) { return group->ActiveSelf(); }
  // Each call makes a new info with its own count. A test that changes the count must keep the
  // pointer it gave to the panel; a second Info(4) would be another object that the panel does not
  // know.
  std::shared_ptr<PetEggInfo> Info(int id) { return std::make_shared<PetEggInfo>(Pets().GetPetData(id)); }

  PetEggButtons* panel = nullptr;
  PetEggInfoUI* card = nullptr;
};

// Time is up only once the elapsed seconds pass the hatch time; at the hatch time itself the countdown reads 0
// and the hatch-now button still shows. Overdue, the time left goes negative.
TEST_F(PetEggPanelTest, AnIslandEggIsTimeUpOnlyPastItsHatchTime) {
  const int hatchTime = Pets().GetPetData(1)->hatchTime;
  struct Case {
    int elapsed;
    bool timeUp;
    int left;
  };
  // The time left is the hatch time minus the elapsed time. With a hatch time of 600, the four
  // cases are 599, 600, 601 and 690 seconds elapsed, leaving 1, 0, -1 and -90.
  for (Case c : {Case{hatchTime - 1, false, 1}, Case{hatchTime, false, 0}, Case{hatchTime + 1, true, -1},
                 Case{hatchTime + 90, true, -90}}) {
    ReceivedAgo(1, c.elapsed);
    panel->OnValueChanged(Info(1));
    card->OnValueChanged(Pets().GetPetData(1));
    EXPECT_EQ(Shown(panel->timesUpGroup), c.timeUp) << c.elapsed << " s";
    EXPECT_EQ(Shown(panel->timeLeftGroup), !c.timeUp) << c.elapsed << " s";
    EXPECT_EQ(panel->Timer()->TimeLeftInSecond.Value(), c.left) << c.elapsed << " s";
    EXPECT_EQ(panel->Timer()->TimeFullInSecond.Value(), hatchTime);
    EXPECT_EQ(Shown(card->timesUpGroup), c.timeUp) << "the card follows the same rule, " << c.elapsed << " s";
    EXPECT_EQ(card->Timer()->TimeLeftInSecond.Value(), c.left);
  }
}

TEST_F(PetEggPanelTest, TheCountdownRunsOnEveryFrameAndTurnsToTheHatchButton) {
  const int hatchTime = Pets().GetPetData(1)->hatchTime;
  ReceivedAgo(1, hatchTime - 1);
  panel->OnValueChanged(Info(1));
  card->OnValueChanged(Pets().GetPetData(1));
  // One second is left at the start, so after 2.1 seconds the count has gone from 1 through 0 to
  // -1. The extra tenth keeps the check off the very moment the second changes.
  Run(2.1f);
  EXPECT_TRUE(Shown(panel->timesUpGroup));
  EXPECT_FALSE(Shown(panel->timeLeftGroup));
  EXPECT_TRUE(Shown(card->timesUpGroup));
  EXPECT_EQ(panel->Timer()->TimeLeftInSecond.Value(), -1);
}

TEST_F(PetEggPanelTest, AHeldCountdownStandsStill) {
  const int hatchTime = Pets().GetPetData(1)->hatchTime;
  ReceivedAgo(1, hatchTime - 1);
  panel->OnValueChanged(Info(1));
  card->OnValueChanged(Pets().GetPetData(1));
  panel->HoldTimer(true);
  card->HoldTimer(true);
  // Unheld, three seconds would take the count from 1 down to -2 and bring up the hatch button.
  Run(3);
  EXPECT_TRUE(Shown(panel->timeLeftGroup)) << "held, the hatch-now button stays";
  EXPECT_TRUE(Shown(card->timeLeftGroup));
  EXPECT_EQ(panel->Timer()->TimeLeftInSecond.Value(), 1);
  panel->HoldTimer(false);
  card->HoldTimer(false);
  // A single frame is enough because the hold stops only the display: on release the countdown
  // catches up with the time that really passed, and does not go on from 1.
  Frame();
  EXPECT_TRUE(Shown(panel->timesUpGroup));
  EXPECT_TRUE(Shown(card->timesUpGroup));
}

// A special egg shows its videos left until none is left, then only the hatch button; coming from an island egg,
// the countdown and the hatch button go at once.
TEST_F(PetEggPanelTest, ASpecialEggSwitchesToTheHatchButtonWhenNoVideoIsLeft) {
  ReceivedAgo(1, 10);
  panel->OnValueChanged(Info(1));
  ASSERT_TRUE(Shown(panel->timeLeftGroup));

  auto special = Info(4);  // three videos to unlock
  panel->OnValueChanged(special);
  EXPECT_TRUE(Shown(panel->specialInfoGroup));
  EXPECT_FALSE(Shown(panel->timeLeftGroup));
  EXPECT_FALSE(Shown(panel->timesUpGroup));
  EXPECT_EQ(panel->leftRVText->GetObject().Get<engine::Text>()->Get(), "3 left");

  // The assignment alone updates the panel, through its subscription to the count; OnValueChanged
  // is not called again.
  special->leftRVCountProperty = 1;
  EXPECT_TRUE(Shown(panel->specialInfoGroup));
  EXPECT_EQ(panel->leftRVText->GetObject().Get<engine::Text>()->Get(), "1 left");
  special->leftRVCountProperty = 0;
  EXPECT_FALSE(Shown(panel->specialInfoGroup));
  EXPECT_TRUE(Shown(panel->timesUpGroup));
  EXPECT_FALSE(Shown(panel->timeLeftGroup));

  // The panel no longer listens to an egg it has left.
  panel->OnValueChanged(Info(6));
  ASSERT_TRUE(Shown(panel->specialInfoGroup));
  // The count is already 0, so -1 makes a real change. A panel still subscribed to this egg would
  // now read "-1 left" and show the hatch button in place of pet 6's group.
  special->leftRVCountProperty = -1;
  EXPECT_TRUE(Shown(panel->specialInfoGroup));
  EXPECT_EQ(panel->leftRVText->GetObject().Get<engine::Text>()->Get(), "5 left");
}

TEST_F(PetEggPanelTest, ASpecialEggWithEveryVideoWatchedOffersOnlyTheHatchButton) {
  // Four videos are counted against the three needed, so the count left is 3 - 4 = -1. It is not
  // held at 0, and the hatch button has to show for anything at or below 0. The text is still
  // written, though its group is hidden.
  for (int i = 0; i < 4; i++) Pets().AddSpecialRVcount(4);
  panel->OnValueChanged(Info(4));
  EXPECT_TRUE(Shown(panel->timesUpGroup));
  EXPECT_FALSE(Shown(panel->specialInfoGroup));
  EXPECT_EQ(panel->leftRVText->GetObject().Get<engine::Text>()->Get(), "-1 left");
}

class PetGemButtonTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    engine::Object& o = world.Create("Gems");
    setter = &o.Add<PetGemButtonSetter>();
    button = &o.Add<engine::Button>();
    setter->gemButton = *button;
    setter->priceText = world.Create("Price", &o).Add<engine::Text>();
  }
  PetGemButtonSetter* setter = nullptr;
  engine::Button* button = nullptr;
};

// The price is the egg's unlock count (3 for pet 4): gems equal to it are enough.
TEST_F(PetGemButtonTest, PressableOnceTheGemsReachThePrice) {
  setter->OnValueChanged(Pets().GetPetData(4));
  EXPECT_EQ(setter->priceText->Get(), "3");
  struct Case {
    int gems;
    bool pressable;
  };
  int held = 0;
  // The gems are changed by the difference to the amount held, so the steps are +2, +1, +1 and -4.
  // The last case checks that the button is switched off again when the gems are spent.
  for (Case c : {Case{2, false}, Case{3, true}, Case{4, true}, Case{0, false}}) {
    Gems().AddMetaGoodCount(c.gems - held);  // the button follows every change of the count
    held = c.gems;
    EXPECT_EQ(button->interactable, c.pressable) << c.gems << " gems";
  }
}

TEST_F(PetGemButtonTest, NotPressableWhileHatchingIsLocked) {
  // Well above the price of 3, so that the lock alone can switch the button off.
  Gems().AddMetaGoodCount(10);
  setter->OnValueChanged(Pets().GetPetData(4));
  ASSERT_TRUE(button->interactable);
  setter->SetHatchLocked(true);
  EXPECT_FALSE(button->interactable);
  // A change of the count makes the button's state be worked out again, and the lock has to win
  // there too.
  Gems().AddMetaGoodCount(1);
  EXPECT_FALSE(button->interactable) << "more gems do not unlock it";
  setter->SetHatchLocked(false);
  EXPECT_TRUE(button->interactable);
}

// However often the pet changes, the background fits the text plus its margin and keeps its width.
TEST_F(PetTest, TheDescriptionBackgroundFitsItsTextWithoutGrowing) {
  engine::Object& o = world.Create("Description");
  auto& setter = o.Add<PetDescriptionSetter>();
  engine::Object& background = world.Create("Background", &o);
  auto& rect = background.Add<engine::RectTransform>(engine::RectSettings{.size = {800, 100}});
  setter.backgroundRect = rect;
  setter.backgroundMargin = {40, 30};
  // Pet 1 comes twice and the texts change in between. A margin added to the current size each
  // time would give 800 + 4 * 40 = 960; measured from the text it stays at 800 + 40 = 840.
  for (int id : {1, 2, 1, 4}) {
    setter.OnValueChanged(Pets().GetPetData(id));
    Frame();
  }
  EXPECT_EQ(rect.settings.size.x, 840);
  EXPECT_EQ(rect.settings.size.y, 30) << "without a font the text takes no room: the margin alone";
}

}  // namespace
}  // namespace tollmere
