#pragma once
// The view model every offer window binds to. The windows' buttons push the two commands; the pop-up manager
// answers them.
#include <string>

#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

namespace tollmere {

struct AutoRVTimerState {
  bool running = false;
  float seconds = 0;
  bool operator==(const AutoRVTimerState&) const = default;
};

struct RVPopUpContext : engine::Lifetime {
  engine::Property<bool> IsOpen{false};
  engine::Property<bool> Lock{false};  // set while a video is being asked for: the buttons wait
  engine::Property<bool> IsRVReady{false};
  engine::Property<bool> IsFree{false};
  engine::Property<std::string> Description;
  engine::Property<std::string> PopupImage;  // a picture's name
  engine::Property<AutoRVTimerState> AutoRVTimer;
  engine::Subject<engine::Unit> GetReward;
  engine::Subject<engine::Unit> NoThanks;
};

}  // namespace tollmere
