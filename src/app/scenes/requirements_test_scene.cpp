/*
 * Creates an empty scene, makes it active and then fills it with the requirements test; it always
 * reports success and leaves error untouched.
 */
#include "app/scenes/named_scenes.h"

#include "content/test_scenes/requirements_test_scene.h"
#include "engine/core/engine.h"

namespace app {

namespace {
constexpr const char* SCENE = "RequirementsTest";
}

bool StartRequirementsTest(engine::Engine& engine, const Options&, std::string&) {
  engine::Scene& scene = engine.scenes.CreateEmpty(SCENE);
  engine.scenes.SetActive(scene);
  content::BuildRequirementsTestScene(scene);
  return true;
}

}  // namespace app
