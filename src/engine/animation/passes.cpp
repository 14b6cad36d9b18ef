#include "engine/animation/passes.h"

#include <algorithm>

namespace engine {

namespace {
// A step that passes more loops than this is a runaway (a huge speed); the rest of its passes are dropped.
constexpr long MAX_LOOPS_PER_STEP = 64;
}  // namespace

void MarksPassed(double from, double to, double length, bool loop, std::span<const float> marks,
                 std::vector<PassedMark>& out) {
  if (!(to > from)) return;
  size_t first = out.size();
  for (size_t i = 0; i < marks.size(); i++) {
    double m = marks[i];
    if (!loop || length <= 0) {
      if (m > from && m <= to) out.push_back({m, i, 0});
      continue;
    }
    long k0 = std::isinf(from) ? 0 : std::max(0L, static_cast<long>(std::floor((from - m) / length)) + 1);
    long k1 = static_cast<long>(std::floor((to - m) / length));
    k1 = std::min(k1, k0 + MAX_LOOPS_PER_STEP - 1);
    for (long k = k0; k <= k1; k++) out.push_back({m + k * length, i, k});
  }
  // At one moment the end of a pass comes before the start of the next; otherwise marks keep their written order.
  std::sort(out.begin() + static_cast<long>(first), out.end(), [](const PassedMark& a, const PassedMark& b) {
    if (a.when != b.when) return a.when < b.when;
    return a.pass != b.pass ? a.pass < b.pass : a.index < b.index;
  });
}

}  // namespace engine
