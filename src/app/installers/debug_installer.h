#pragma once
// The debug tools, composed into the loading scene only when asked for on the command line: the panel on an
// object of its own and the pages that live for the whole run. The islands' own pages join it as they load.
namespace engine {
class Container;
class Scene;
}  // namespace engine

namespace app {

struct DebugInstaller {
  engine::Scene* scene = nullptr;  // the loading scene, where the panel's object is made
  void Install(engine::Container& c);
};

}  // namespace app
