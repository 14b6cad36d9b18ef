/*
 * Checks how yes-or-no questions share one popup: the first is shown, later ones wait, and an
 * answer goes to the callback of the question on show before the next title appears. Each question
 * hangs on its asker's Lifetime, whose end drops it unanswered.
 */
#include "game/screens/choice_popup.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace tollmere {
namespace {

TEST(ChoicePopupTest, QuestionsTakeTurnsAndAnswersReachTheirOwnAskers) {
  engine::Engine engine;
  ChoicePopupContext popup;
  engine::Lifetime shop, skins;
  std::vector<std::string> heard;
  popup.Ask(shop, {.title = "Buy?"}, [&](bool yes) { heard.push_back(yes ? "shop yes" : "shop no"); });
  popup.Ask(skins, {.title = "Wear?"}, [&](bool yes) { heard.push_back(yes ? "skins yes" : "skins no"); });
  EXPECT_TRUE(popup.IsOpen().Value());
  EXPECT_EQ(popup.Title.Value(), "Buy?");
  popup.yes.OnNext({});
  EXPECT_EQ(popup.Title.Value(), "Wear?");
  // Closing counts as a no.
  popup.close.OnNext({});
  EXPECT_EQ(heard, (std::vector<std::string>{"shop yes", "skins no"}));
  EXPECT_FALSE(popup.IsOpen().Value());
  popup.yes.OnNext({});  // a stray press with nothing asked
  EXPECT_EQ(heard.size(), 2u);
}

TEST(ChoicePopupTest, AnAskerThatEndsHearsNothing) {
  engine::Engine engine;
  ChoicePopupContext popup;
  bool heard = false;
  {
    // Locals end in reverse order: gone ends first, with its question still waiting, then world,
    // with its question on show.
    engine::Lifetime world;
    popup.Ask(world, {.title = "Leave?"}, [&](bool) { heard = true; });
    engine::Lifetime gone;
    popup.Ask(gone, {.title = "Never shown"}, [&](bool) { heard = true; });
  }
  EXPECT_FALSE(popup.IsOpen().Value()) << "a question goes with its asker, and the next one of a gone asker too";
  popup.yes.OnNext({});
  EXPECT_FALSE(heard);
}

}  // namespace
}  // namespace tollmere
