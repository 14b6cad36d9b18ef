/*
 * Draws a life's length as a floor plus an exponential rest: for an interval of 100, 20 plus 80 on
 * average, so the mean stays 100.
 */
#include "restarts.h"

namespace playtest {

std::optional<Restart> RestartSchedule::Next() {
  if (interval_ <= 0) return std::nullopt;
  std::exponential_distribution<double> rest(1 / (interval_ * (1 - SHORTEST)));
  Restart r{interval_ * SHORTEST + rest(dice_), count_ % 2 == 0 ? Ending::Quit : Ending::Kill};
  count_++;
  return r;
}

}  // namespace playtest
