#include "plan.h"

#include <algorithm>
#include <map>

#include "engine/core/object.h"
#include "game/goods/harvest.h"
#include "island_view.h"

namespace playtest {
using tollmere::ItemWithAmount;

bool IsMerchant(const std::string& name) {
  std::string lower(name);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower.find("merchant") != std::string::npos;
}

namespace {

constexpr float UNNEEDED_DETOUR = 1000;  // a target of a good nobody is short of comes after every other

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

// Pays where the bag can pay: the nearest zone that wants what it holds; merchants only when all is there.
std::optional<Errand> Pay(const IslandView& v, const Memory& m, bool merchants) {
  std::optional<Errand> best;
  float bestDistance = 1e9f;
  for (const PayPlace& p : v.PayPlaces()) {
    if (m.Snubbed(p.zone) || IsMerchant(p.kind) != merchants) continue;
    if (merchants ? !Affordable(v, p.wanted) : Payable(v, p.wanted) == 0) continue;
    float d = Near(v, p.at);
    if (d < bestDistance) bestDistance = d, best = Errand{"", p.kind, p.at, 0.5f, p.zone};
  }
  return best;
}

bool AnythingWanted(const IslandView& v) {
  for (const PayPlace& p : v.PayPlaces())
    if (!p.wanted.empty() && !IsMerchant(p.kind)) return true;
  return false;
}

// Goods the zones (not the merchants) want beyond what the bag holds.
std::map<int, int> Shortfall(const IslandView& v) {
  std::map<int, int> wanted;
  for (const PayPlace& p : v.PayPlaces())
    if (!IsMerchant(p.kind))
      for (const ItemWithAmount& w : p.wanted) wanted[w.itemId] += w.amount;
  for (auto& [id, amount] : wanted) amount -= v.BagHolds(id);
  return wanted;
}

// The bag has room and the island wants goods: the nearest living thing to harvest, one that yields a good still
// short first. The weapon swings by itself once a target is near, so walking up to it is the whole of the work.
std::optional<Errand> Harvest(const IslandView& v, const Memory& m) {
  if (v.BagFull() || !AnythingWanted(v)) return std::nullopt;
  std::map<int, int> shortfall = Shortfall(v);
  std::optional<Errand> best;
  float bestDistance = 1e9f;
  for (tollmere::IHarvestable* h : v.Harvestables()) {
    if (m.Snubbed(h)) continue;
    glm::vec2 at = Flat(h->Transform().Position());
    auto short_ = shortfall.find(IslandView::Yield(*h));
    bool needed = short_ != shortfall.end() && short_->second > 0;
    float d = Near(v, at) + (needed ? 0 : UNNEEDED_DETOUR);
    if (d < bestDistance) bestDistance = d, best = Errand{"", h->Transform().Name(), at, 1.1f, h};
  }
  return best;
}

}  // namespace

const std::vector<Goal>& Goals() {
  static const std::vector<Goal> goals = {
      {"pay what the bag holds", [](const IslandView& v, const Memory& m) { return Pay(v, m, false); }},
      {"buy an upgrade", [](const IslandView& v, const Memory& m) { return Pay(v, m, true); }},
      {"harvest", Harvest},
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
