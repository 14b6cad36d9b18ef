#pragma once
// The system container: what lives for the whole run.
namespace engine {
class Container;
}

namespace app {

struct SystemInstaller {
  void Install(engine::Container& c);
};

}  // namespace app
