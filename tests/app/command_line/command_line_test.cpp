/*
 * Checks how arguments become options, an exit code and output, and how a data folder that cannot
 * be used is refused. The first two tests only parse; the last one works in the temporary folder
 * and calls RunGame, which has to return before a window opens.
 */
#include "app/command_line.h"
#include "app/game_app.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

struct Case {
  std::vector<std::string> args;
  // Whether parsing yields options. Help and version yield none and still exit with 0, so this
  // does not follow from exitCode.
  bool runs;
  int exitCode;
  const char* says;
};

TEST(CommandLineTest, OptionsAndMistakes) {
  const Case cases[] = {
      {{"tollmere"}, true, 0, ""},
      {{"tollmere", "--size", "720x1280"}, true, 0, ""},
      {{"tollmere", "--help"}, false, 0, "--data-dir"},
      {{"tollmere", "--version"}, false, 0, "tollmere "},
      {{"tollmere", "--bogus"}, false, 2, "tollmere: "},
      {{"tollmere", "--size", "big"}, false, 2, "--size wants WxH"},
      {{"tollmere", "--size", "10x10"}, false, 2, "--size wants WxH"},
      {{"tollmere", "--data-dir"}, false, 2, "tollmere: "},
      {{"tollmere", "--debug-tools"}, true, 0, ""},
      {{"tollmere", "--scene", "pet-test"}, true, 0, ""},
      {{"tollmere", "--scene", "beach"}, false, 2, "showcase, pet-test, requirements-test"},
      {{"tollmere", "--scene"}, false, 2, "tollmere: "},
  };
  for (const Case& c : cases) {
    auto r = app::ParseCommandLine(c.args);
    SCOPED_TRACE(c.args.back());
    EXPECT_EQ(r.options.has_value(), c.runs);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_NE(r.output.find(c.says), std::string::npos) << r.output;
    // A mistake has to print exactly one newline; help and version are exempt because their exit
    // code is 0.
    if (c.exitCode) EXPECT_EQ(std::count(r.output.begin(), r.output.end(), '\n'), 1) << "one clear line";
  }
}

TEST(CommandLineTest, SizeAndDataDirAreTaken) {
  auto r = app::ParseCommandLine({"tollmere", "--size", "720x1280", "--data-dir", "/tmp/x"});
  ASSERT_TRUE(r.options);
  EXPECT_EQ(r.options->size, glm::ivec2(720, 1280));
  EXPECT_EQ(r.options->dataDir, "/tmp/x");
}

TEST(CommandLineTest, UnusableDataDirIsRefused) {
  auto file = std::filesystem::temp_directory_path() / "tollmere-not-a-folder";
  { std::ofstream(file) << "x"; }
  // A true result means refusal: the path is a plain file, and no folder can be made below a file
  // either.
  EXPECT_TRUE(app::PrepareDataDir(file));
  EXPECT_TRUE(app::PrepareDataDir(file / "below"));
  EXPECT_EQ(app::RunGame({.dataDir = file}), 1) << "the game stops before it opens a window";
  auto dir = std::filesystem::temp_directory_path() / "tollmere-data-test";
  EXPECT_FALSE(app::PrepareDataDir(dir));
  std::filesystem::remove(file);
  std::filesystem::remove_all(dir);
}

}  // namespace
