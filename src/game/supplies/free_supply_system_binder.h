#pragma once
// The notice that carries supply bundles to the island's free-supply spot, which drops them into its stock. The
// roaming supply offers push their goods here whatever the answer; the pin-point amounts count every push. The
// subject lives as long as the running engine, so a restarted game starts with no listeners.
#include "engine/core/engine.h"
#include "engine/reactive/subject.h"
#include "game/supplies/supply_bundle.h"

namespace tollmere {

class FreeSupplySystemBinder {
 public:
  static engine::Subject<SupplyBundle>& S_OnFreeSupplyEvent() {
    return engine::Engine::Current().Service<Channel>().subject;
  }
  void CallFreeSupplyEvent(const SupplyBundle& bundle) { S_OnFreeSupplyEvent().OnNext(bundle); }

 private:
  struct Channel {
    engine::Subject<SupplyBundle> subject;
  };
};

}  // namespace tollmere
