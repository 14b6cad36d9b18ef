/*
 * Builds the in-game side column out of bare objects and checks how it answers to the state around
 * it. Build wires the panel to the pet context, the buff list and a world number, and the tests
 * then change the pet state, the trader, the buffs or the broadcast stage and look at what shows.
 * The pet mark and the trader's buttons are read straight after a change, while slides, taps and
 * the buff's text are given frames first.
 */
#include "game/hud/game_play_side_ui.h"

#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/data/player_status_database.h"
#include "game/gems/rv_gem_button.h"
#include "game/merchants/gem_merchant.h"
#include "game/pets/pet_fixture.h"
#include "game/timed_buffs/timed_buff_system.h"
#include "game/tutorials/ui_tutorial_fixture.h"

namespace tollmere {
namespace {

using namespace testing;

// The button's place before the column slides. Tests that tap it add SHOWN to x, so the press
// lands at (200, 300).
constexpr glm::vec2 PET_BUTTON{100, 300};
constexpr float SHOWN = 100, HIDDEN = -300;

// The side column as the look builds it: the pet button, its pulse and mark, and the buff's status.
class SidePanelTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    engine::UiSystem::Get().screen.size = SCREEN;
    DatabaseCenter::Register(std::make_unique<PlayerStatusDatabase>());
    Compose();
  }
  // Fills in the panel's references before Inject hands it the world and the contexts, then runs
  // one frame. State that must be there from the start, such as the stored intro flag, has to be
  // set before this call.
  GamePlaySideUI& Build(int worldId) {
    engine::Object& canvas = ScreenCanvas(world);
    engine::Object& column = world.Create("Column", &canvas);
    column.Add<engine::RectTransform>().Stretch();
    side = &canvas.Add<GamePlaySideUI>();
    side->slideRect = *column.Get<engine::RectTransform>();
    side->shownX = SHOWN;
    side->hiddenX = HIDDEN;
    side->canvasGroup = column.Add<engine::CanvasGroup>();
    side->petButton = ButtonAt(column, PET_BUTTON, "PetButton");
    side->petButtonObject = side->petButton->GetObject();
    side->petButtonPulse = world.Create("Pulse", &side->petButton->GetObject());
    side->petReadyMark = world.Create("Mark", &side->petButton->GetObject());
    side->skinButtonObject = world.Create("SkinRow", &column);
    side->rvGemButton = world.Create("GemVideoRow", &column).Add<RVGemButton>();
    engine::Object& buff = world.Create("Buff", &column);
    side->buffStatus = buff;
    side->buffTimeText = world.Create("Time", &buff).Add<engine::Text>();
    world_ = World{worldId, worldId};
    side->Inject(world_, nullptr, &context, &buffs);
    Frame();
    return *side;
  }
  float X() { return side->slideRect->settings.position.x; }

  World world_;
  TimedBuffStatusContext buffs;
  GamePlaySideUI* side = nullptr;
};

TEST_F(SidePanelTest, ThePetButtonPulsesWhileAnEggIsReadyAndHatchingIsNotLocked) {
  Build(2);
  struct Case {
    bool ready, locked, emphasized;
  };
  // The lock wins over a ready egg. The last case repeats the first, so the emphasis is also seen
  // to come back after it has been off.
  for (Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, true, false}, Case{false, false, false},
                 Case{true, false, true}}) {
    context.HaveEggReadyToHatch = c.ready;
    context.SetIsHatchLocked(c.locked);
    EXPECT_EQ(side->IsEmphasized(), c.emphasized) << "ready " << c.ready << ", locked " << c.locked;
    EXPECT_EQ(side->petReadyMark->ActiveSelf(), c.emphasized);
  }
}

TEST_F(SidePanelTest, TheSkinAndGemVideoButtonsShowWhileTheGemTraderIsActive) {
  Build(3);
  // Fails the test if the two buttons disagree, so the one answer returned stands for both.
  auto shown = [this] {
    bool skin = side->skinButtonObject->ActiveSelf(), gem = side->rvGemButton->GetObject().ActiveSelf();
    EXPECT_EQ(skin, gem);
    return skin;
  };
  EXPECT_FALSE(shown()) << "an island without a trader shows neither";
  auto& trader = world.Create("GemMerchant").Add<GemMerchant>();
  side->SetGemMerchant(&trader);
  EXPECT_TRUE(shown()) << "a trader standing there from the start";
  trader.Deactivate();  // as when he waits hidden for the alpha dragon's level
  EXPECT_FALSE(shown());
  trader.Appear();
  EXPECT_TRUE(shown());
  side->SetGemMerchant(nullptr);
  // The trader goes away and comes back, because Appear is the step that would show the buttons
  // again if the panel were still listening to him.
  trader.Deactivate();
  trader.Appear();
  EXPECT_FALSE(shown()) << "a trader no longer given is no longer followed";
}

TEST_F(SidePanelTest, IslandOneHasNoPetButton) {
  Build(1);
  EXPECT_FALSE(side->petButtonObject->ActiveSelf());
  context.HaveEggReadyToHatch = true;
  EXPECT_FALSE(side->IsEmphasized());
}

TEST_F(SidePanelTest, ThePetButtonOpensThePetScreenUnlessThePanelTakesNoInput) {
  Build(2);
  // The button is under the tap point only once the column has slid in, hence the second of
  // running. Otherwise the first tap could simply miss, and the closed screen would prove nothing
  // about the input switch.
  side->SetEnable(true);
  Run(1);
  side->SetInteratable(false);  // as during an evolution
  Frame();
  Tap(engine, PET_BUTTON + glm::vec2(SHOWN, 0));
  EXPECT_FALSE(context.IsOpen.Value());
  side->SetInteratable(true);
  Frame();  // what takes presses is known from the frame's layout
  Tap(engine, PET_BUTTON + glm::vec2(SHOWN, 0));
  EXPECT_TRUE(context.IsOpen.Value());
}

TEST_F(SidePanelTest, SlidesInWhenTheIslandIsPlayableAndOutAtTheStageClear) {
  Build(2);
  Run(1);
  EXPECT_EQ(X(), HIDDEN) << "out while the intro plays";
  EventBroadcaster::Broadcast(Events::StageIntroDone{2});
  Run(1);
  EXPECT_EQ(X(), SHOWN);
  EventBroadcaster::Broadcast(Events::StageClear{});
  Run(1);
  EXPECT_EQ(X(), HIDDEN);
}

TEST_F(SidePanelTest, SlidesInAtOnceOnAnIslandWhoseIntroWasShown) {
  DatabaseCenter::Get<PlayerStatusDatabase>()->SetIntroShown();
  Build(2);
  Run(1);
  EXPECT_EQ(X(), SHOWN);
}

TEST_F(SidePanelTest, ShowsTheRunningBuffsTimeLeft) {
  Build(2);
  EXPECT_FALSE(side->buffStatus->ActiveSelf());
  auto running = std::make_shared<BuffTimerContext>(3);
  // 65 seconds are one minute and five seconds, each part padded to two digits. Lowering the value
  // to 64 later shows that the text follows TimeLeft without the buff being added again.
  running->TimeLeft = 65;
  buffs.BuffTimers.Add(running);
  Frame();
  EXPECT_TRUE(side->buffStatus->ActiveSelf());
  EXPECT_EQ(side->buffTimeText->Get(), "01:05");
  running->TimeLeft = 64;
  Frame();
  EXPECT_EQ(side->buffTimeText->Get(), "01:04");
  buffs.BuffTimers.Remove(running);
  Frame();
  EXPECT_FALSE(side->buffStatus->ActiveSelf());
}

}  // namespace
}  // namespace tollmere
