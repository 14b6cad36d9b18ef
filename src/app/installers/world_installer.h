#pragma once
// A world container: what belongs to one island. Its parent is the system container.
namespace engine {
class Container;
}

namespace app {

struct WorldInstaller {
  int worldId = 1;  // the player's world number, from the world's loader
  void Install(engine::Container& c);
  static void InstallPlayer(engine::Container& c);
};

// The island's screens and the sequences that drive them.
struct UIInstaller {
  void Install(engine::Container& c);
};

}  // namespace app
