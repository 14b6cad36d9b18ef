/*
 * Builds a scene for trying out eggs and pets by hand: ground, egg corner, pet screen and
 * controls, in that order. Much of the work is wiring, as each tester component is handed the
 * objects it acts on. The stock tester gets the egg stock with the matching id, the unloader gets
 * the alpha's egg and its landing point, and the pet tester gets the id field and two buttons.
 * Models come from the engine's ModelLibrary service.
 */
#include "content/test_scenes/pet_test_scene.h"

#include "content/models/goods.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/places/place.h"
#include "content/screens/pet_screen.h"
#include "content/test_scenes/test_ground.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/testers/alpha_dragon_egg_unloader.h"
#include "game/testers/dragon_egg_stock_tester.h"
#include "game/testers/pet_system_tester.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec3;

constexpr float GROUND_RADIUS = 9;
// Written into the place's settings and then used to find the stock again, so both uses must keep
// the same value.
constexpr uint64_t EGG_STOCK_ID = 1;
constexpr vec3 STOCK_AT{-3.4f, 0, 2.2f}, STOCK_TESTER_AT{-3.4f, 0, -1.6f};
constexpr vec3 ALPHA_AT{3.4f, 0, 3}, EGG_POINT_AT{3.4f, 0, -2.8f};
constexpr vec3 HELD_EGG_AT{0, .2f, 1.9f};  // at the dragon's feet, towards the camera, in its own space
constexpr float ALPHA_TURN = 180, ALPHA_SIZE = 1.3f, HELD_EGG_SIZE = 1.6f;
constexpr int ALPHA_LEVEL = 3;

constexpr vec2 CONTROLS_AT{0, -250}, CONTROLS_SIZE{960, 360};
// Across the panel the field spans -430 to -30 and the receive button 5 to 425, while the wide
// button in the other row spans -430 to 430. All stay inside the panel's half width of 480.
constexpr vec2 FIELD_AT{-230, -80}, FIELD_SIZE{400, 120};
constexpr vec2 RECEIVE_AT{215, -80}, OPEN_AT{0, 80}, BUTTON_SIZE{420, 120}, WIDE_BUTTON_SIZE{860, 120};
constexpr vec2 KEYS_AT{0, 300}, KEYS_SIZE{940, 100};
constexpr float BUTTON_TEXT = 50, FIELD_TEXT = 56, KEYS_TEXT = 38;

// A flat stone disc the egg lands on.
engine::Object& AddEggPoint(engine::Scene& scene, ModelLibrary& models) {
  engine::Object& point = scene.Create("Egg Point");
  point.SetLocalPosition(EGG_POINT_AT);
  engine::Object& look = scene.Create("Stone", &point);
  look.Add<engine::MeshRenderer>(models.Cached("test:egg-point", [] {
    engine::Kit k(1);
    // Each pair is a radius and a height: the side rises from .9 wide at the floor, slopes in to
    // .78 at height .2, and the last point at radius 0 closes the top.
    k.Lathe({}, {{.9f, 0}, {.9f, .12f}, {.78f, .2f}, {0, .2f}}, palette::Stone);
    return k.Done();
  }));
  return point;
}

void BuildEggCorner(engine::Scene& scene, ModelLibrary& models) {
  // The stock is the game's own egg stock, built as an island builds one.
  if (const PlaceBuilder* build = AllPlaceBuilders().Find("egg_stock")) {
    PlaceBuild b{scene, models};
    Place place{.kind = "egg_stock", .at = STOCK_AT};
    place.settings = engine::Json::MakeObject();
    place.settings["id"] = EGG_STOCK_ID;
    std::string error;
    // A failed build is only logged; the scene carries on without the stock.
    if (!(*build)(b, place, error)) engine::Log::Error("{}", error);
  }
  engine::Object& tester = scene.Create("Egg Stock Tester");
  tester.SetLocalPosition(STOCK_TESTER_AT);
  auto& stockTester = tester.Add<tollmere::DragonEggStockTester>();
  // The builder is not asked for the object it made, so the stock is looked for by id among the
  // scene's roots. It must therefore sit on a root object: one on a child would not be found.
  for (engine::Object* o : scene.Roots())
    if (auto* stock = o->Get<tollmere::DragonEggStock>(); stock && stock->id == EGG_STOCK_ID)
      stockTester.stock = *stock;

  engine::Object& alpha = scene.Create("Alpha Dragon");
  alpha.SetLocalPosition(ALPHA_AT);
  alpha.SetLocalEuler({0, ALPHA_TURN, 0});
  alpha.SetLocalScale(ALPHA_SIZE);
  alpha.Add<engine::MeshRenderer>(models.Alpha(DragonKind::Ember, ALPHA_LEVEL)).outlined = true;
  // As a child of the alpha, the egg takes on its turn and scale. The offset 1.9 along z becomes
  // 2.47, and the half turn points it towards -z, so the egg stands at about z = 3 - 2.47 = .53,
  // on the side of the egg point. Its size comes to 1.6 * 1.3 = 2.08.
  engine::Object& egg = scene.Create("Alpha Dragon Egg", &alpha);
  egg.SetLocalPosition(HELD_EGG_AT);
  egg.SetLocalScale(HELD_EGG_SIZE);
  egg.Add<engine::MeshRenderer>(models.Goods(Good::Egg)).outlined = true;
  auto& unloader = alpha.Add<tollmere::AlphaDragonEggUnloader>();
  unloader.alphaDragonEgg = egg;
  unloader.eggPoint = AddEggPoint(scene, models);
}

void BuildControls(engine::Scene& scene) {
  engine::Object& canvas = AddTestCanvas(scene, "Pet test");
  engine::Object& panel = hud::PanelAt(canvas, hud::BOTTOM, CONTROLS_AT, CONTROLS_SIZE, styles::CREAM, "Controls");
  panel.Get<engine::Panel>()->style.radius = 48;

  engine::Object& fieldFace = hud::PanelAt(panel, hud::CENTRE, FIELD_AT, FIELD_SIZE, styles::SHEET, "Pet Id");
  fieldFace.Get<engine::Panel>()->style.radius = 30;
  auto& field = fieldFace.Add<engine::TextField>();
  field.placeholder = "pet id";
  field.maxLength = 6;
  field.label = hud::Ink(hud::Label(fieldFace, hud::CENTRE, {0, -4}, "", FIELD_TEXT));

  auto& tester = panel.Add<tollmere::PetSystemTester>();
  tester.inputField = field;
  // WideButton takes a pointer for the label; neither label is needed afterwards, so one variable
  // serves both calls.
  engine::Text* label = nullptr;
  tester.button =
      hud::WideButton(panel, RECEIVE_AT, BUTTON_SIZE, styles::GREEN, "Receive Egg", label, "Receive egg", BUTTON_TEXT);
  tester.openButton = hud::WideButton(panel, OPEN_AT, WIDE_BUTTON_SIZE, styles::BLUE, "Open Pet Screen", label,
                                      "Open pet screen", BUTTON_TEXT);

  engine::Object& keys = hud::PanelAt(canvas, hud::TOP, KEYS_AT, KEYS_SIZE, styles::GLASS, "Keys");
  keys.Get<engine::Panel>()->style.radius = 36;
  hud::Label(keys, hud::CENTRE, {0, -4}, "A: stack an egg    Q: unload the alpha egg", KEYS_TEXT);
}

}  // namespace

void BuildPetTestScene(engine::Scene& scene) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  AddTestGround(scene, GROUND_RADIUS);
  BuildEggCorner(scene, models);
  BuildPetScreen(scene);
  BuildControls(scene);
}

}  // namespace content
