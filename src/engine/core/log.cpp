/*
 * Counts error lines and passes each line to a single replaceable listener, which starts out as
 * Print.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine::Log {
namespace {
int errors = 0;
void Print(LogLevel level, const std::string& line) {
  static const char* const names[] = {"info", "warning", "error"};
  std::fprintf(stderr, "[%s] %s\n", names[static_cast<int>(level)], line.c_str());
}
// A local static is made on first use, so logging already works while other globals are being
// initialized.
Listener& Current() {
  static Listener listener = Print;
  return listener;
}
}  // namespace

void Write(LogLevel level, const std::string& line) {
  if (level == LogLevel::Error) errors++;
  Current()(level, line);
}

// An empty listener brings Print back, so Write can call the current one unchecked.
Listener SetListener(Listener listener) { return std::exchange(Current(), listener ? std::move(listener) : Print); }

int ErrorCount() { return errors; }
}  // namespace engine::Log
