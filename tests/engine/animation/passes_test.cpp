/*
 * Runs MarksPassed over single spans of time and compares the moments at which marks were passed,
 * in order. A span leaves out its start and includes its end, so spans laid end to end count a
 * mark once.
 */
#include <gtest/gtest.h>

#include "engine/animation/passes.h"

using namespace engine;

namespace {

struct PassCase {
  const char* what;
  double from, to;
  bool loop;
  std::vector<double> expected;  // times at which marks 0.0 and 0.5 (of a length of 1) are passed
};

class MarksPassedCase : public ::testing::TestWithParam<PassCase> {};

TEST_P(MarksPassedCase, EachPassOnce) {
  const PassCase& c = GetParam();
  // For a loop of length 1, the span from 0.4 to 2.6 passes these marks at 0.5, 1, 1.5, 2 and 2.5.
  std::vector<float> marks{0.f, 0.5f};
  std::vector<PassedMark> out;
  MarksPassed(c.from, c.to, 1, c.loop, marks, out);
  std::vector<double> times;
  for (auto& p : out) times.push_back(p.when);
  EXPECT_EQ(times, c.expected) << c.what;
}

// FROM_START stands for a beginning that has not been passed yet; a plain 0 as the start would
// leave out the mark at 0.
INSTANTIATE_TEST_SUITE_P(
    Passes, MarksPassedCase,
    ::testing::Values(PassCase{"the start passes a mark at zero", FROM_START, 0.1, false, {0}},
                      PassCase{"a mark reached exactly counts", 0.1, 0.5, false, {0.5}},
                      PassCase{"a mark left behind does not count again", 0.5, 0.9, false, {}},
                      PassCase{"a held clip passes nothing after its end", 1.2, 3.0, false, {}},
                      PassCase{"a loop passes its start again", 0.9, 1.1, true, {1}},
                      PassCase{"a large step passes every loop", 0.4, 2.6, true, {0.5, 1, 1.5, 2, 2.5}},
                      PassCase{"no time, no marks", 0.3, 0.3, true, {}}));

}  // namespace
