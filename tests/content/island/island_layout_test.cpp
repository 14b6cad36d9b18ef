/*
 * Checks how island layouts are read from JSON, both the good and the bad. Inline texts go through
 * ParseIslandLayout, whose result holds a layout on success and otherwise an error saying where
 * the text went wrong. The last test reads shipped scene files by path and checks that the kinds
 * of their places have builders.
 */
#include "content/island/island_layout.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace content {
namespace {

// A square of 10 by 10 around the origin, written as a bare key and value without braces so that
// the tests can splice it into a land object.
constexpr const char* COAST = R"("coast": [[-5, -5], [5, -5], [5, 5], [-5, 5]])";

TEST(IslandLayoutTest, ReadsLandAndProps) {
  std::string text = std::string(R"({"land": {)") + COAST +
                     R"(, "paths": [{"points": [[0, 0], [3, 1]], "width": 2}]},
      "props": [{"prop": "Crate", "good": "Fish", "at": [1, 2], "turn": 30, "size": 0.9},
                {"prop": "Pine", "at": [-2, 3], "y": 0.5}],
      "places": [{"kind": "fruit_farm", "at": [-6, 1], "turn": 180, "index": 1, "trees": 3}],
      "flowers": 12})";
  auto r = ParseIslandLayout(text, "test.json");
  ASSERT_TRUE(r.layout) << r.error;
  EXPECT_EQ(r.layout->land.coast.size(), 4u);
  ASSERT_EQ(r.layout->props.size(), 2u);
  EXPECT_EQ(r.layout->props[0].good, Good::Fish);
  // A point in the file is [x, z], so [1, 2] becomes (1, 0, 2); the height is 0 unless the entry
  // gives its own "y", as the pine does.
  EXPECT_EQ(r.layout->props[0].at, glm::vec3(1, 0, 2));
  EXPECT_FLOAT_EQ(r.layout->props[1].at.y, .5f);
  EXPECT_EQ(r.layout->flowers, 12);
  ASSERT_EQ(r.layout->places.size(), 1u);
  const Place& farm = r.layout->places[0];
  EXPECT_EQ(farm.kind, "fruit_farm");
  EXPECT_EQ(farm.at, glm::vec3(-6, 0, 1));
  EXPECT_EQ(farm.turn, 180);
  EXPECT_EQ(farm.index, 1);
  EXPECT_EQ(farm.settings["trees"].AsInt(), 3);  // a kind's own keys reach its builder
}

TEST(IslandLayoutTest, SaysWhereAFileGoesWrong) {
  struct Case {
    std::string text;
    const char* says;
  };
  // Closes the land object but leaves the outer one open, so each case built on it adds its keys
  // and the last brace.
  std::string land = std::string(R"({"land": {)") + COAST + "}";
  // Errors name the path to the bad value, with indices from 0: the second prop is props[1]. The
  // large numbers are valid JSON but overflow the types they would go into: 1e300 and -1e39 are
  // past a float's range of about 3.4e38, and 3e9 is past a 32-bit int.
  const Case cases[] = {
      {"[1, 2]", "test.json: is not a JSON object"},
      {"{not json", "test.json: is not a JSON object"},
      {"{}", "test.json: land: is missing"},
      {R"({"land": {"coast": [[0, 0], [1, 1]]}})", "land.coast: needs at least 3 points"},
      {R"({"land": {"coast": [[0, 0], [1], [2, 2]]}})", "land.coast[1]: should be a point [x, z]"},
      {land + R"(, "props": [{"prop": "Pine", "at": [0, 0]}, {"prop": "Tre", "at": [0, 0]}]})",
       "props[1].prop: unknown prop 'Tre'"},
      {land + R"(, "props": [{"prop": "Crate", "good": "Gold", "at": [0, 0]}]})", "props[0].good: unknown good 'Gold'"},
      {land + R"(, "props": [{"prop": "Pine", "at": [0, 0], "size": "big"}]})", "props[0].size: should be a number"},
      // Numbers past what the builders can take.
      {land + R"(, "props": [{"prop": "Pine", "at": [1e300, 0]}]})", "props[0].at: is out of range"},
      {land + R"(, "props": [{"prop": "Pine", "at": [0, 0], "size": -1e39}]})", "props[0].size: is out of range"},
      {land + R"(, "places": [{"kind": "ship", "at": [0, 0], "index": 3e9}]})",
       "places[0].index: should be a whole number from 0 to 999"},
      {land + R"(, "places": [{"kind": "ship", "at": [0, 0], "index": 1.5}]})", "places[0].index: should be a whole"},
      {land + R"(, "flowers": 1e12})", "flowers: should be a whole number from 0 to 5000"},
      {land + R"(, "flowers": -4})", "flowers: should be a whole number"},
      {land + R"(, "seed": -1})", "seed: should be a whole number"},
  };
  for (const Case& c : cases) {
    auto r = ParseIslandLayout(c.text, "test.json");
    EXPECT_FALSE(r.layout) << c.text;
    // Looks for a part of the message, so a case can leave out the file name or the end of the
    // sentence.
    EXPECT_NE(r.error.find(c.says), std::string::npos) << r.error;
  }
}

TEST(IslandLayoutTest, ShippedScenesReadAndNameKnownPlaces) {
  engine::Engine engine;
  for (const char* name : {"Showcase", "World001"}) {
    auto r = ReadIslandLayout(std::string(TOLLMERE_ASSETS) + "/Scenes/" + name + ".json");
    // Fatal, because the loop below reads through the layout.
    ASSERT_TRUE(r.layout) << r.error;
    for (const Place& place : r.layout->places) EXPECT_TRUE(AllPlaceBuilders().Find(place.kind)) << place.kind;
  }
}

}  // namespace
}  // namespace content
