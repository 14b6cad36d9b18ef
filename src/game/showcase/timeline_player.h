#pragma once
// Plays the director's timeline on its object when its key goes down: the recordings' scripted moments.
#include "engine/core/component.h"
#include "engine/input/keys.h"

namespace tollmere {

class TimelinePlayer : public engine::Component {
 public:
  int key = 'a';
  void Update() override;
};

}  // namespace tollmere
