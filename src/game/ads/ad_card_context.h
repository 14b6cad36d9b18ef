#pragma once
// What the ad card shows while the stand-in plays an ad: the screen binds to it, the stand-in drives it.
#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

namespace tollmere {

enum class AdCardKind { None, Rewarded, Interstitial };

struct AdCardContext : engine::Lifetime {
  engine::Property<bool> IsOpen{false};
  engine::Property<AdCardKind> Kind{AdCardKind::None};
  engine::Property<float> Duration{0};
  engine::Property<float> SecondsLeft{0};
  engine::Property<std::string> Placement;  // the position's name, for the card's small print
  engine::Subject<engine::Unit> Close;      // the card's close button; early on a rewarded card, it forfeits the reward
};

}  // namespace tollmere
