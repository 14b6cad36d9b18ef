#pragma once
// The debug page that sends the player to any island: the island's records are reset as at a stage clear and it
// starts from its intro. Loading the island being played restarts it.
#include <optional>
#include <string>

#include "engine/input/keys.h"
#include "game/debug/i_debug_gui.h"

namespace tollmere {

class WorldSceneManager;

class LoadWorldDebugger : public IDebugGUI {
 public:
  static constexpr int MOST_WORLD = 979;

  void Inject(WorldSceneManager& worlds) { worlds_ = &worlds; }
  std::string Name() const override { return "Load World"; }
  int OpenKey() const override { return engine::KeyCode::Digit(1); }
  void OnGUI() override;

  // A whole number from 1 to the last world, written plainly; anything else is none.
  static std::optional<int> ParseWorld(const std::string& text);
  // Does nothing while a world is loading.
  void LoadWorld(int world);

  std::string text;  // the field's

 private:
  WorldSceneManager* worlds_ = nullptr;
};

}  // namespace tollmere
