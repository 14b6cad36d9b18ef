/*
 * These tests run the pet screen as a player would, by tapping at screen positions, and read the
 * outcome from the context, the pet states and the groups shown. SetUp composes the pet service,
 * builds the window by hand and injects the context into the screen last, when all its references
 * are set. From then on the context is the shared state: opening, tab choice and the hatch lock go
 * through it, and the screen follows. The card is not part of the screen's own references, so
 * tests hand it its egg themselves.
 */
#include "game/pets/screen/pet_system_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "game/pets/pet_fixture.h"
#include "game/pets/screen/pet_card.h"
#include "game/pets/screen/pet_egg_buttons.h"
#include "game/pets/screen/pet_egg_info_ui.h"
#include "game/pets/screen/pet_setters.h"
#include "game/tutorials/ui_tutorial_fixture.h"

namespace tollmere {
namespace {

using namespace testing;

// Each position is used both to place a button and to tap it, so the two cannot drift apart.
constexpr glm::vec2 HATCH_NOW{700, 1000}, HATCH{540, 1000}, ISLAND_TAB{200, 1300}, SPECIAL_TAB{540, 1300},
    SHOP_TAB{880, 1300};

// The pet screen as the look builds it, cut down: a window, the tab row, an egg panel with its buttons and one
// card with its countdown.
class PetScreenTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    engine::UiSystem::Get().screen.size = SCREEN;
    AddButtonHighlightTemplate(engine);
    Compose();
    engine::Object& canvas = ScreenCanvas(world);
    ui = &canvas.Add<PetSystemUI>();
    engine::Object& window = world.Create("Window", &canvas);
    window.Add<engine::RectTransform>().Stretch();
    ui->window = window;
    // The order has to match the values of PetTag, since the tab test compares a tab's index with
    // the tag cast to int: island 0, special 1, shop 2.
    const glm::vec2 tabs[] = {ISLAND_TAB, SPECIAL_TAB, SHOP_TAB};
    for (int i = 0; i < 3; i++) {
      ui->tabs[i].button = ButtonAt(window, tabs[i], "Tab");
      ui->tabs[i].selectedLook = world.Create("Selected", &ui->tabs[i].button->GetObject());
    }
    engine::Object& panel = world.Create("EggPanel", &window);
    panel.Add<engine::RectTransform>().Stretch();
    eggPanel = &panel.Add<PetEggButtons>();
    engine::Object& counting = world.Create("TimeLeft", &panel);
    counting.Add<engine::RectTransform>().Stretch();
    // The button is a child of the countdown group, so hiding the group takes the button out of
    // reach with it. The hatch button hangs under its own group in the same way.
    ui->hatchNowButton = ButtonAt(counting, HATCH_NOW, "HatchNow");
    eggPanel->timeLeftGroup = counting;
    engine::Object& timesUp = world.Create("TimesUp", &panel);
    timesUp.Add<engine::RectTransform>().Stretch();
    ui->hatchButton = ButtonAt(timesUp, HATCH, "Hatch");
    eggPanel->timesUpGroup = timesUp;
    ui->eggButtons = *eggPanel;

    engine::Object& cardObject = world.Create("Card", &window);
    card = &cardObject.Add<PetEggInfoUI>();
    card->timeLeftGroup = world.Create("CardTimeLeft", &cardObject);
    card->timesUpGroup = world.Create("CardTimesUp", &cardObject);
    ui->Inject(context);
    Frame();
  }
  // Pet 1's egg, a second before its time is up, shown in the open screen and on its card.
  void ShowFirstEggCounting() {
    // The time of receipt is set before Refresh, so that the context picks it up when the screen
    // opens.
    ReceivedAgo(1, Pets().GetPetData(1)->hatchTime - 1);
    context.Refresh();
    context.Open();
    card->OnValueChanged(Pets().GetPetData(1));
    Frame();
  }
  // Searches the whole world, so a highlight left behind anywhere counts as shown.
  bool HighlightShown() { return world.FindComponent<UITutorial_Button>() != nullptr; }
  bool Counting() { return eggPanel->timeLeftGroup->ActiveSelf() && card->timeLeftGroup->ActiveSelf(); }

  PetSystemUI* ui = nullptr;
  PetEggButtons* eggPanel = nullptr;
  PetEggInfoUI* card = nullptr;
};

TEST_F(PetScreenTest, TheTabButtonsSwitchTabsAndMarkTheCurrentOne) {
  context.Open();
  Frame();
  struct Case {
    glm::vec2 at;
    PetTag tag;
  };
  for (Case c : {Case{SPECIAL_TAB, PetTag::Special}, Case{SHOP_TAB, PetTag::Shop}, Case{ISLAND_TAB, PetTag::Island}}) {
    Tap(engine, c.at);
    EXPECT_EQ(context.SelectedPetTag.Value(), c.tag);
    for (int i = 0; i < 3; i++)
      EXPECT_EQ(ui->tabs[i].selectedLook->ActiveSelf(), i == static_cast<int>(c.tag)) << "tab " << i;
  }
}

// The highlight holds the egg panel's countdown and the card's, so the egg cannot hatch by itself under it; both
// run on once it ends, however it ends.
TEST_F(PetScreenTest, TheHatchNowHighlightHoldsBothCountdownsUntilItEnds) {
  struct Case {
    const char* how;
    std::function<void()> end;
  };
  // Pressing the button must come last: it hatches the pet, while the other two endings leave an
  // egg for the next pass.
  for (const Case& c : {Case{"closing the screen", [this] { context.Close(); }},
                        Case{"hatching being locked", [this] { context.SetIsHatchLocked(true); }},
                        Case{"pressing the button", [this] { Tap(engine, HATCH_NOW); }}}) {
    // The second case ends with hatching locked, which would keep the next pass from pressing its
    // button.
    context.SetIsHatchLocked(false);
    ShowFirstEggCounting();
    ASSERT_TRUE(ui->PlayHatchNowTutorial()) << c.how;
    // Only one second is left, so without the hold both countdowns would be over well within these
    // three.
    Run(3);
    EXPECT_TRUE(Counting()) << c.how << ": held past the hatch time";
    c.end();
    Frame();
    Frame();
    EXPECT_FALSE(HighlightShown()) << c.how;
    EXPECT_FALSE(eggPanel->IsTimerHeld()) << c.how;
    EXPECT_FALSE(card->IsTimerHeld()) << c.how;
  }
  EXPECT_EQ(StateOf(1), PetState::Hatched) << "the first pet's hatch-now is free";
}

TEST_F(PetScreenTest, NoHatchNowHighlightWhenItsButtonIsNotShown) {
  ReceivedAgo(1, Pets().GetPetData(1)->hatchTime + 5);  // time up: the hatch button shows instead
  context.Refresh();
  context.Open();
  Frame();
  ASSERT_FALSE(ui->hatchNowButton->GetObject().ActiveInHierarchy());
  // No highlight is started and null comes back, so a caller has to check the result before using
  // it. The countdown must not be held either, as no highlight would be there to let it go.
  EXPECT_EQ(ui->PlayHatchNowTutorial(), nullptr);
  EXPECT_FALSE(eggPanel->IsTimerHeld());
}

TEST_F(PetScreenTest, TheHatchButtonsCannotBePressedWhileHatchingIsLocked) {
  ReceivedAgo(1, Pets().GetPetData(1)->hatchTime + 5);
  context.Refresh();
  context.Open();
  context.SetIsHatchLocked(true);
  Frame();
  EXPECT_FALSE(ui->hatchButton->interactable);
  EXPECT_FALSE(ui->hatchNowButton->interactable);
  // The same tap hatches the egg further down once the lock is off, which shows that it does land
  // on the button and that the lock is what stops it here.
  Tap(engine, HATCH);
  EXPECT_EQ(StateOf(1), PetState::Egg);
  context.SetIsHatchLocked(false);
  EXPECT_TRUE(ui->hatchButton->interactable);
  Tap(engine, HATCH);
  EXPECT_EQ(StateOf(1), PetState::Hatched);
}

TEST_F(PetScreenTest, TheStageClearClosesTheScreen) {
  context.Open();
  Frame();
  ASSERT_TRUE(ui->window->ActiveSelf());
  // No frame runs before the checks: the screen has to be closed by the time Broadcast returns.
  EventBroadcaster::Broadcast(Events::StageClear{});
  EXPECT_FALSE(context.IsOpen.Value());
  EXPECT_FALSE(ui->window->ActiveSelf());
}

}  // namespace
}  // namespace tollmere
