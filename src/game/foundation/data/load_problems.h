#pragma once
// Gathers what goes wrong while the game's data loads. Every error logged while a collector lives is one
// problem (the table readers log them with file, line and column); the app prints them and stops before it
// touches the save.
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace tollmere {

class LoadProblems {
 public:
  LoadProblems();
  ~LoadProblems();
  LoadProblems(const LoadProblems&) = delete;
  LoadProblems& operator=(const LoadProblems&) = delete;

  void Add(std::string problem) { problems_.push_back(std::move(problem)); }
  const std::vector<std::string>& List() const { return problems_; }
  std::vector<std::string> Take() { return std::move(problems_); }

 private:
  std::vector<std::string> problems_;
  engine::Log::Listener previous_;
};

}  // namespace tollmere
