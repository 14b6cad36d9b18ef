#pragma once
// The game's log: lines go to standard error and to whoever listens (tests, the playtester, the debug panel).
#include <fmt/format.h>

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void Write(LogLevel level, const std::string& line);
// Replaces the listener; returns the previous one. The default prints to standard error.
using Listener = std::function<void(LogLevel, const std::string&)>;
Listener SetListener(Listener listener);
int ErrorCount();  // errors written since the process started

template <class... A>
void Info(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Warning(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...)); }
template <class... A>
void Error(fmt::format_string<A...> f, A&&... a) { Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...)); }
}  // namespace Log

}  // namespace engine
