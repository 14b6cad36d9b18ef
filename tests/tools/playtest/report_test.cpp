/*
 * Checks the JSON of the run's report and the playtest's command line. A Report is told of
 * arrivals at worlds with their game time, and ToJson turns them into one entry per island with
 * the time spent there. The option tests send parsed options through ChildArguments and back
 * through ParseOptions, so a setting lost on the way to the child shows up.
 */
#include "report.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "options.h"

namespace playtest {
namespace {

TEST(Report, AnIslandIsRecordedWhenFirstPlayable) {
  Report r;
  r.Reached(1, 4);
  r.Reached(1, 90);  // again after a restart
  r.Reached(2, 600);
  auto j = nlohmann::json::parse(r.ToJson());
  // Stops here on a wrong count, since indexing a non-const JSON array past its end would add null
  // entries.
  ASSERT_EQ(j["islands"].size(), 2u);
  EXPECT_EQ(j["islands"][0]["game_seconds"], 4);
  EXPECT_EQ(j["islands"][1]["world"], 2);
  EXPECT_EQ(j["world"], 2);
  for (const char* key : {"world", "game_seconds", "wall_seconds", "restarts", "errors", "islands"})
    EXPECT_TRUE(j.contains(key)) << key;
}

TEST(Report, EachIslandTookUntilTheNextOrTheEnd) {
  Report r;
  r.Reached(1, 4);
  r.Reached(2, 200);
  r.Reached(2, 260);  // again after a restart: the arrival stays
  r.Reached(3, 450);
  r.gameSeconds = 500;
  auto j = nlohmann::json::parse(r.ToJson());
  ASSERT_EQ(j["islands"].size(), 3u);
  EXPECT_DOUBLE_EQ(j["islands"][0]["took"], 196);
  // From 200 to 450; counting from the second arrival at 260 would give 190. The last island runs
  // to gameSeconds, 500 - 450 = 50.
  EXPECT_DOUBLE_EQ(j["islands"][1]["took"], 250);
  EXPECT_DOUBLE_EQ(j["islands"][2]["took"], 50);
  EXPECT_TRUE(j["islands"][1]["left"]);
  EXPECT_FALSE(j["islands"][2]["left"]);
}

TEST(Options, AChildLivesOnTheSameLine) {
  auto parsed = ParseOptions({"tollmere-playtest", "--data-dir", "/tmp/x", "--seed", "9", "--until-world", "3",
                              "--videos", "always", "--monkey", "--shots", "/tmp/s", "--restart-every", "120",
                              "--cut-invasions"});
  ASSERT_TRUE(parsed.options);
  std::vector<std::string> line = {"tollmere-playtest"};
  // ChildArguments leaves out the program's name, which ParseOptions expects first, so the line
  // starts with it.
  for (auto& a : ChildArguments(*parsed.options, 2, 5, 310.5, 80, "kill")) line.push_back(a);
  auto child = ParseOptions(line);
  ASSERT_TRUE(child.options) << child.output;
  const Options& o = *child.options;
  EXPECT_TRUE(o.child);
  EXPECT_EQ(o.dataDir, "/tmp/x");
  EXPECT_EQ(o.seed, 9u);
  EXPECT_EQ(o.untilWorld, 3);
  EXPECT_EQ(o.videos, Videos::Always);
  EXPECT_TRUE(o.monkey);
  EXPECT_TRUE(o.cutInvasions);
  EXPECT_EQ(o.shotsDir, "/tmp/s");
  EXPECT_EQ(o.life, 2);
  EXPECT_EQ(o.statusFd, 5);
  EXPECT_DOUBLE_EQ(o.offset, 310.5);
  EXPECT_DOUBLE_EQ(o.endAt, 80);
  EXPECT_EQ(o.endBy, "kill");
}

TEST(Options, WrongAnswersAreRefused) {
  EXPECT_EQ(ParseOptions({"p", "--videos", "sometimes"}).exitCode, 2);
  EXPECT_EQ(ParseOptions({"p", "--until-world", "0"}).exitCode, 2);
}

}  // namespace
}  // namespace playtest
