#pragma once
// The debug pages of one or a few buttons that change saved state: every pet hatched, gems and the day's gem
// videos, every skin owned.
#include "engine/input/keys.h"
#include "game/debug/i_debug_gui.h"

namespace tollmere {

class PetDebugger : public IDebugGUI {
 public:
  std::string Name() const override { return "Pet Debugger"; }
  int OpenKey() const override { return engine::KeyCode::Digit(5); }
  void OnGUI() override;
  static void ReceiveEveryPet();
};

class GemDebugger : public IDebugGUI {
 public:
  std::string Name() const override { return "Gem Debugger"; }
  int OpenKey() const override { return engine::KeyCode::Digit(6); }
  void OnGUI() override;
  static void GetGem(int count);
  static void ResetRV();  // the day's gem videos start over
};

class SkinDebugger : public IDebugGUI {
 public:
  std::string Name() const override { return "Skin Debugger"; }
  int OpenKey() const override { return engine::KeyCode::Digit(7); }
  void OnGUI() override;
  static void ReceiveEverySkin();
};

}  // namespace tollmere
