#pragma once
// A buff bought on an earlier island still runs when the next one is composed: its workers start buffed.
#include <vector>

#include "game/efficiency/efficiency_buff_controller.h"

namespace tollmere {

class WorkerDragon;

class EfficiencyBuffCarryOver {
 public:
  void Inject(std::vector<WorkerDragon*> workers, EfficiencyBuffController& buff) {
    workers_ = std::move(workers);
    buff_ = &buff;
  }
  void Initialize();

 private:
  std::vector<WorkerDragon*> workers_;  // components of the island's scene, inactive ones too
  EfficiencyBuffController* buff_ = nullptr;
};

}  // namespace tollmere
