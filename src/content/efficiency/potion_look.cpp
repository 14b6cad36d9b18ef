/*
 * Builds the potion bottle and its ring of light, and wraps them with a pick-up trigger and a
 * hover into one template; a second template makes the explaining pop-up. RegisterPotionTemplates
 * puts both under the paths named by the game's potion generator. The models are built once, when
 * the potion template is made, and the potions it creates share them. The hover moves only the
 * bottle, so the trigger and the ring stay still on the root.
 */
#include "content/efficiency/potion_look.h"

#include <cmath>
#include <memory>

#include "content/effects/effects.h"
#include "content/models/palette.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/mesh/kit.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/efficiency/efficiency_potion.h"

namespace content {

namespace {

using engine::Glow;
using engine::Kit;

constexpr float TOUCH_RADIUS = .9f, BOTTLE_SIZE = 1.4f;
// A full turn takes 4 seconds. The bottle's origin rides between .25 - .12 = .13 and .25 + .12 =
// .37, which keeps it above the hoops, and one bob lasts about 2.4 seconds.
constexpr float SPIN_DEGREES = 90, BOB_HEIGHT = .12f, BOB_SPEED = 2.6f, FLOAT_HEIGHT = .25f;
constexpr int GUIDE_ORDER = 800;  // over the play screen, under the ad card

const engine::Paint BREW{0xC02CD8, 0xFF8CF0, .9f};
const engine::Paint GLASS{0x9CD8FF, 0xE8F8FF, 1};
const engine::Paint CORK{0xA8683A, 0xE0A868, .1f};

// Turns and bobs the bottle above its ring, so it reads as something to pick up.
class PotionHover : public engine::Component {
 public:
  explicit PotionHover(engine::Object& bottle) : bottle_(bottle) {}
  void Update() override {
    // Looked up afresh each frame, so a bottle destroyed before this component simply ends the
    // motion.
    auto* bottle = bottle_.Get();
    if (!bottle) return;
    float t = static_cast<float>(engine::Time::Now());
    // The turn adds up from this potion's own start, while the bob reads the shared clock: potions
    // side by side bob in step but may face different ways.
    turn_ += SPIN_DEGREES * engine::Time::Delta();
    bottle->SetLocalPosition({0, FLOAT_HEIGHT + BOB_HEIGHT * std::sin(t * BOB_SPEED), 0});
    bottle->SetLocalEuler({0, turn_, 0});
  }

 private:
  engine::Ref<engine::Object> bottle_;
  float turn_ = 0;
};

std::shared_ptr<const engine::Model> RingModel() {
  Kit k(1);
  k.Hoop({0, .03f, 0}, .8f, .07f, Glow(0xFFB8F8));
  k.Hoop({0, .02f, 0}, .55f, .035f, Glow(0xFFF0FF));
  return std::make_shared<const engine::Model>(k.Done());
}

engine::Template PotionTemplate() {
  auto bottle = std::make_shared<const engine::Model>(BuildPotionModel());
  auto ring = RingModel();
  return [bottle, ring](engine::Object* parent) -> engine::Object& {
    // With no parent the potion goes into the active scene, so one must be active by then.
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create("Potion", parent);
    o.SetLayer(engine::Layers::Get("Beacon"));
    // Centred at .6 with radius .9, the trigger spans heights -.3 to 1.5 at the root's own scale.
    o.Add<engine::SphereCollider>(engine::SphereShape{.radius = TOUCH_RADIUS, .center = {0, .6f, 0}, .trigger = true});
    engine::Object& look = scene.Create("Model", &o);
    look.Add<engine::MeshRenderer>(bottle).outlined = true;
    engine::Object& glow = scene.Create("Ring", &o);
    glow.Add<engine::MeshRenderer>(ring);
    o.Add<PotionHover>(look);
    auto& potion = o.Add<tollmere::EfficiencyPotion>();
    potion.appearFXId = Fx::SPARKLES;
    potion.appearSFXId = Sfx::APPEAR;
    potion.pickUpFXId = Fx::SPARKLES;
    potion.pickUpSFXId = Sfx::COLLECT;
    return o;
  };
}

// Explains the potion once: what it does and where it went. Ok closes it for good.
engine::Template GuideTemplate() {
  return [](engine::Object* parent) -> engine::Object& {
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& root = hud::ScreenCanvas(scene, "PotionGuide", GUIDE_ORDER, parent);
    hud::PanelAt(root, hud::CENTRE, {0, 0}, {4000, 4000}, styles::DIM, "Dim");
    engine::Object& panel = hud::PanelAt(root, hud::CENTRE, {0, -40}, {820, 620}, styles::CREAM, "Panel");
    hud::Label(panel, hud::TOP, {0, 80}, "Rainbow potion!", 68, styles::TITLE_GOLD);
    hud::Ink(hud::Label(panel, hud::CENTRE, {0, -20}, "Tap the potion under your goods:\nevery dragon works faster\nfor a minute.", 46));
    engine::Text* label = nullptr;
    engine::Button& ok = hud::WideButton(panel, {0, 200}, {360, 120}, styles::GREEN, "Ok", label, "OK", 56);
    // The click handler holds a Ref and tests it, so a click after the pop-up has gone does
    // nothing.
    engine::Ref<engine::Object> self = root;
    ok.OnClick().Subscribe(ok, [self] {
      if (self) self->Destroy();
    });
    return root;
  };
}

}  // namespace

engine::Model BuildPotionModel(float detail) {
  Kit k(detail);
  // The round belly of brew, a short glass neck, a cork, and glints that make it glow; a size up from the goods,
  // so it reads as a prize on the ground.
  k.At({0, 0, 0}, {0, 0, 0}, BOTTLE_SIZE, [&] {
    k.Ball({0, .42f, 0}, .4f, BREW);
    // The bubbles' centres lie about .38 to .41 from the belly's centre, close to its .4 radius,
    // so part of each .06 ball stands out of the brew.
    for (glm::vec3 bubble : {glm::vec3{.22f, .55f, .28f}, glm::vec3{-.3f, .36f, .22f}, glm::vec3{.05f, .24f, .37f}})
      k.Ball(bubble, .06f, Glow(0xFFD8FC));
    // The neck starts at .7, inside the belly, whose top is at .82, so no gap shows between them.
    // The cork likewise starts at .95, below the rim at .98.
    k.Lathe({0, .7f, 0}, {{.17f, 0}, {.13f, .12f}, {.13f, .24f}, {.17f, .28f}, {0, .28f}}, GLASS);
    k.Hoop({0, .8f, 0}, .14f, .035f, palette::Gold);
    k.Lathe({0, .95f, 0}, {{.12f, 0}, {.14f, .1f}, {.13f, .18f}, {0, .19f}}, CORK);
    k.Ball({-.16f, .58f, .27f}, {.08f, .11f, .04f}, Glow(0xFFFFFF));
    k.Ball({.2f, .3f, .3f}, .045f, Glow(0xFFFFFF));
  });
  return k.Done();
}

void RegisterPotionTemplates(engine::Resources& resources) {
  // A path that already has a template keeps it, so calling this again adds nothing.
  if (!resources.LoadTemplate(tollmere::EfficiencyPotionGenerator::TEMPLATE_PATH))
    resources.AddTemplate(tollmere::EfficiencyPotionGenerator::TEMPLATE_PATH, PotionTemplate());
  if (!resources.LoadTemplate(tollmere::EfficiencyPotionGenerator::GUIDE_PATH))
    resources.AddTemplate(tollmere::EfficiencyPotionGenerator::GUIDE_PATH, GuideTemplate());
}

}  // namespace content
