#pragma once
// The debug pages that belong to an island: each joins the panel while its island is loaded, when the panel is
// there at all.
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/input/keys.h"
#include "game/debug/debug_gui_loader.h"
#include "game/debug/i_debug_gui.h"
#include "game/invasions/invasion_controller.h"

namespace tollmere {

class UpgradeMerchant;

// Joins the panel when the island's container starts and leaves it when it ends.
class WorldDebugPage : public IDebugGUI {
 public:
  void Initialize() {
    if (auto* loader = loader_.Get()) loader->Register(*this);
  }
  void Dispose() {
    if (auto* loader = loader_.Get()) loader->Unregister(*this);
  }

 protected:
  engine::Ref<DebugGUILoader> loader_;
};

class UpgradeMerchantDebugger : public WorldDebugPage {
 public:
  void Inject(DebugGUILoader* loader, UpgradeMerchant* merchant);
  std::string Name() const override { return "Upgrade"; }
  int OpenKey() const override { return engine::KeyCode::Digit(3); }
  void OnGUI() override;
  void UpgradeNow();  // the merchant's offer completes as if paid

 private:
  engine::Ref<UpgradeMerchant> merchant_;
};

class InvasionEventFirer::Debugger : public WorldDebugPage {
 public:
  static constexpr int KILL_KEY = 's';
  void Inject(DebugGUILoader* loader, InvasionEventFirer& firer) {
    loader_ = loader;
    firer_ = &firer;
  }
  std::string Name() const override { return "Invasion Firer"; }
  int OpenKey() const override { return engine::KeyCode::Digit(4); }
  void OnGUI() override;
  float TimeLeft() const;  // seconds until the next invasion
  // With the panel there, key S kills every creature of every spawn point: the invasion ends at once.
  void Tick();
  // The showcase records without the panel: its key works there all the same.
  void ListenWithoutPanel() { withoutPanel_ = true; }

 private:
  InvasionEventFirer* firer_ = nullptr;
  bool withoutPanel_ = false;
};

}  // namespace tollmere
