/*
 * Parses a small table of terms and checks lookup, parameter filling and the fallbacks for missing
 * keys and languages. A log listener collects warnings, so tests can count them.
 */
#include "engine/locale/terms.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

namespace {

// Covers a quoted cell containing a comma, a comment row, and the <br> and <c> marks, which come
// out as a line break and a comma.
constexpr std::string_view TABLE =
    "key,english\n"
    "Hud/Left,{count} left\n"
    "Pet/Unlock/Stage,Found on island {island}\n"
    "Offer/Decline,\"No, thanks ({amount})\"\n"
    "// note,ignored\n"
    "Clear/Title,Island<br>cleared<c> well done\n";

class TermsTest : public ::testing::Test {
 protected:
  Terms terms;
  std::vector<std::string> warnings;
  Log::Listener previous;
  void SetUp() override {
    previous = Log::SetListener([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Warning) warnings.push_back(line);
    });
    ASSERT_TRUE(terms.Parse(TABLE));
  }
  // The listener captures this fixture, so the earlier one must be put back before the fixture is
  // destroyed.
  void TearDown() override { Log::SetListener(previous); }
};

TEST_F(TermsTest, FillsNamedParameters) {
  struct Case {
    std::string key;
    TermParams params;
    std::string expected;
  } cases[] = {
      {"Hud/Left", {{"count", "3"}}, "3 left"},
      {"Pet/Unlock/Stage", {{"island", "4"}, {"count", "9"}}, "Found on island 4"},
      {"Hud/Left", {}, "{count} left"},  // a parameter not given stays visible
      {"Offer/Decline", {{"amount", "25"}}, "No, thanks (25)"},
      {"Clear/Title", {}, "Island\ncleared, well done"},
  };
  for (auto& c : cases) EXPECT_EQ(terms.Format(c.key, c.params), c.expected) << c.key;
}

TEST_F(TermsTest, MissingKeyShowsTheKeyAndIsLoggedOnce) {
  EXPECT_EQ(terms.Get("Shop/Title"), "Shop/Title");
  EXPECT_EQ(terms.Format("Shop/Title", {{"count", "1"}}), "Shop/Title");
  // Two lookups of the same missing key, through different methods, leave one warning.
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_FALSE(terms.Has("// note"));
}

TEST_F(TermsTest, UnknownLanguageKeepsWhatWasLoaded) {
  // The table has no english column, so Parse fails and must leave the earlier terms untouched.
  EXPECT_FALSE(terms.Parse("key,french\nHud/Left,il en reste {count}\n", "english"));
  EXPECT_EQ(terms.Get("Hud/Left"), "{count} left");
}

}  // namespace
