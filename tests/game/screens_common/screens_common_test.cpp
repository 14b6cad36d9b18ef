/*
 * Checks two small UI pieces: a popup context that reports only the step from open to closed, and
 * a row that hides at a count of 0 and punches its text when the count changes. The row tests call
 * Setup, then UpdateCount, and step frames to let the punch move.
 */
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "game/foundation/screens_common/collectable_row.h"
#include "game/foundation/screens_common/contexts.h"

namespace tollmere {
namespace {

TEST(PopUpContextTest, OnlyClosingAnOpenPopUpTellsOfIt) {
  engine::Engine engine;
  Contexts::PopUpContext popUp;
  int closed = 0;
  popUp.OnClosed().Subscribe(popUp, [&] { closed++; });
  // It starts out closed, so this changes nothing.
  popUp.SetIsOpen(false);
  EXPECT_EQ(closed, 0);
  popUp.SetIsOpen(true);
  popUp.SetIsOpen(true);
  EXPECT_EQ(closed, 0);
  popUp.close.OnNext();  // the close button
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(popUp.IsOpen().Value());
  popUp.Close();
  EXPECT_EQ(closed, 1);
}

class CollectableRowTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& hud = engine.scenes.CreateEmpty("World001");
  engine::Object& rowObject = hud.Create("Row");
  CollectableRow& row = rowObject.Add<CollectableRow>();
  engine::Text& text = hud.Create("Count", &rowObject).Add<engine::Text>();
  // The row writes its count into this text, so the link has to stand before Setup.
  CollectableRowTest() { row.countText = text; }
  void Run(int frames) {
    for (int i = 0; i < frames; i++) engine.Frame(1 / 60.f);
  }
};

TEST_F(CollectableRowTest, HidesAtZeroAndShowsAgainWithAPunch) {
  row.Setup(3, {}, 2);
  EXPECT_TRUE(rowObject.ActiveSelf());
  EXPECT_EQ(text.Get(), "2");
  row.UpdateCount(0);
  EXPECT_FALSE(row.IsShowing);
  EXPECT_FALSE(rowObject.ActiveSelf());
  row.UpdateCount(3);
  EXPECT_TRUE(rowObject.ActiveSelf());
  EXPECT_EQ(text.Get(), "3");
  Run(3);
  EXPECT_NE(text.GetObject().LocalScale(), glm::vec3(1)) << "the count punches";
}

TEST_F(CollectableRowTest, TheSameCountStartsNothingAndANewCountRestartsThePunchFromOne) {
  row.Setup(3, {}, 5);
  row.UpdateCount(5);
  // Three frames move a started punch off 1, as the test above shows, so exactly 1 means none
  // began.
  Run(3);
  EXPECT_EQ(text.GetObject().LocalScale(), glm::vec3(1));
  row.UpdateCount(6);
  Run(3);
  // A punch begun from a half-scaled text would end off 1.
  row.UpdateCount(7);
  EXPECT_EQ(text.GetObject().LocalScale(), glm::vec3(1)) << "the first punch is finished at once";
  Run(12);
  EXPECT_NEAR(text.GetObject().LocalScale().x, 1, 1e-4) << "a punch ends where it began";
}

}  // namespace
}  // namespace tollmere
