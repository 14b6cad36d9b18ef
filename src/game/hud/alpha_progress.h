#pragma once
// What the progress bar reads of the island's alpha dragon: how many levels it has, where it stands, and when a
// level-up's evolution has played.
#include "engine/reactive/subject.h"

namespace tollmere {

class IAlphaProgress {
 public:
  virtual ~IAlphaProgress() = default;
  virtual int LevelCount() const = 0;  // the last level + 1
  virtual int CurrentLevel() const = 0;
  virtual engine::Observable<int> OnLevelUpSequenceDone() const = 0;  // the level reached
};

}  // namespace tollmere
