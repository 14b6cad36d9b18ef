#include "game/foundation/data/load_problems.h"

namespace tollmere {

LoadProblems::LoadProblems() {
  // The listener is set twice: the first time to learn the one before us, which we then call too.
  previous_ = engine::Log::SetListener([](engine::LogLevel, const std::string&) {});
  engine::Log::SetListener([this](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Error) problems_.push_back(line);
    if (previous_) previous_(level, line);
  });
}

LoadProblems::~LoadProblems() { engine::Log::SetListener(previous_); }

}  // namespace tollmere
