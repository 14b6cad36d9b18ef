// Islands 2 to 10 as the player walks them: every place has ground of its own, clear of the others, of the props
// and of the sea, and every ring a creature or the player uses can be walked to from where the island begins.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <map>
#include <set>

#include "content/island/island_layout.h"
#include "content/island/land.h"
#include "content/places/place.h"
#include "engine/core/engine.h"

namespace content {
namespace {

constexpr int FIRST = 2, LAST = 10;

struct Rect {
  float x0, x1, z0, z1;  // in the place's own frame, before its turn
};

// What each kind stands on (`ground`: nothing else may be there), what of it stops the player (`solid`), and the
// rings the player and the dragons stand in, all as its builder lays them out.
struct Footprint {
  std::vector<Rect> ground, solid;
  std::vector<glm::vec2> rings;
};

const std::map<std::string, Footprint>& Footprints() {
  static const Footprint stall{{{-1.8f, 2, -.8f, 2.2f}, {-1.6f, .8f, 2.2f, 4.3f}}, {{-1.6f, 1.6f, -.5f, .5f}}, {{-.4f, 3.1f}}};
  static const Footprint converter{{{-6.6f, -4.2f, -3.2f, .8f}, {-4, 7.4f, -1.6f, 7.5f}},
                                   {{-3.5f, 3.5f, .8f, 2.4f}, {-6, -4.8f, -.6f, .6f}},
                                   {{-5.4f, -1.9f}, {.85f, -.3f}, {6.25f, -.3f}, {-2.7f, 6.2f}, {0, 6.2f}, {2.7f, 6.2f}}};
  static const std::map<std::string, Footprint> kinds{
      {"alpha_dragon", {{{-3.2f, 3.2f, -3.2f, 3.2f}, {-2.4f, 2.4f, 3.2f, 7.3f}}, {{-3, 3, -3, 3}}, {{0, 4.9f}}}},
      {"fruit_farm",
       {{{-2.2f, 2.4f, -7.4f, 7.4f}, {-10.1f, -5, -4.8f, 4.8f}, {2.2f, 4.6f, -5.4f, -1.2f}},
        {},
        {{3.4f, -4.1f}, {-8.8f, 3.2f}, {-8.8f, 0}, {-8.8f, -3.2f}}}},
      {"pig_barn",
       {{{-4, 4, -3.2f, 5.6f}, {5, 10.1f, -5.4f, 4.2f}, {-4.5f, -1.9f, -7.4f, -3}},
        {{.2f, 4.2f, 2.6f, 5.6f}},
        {{-3.2f, -6.1f}, {8.8f, 2.6f}, {8.8f, -.6f}, {8.8f, -3.8f}, {-4.6f, .65f}}}},
      {"pond",
       {{{-3.4f, 5.8f, -5, 3.4f}, {-5.8f, -3, -4.6f, 6}},
        {{-2.6f, 2.6f, -2.6f, 2.6f}},
        {{0, -3.9f}, {4.6f, -3.1f}, {-4.4f, 4.6f}, {-4.4f, 1.8f}, {-4.4f, -1}}}},
      {"grill", converter},
      {"freezer", converter},
      {"upgrade_merchant", stall},
      {"gem_trader", stall},
      {"egg_merchant", {{stall.ground[0], stall.ground[1], {-3.6f, -1.6f, .6f, 2.6f}}, stall.solid, stall.rings}},
      {"egg_stock", {{{-2.6f, 2.6f, -1.8f, 1.8f}}, {{-1.4f, 1.4f, -.9f, .9f}}, {{0, -2.4f}}}},
      {"block_bird", {{{-1.2f, 1.2f, -1.2f, 4.2f}}, {{-1, 1, -1, 1}}, {{0, 2.9f}}}},
      {"invasion_spawn", {{{-1.8f, 1.8f, -1.8f, 1.8f}}, {}, {}}},  // the burrow; creatures walk out over open ground
      {"monster_zone", {{{-4.8f, 4.8f, -4.6f, 4.6f}}, {}, {{0, 0}}}},  // the lair, walked into to fight
      {"free_supply", {{{-1.8f, 2.6f, -1.8f, 1.8f}}, {{-1.4f, 1.4f, -1.4f, 1.4f}}, {{1.7f, 2.7f}, {-1.7f, 2.7f}}}},
  };
  return kinds;
}

glm::vec2 World(const Place& place, glm::vec2 p) {
  float t = glm::radians(place.turn), c = std::cos(t), s = std::sin(t);
  return {place.at.x + p.x * c + p.y * s, place.at.z - p.x * s + p.y * c};
}

std::array<glm::vec2, 4> Corners(const Place& place, Rect r) {
  return {World(place, {r.x0, r.z0}), World(place, {r.x1, r.z0}), World(place, {r.x1, r.z1}), World(place, {r.x0, r.z1})};
}

bool Inside(const Place& place, Rect r, glm::vec2 p, float margin = 0) {
  float t = glm::radians(-place.turn), c = std::cos(t), s = std::sin(t);
  glm::vec2 d = p - glm::vec2(place.at.x, place.at.z), l{d.x * c + d.y * s, -d.x * s + d.y * c};
  return l.x > r.x0 - margin && l.x < r.x1 + margin && l.y > r.z0 - margin && l.y < r.z1 + margin;
}

// Two turned rectangles overlap unless an edge of one separates them.
bool Overlap(const std::array<glm::vec2, 4>& a, const std::array<glm::vec2, 4>& b) {
  for (const auto* poly : {&a, &b})
    for (int i = 0; i < 4; i++) {
      glm::vec2 e = (*poly)[(i + 1) % 4] - (*poly)[i], n{e.y, -e.x};
      float a0 = 1e9f, a1 = -1e9f, b0 = 1e9f, b1 = -1e9f;
      for (glm::vec2 p : a) a0 = std::min(a0, glm::dot(n, p)), a1 = std::max(a1, glm::dot(n, p));
      for (glm::vec2 p : b) b0 = std::min(b0, glm::dot(n, p)), b1 = std::max(b1, glm::dot(n, p));
      if (a1 <= b0 || b1 <= a0) return false;
    }
  return true;
}

const Footprint* FootprintOf(const Place& place) {
  auto it = Footprints().find(place.kind);
  return it == Footprints().end() ? nullptr : &it->second;
}

constexpr float PROP_CLEARANCE = .5f;  // a trunk or a rock from a place's ground
constexpr float RING_ON_GRASS = -.8f;  // a ring's middle from the cliff top

// Every way the places crowd each other, the props or the sea.
std::vector<std::string> Crowding(const IslandLayout& island) {
  std::vector<std::string> faults;
  LandShape land(island.land);
  for (size_t i = 0; i < island.places.size(); i++) {
    const Place& a = island.places[i];
    const Footprint* fa = FootprintOf(a);
    if (!fa) continue;
    for (Rect r : fa->ground)
      for (glm::vec2 c : Corners(a, r))
        if (land.Cliff(c) > 0) faults.push_back(fmt::format("{} reaches over the cliff at ({:.1f}, {:.1f})", a.kind, c.x, c.y));
    for (glm::vec2 ring : fa->rings)
      if (glm::vec2 w = World(a, ring); land.Cliff(w) > RING_ON_GRASS)
        faults.push_back(fmt::format("a ring of {} lies off the grass at ({:.1f}, {:.1f})", a.kind, w.x, w.y));
    for (size_t j = i + 1; j < island.places.size(); j++) {
      const Place& b = island.places[j];
      const Footprint* fb = FootprintOf(b);
      if (!fb) continue;
      bool overlap = false;
      for (Rect ra : fa->ground)
        for (Rect rb : fb->ground) overlap = overlap || Overlap(Corners(a, ra), Corners(b, rb));
      if (overlap) faults.push_back(fmt::format("{} overlaps {}", a.kind, b.kind));
    }
    for (const PropPlacement& prop : island.props) {
      if (prop.prop == Prop::Jetty) continue;
      for (Rect r : fa->ground)
        if (Inside(a, r, {prop.at.x, prop.at.z}, PROP_CLEARANCE)) {
          faults.push_back(fmt::format("a {} stands in {}", Name(prop.prop), a.kind));
          break;
        }
    }
  }
  return faults;
}

constexpr float CELL = .25f, HALF = 48;
constexpr float BODY = .45f;        // the player's half width
constexpr float PROP_SOLID = .55f;  // a trunk's or rock's radius at size 1

// Rings no walk from the start reaches, over grass that no place's solid part or prop blocks.
std::vector<std::string> OutOfReach(const IslandLayout& island) {
  LandShape land(island.land);
  int n = int(2 * HALF / CELL);
  auto centre = [&](int x, int z) { return glm::vec2(-HALF + (float(x) + .5f) * CELL, -HALF + (float(z) + .5f) * CELL); };
  // A cell is open unless an obstacle shuts it or it lies off the grass; the grass is asked of the land only for
  // the cells the walk comes to, as most of the square is sea.
  std::vector<char> open(size_t(n * n), 1), seen(size_t(n * n), 0);
  auto cell = [&](glm::vec2 p) { return glm::ivec2(glm::floor((p + HALF) / CELL)); };
  // Each obstacle shuts the cells it covers, testing only those within its bounds.
  auto shut = [&](glm::vec2 lo, glm::vec2 hi, auto blocks) {
    glm::ivec2 a = glm::max(cell(lo), glm::ivec2(0)), b = glm::min(cell(hi), glm::ivec2(n - 1));
    for (int z = a.y; z <= b.y; z++)
      for (int x = a.x; x <= b.x; x++)
        if (blocks(centre(x, z))) open[size_t(z * n + x)] = 0;
  };
  for (const Place& place : island.places)
    if (const Footprint* f = FootprintOf(place))
      for (Rect r : f->solid) {
        glm::vec2 lo(1e9f), hi(-1e9f);
        for (glm::vec2 c : Corners(place, r)) lo = glm::min(lo, c), hi = glm::max(hi, c);
        shut(lo - BODY, hi + BODY, [&](glm::vec2 p) { return Inside(place, r, p, BODY); });
      }
  for (const PropPlacement& prop : island.props) {
    if (prop.prop == Prop::Jetty) continue;
    glm::vec2 at(prop.at.x, prop.at.z);
    float reach = PROP_SOLID * prop.size + BODY;
    shut(at - reach, at + reach, [&](glm::vec2 p) { return glm::length(p - at) <= reach; });
  }
  std::deque<glm::ivec2> queue{cell({island.start.x, island.start.z})};
  seen[size_t(queue.front().y * n + queue.front().x)] = 1;
  while (!queue.empty()) {
    glm::ivec2 c = queue.front();
    queue.pop_front();
    for (glm::ivec2 d : {glm::ivec2(1, 0), glm::ivec2(-1, 0), glm::ivec2(0, 1), glm::ivec2(0, -1)}) {
      glm::ivec2 m = c + d;
      if (m.x < 0 || m.y < 0 || m.x >= n || m.y >= n) continue;
      size_t k = size_t(m.y * n + m.x);
      if (!open[k] || seen[k]) continue;
      if (land.Cliff(centre(m.x, m.y)) >= -BODY) {
        open[k] = 0;
        continue;
      }
      seen[k] = 1;
      queue.push_back(m);
    }
  }
  std::vector<std::string> faults;
  constexpr int NEAR = 3;  // a ring is reached when the player stands within a few cells of its middle
  for (const Place& place : island.places) {
    const Footprint* f = FootprintOf(place);
    if (!f) continue;
    for (glm::vec2 ring : f->rings) {
      glm::vec2 w = World(place, ring);
      glm::ivec2 c = cell(w);
      bool reached = false;
      for (int dz = -NEAR; dz <= NEAR && !reached; dz++)
        for (int dx = -NEAR; dx <= NEAR && !reached; dx++) {
          glm::ivec2 m = c + glm::ivec2(dx, dz);
          reached = m.x >= 0 && m.y >= 0 && m.x < n && m.y < n && seen[size_t(m.y * n + m.x)];
        }
      if (!reached) faults.push_back(fmt::format("a ring of {} at ({:.1f}, {:.1f}) is out of reach", place.kind, w.x, w.y));
    }
  }
  return faults;
}

IslandLayout Island(int world) {
  auto r = ReadIslandLayout(fmt::format("{}/Scenes/World{:03}.json", TOLLMERE_ASSETS, world));
  EXPECT_TRUE(r.layout) << r.error;
  return r.layout ? *r.layout : IslandLayout{};
}

std::string Lines(const std::vector<std::string>& faults) {
  std::string all;
  for (const auto& f : faults) all += "\n  " + f;
  return all;
}

TEST(IslandLayoutTest, EveryPlaceHasGroundOfItsOwn) {
  for (int world = FIRST; world <= LAST; world++) {
    auto faults = Crowding(Island(world));
    EXPECT_TRUE(faults.empty()) << "island " << world << ":" << Lines(faults);
  }
}

TEST(IslandLayoutTest, EveryRingCanBeWalkedTo) {
  for (int world = FIRST; world <= LAST; world++) {
    auto faults = OutOfReach(Island(world));
    EXPECT_TRUE(faults.empty()) << "island " << world << ":" << Lines(faults);
  }
}

// What each island is played with, by the campaign: what the tables reveal or expand there needs its place, a
// kind listed twice two of them (the second fruit farm from island 7, the second pig barn from island 8). The
// supply spot is on every island from 2, the gem trader from 3 and the monster zone from 6.
TEST(IslandLayoutTest, EachIslandHoldsThePlacesItsLevelsUse) {
  engine::Engine engine;
  const std::multiset<std::string> late{"alpha_dragon", "fruit_farm", "pig_barn", "grill", "pond", "freezer",
                                        "upgrade_merchant", "egg_merchant", "gem_trader", "egg_stock", "ship",
                                        "free_supply", "monster_zone"};
  auto with = [](std::multiset<std::string> kinds, std::initializer_list<const char*> more) {
    for (const char* kind : more) kinds.insert(kind);
    return kinds;
  };
  const std::map<int, std::multiset<std::string>> needed{
      {2, {"alpha_dragon", "fruit_farm", "pig_barn", "upgrade_merchant", "egg_stock", "ship", "free_supply"}},
      {3, {"alpha_dragon", "fruit_farm", "pig_barn", "grill", "upgrade_merchant", "egg_merchant", "gem_trader", "egg_stock",
           "ship", "free_supply"}},
      {4, {"alpha_dragon", "fruit_farm", "pig_barn", "grill", "pond", "upgrade_merchant", "egg_merchant", "gem_trader",
           "egg_stock", "ship", "free_supply"}},
      {5, {"alpha_dragon", "fruit_farm", "pig_barn", "grill", "pond", "freezer", "upgrade_merchant", "egg_merchant",
           "gem_trader", "egg_stock", "ship", "free_supply"}},
      {6, late},
      {7, with(late, {"fruit_farm"})},
      {8, with(late, {"fruit_farm", "pig_barn"})},
      {9, with(late, {"fruit_farm", "pig_barn"})},
      {10, with(late, {"fruit_farm", "pig_barn"})},
  };
  for (auto& [world, kinds] : needed) {
    std::multiset<std::string> have;
    for (const Place& place : Island(world).places) {
      have.insert(place.kind);
      EXPECT_TRUE(AllPlaceBuilders().Find(place.kind)) << "island " << world << ": " << place.kind;
      if (place.kind != "ship") EXPECT_TRUE(FootprintOf(place)) << "island " << world << ": no footprint for " << place.kind;
    }
    for (const auto& kind : std::set<std::string>(kinds.begin(), kinds.end()))
      EXPECT_EQ(have.count(kind), kinds.count(kind)) << "island " << world << ": " << kind;
  }
}

// The checks themselves: a barn dropped onto the farm, and a merchant fenced in by rocks.
TEST(IslandLayoutTest, ACrowdedOrFencedIslandIsCaught) {
  IslandLayout island = Island(FIRST);
  ASSERT_TRUE(Crowding(island).empty());
  ASSERT_TRUE(OutOfReach(island).empty());

  IslandLayout crowded = island;
  Place* farm = nullptr;
  for (Place& p : crowded.places)
    if (p.kind == "fruit_farm") farm = &p;
  ASSERT_TRUE(farm);
  for (Place& p : crowded.places)
    if (p.kind == "pig_barn") p.at = farm->at + glm::vec3(2, 0, 0);
  EXPECT_NE(Lines(Crowding(crowded)).find("fruit_farm overlaps pig_barn"), std::string::npos) << Lines(Crowding(crowded));

  IslandLayout fenced = island;
  for (const Place& p : island.places) {
    if (p.kind != "upgrade_merchant") continue;
    glm::vec2 ring = World(p, {-.4f, 3.1f});
    for (int i = 0; i < 24; i++) {
      float a = glm::radians(15.f * float(i));
      fenced.props.push_back({.prop = Prop::Rock, .at = {ring.x + 2.2f * std::cos(a), 0, ring.y + 2.2f * std::sin(a)}});
    }
  }
  auto faults = OutOfReach(fenced);
  ASSERT_EQ(faults.size(), 1u) << Lines(faults);
  EXPECT_NE(faults[0].find("upgrade_merchant"), std::string::npos);
}

}  // namespace
}  // namespace content
