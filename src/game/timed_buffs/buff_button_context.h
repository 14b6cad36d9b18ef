#pragma once
// The data-binding contexts of the two buff buttons on the side of the screen (speed and golden axe): whether the
// button shows, the time left of a running buff, and the button's command. The buffs themselves set these; until
// one runs, the buttons stay hidden.
#include <string>

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class BuffButtonContext : public engine::Lifetime {
 public:
  engine::Property<bool> IsVisible{false};
  engine::Property<bool> IsRunning{false};
  engine::Property<std::string> TimeLeft;  // "02:05" while running
  engine::Subject<engine::Unit> click;

  void Dispose() { EndWork(); }
};

class SpeedBuffButtonContext : public BuffButtonContext {};
class GoldenAxeBuffButtonContext : public BuffButtonContext {};

}  // namespace tollmere
