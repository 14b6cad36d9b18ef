#pragma once
// Which marks on a track of play were passed between two moments: the rule that makes clip events and timeline
// signals fire exactly once each time play goes by them, however large the step and however often it loops.
#include <cmath>
#include <limits>
#include <span>
#include <vector>

namespace engine {

// `from` when play has just begun, so that marks at time 0 are passed by the first step.
inline constexpr double FROM_START = -std::numeric_limits<double>::infinity();

struct PassedMark {
  double when;   // in play time, unwrapped
  size_t index;  // into the marks
  long pass = 0;  // which loop it was passed in
};

// Appends, in time order, each mark m (seconds into a track of `length`) with from < m + k * length <= to,
// k = 0 only unless `loop`.
void MarksPassed(double from, double to, double length, bool loop, std::span<const float> marks,
                 std::vector<PassedMark>& out);

}  // namespace engine
