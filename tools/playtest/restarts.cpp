#include "restarts.h"

namespace playtest {

std::optional<Restart> RestartSchedule::Next() {
  if (interval_ <= 0) return std::nullopt;
  std::uniform_real_distribution<double> spread(1 - SPREAD, 1 + SPREAD);
  Restart r{interval_ * spread(dice_), count_ % 2 == 0 ? Ending::Quit : Ending::Kill};
  count_++;
  return r;
}

}  // namespace playtest
