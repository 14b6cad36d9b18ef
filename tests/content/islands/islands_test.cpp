// Islands 2 to 10: their files read and stand on their own land, and their tables hold the campaign together.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "content/alpha/alpha_look.h"
#include "content/island/biomes.h"
#include "content/island/island_layout.h"
#include "content/island/land.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/locale/terms.h"
#include "game/foundation/data/level_up_reward_database.h"

namespace content {
namespace {

// Both ends are included in the loops below.
constexpr int FIRST = 2, LAST = 10;
constexpr float PLACE_CLEARANCE = 3.5f;  // a place's middle from the cliff top

std::string Asset(const std::string& path) { return std::string(TOLLMERE_ASSETS) + "/" + path; }

// World 2 is read from Scenes/World002.json. A file that fails to read is recorded as a failure
// and gives an empty layout, so the caller can go on to the other islands.
IslandLayout Island(int world) {
  auto r = ReadIslandLayout(Asset(fmt::format("Scenes/World{:03}.json", world)));
  EXPECT_TRUE(r.layout) << r.error;
  return r.layout ? *r.layout : IslandLayout{};
}

// A table of whole numbers, by its header's names.
std::vector<std::map<std::string, std::string>> Table(const std::string& name) {
  // A file that cannot be opened gives no lines, and so an empty table.
  std::ifstream in(Asset("Tables/" + name + ".csv"));
  std::vector<std::string> header;
  std::vector<std::map<std::string, std::string>> rows;
  for (std::string line; std::getline(in, line);) {
    // Files with Windows line ends leave a carriage return on the line, which would otherwise
    // stick to the last cell and to the last header name.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    std::vector<std::string> cells;
    std::stringstream split(line);
    // Splits at each comma, with no support for quoted cells. An empty cell at the very end of a
    // line is not produced.
    for (std::string cell; std::getline(split, cell, ',');) cells.push_back(cell);
    // The first line that is not blank gives the column names.
    if (header.empty()) {
      header = cells;
      continue;
    }
    auto& row = rows.emplace_back();
    // A short row simply lacks its last keys, and cells past the header are dropped.
    for (size_t i = 0; i < header.size() && i < cells.size(); i++) row[header[i]] = cells[i];
  }
  return rows;
}
// Throws when the column is missing or does not start with a number, which fails the test that
// asked.
int Int(const std::map<std::string, std::string>& row, const char* key) { return std::stoi(row.at(key)); }

TEST(IslandsTest, EachIslandStandsOnItsOwnLand) {
  engine::Engine engine;
  std::set<std::vector<float>> coasts;
  // Starts at 1, below FIRST, so that island 1's coast is in the set and a later island copying it
  // is caught; the remaining checks skip island 1.
  for (int world = 1; world <= LAST; world++) {
    IslandLayout island = Island(world);
    std::vector<float> coast;
    // Flattened to x, y, x, y because a set needs an order and glm::vec2 has none. Only an exact
    // copy, point for point, counts as the same coast.
    for (glm::vec2 p : island.land.coast) coast.insert(coast.end(), {p.x, p.y});
    EXPECT_TRUE(coasts.insert(coast).second) << "island " << world << " copies another's coast";
    if (world < FIRST) continue;
    LandShape land(island.land);
    // Cliff is negative on the land side, so below -1 means more than one unit in from the cliff
    // top.
    EXPECT_LT(land.Cliff({island.start.x, island.start.z}), -1) << "island " << world << ": the start";
    for (const Place& place : island.places) {
      EXPECT_TRUE(AllPlaceBuilders().Find(place.kind)) << "island " << world << ": " << place.kind;
      // A ship needs a builder like the rest but is excused from the distance to the cliff.
      if (place.kind == "ship") continue;
      EXPECT_LT(land.Cliff({place.at.x, place.at.z}), -PLACE_CLEARANCE) << "island " << world << ": " << place.kind;
    }
  }
}

TEST(IslandsTest, BiomesFollowTheCampaign) {
  const std::pair<int, const char*> expected[] = {{2, "meadow"}, {3, "autumn"}, {4, "tropic"}, {5, "snow"}, {6, "volcano"},
                                                  {7, "tropic"}, {8, "autumn"}, {9, "snow"}, {10, "volcano"}};
  std::map<int, std::string> table;
  for (auto& row : Table("biome_data")) table[Int(row, "world")] = row.at("biome");
  for (auto [world, biome] : expected) {
    // A world without a row keeps the biome of the last one before it.
    auto row = table.upper_bound(world);
    // upper_bound gives the first row past this world, and the one before it is the row in force.
    // With rows for 1 and 3 only, world 2 lands on 3 and steps back to 1. At begin there is
    // nothing to step back to.
    ASSERT_NE(row, table.begin());
    EXPECT_EQ(std::prev(row)->second, biome) << "island " << world;
    auto colours = LandColoursOf(biome);
    ASSERT_TRUE(colours) << biome;
    // Ties the scene file to the table: the grass colour the layout was read with has to be that
    // of the table's biome.
    EXPECT_EQ(Island(world).land.colours.grass, colours->grass) << "island " << world << " is not drawn as " << biome;
  }
  // Meadow is the ground's own colour; each other biome turns it.
  EXPECT_EQ(LandColoursOf("meadow")->grass, glm::vec3(1));
  for (const char* other : {"autumn", "tropic", "snow", "volcano"}) EXPECT_NE(LandColoursOf(other)->grass, glm::vec3(1));
  EXPECT_FALSE(LandColoursOf("lava"));
  // The coast is a valid triangle, so the biome is the only thing left to refuse.
  auto r = ParseIslandLayout(R"({"land": {"coast": [[0, 0], [4, 0], [0, 4]]}, "biome": "lava"})", "t.json");
  EXPECT_FALSE(r.layout);
  EXPECT_NE(r.error.find("t.json: biome: should name a biome"), std::string::npos) << r.error;
}

TEST(IslandsTest, EveryIslandHasAnAlphaSpeciesOfItsOwn) {
  engine::Engine engine;
  auto& resources = engine.Service<engine::Resources>();
  RegisterAlphaDragonModels(resources);
  std::set<int> types;
  for (auto& row : Table("world_alpha_data")) {
    int world = Int(row, "world"), type = Int(row, "type");
    if (world > LAST) continue;
    EXPECT_TRUE(types.insert(type).second) << "island " << world << " shares its dragon";
    EXPECT_EQ(Int(row, "level_max"), 3);
    // Levels 0 to 3 are four models for each species, such as AlphaDragon/Type001/Level0.
    for (int level = 0; level <= 3; level++)
      EXPECT_TRUE(resources.LoadTemplate(fmt::format("AlphaDragon/Type{:03}/Level{}", type, level)))
          << "island " << world << " level " << level;
  }
  // Repeats are caught above, so a count short of ten means an island has no row.
  EXPECT_EQ(types.size(), size_t(LAST));
}

TEST(IslandsTest, EveryLevelUpRewardHasItsIconAndItsWords) {
  engine::Engine engine;
  auto& resources = engine.Service<engine::Resources>();
  RegisterAlphaDragonModels(resources);
  auto& terms = engine.Service<engine::Terms>();
  for (auto& row : Table("level_up_image_data")) {
    EXPECT_TRUE(resources.LoadTemplate(std::string(tollmere::AlphaDragonLevelUpRewardDatabase::ICON_FOLDER) +
                                       row.at("prefab_path")))
        << row.at("prefab_path");
    EXPECT_TRUE(terms.Has(row.at("text_term"))) << row.at("text_term");
  }
}

// The work place that yields each good, and the first world and level at which it is revealed.
struct Source {
  // The good is a requiring_id of requirements_data, the type a workplace_type of reveal_data. The
  // numbers do not run in step: good 2 comes from type 4.
  int good, type;
};
constexpr Source SOURCES[] = {{0, 1}, {1, 2}, {2, 4}, {3, 3}, {4, 5}};
// Has no entry in SOURCES, as no work place yields it; the test treats it apart.
constexpr int ESSENCE = 5;
constexpr std::pair<int, int> MONSTERS_FROM{6, 2};

TEST(IslandsTest, TheDragonAsksOnlyForGoodsThatCanBeHad) {
  // Pairs of world and level compare by world first, then level, so (3, 2) comes before (4, 0).
  // That is the order in which the campaign reaches them.
  std::map<int, std::pair<int, int>> revealed{{1, {1, 0}}};  // the fruit farm is open from the start
  for (auto& row : Table("reveal_data")) {
    auto at = std::make_pair(Int(row, "world"), Int(row, "alpha_level"));
    int type = Int(row, "workplace_type");
    // Keeps the earliest reveal whatever the order of the rows. The count is asked first because
    // revealed[type] would insert (0, 0) for a new type, which is earlier than any real reveal.
    if (!revealed.count(type) || at < revealed[type]) revealed[type] = at;
  }
  std::map<int, std::vector<std::pair<int, int>>> asks;
  for (auto& row : Table("requirements_data"))
    asks[Int(row, "id")].emplace_back(Int(row, "requiring_id"), Int(row, "requiring_amount"));
  for (int world = FIRST; world <= LAST; world++)
    for (int level = 0; level < 3; level++) {
      // Island 3 at level 1 is id 301. Levels 0 to 2 are asked about because each ask leads to the
      // next level, and level 3 is the last.
      int id = world * 100 + level;
      ASSERT_TRUE(asks.count(id)) << "alpha " << id << " asks for nothing";
      std::set<int> goods;
      for (auto [good, amount] : asks[id]) {
        EXPECT_TRUE(goods.insert(good).second) << "alpha " << id << " lists good " << good << " twice";
        EXPECT_GE(amount, 10) << "alpha " << id << " good " << good;
        if (good == ESSENCE) {  // dropped by monsters, whose zone opens at island 6's second level
          EXPECT_LE(MONSTERS_FROM, std::make_pair(world, level)) << "alpha " << id << " asks for essence too soon";
          continue;
        }
        // Stays 0 for a good that SOURCES does not list, which the check below reports unless the
        // table reveals a type 0.
        int type = 0;
        for (Source s : SOURCES)
          if (s.good == good) type = s.type;
        ASSERT_TRUE(revealed.count(type)) << "alpha " << id << ": nothing yields good " << good;
        EXPECT_LE(revealed[type], std::make_pair(world, level)) << "alpha " << id << " asks for good " << good << " too soon";
      }
    }
}

TEST(IslandsTest, EverySlotHasItsRowAndEggsLandAsPlanned) {
  std::set<int> rows;
  for (auto& row : Table("requirements_data")) rows.insert(Int(row, "id"));
  // Slots add up over the islands; a transporter is a slot too.
  std::map<int, int> slots;
  auto expand = Table("level_expand_data");
  for (int world = FIRST; world <= LAST; world++) {
    for (auto& row : expand)
      if (Int(row, "world") == world) slots[Int(row, "workplace_type")]++;
    // The counts are carried over from the islands before, so an island needs rows for those slots
    // as well as for the ones it adds.
    for (auto [type, count] : slots)
      for (int order = 0; order < count; order++) {
        // Island 2, type 2, first slot: (20000 + 200) * 100 + 0 = 2020000. The order takes the
        // last two digits and counts from 0.
        int slot = (world * 10000 + type * 100) * 100 + order;
        EXPECT_TRUE(rows.count(slot)) << "island " << world << ": slot " << slot << " has no row";
      }
  }
  // Eggs on the ship, at level 1 and at level 2.
  const std::map<int, std::array<int, 3>> planned{{2, {0, 1, 1}}, {3, {0, 0, 1}}, {4, {1, 1, 2}}, {5, {2, 2, 2}}, {6, {3, 2, 2}},
                                                  {7, {4, 2, 3}}, {8, {6, 3, 3}}, {9, {7, 3, 3}},  {10, {8, 3, 3}}};
  // Index 0 holds the eggs on the ship, and 1 and 2 those of egg_data by alpha level. An entry no
  // row fills stays 0, so a plan of 0 is met by having no row.
  std::map<int, std::array<int, 3>> eggs;
  for (auto& row : Table("headstart_data"))
    if (Int(row, "collectable_id") == 99) eggs[Int(row, "world")][0] = Int(row, "amount");
  for (auto& row : Table("egg_data")) eggs[Int(row, "world")][Int(row, "alpha_level")] = Int(row, "egg");
  // Only the islands in the plan are compared; rows for other worlds are passed over.
  for (auto [world, plan] : planned) EXPECT_EQ(eggs[world], plan) << "island " << world;
}

TEST(IslandsTest, IslandTwoStartsWithFruitAndALockedBarn) {
  int fruit = 0;
  for (auto& row : Table("headstart_data"))
    if (Int(row, "world") == 2 && Int(row, "collectable_id") == 0) fruit = Int(row, "amount");
  EXPECT_GE(fruit, 10);
  std::map<int, int> firstLevel, barn;
  for (auto& row : Table("requirements_data")) {
    // 200 is island 2 at level 0, the dragon's first ask there.
    if (Int(row, "id") == 200) firstLevel[Int(row, "requiring_id")] = Int(row, "requiring_amount");
    // 20200 is island 2 * 10000 + type 2 * 100, the work place itself; its slots have longer ids
    // with the order added.
    if (Int(row, "id") == 20200) barn[Int(row, "requiring_id")] = Int(row, "requiring_amount");
  }
  // A good that is not asked for reads as 0 here, so a missing row fails these checks too.
  EXPECT_GE(firstLevel[0], 10);
  EXPECT_GT(firstLevel[1], 0);
  EXPECT_FALSE(barn.empty()) << "the pig barn opens for nothing";
}

}  // namespace
}  // namespace content
