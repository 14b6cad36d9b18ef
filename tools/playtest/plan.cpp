#include "plan.h"

#include <algorithm>
#include <map>
#include <set>

#include "island_view.h"

namespace playtest {
using tollmere::ItemWithAmount;

namespace {

constexpr float UNNEEDED_DETOUR = 1000;  // a target of a good nobody is short of comes after every other
constexpr float IN_A_ZONE = 0.5f;        // zones work for a player who stands inside
constexpr float TOUCHING = 0.3f;         // an egg is picked up by touching it
constexpr float IN_REACH = 1.1f;         // the weapon swings by itself at a target this near
constexpr float BOX_REACH = 1.5f;        // a treasure box is wide: its middle stays this far off
constexpr size_t SPARE_GOODS = 15;       // goods carried on the chance that they are asked for next
constexpr int LOAD = 8;                  // goods worth a walk to a zone while more can be gathered
// An offer pick-up this near is worth the detour: for the whole bundle a video gives, or for the tenth a refusal
// still gives, which hardly pays for the stop while the goods drop.
constexpr float OFFER_NEAR_WATCHED = 12, OFFER_NEAR_REFUSED = 5;

float Near(const IslandView& v, glm::vec2 p) { return glm::length(p - v.PlayerAt()); }

// How many of the wanted goods the bag can pay in now.
int Payable(const IslandView& v, const std::vector<ItemWithAmount>& wanted) {
  int n = 0;
  for (const ItemWithAmount& w : wanted) n += std::min(w.amount, v.BagHolds(w.itemId));
  return n;
}

bool Affordable(const IslandView& v, const std::vector<ItemWithAmount>& wanted) {
  for (const ItemWithAmount& w : wanted)
    if (v.BagHolds(w.itemId) < w.amount) return false;
  return !wanted.empty();
}

bool Short(const std::map<int, int>& shortfall, int id) {
  auto it = shortfall.find(id);
  return it != shortfall.end() && it->second > 0;
}

// The nearest of the places that pass, as an errand.
template <class T, class Pass>
std::optional<Errand> Nearest(const IslandView& v, const Memory& m, const std::vector<T>& places, float within,
                              Pass pass) {
  std::optional<Errand> best;
  float bestDistance = 1e9f;
  for (const T& p : places) {
    if (m.Snubbed(p.key) || !pass(p)) continue;
    float d = Near(v, p.at);
    if (d < bestDistance) bestDistance = d, best = Errand{"", p.name, p.at, within, p.key};
  }
  return best;
}

struct Named {  // a pay place as Nearest takes it
  const void* key;
  std::string name;
  glm::vec2 at;
  const PayPlace* place;
};

std::vector<Named> PayPlacesOf(const IslandView& v, Role role) {
  std::vector<Named> found;
  for (const PayPlace& p : v.payPlaces)
    if (p.role == role) found.push_back({p.key, p.kind, p.at, &p});
  return found;
}

int Wanted(const std::vector<ItemWithAmount>& wanted) {
  int n = 0;
  for (const ItemWithAmount& w : wanted) n += w.amount;
  return n;
}

// Pays where the bag holds a load worth the walk, or all the zone still wants.
std::optional<Errand> PayALoad(const IslandView& v, const Memory& m) {
  return Nearest(v, m, PayPlacesOf(v, Role::Zone), IN_A_ZONE, [&](const Named& p) {
    int payable = Payable(v, p.place->wanted);
    return payable > 0 && payable >= std::min(LOAD, Wanted(p.place->wanted));
  });
}

// Pays what the bag holds once nothing more can be gathered.
std::optional<Errand> Pay(const IslandView& v, const Memory& m) {
  return Nearest(v, m, PayPlacesOf(v, Role::Zone), IN_A_ZONE,
                 [&](const Named& p) { return Payable(v, p.place->wanted) > 0; });
}

// Merchants are paid only when the bag holds all they ask.
std::optional<Errand> BuyUpgrade(const IslandView& v, const Memory& m) {
  return Nearest(v, m, PayPlacesOf(v, Role::Merchant), IN_A_ZONE,
                 [&](const Named& p) { return Affordable(v, p.place->wanted); });
}

// Nests wait for more eggs than there are to be had: an egg is worth buying.
bool EggsWanted(const IslandView& v) { return v.eggNests.size() > v.freeEggs.size() + (v.carryingEgg ? 1 : 0); }

std::optional<Errand> BuyEgg(const IslandView& v, const Memory& m) {
  if (!EggsWanted(v)) return std::nullopt;
  return Nearest(v, m, PayPlacesOf(v, Role::EggMerchant), IN_A_ZONE,
                 [&](const Named& p) { return Affordable(v, p.place->wanted); });
}

// Goods short that nothing on the island yields as they are: only a dragon makes them.
std::set<int> OnlyMade(const IslandView& v, const std::map<int, int>& shortfall) {
  std::set<int> made;
  for (auto& [id, amount] : shortfall)
    if (amount > 0) made.insert(id);
  for (const Source& s : v.sources)
    if (s.kind != Source::Stock)
      for (int id : s.yields) made.erase(id);
  return made;
}

// Invaders are fought off first: they scare the dragons from their work.
std::optional<Errand> Fight(const IslandView& v, const Memory& m) {
  return Nearest(v, m, v.invaders, IN_REACH, [](const Spot&) { return true; });
}

// The box an invasion leaves is broken open for its goods.
std::optional<Errand> BreakBox(const IslandView& v, const Memory& m) {
  return Nearest(v, m, v.boxes, IN_REACH, [](const Spot&) { return true; });
}

// A treasure box met on the way is opened: three blows, and the island's play goes on a little better.
std::optional<Errand> OpenTreasure(const IslandView& v, const Memory& m) {
  return Nearest(v, m, v.treasureBoxes, BOX_REACH, [](const Spot&) { return true; });
}

// An offer pick-up grown near the player is walked into for the good it offers, while that good is short: a
// video watched gives the whole bundle, a refusal a tenth of it; either way the spot drops it into its stock.
std::optional<Errand> TakeOffer(const IslandView& v, const Memory& m) {
  if (v.supplyOffers.empty()) return std::nullopt;
  std::map<int, int> shortfall = Shortfall(v);
  float near = m.watchesVideos ? OFFER_NEAR_WATCHED : OFFER_NEAR_REFUSED;
  return Nearest(v, m, v.supplyOffers, TOUCHING,
                 [&](const Spot& o) { return Near(v, o.at) <= near && Short(shortfall, o.makes); });
}

// The spot's own bundle is fetched when it is a gift or videos are watched, for a good that is short. Its goods
// wait in the spot's stock, which is collected from like any other, first.
std::optional<Errand> FetchSupply(const IslandView& v, const Memory& m) {
  if (!v.supplySpot) return std::nullopt;
  const SupplySpot& spot = *v.supplySpot;
  if (!spot.offering || !(spot.free || m.watchesVideos) || m.Snubbed(spot.key)) return std::nullopt;
  std::map<int, int> shortfall = Shortfall(v);
  if (std::none_of(spot.goods.begin(), spot.goods.end(), [&](int id) { return Short(shortfall, id); }))
    return std::nullopt;
  return Errand{"", "free-supply spot", spot.at, IN_A_ZONE, spot.key};
}

// The egg goes where its dragon will make a good that is short and that only a dragon makes (the grill, while the
// alpha asks for roast); while such a place is still locked the egg stays on the back. Else any nest whose good is
// short, else the nearest.
std::optional<Errand> SetEgg(const IslandView& v, const Memory& m) {
  if (!v.carryingEgg) return std::nullopt;
  std::map<int, int> shortfall = Shortfall(v);
  std::set<int> onlyMade = OnlyMade(v, shortfall);
  if (auto e = Nearest(v, m, v.eggNests, IN_A_ZONE, [&](const Spot& n) { return onlyMade.contains(n.makes); })) return e;
  for (const PayPlace& p : v.payPlaces)
    if (onlyMade.contains(p.makes) && !m.Snubbed(p.key)) return std::nullopt;
  if (auto e = Nearest(v, m, v.eggNests, IN_A_ZONE, [&](const Spot& n) { return Short(shortfall, n.makes); })) return e;
  return Nearest(v, m, v.eggNests, IN_A_ZONE, [](const Spot&) { return true; });
}

std::optional<Errand> PickEgg(const IslandView& v, const Memory& m) {
  if (v.carryingEgg || v.eggNests.empty()) return std::nullopt;
  return Nearest(v, m, v.freeEggs, TOUCHING, [](const Spot&) { return true; });
}

// An intake's good goes in while what it makes is short, nothing wants the good as it is, and a dragon works there.
std::optional<Errand> Feed(const IslandView& v, const Memory& m) {
  std::map<int, int> asIs = WantedAsIs(v), shortfall = Shortfall(v);
  return Nearest(v, m, v.intakes, IN_A_ZONE, [&](const Intake& i) {
    return i.worked && v.BagHolds(i.takes) > 0 && !Short(asIs, i.takes) && (i.makes < 0 || Short(shortfall, i.makes));
  });
}

bool AnythingWanted(const IslandView& v) {
  for (const PayPlace& p : v.payPlaces)
    if (!p.wanted.empty() && p.role == Role::Zone) return true;
  return false;
}

// Stands where goods come out, or walks up to what yields them, for a good still short.
std::optional<Errand> Gather(const IslandView& v, const Memory& m, Source::Kind kind) {
  if (v.BagFull() || !AnythingWanted(v)) return std::nullopt;
  std::map<int, int> shortfall = Shortfall(v);
  std::vector<Spot> places;
  for (const Source& s : v.sources)
    if (s.kind == kind && std::any_of(s.yields.begin(), s.yields.end(), [&](int id) { return Short(shortfall, id); }))
      places.push_back({s.key, s.name, s.at});
  return Nearest(v, m, places, kind == Source::Harvest ? IN_REACH : IN_A_ZONE, [](const Spot&) { return true; });
}

// Nothing short can be had: the nearest thing to hit, as the goods it yields may be asked for next; a few only, as a
// player would not carry a mountain of them.
std::optional<Errand> HarvestAnything(const IslandView& v, const Memory& m) {
  if (v.BagFull() || !AnythingWanted(v) || v.Bag().size() >= SPARE_GOODS) return std::nullopt;
  std::optional<Errand> best;
  float bestDistance = 1e9f;
  for (const Source& s : v.sources) {
    if (s.kind != Source::Harvest || m.Snubbed(s.key)) continue;
    float d = Near(v, s.at) + UNNEEDED_DETOUR;
    if (d < bestDistance) bestDistance = d, best = Errand{"", s.name, s.at, IN_REACH, s.key};
  }
  return best;
}

// A bird is fed what the bag holds of its kinds, as the island's first lesson asks: it wants only a handful.
std::optional<Errand> FeedBird(const IslandView& v, const Memory& m) {
  return Nearest(v, m, PayPlacesOf(v, Role::Bird), IN_A_ZONE,
                 [&](const Named& p) { return Payable(v, p.place->wanted) > 0; });
}

// A full bag of goods nobody asks for goes to the trader for gems.
std::optional<Errand> Trade(const IslandView& v, const Memory& m) {
  if (!v.BagFull()) return std::nullopt;
  std::set<int> useful;
  for (const PayPlace& p : v.payPlaces)
    if (p.role != Role::Trader)
      for (const ItemWithAmount& w : p.wanted) useful.insert(w.itemId);
  for (const Intake& i : v.intakes) useful.insert(i.takes);
  for (int id : v.Bag())
    if (useful.contains(id)) return std::nullopt;
  return Nearest(v, m, PayPlacesOf(v, Role::Trader), IN_A_ZONE, [](const Named&) { return true; });
}

}  // namespace

std::map<int, int> WantedAsIs(const IslandView& v) {
  std::map<int, int> wanted;
  bool buyingAnEgg = EggsWanted(v);
  for (const PayPlace& p : v.payPlaces)
    if (p.role == Role::Zone || (p.role == Role::EggMerchant && buyingAnEgg))
      for (const ItemWithAmount& w : p.wanted) wanted[w.itemId] += w.amount;
  return wanted;
}

std::map<int, int> Shortfall(const IslandView& v) {
  std::map<int, int> wanted = WantedAsIs(v);
  // Goods that nothing yields as they are are made at a work place out of what its intake takes.
  std::set<int> yielded;
  for (const Source& s : v.sources)
    if (s.kind != Source::Stock) yielded.insert(s.yields.begin(), s.yields.end());
  int made = 0;
  for (auto& [id, amount] : wanted)
    if (!yielded.contains(id)) made += amount;
  if (made > 0)
    for (const Intake& i : v.intakes)
      if (i.worked) wanted[i.takes] = std::max(wanted[i.takes], 0) + made;
  for (auto& [id, amount] : wanted) amount -= v.BagHolds(id);
  return wanted;
}

const std::vector<Goal>& Goals() {
  using K = Source::Kind;
  static const std::vector<Goal> goals = {
      {"fight off an invader", Fight},
      {"break the reward box", BreakBox},
      {"open a treasure box", OpenTreasure},
      {"take a supply offer", TakeOffer},
      {"set the egg on a nest", SetEgg},
      {"pick up an egg", PickEgg},
      {"buy an egg", BuyEgg},
      {"feed the bird", FeedBird},
      {"pay what the bag holds", PayALoad},
      {"buy an upgrade", BuyUpgrade},
      {"feed a work place", Feed},
      {"trade for gems", Trade},
      {"collect from a stock", [](const IslandView& v, const Memory& m) { return Gather(v, m, K::Stock); }},
      {"fetch the free supply", FetchSupply},
      {"fish", [](const IslandView& v, const Memory& m) { return Gather(v, m, K::Fishing); }},
      {"harvest", [](const IslandView& v, const Memory& m) { return Gather(v, m, K::Harvest); }},
      {"pay what the bag holds", Pay},
      {"harvest", HarvestAnything},
  };
  return goals;
}

std::optional<Errand> Choose(const IslandView& view, const Memory& memory) {
  for (const Goal& g : Goals())
    if (auto e = g.choose(view, memory)) {
      e->goal = g.name;
      return e;
    }
  return std::nullopt;
}

}  // namespace playtest
