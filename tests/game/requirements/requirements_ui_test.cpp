/*
 * Checks that a requirements panel lays out, resizes and hides its rows as a requirement is paid
 * off or swapped for another. Each test registers goods with Require, takes a handler for the id,
 * builds the panel through the fixture, links the two and pops the panel up. From then on it acts
 * mostly through the handler and reads the effect back from the rows and the bubble, with no frame
 * run in between.
 */
#include <gtest/gtest.h>

#include "engine/ui/rect_transform.h"
#include "game/requirements/paying_fixture.h"
#include "game/requirements/requirements_ui.h"

namespace tollmere {
namespace {

constexpr uint64_t ID = 101;
// Two rows need 2 * (80 + 10) + 2 * 20 = 220 and one row 130, both above HEIGHT_MIN, so the
// minimum decides none of the heights checked here.
constexpr float ROW_HEIGHT = 80, SPACING = 10, PADDING = 20, HEIGHT_MIN = 100;

class RequirementsUITest : public PayingTest {
 protected:
  // A panel with a bubble and some rows, laid out as the look lays it out.
  RequirementsUI& Panel(int rows, bool canAddRows = true) {
    engine::Object& o = world.Create("Panel");
    bubble = &o.Add<engine::RectTransform>(engine::RectSettings{.size = {200, 100}});
    auto& panel = o.Add<RequirementsUI>();
    panel.topPadding = panel.bottomPadding = PADDING;
    panel.spacing = SPACING;
    panel.heightMin = HEIGHT_MIN;
    // These rows are stock for the panel to draw on. They are built without addRow, so added stays
    // 0 until the panel runs short.
    for (int i = 0; i < rows; i++) panel.unusedRequirementRows.emplace_back(Row(o));
    if (canAddRows)
      panel.addRow = [this, &o] {
        added++;
        return &Row(o);
      };
    return panel;
  }
  CollectableRow& Row(engine::Object& parent) {
    engine::Object& r = world.Create("Row", &parent);
    r.Add<engine::RectTransform>(engine::RectSettings{.size = {180, ROW_HEIGHT}});
    return r.Add<CollectableRow>();
  }
  static float Y(CollectableRow* row) { return row->GetObject().Get<engine::RectTransform>()->settings.position.y; }
  // RowOf gives null for a good that was never given a row, and that counts as not shown.
  static bool Shows(CollectableRow* row) { return row && row->GetObject().ActiveSelf(); }

  engine::RectTransform* bubble = nullptr;
  int added = 0;
};

TEST_F(RequirementsUITest, RowsGoTopToBottomByGoodIdAndThePanelGrowsToHoldThem) {
  // Fish comes first here, the reverse of id order, so rows laid out in list order would fail
  // below.
  Require(ID, {{FISH, 3}, {FRUIT, 2}});
  RequirementHandler& handler = Handler(ID);
  RequirementsUI& panel = Panel(2);
  panel.LinkRequirementHandler(handler);
  panel.PopUp();
  CollectableRow* fruit = panel.RowOf(FRUIT);
  CollectableRow* fish = panel.RowOf(FISH);
  ASSERT_TRUE(Shows(fruit) && Shows(fish));
  ASSERT_LT(FRUIT, FISH);
  EXPECT_LT(Y(fruit), Y(fish));  // the UI's y runs down: the lower id sits higher
  EXPECT_FLOAT_EQ(Y(fish) - Y(fruit), ROW_HEIGHT + SPACING);
  // With a gap of 90 and a sum of 0 the rows sit at -45 and 45.
  EXPECT_FLOAT_EQ(Y(fruit) + Y(fish), 0);  // centred
  EXPECT_FLOAT_EQ(bubble->settings.size.y, 2 * (ROW_HEIGHT + SPACING) + 2 * PADDING);
  EXPECT_EQ(fish->CurrentCount(), 3);
}

TEST_F(RequirementsUITest, PayingARowOffHidesItAndPayingTheLastHidesThePanel) {
  Require(ID, {{FRUIT, 1}, {FISH, 2}});
  RequirementHandler& handler = Handler(ID);
  RequirementsUI& panel = Panel(2);
  panel.LinkRequirementHandler(handler);
  panel.PopUp();
  handler.Consume(FRUIT, 1);
  EXPECT_FALSE(Shows(panel.RowOf(FRUIT)));
  EXPECT_FLOAT_EQ(Y(panel.RowOf(FISH)), 0);  // alone, in the middle
  EXPECT_FLOAT_EQ(bubble->settings.size.y, ROW_HEIGHT + SPACING + 2 * PADDING);
  handler.Consume(FISH, 1);
  EXPECT_EQ(panel.RowOf(FISH)->CurrentCount(), 1);
  handler.Consume(FISH, 1);
  EXPECT_FALSE(panel.GetObject().ActiveSelf());
}

TEST_F(RequirementsUITest, AFullyPaidRequirementShowsNothing) {
  Require(ID, {{FRUIT, 2}});
  // Paid before the handler exists, so nothing is owed at the link and fruit never gets a row.
  Payments().Pay(ID, FRUIT, 2);
  RequirementHandler& handler = Handler(ID);
  RequirementsUI& panel = Panel(1);
  panel.LinkRequirementHandler(handler);
  panel.PopUp();
  EXPECT_FALSE(panel.GetObject().ActiveSelf());
  EXPECT_EQ(panel.RowOf(FRUIT), nullptr);
}

TEST_F(RequirementsUITest, SettingTheTopPaddingLaysThePanelOutAtOnce) {
  Require(ID, {{FRUIT, 2}});
  RequirementHandler& handler = Handler(ID);
  RequirementsUI& panel = Panel(1);
  panel.LinkRequirementHandler(handler);
  panel.PopUp();
  float before = bubble->settings.size.y;
  float rowBefore = Y(panel.RowOf(FRUIT));
  // The bottom padding stays at 20, so the bubble grows by the 60 alone, from 130 to 190, and the
  // uneven paddings move the row off the middle.
  panel.SetTopPadding(PADDING + 60);
  EXPECT_FLOAT_EQ(bubble->settings.size.y, before + 60);
  EXPECT_NE(Y(panel.RowOf(FRUIT)), rowBefore);
}

TEST_F(RequirementsUITest, APanelOutOfRowsMakesOneMore) {
  Require(ID, {{FRUIT, 2}});
  Require(ID + 1, {{FISH, 4}});
  RequirementHandler& handler = Handler(ID);
  RequirementsUI& panel = Panel(1);
  panel.LinkRequirementHandler(handler);
  // Fruit took the only stocked row at the link, so fish has to come from addRow.
  handler.Setup(ID + 1);  // the next level asks for a good the panel has not shown
  panel.PopUp();
  EXPECT_EQ(added, 1);
  EXPECT_TRUE(Shows(panel.RowOf(FISH)));
  EXPECT_EQ(panel.RowOf(FISH)->CurrentCount(), 4);
  handler.Setup(ID);  // and back: the good keeps its row
  EXPECT_EQ(added, 1);
}

TEST_F(RequirementsUITest, AnEmptyListZeroesEveryRow) {
  Require(ID, {{FRUIT, 2}});
  Require(ID + 1, {});
  RequirementHandler& handler = Handler(ID);
  RequirementsUI& panel = Panel(1);
  panel.LinkRequirementHandler(handler);
  panel.PopUp();
  handler.Setup(ID + 1);
  // The row still belongs to fruit, so RowOf is not null here; only its count drops.
  EXPECT_EQ(panel.RowOf(FRUIT)->CurrentCount(), 0);
  EXPECT_FALSE(panel.GetObject().ActiveSelf());
}

}  // namespace
}  // namespace tollmere
