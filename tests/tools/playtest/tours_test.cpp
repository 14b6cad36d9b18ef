// The screen tours, against screens made of button names: when a tour starts, what it taps in what order, and
// what it counts.
#include "tours.h"

#include <gtest/gtest.h>

namespace playtest {
namespace {

constexpr float FRAME = 1 / 30.f;

const std::vector<Tour> TOURS = {
    {"options", "OptionButton", "OptionScreen", {{"MusicSwitch"}, {"MusicSwitch"}, {"OpenCredits"}, {"CreditsBack"}}},
    {"pets", "PetButton", "PetScreen", {}},
};

std::vector<SeenButton> Panel(bool withPets = true) {
  std::vector<SeenButton> seen = {{nullptr, "OptionButton", "SidePanel", {0, 0}, ""}};
  if (withPets) seen.push_back({nullptr, "PetButton", "SidePanel", {0, 0}, ""});
  return seen;
}

std::vector<SeenButton> Options(bool credits = false) {
  if (credits) return {{nullptr, "CreditsBack", "OptionScreen", {0, 0}, ""}, {nullptr, "Close", "OptionScreen", {0, 0}, ""}};
  std::vector<SeenButton> seen;
  for (const char* name : {"MusicSwitch", "SoundSwitch", "OpenCredits", "Close"})
    seen.push_back({nullptr, name, "OptionScreen", {0, 0}, ""});
  return seen;
}

// Plays frames with the screen that each tap leads to, and gives the taps in order.
struct Player {
  ScreenTours tours{TOURS};
  float now = 0;
  std::vector<std::string> taps, visits;

  void Frames(float seconds, const std::function<std::vector<SeenButton>()>& screen, bool free = true) {
    for (float end = now + seconds; now < end; now += FRAME) {
      std::vector<SeenButton> seen = screen();
      tours.Look(seen, now);
      for (auto& v : tours.TakeVisits()) visits.push_back(v);
      if (auto tap = tours.Choose(seen, now, free)) taps.push_back(tap->name);
    }
  }
};

TEST(ScreenTours, NoTourBeforeTheIslandIsLookedAtNorWhileThePlayerIsBusy) {
  Player p;
  p.Frames(ScreenTours::FIRST_AFTER - 1, [] { return Panel(); });
  EXPECT_TRUE(p.taps.empty());
  p.Frames(5, [] { return Panel(); }, false);
  EXPECT_TRUE(p.taps.empty());
  p.Frames(1, [] { return Panel(); });
  EXPECT_EQ(p.taps, std::vector<std::string>{"OptionButton"});
}

TEST(ScreenTours, GoesThroughAScreenInOrderAndClosesIt) {
  Player p;
  p.now = ScreenTours::FIRST_AFTER;
  bool open = false, credits = false;
  auto screen = [&] { return open ? Options(credits) : Panel(); };
  // The taps lead where a real screen would: the tour's own taps are read back from `taps`.
  for (int frame = 0; frame < 30 * 20; frame++) {
    size_t before = p.taps.size();
    p.Frames(FRAME, screen);
    if (p.taps.size() == before) continue;
    const std::string& tap = p.taps.back();
    if (tap == "OptionButton") open = true;
    if (tap == "OpenCredits") credits = true;
    if (tap == "CreditsBack") credits = false;
    if (tap == "Close") open = false;
  }
  std::vector<std::string> expected = {"OptionButton", "MusicSwitch", "MusicSwitch", "OpenCredits", "CreditsBack",
                                       "Close"};
  EXPECT_EQ(p.taps, expected);
  EXPECT_EQ(p.visits, std::vector<std::string>{"options"});
  EXPECT_FALSE(p.tours.Busy());
}

TEST(ScreenTours, TakesTheScreensByTurnsAndWaitsBetweenTours) {
  Player p;
  p.now = ScreenTours::FIRST_AFTER;
  std::string open;
  auto screen = [&]() -> std::vector<SeenButton> {
    if (open == "options") return {{nullptr, "Close", "OptionScreen", {0, 0}, ""}};
    if (open == "pets") return {{nullptr, "Close", "PetScreen", {0, 0}, ""}};
    return Panel();
  };
  std::vector<std::string> opened;
  for (int frame = 0; frame < 30 * int(ScreenTours::EVERY * 2.5f); frame++) {
    size_t before = p.taps.size();
    p.Frames(FRAME, screen);
    if (p.taps.size() == before) continue;
    if (p.taps.back() == "OptionButton") open = "options", opened.push_back(open);
    if (p.taps.back() == "PetButton") open = "pets", opened.push_back(open);
    if (p.taps.back() == "Close") open.clear();
  }
  EXPECT_EQ(opened, (std::vector<std::string>{"options", "pets", "options"}));
}

TEST(ScreenTours, AScreenOpenedAgainAtOnceIsNoLongerTheTours) {
  Player p;
  p.now = ScreenTours::FIRST_AFTER;
  bool open = false;
  auto screen = [&]() -> std::vector<SeenButton> {
    if (open) return {{nullptr, "Close", "PetScreen", {0, 0}, ""}};
    return Panel();
  };
  p.tours = ScreenTours(TOURS, 1);
  p.Frames(FRAME, screen);
  ASSERT_EQ(p.taps.back(), "PetButton");
  open = true;
  p.Frames(ScreenTours::READ_TIME * 2, screen);
  ASSERT_EQ(p.taps.back(), "Close");
  // Gone for one frame, in which another hand's tap opens it again: the tour leaves it to that hand.
  open = false;
  p.tours.Look(screen(), p.now);
  p.now += FRAME;
  open = true;
  size_t taps = p.taps.size();
  p.Frames(ScreenTours::GIVE_UP * 2, screen);
  EXPECT_EQ(p.taps.size(), taps);
  EXPECT_FALSE(p.tours.Busy());
}

TEST(ScreenTours, ALaterLifeStartsOnAnotherScreen) {
  Player p;
  p.tours = ScreenTours(TOURS, 1);
  p.now = ScreenTours::FIRST_AFTER;
  p.Frames(1, [] { return Panel(); });
  EXPECT_EQ(p.taps, std::vector<std::string>{"PetButton"});
}

TEST(ScreenTours, AStepWhoseButtonNeverShowsIsGivenUp) {
  Player p;
  p.now = ScreenTours::FIRST_AFTER;
  bool open = false;
  // A screen without the credits: both switch taps, then the credits steps are given up and the screen closed.
  auto screen = [&]() -> std::vector<SeenButton> {
    if (!open) return Panel();
    return {{nullptr, "MusicSwitch", "OptionScreen", {0, 0}, ""}, {nullptr, "Close", "OptionScreen", {0, 0}, ""}};
  };
  for (int frame = 0; frame < 30 * 20; frame++) {
    size_t before = p.taps.size();
    p.Frames(FRAME, screen);
    if (p.taps.size() == before) continue;
    if (p.taps.back() == "OptionButton") open = true;
    if (p.taps.back() == "Close") open = false;
  }
  EXPECT_EQ(p.taps, (std::vector<std::string>{"OptionButton", "MusicSwitch", "MusicSwitch", "Close"}));
}

TEST(ScreenTours, CountsEveryShowingOfAKindWhoeverOpenedIt) {
  Player p;
  // The pet screen opened twice by something else, the option screen once; no tour is due yet.
  auto pets = [] { return std::vector<SeenButton>{{nullptr, "Close", "PetScreen", {0, 0}, ""}}; };
  p.Frames(1, pets);
  p.Frames(1, [] { return Panel(); });
  p.Frames(1, pets);
  p.Frames(1, [] { return Options(); });
  EXPECT_EQ(p.visits, (std::vector<std::string>{"pets", "pets", "options"}));
  EXPECT_TRUE(p.taps.empty());
}

TEST(ScreenTours, AScreenThatCannotBeOpenedWaitsForItsNextTurn) {
  Player p;
  p.now = ScreenTours::FIRST_AFTER;
  bool open = false;
  // No pet button on this island: the option screen is taken each time.
  auto screen = [&]() -> std::vector<SeenButton> {
    if (open) return {{nullptr, "Close", "OptionScreen", {0, 0}, ""}};
    return Panel(false);
  };
  int opened = 0;
  for (int frame = 0; frame < 30 * int(ScreenTours::EVERY * 1.5f); frame++) {
    size_t before = p.taps.size();
    p.Frames(FRAME, screen);
    if (p.taps.size() == before) continue;
    if (p.taps.back() == "OptionButton") open = true, opened++;
    if (p.taps.back() == "Close") open = false;
  }
  EXPECT_EQ(opened, 2);
}

}  // namespace
}  // namespace playtest
