#include "app/scenes/named_scenes.h"

namespace app {

bool StartPetTest(engine::Engine&, const Options&, std::string& error) {
  error = "this scene is not in the build yet";
  return false;
}

}  // namespace app
