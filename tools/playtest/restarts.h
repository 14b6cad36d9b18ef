#pragma once
// When the playtester ends the game and starts it again from its save, as a phone's player does: at random
// moments, an interval of game time apart on average, by turns a clean quit (the game saves) and an abrupt end (the
// process is killed, so only what was already on the disk survives). Lives are short mostly, and now and then
// long: as with a player, some stay long enough for what takes a while (a monster that comes back after 30 s).
#include <cstdint>
#include <optional>
#include <random>

namespace playtest {

enum class Ending { Quit, Kill };

struct Restart {
  double at = 0;  // game seconds into the life
  Ending ending = Ending::Quit;
};

class RestartSchedule {
 public:
  static constexpr double SHORTEST = 0.2;  // of the interval: no life is shorter; the rest is drawn memoryless

  // No interval (0 or less): no restarts.
  RestartSchedule(double interval, uint64_t seed) : interval_(interval), dice_(seed) {}
  // The end of the next life, or none when the game is never restarted.
  std::optional<Restart> Next();

 private:
  double interval_;
  std::mt19937_64 dice_;
  int count_ = 0;
};

}  // namespace playtest
