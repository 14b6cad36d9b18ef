/*
 * Sets up a row of stands, each with a good on top, a requirement handler and a panel that lists
 * what is asked for. The loop walks the DISPLAYS table and gathers each stand's handler, panel and
 * requirements into a mock. The finished list goes to one loader component, and only then are the
 * panels popped up, through the loader's own list.
 */
#include "content/test_scenes/requirements_test_scene.h"

#include <vector>

#include "content/merchants/requirements_panel.h"
#include "content/models/goods.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/test_scenes/test_ground.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/collectable_database.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"
#include "game/testers/requirements_ui_test_loader.h"

namespace content {
namespace {

using glm::vec3;
namespace goods = tollmere::Goods;

constexpr float GROUND_RADIUS = 9;
constexpr float STAND_SPACING = 5.2f;
constexpr vec3 STANDS_AT{0, 0, -1};
// The stand's top is at height 1, so the good's origin sits .1 above the stone.
constexpr vec3 GOOD_ON_STAND{0, 1.1f, 0};
constexpr float GOOD_SIZE = 1.4f;
constexpr vec3 BUBBLE_OFFSET{0, 3, 0};  // clear of the good on the stand

struct Display {
  Good look;  // the good that stands on it
  std::vector<tollmere::ItemWithAmount> requirements;
};

// One entry makes one stand, from left to right; the spacing below is centred for three entries.
const std::vector<Display> DISPLAYS{
    {Good::Fruit, {{goods::FRUIT, 5}}},
    {Good::Piglet, {{goods::PIG, 3}, {goods::FISH, 4}}},
    {Good::Roast, {{goods::ROAST, 2}, {goods::ESSENCE, 6}, {goods::FROZEN_FISH, 3}}},
};

ModelLibrary::Shared StandModel(ModelLibrary& models) {
  return models.Cached("test:stand", [] {
    engine::Kit k(1);
    k.Lathe({}, {{1.1f, 0}, {1.1f, .25f}, {.8f, .35f}, {.7f, .8f}, {.95f, .9f}, {.95f, 1}, {0, 1}}, palette::Stone);
    return k.Done();
  });
}

}  // namespace

void BuildRequirementsTestScene(engine::Scene& scene) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  AddTestGround(scene, GROUND_RADIUS);
  AddTestCanvas(scene, "Requirements test");
  std::vector<tollmere::RequirementsMock> mocks;
  for (size_t i = 0; i < DISPLAYS.size(); i++) {
    const Display& d = DISPLAYS[i];
    engine::Object& stand = scene.Create("Requirement Stand");
    // Taking 1 from the index puts the stands at x = -5.2, 0 and 5.2. The index becomes a float
    // first, since an unsigned 0 - 1 would wrap round. A fourth entry would land at 10.4, beyond
    // the ground's radius of 9.
    stand.SetLocalPosition(STANDS_AT + vec3(STAND_SPACING * (float(i) - 1), 0, 0));
    stand.Add<engine::MeshRenderer>(StandModel(models)).outlined = true;
    engine::Object& good = scene.Create("Good", &stand);
    good.SetLocalPosition(GOOD_ON_STAND);
    good.SetLocalScale(GOOD_SIZE);
    good.Add<engine::MeshRenderer>(models.Goods(d.look)).outlined = true;
    auto& handler = stand.Add<tollmere::RequirementHandler>();
    // One row for each requirement, so the panel's size follows the table.
    auto& ui = AddRequirementsPanel(stand, {.offset = BUBBLE_OFFSET, .rows = int(d.requirements.size())});
    mocks.push_back({.requirementHandler = handler, .ui = ui, .requirements = d.requirements});
  }
  auto& loader = scene.Create("Requirements Test Loader").Add<tollmere::RequirementsUITestLoader>(mocks);
  // The panel is held by a reference that can be empty, hence the check before the call.
  for (tollmere::RequirementsMock& mock : loader.mocks)
    if (tollmere::RequirementsUI* ui = mock.ui.Get()) ui->PopUp();
}

}  // namespace content
