/*
 * Checks which button, if any, ButtonToTap picks from those in sight. The choice rests on the
 * button's name, its screen, its words, the video option and how long the screen has been shown.
 * That time comes from a function passed in, so the tests set it without waiting.
 */
#include "screens.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

std::vector<SeenButton> Seen(std::initializer_list<std::pair<const char*, const char*>> buttons) {
  std::vector<SeenButton> seen;
  for (auto [name, screen] : buttons) seen.push_back({nullptr, name, screen, {0, 0}});
  return seen;
}

TEST(ButtonRules, OffersAreAnsweredAsTheOptionSays) {
  auto seen = Seen({{"NoThanks", "golden_axe"}, {"Watch", "golden_axe"}});
  auto shown = [](const std::string&) { return 5.f; };
  EXPECT_EQ(ButtonToTap(seen, Videos::Always, shown)->name, "Watch");
  EXPECT_EQ(ButtonToTap(seen, Videos::Never, shown)->name, "NoThanks");
}

TEST(ButtonRules, AGiftIsTakenByAPlayerWhoWatchesNoVideo) {
  auto shown = [](const std::string&) { return 5.f; };
  // Both offers have the same button names and differ only in the words on Watch, so those words
  // must decide.
  auto offer = [](const char* words) {
    return std::vector<SeenButton>{{nullptr, "Watch", "free_supply", {0, 0}, words},
                                   {nullptr, "NoThanks", "free_supply", {0, 0}, "No thanks"}};
  };
  EXPECT_EQ(ButtonToTap(offer("Get it free"), Videos::Never, shown)->name, "Watch");
  EXPECT_EQ(ButtonToTap(offer("Watch video"), Videos::Never, shown)->name, "NoThanks");
  EXPECT_EQ(ButtonToTap(offer("Watch video"), Videos::Always, shown)->name, "Watch");
}

TEST(ButtonRules, AWantedVideoIsWatchedToTheEnd) {
  auto seen = Seen({{"Close", "AdCard"}});
  struct Case {
    Videos videos;
    float shownFor;
    bool taps;
  };
  // Always leaves the ad alone at 10 seconds and closes it at 40; Never closes it at 2, but not
  // yet at 0.5.
  for (Case c : {Case{Videos::Always, 10, false}, Case{Videos::Always, 40, true}, Case{Videos::Never, 0.5f, false},
                 Case{Videos::Never, 2, true}}) {
    auto tap = ButtonToTap(seen, c.videos, [&](const std::string&) { return c.shownFor; });
    EXPECT_EQ(tap.has_value(), c.taps) << int(c.videos) << " after " << c.shownFor;
  }
}

TEST(ButtonRules, AScreenIsReadBeforeItsButtonIsTapped) {
  auto seen = Seen({{"Ok", "no_video"}});
  EXPECT_FALSE(ButtonToTap(seen, Videos::Never, [](const std::string&) { return 0.1f; }));
  EXPECT_TRUE(ButtonToTap(seen, Videos::Never, [](const std::string&) { return 1.f; }));
}

TEST(ButtonRules, UnknownButtonsAreLeftAlone) {
  auto seen = Seen({{"Settings", "hud"}, {"Shop", "hud"}});
  // A hundred seconds rules out waiting as the reason: these names are simply not ones to tap.
  EXPECT_FALSE(ButtonToTap(seen, Videos::Always, [](const std::string&) { return 100.f; }));
}

}  // namespace
}  // namespace playtest
