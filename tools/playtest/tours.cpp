#include "tours.h"

#include "engine/core/object.h"
#include "engine/ui/button.h"

namespace playtest {

namespace {

constexpr const char* SIDE_PANEL = "SidePanel";
constexpr const char* CLOSE = "Close";

std::optional<SeenButton> Named(const std::vector<SeenButton>& seen, const std::string& name,
                                const std::string& screen = "") {
  for (const SeenButton& b : seen)
    if (b.name == name && (screen.empty() || b.screen == screen)) return b;
  return std::nullopt;
}

// Whether a button wears a mark of this name, as a player sees a lock or a tick on a card.
bool Marked(const SeenButton& b, const char* mark) {
  if (!b.button) return false;
  engine::Object* o = b.button->GetObject().Find(mark);
  return o && o->ActiveInHierarchy();
}

// A skin card: one not yet owned, a different one each time, to see whether its price can be paid; or one owned
// and not worn, to wear it.
std::optional<SeenButton> LockedCard(const std::vector<SeenButton>& onScreen) {
  static int turn = 0;
  std::vector<SeenButton> locked;
  for (const SeenButton& b : onScreen)
    if (b.name == "Card" && Marked(b, "Locked")) locked.push_back(b);
  if (locked.empty()) return std::nullopt;
  return locked[turn++ % locked.size()];
}

std::optional<SeenButton> OwnedCard(const std::vector<SeenButton>& onScreen) {
  for (const SeenButton& b : onScreen)
    if (b.name == "Card" && !Marked(b, "Locked") && !Marked(b, "Worn")) return b;
  return std::nullopt;
}

}  // namespace

const std::vector<Tour>& Tours() {
  static const std::vector<Tour> tours = {
      // A switch flipped and flipped back leaves the player's choice as it was.
      {"options", "OptionButton", "OptionScreen",
       {{"MusicSwitch"}, {"MusicSwitch"}, {"OpenCredits"}, {"CreditsBack"}}},
      // What a player does there the pet habits already do; the tour only makes sure the screen is seen.
      {"pets", "PetButton", "PetScreen", {}},
      // The shop opens on its first page; each of the others, then back to the first.
      {"shop", "ShopButton", "ShopScreen", {{"TabGems"}, {"TabSkins"}, {"TabPets"}, {"TabMain"}}},
      // Each tab, then on the first a skin not owned yet, bought when the gems cover it (the buy button takes a
      // tap only then), and another owned one worn.
      {"skins", "SkinButton", "SkinScreen",
       {{"RareTab"}, {"StoreTab"}, {"BasicTab"}, {"", LockedCard}, {"Buy"}, {"", OwnedCard}}},
  };
  return tours;
}

std::vector<std::string> ScreenTours::TakeVisits() {
  std::vector<std::string> visits;
  visits.swap(visits_);
  return visits;
}

void ScreenTours::Look(const std::vector<SeenButton>& seen, float now) {
  for (const Tour& t : tours_) {
    bool up = false;
    for (const SeenButton& b : seen) up = up || b.screen == t.screen;
    if (up && !showing_[t.kind]) visits_.push_back(t.kind);
    showing_[t.kind] = up;
  }
  // The tour's screen has closed: whatever opens it next is no part of this tour.
  if (current_ >= 0 && shownAt_ >= 0 && !showing_[tours_[current_].kind]) End(now);
}

std::optional<SeenButton> ScreenTours::Choose(const std::vector<SeenButton>& seen, float now, bool free) {
  if (current_ < 0) {
    if (!free || now < nextTourAt_) return std::nullopt;
    // The next screen whose button shows; one that cannot be opened here (no pets on the first island) waits for
    // its next turn.
    for (size_t i = 0; i < tours_.size(); i++) {
      int k = int((next_ + i) % tours_.size());
      if (auto opener = Named(seen, tours_[k].opener, SIDE_PANEL)) {
        current_ = k, next_ = k + 1, step_ = 0, shownAt_ = -1, lastTap_ = stepSince_ = now;
        return opener;
      }
    }
    return std::nullopt;
  }
  const Tour& tour = tours_[current_];
  std::vector<SeenButton> onScreen;
  for (const SeenButton& b : seen)
    if (b.screen == tour.screen) onScreen.push_back(b);
  if (onScreen.empty()) {
    if (now - lastTap_ > GIVE_UP) End(now);  // it never came up
    return std::nullopt;
  }
  if (shownAt_ < 0) shownAt_ = stepSince_ = now;
  return Step(onScreen, now);
}

std::optional<SeenButton> ScreenTours::Step(const std::vector<SeenButton>& onScreen, float now) {
  if (now - lastTap_ < READ_TIME || now - shownAt_ < READ_TIME) return std::nullopt;
  const Tour& tour = tours_[current_];
  while (step_ < tour.steps.size()) {
    const TourStep& s = tour.steps[step_];
    std::optional<SeenButton> b = s.choose ? s.choose(onScreen) : Named(onScreen, s.button);
    if (b) {
      step_++, lastTap_ = stepSince_ = now;
      return b;
    }
    if (now - stepSince_ < GIVE_UP) return std::nullopt;  // a page may still be sliding in
    step_++, stepSince_ = now;
  }
  if (auto close = Named(onScreen, CLOSE)) {
    lastTap_ = now;
    return close;
  }
  return std::nullopt;
}

void ScreenTours::End(float now) {
  current_ = -1;
  nextTourAt_ = now + EVERY;
}

}  // namespace playtest
