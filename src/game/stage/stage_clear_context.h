#pragma once
// The clear screen's view model: open from a second after the clear until the player taps continue.
#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class StageClearContext : public engine::Lifetime {
 public:
  engine::Property<bool> IsOpen{false};
  engine::Subject<engine::Unit> OnClose;
  engine::Subject<engine::Unit> close;  // the continue button's command

  StageClearContext() {
    close.Subscribe(*this, [this] { Close(); });
  }
  void Close() {
    IsOpen = false;
    OnClose.OnNext();
  }
};

}  // namespace tollmere
