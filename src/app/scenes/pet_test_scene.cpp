#include "app/scenes/named_scenes.h"

#include "content/eggs/egg_look.h"
#include "content/pets/pet_templates.h"
#include "content/test_scenes/pet_test_scene.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/di/container.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/eggs/dragon_egg_receiver.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/foundation/data/world.h"
#include "game/foundation/loading/scene_context.h"
#include "game/testers/pet_system_test_installer.h"

namespace app {
using namespace tollmere;

namespace {

constexpr const char* SCENE = "PetTest";
// The egg corner keeps its eggs under an island id of its own, apart from every island's.
constexpr int EGG_CORNER_WORLD = 900;

// What the egg corner's testers need: the egg manager, which makes eggs and counts those in the stock.
void BindEggCorner(engine::Container& c) {
  c.Bind<World>().WithArguments(EGG_CORNER_WORLD, EGG_CORNER_WORLD);
  c.Bind<content::DragonEggMaker>().As<IDragonEggFactory>();
  c.Bind<DragonEggStock>().As<DragonEggStock, IDragonEggContainer>().FromSceneAll();
  c.Bind<DragonEggManager>().As<DragonEggManager, IWorldEggs>().NonLazy();
}

}  // namespace

bool StartPetTest(engine::Engine& engine, const Options&, std::string&) {
  engine::Scene& scene = engine.scenes.CreateEmpty(SCENE);
  engine.scenes.SetActive(scene);
  // The pets' models and words are made from the pet database, so it comes first.
  PetSystemTestInstaller::RegisterDatabases();
  content::RegisterPetTemplates(engine.Service<engine::Resources>());
  content::BuildPetTestScene(scene);
  auto& context = scene.Create("Pet Test Context")
                      .Add<SceneContext>(std::vector<SceneContext::Install>{
                          [](engine::Container& c) { c.Install(PetSystemTestInstaller{}); },
                          BindEggCorner,
                      });
  context.Run();
  return true;
}

}  // namespace app
