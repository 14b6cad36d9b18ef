/*
 * Makes eggs, nests and egg stocks out of generated models and wires them to the game's egg
 * components. An egg carries its own hatching show, which waits for the egg's glow, plays wobble,
 * cracks and burst, and then reports back through the egg's event handler. Each dragon slot joins
 * a nest, a zone where eggs and goods are handed over, a price bubble and a video button around
 * one hatch controller. Stocks register with a manager shared by the scene, and a default stock is
 * added only where that manager does not exist yet.
 */
#include "content/eggs/egg_look.h"

#include <cmath>

#include <fmt/format.h>

#include "content/effects/effects.h"
#include "game/eggs/dragon_egg_manager.h"
#include "game/foundation/cameras/camera_manager.h"
#include "content/merchants/requirements_panel.h"
#include "content/models/goods.h"
#include "content/models/model_library.h"
#include "content/places/place.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "content/island/props.h"
#include "content/workers/worker_look.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/eggs/dragon_egg.h"
#include "game/eggs/dragon_egg_carrier.h"
#include "game/eggs/dragon_egg_receiver.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/eggs/hatch_controller.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/beacon.h"
#include "game/player/fishing_controller.h"
#include "game/player/player_attack_controller.h"
#include "game/player/player_celebrations.h"
#include "game/player/player_interaction_handler.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"
#include "game/workplaces/dragon_slot.h"

namespace content {

using glm::vec3;

namespace {

constexpr float EGG_SIZE = 1.7f;           // goods are 1: an egg reads bigger than a fruit
constexpr float EGG_REACH = 0.9f;          // how close the player comes to pick it up
constexpr float NEST_ZONE_RADIUS = 1.3f;
constexpr vec3 EGG_SEAT{0, 0.55f, 0};
constexpr vec3 SIGN_AT{0, 3.1f, 0};
constexpr vec3 CARRY_AT{0, 1.1f, -0.95f};  // on the back, above the goods' first rows
constexpr float STOCK_SPACING = 1.6f;
constexpr vec3 DEFAULT_STOCK_OFFSET{5.3f, 0, -1.2f};  // to the dragon's right on screen, clear of its nest
constexpr uint64_t DEFAULT_STOCK_ID = 1;
// The wobble speed is in radians per second: 26 gives about four swings a second.
constexpr float WOBBLE_DEGREES = 9, WOBBLE_SPEED = 26;
constexpr float BURST_TIME = 0.18f;
constexpr float STRAW_DETAIL = 0.7f;
constexpr float PANEL_UNITS = 1 / 64.f;
// Nests in a column stand a bubble's height apart: the hatch button goes beside its nest, on the side away from the
// nest's zone (clear of a price bubble at its largest, when the player stands by), so that one nest's button and
// the next one's price never meet. Nests in a row, their zones behind them, have it under the nest, narrower than
// the row's step.
constexpr float PANEL_SIDE = 3.8f, PANEL_HEIGHT = 1.1f;
constexpr vec3 PANEL_UNDER{0, 0.4f, -1.9f};
// In canvas pixels: at 64 to the world unit the panel is about 3.1 units wide and 1.3 high.
constexpr glm::vec2 PANEL_SIZE{200, 86}, PANEL_BUTTON{190, 76};
constexpr float PANEL_TEXT = 34;
constexpr float PRICE_TIP = 2.5f;      // the price bubble's tip, just over the egg
constexpr float PRICE_SCALE = 0.7f;    // nests in a row are a little wider apart than this bubble at its largest

ModelLibrary& Models() { return engine::Engine::Current().Service<ModelLibrary>(); }

ModelLibrary::Shared EggModel() {
  return Models().Cached("egg:shell", [] {
    engine::Kit k(0.8f);
    k.At({0, 0, 0}, {0, 0, 0}, EGG_SIZE, [&] { AddGood(k, Good::Egg); });
    return k.Done();
  });
}

// Dark zigzags over the shell, shown as it starts to give.
ModelLibrary::Shared CrackModel() {
  return Models().Cached("egg:cracks", [] {
    engine::Kit k(0.8f);
    engine::Paint dark = engine::Glow(0x5C3418);
    // The cracks scale with EGG_SIZE, so they follow the shell when the egg's size changes: here r
    // is 0.4 * 1.7 = 0.68.
    float r = 0.4f * EGG_SIZE;
    for (int side = 0; side < 3; side++) {
      // The three zigzags face -30, 90 and 210 degrees, a third of a turn apart, so that one shows
      // from wherever the egg is seen.
      float a = glm::radians(side * 120.f - 30);
      vec3 out(std::sin(a), 0, -std::cos(a));
      vec3 across(std::cos(a), 0, std::sin(a));
      std::vector<engine::Knot> path;
      // Five knots step sideways from -0.18 to 0.18 while their height switches between 0.16 and
      // 0.29, which draws the zigzag. The factor 1.01 lifts them just off radius r, so the line
      // does not sink into the shell.
      for (int i = 0; i < 5; i++)
        path.push_back({out * (r * 1.01f) + across * (0.09f * float(i - 2)) + vec3(0, 0.16f + (i % 2) * 0.13f, 0), 0.028f});
      k.Tube(path, dark);
    }
    return k.Done();
  });
}

// Straw in a ring of stones, as the egg sits in it.
ModelLibrary::Shared NestModel() {
  return Models().Cached("egg:nest", [] {
    engine::Kit k(STRAW_DETAIL);
    engine::Paint straw{0xE8A030, 0xFFE480, .1f};
    k.Lathe({}, {{1.35f, 0}, {1.35f, .2f}, {1.22f, .3f}, {0, .3f}}, {0x8C92AE, 0xD0D4E0, .05f});
    // Eleven straws go round the nest. Odd ones end 0.14 higher than even ones (0.64 against 0.5),
    // which makes the rim look ragged.
    k.Ring(11, [&](int i) {
      k.Tube({{{-.45f, .36f, .85f}, .07f}, {{0, .55f, .8f}, .16f}, {{.45f, .5f + i % 2 * .14f, .8f}, .05f}}, straw);
    });
    return k.Done();
  });
}

// A white bubble with an egg in it: "bring an egg here".
ModelLibrary::Shared SignModel() {
  return Models().Cached("egg:sign", [] {
    engine::Kit k(0.7f);
    engine::Paint white{0xE8ECF6, 0xFFFFFF, .1f};
    k.Ball({0, 0, 0}, {0.85f, 0.85f, 0.35f}, white);
    // Two shrinking balls below the bubble form its tail.
    k.Ball({0.25f, -0.8f, 0.1f}, 0.16f, white);
    k.Ball({0.45f, -1.05f, 0.1f}, 0.09f, white);
    // The egg is shifted towards -z to stand out of the bubble's flattened face, which is only
    // 0.35 deep from its centre.
    k.At({0, -0.3f, -0.3f}, {0, 0, 0}, 1.1f, [&] { AddGood(k, Good::Egg); });
    return k.Done();
  });
}

ModelLibrary::Shared ZoneModel() {
  return Models().Cached("egg:zone", [] {
    engine::Kit k(0.7f);
    AddMarker(k, 2.2f);
    // The egg is tipped back by 70 degrees so that it lies almost flat on the marker, as a picture
    // on the ground.
    k.At({0, 0.05f, 0}, {-70, 0, 0}, 0.9f, [&] { AddGood(k, Good::Egg); });
    return k.Done();
  });
}

engine::Object& Put(engine::Scene& scene, engine::Object& parent, std::string name, ModelLibrary::Shared model,
                    vec3 at = vec3(0), bool outlined = false) {
  engine::Object& o = scene.Create(std::move(name), &parent);
  o.SetLocalPosition(at);
  o.Add<engine::MeshRenderer>(std::move(model)).outlined = outlined;
  return o;
}

// The hatching as the player sees it: the glow starts a wobble, the shell cracks, then bursts, and the clip's
// last moment tells the egg.
class EggHatchLook : public engine::Component {
 public:
  // GetEggInstance fills these in after adding the component, which is why they are first used in
  // Start. Each is checked where it is used, since the parts may be gone by then.
  engine::Ref<tollmere::DragonEgg> egg;
  engine::Ref<engine::Object> shell, cracks;
  engine::Ref<tollmere::EggAnimationEventHandler> events;

  void Start() override {
    // Only the first glow above 0 counts, so later changes of the glow cannot start a second
    // hatching.
    if (tollmere::DragonEgg* e = egg.Get())
      e->Glow.ReadOnly().Where([](float g) { return g > 0; }).First().Subscribe(*this, [this] { StartRoutine(Play()); });
  }

 private:
  engine::Routine Play() {
    tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlaySFX(Sfx::HATCHING, GetObject().Position()));
    float t = 0;
    // The progress f runs from 0 to 1 over GLOW_TIME, and both the swing and the growth scale with
    // it: halfway the shell swings up to 4.5 degrees and stands at 1.06 of its size. The last
    // frame may carry f slightly past 1.
    while (t < tollmere::DragonEgg::GLOW_TIME) {
      t += engine::Time::Delta();
      float f = t / tollmere::DragonEgg::GLOW_TIME;
      if (engine::Object* s = shell.Get()) {
        float wobble = std::sin(t * WOBBLE_SPEED) * WOBBLE_DEGREES * f;
        s->SetLocalEuler({wobble * 0.5f, 0, wobble});
        s->SetLocalScale(1 + 0.12f * f);
      }
      // The cracks are a child of the shell, so they wobble and grow with it. Checking that they
      // are still hidden makes the second sound play once and not on each frame after 0.35.
      if (engine::Object* c = cracks.Get(); c && f > 0.35f && !c->ActiveSelf()) {
        c->SetActive(true);
        tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlaySFX(Sfx::HATCHING, GetObject().Position()));
      }
      co_await engine::NextFrame();
    }
    // The shell swells from about 1.12 to 1.45 of its size. The wait below lasts as long as the
    // tween, so the egg hears of the end only when the burst is over.
    if (engine::Object* s = shell.Get()) engine::Tween::Scale(*s, 1.45f, BURST_TIME).Ease(engine::Ease::OutQuad);
    co_await engine::Seconds(BURST_TIME);
    if (engine::Object* c = cracks.Get()) c->SetActive(false);
    // This must stay the last step: it hands control back to the egg, and nothing here touches the
    // shell afterwards.
    if (tollmere::EggAnimationEventHandler* h = events.Get()) h->OnHatchingDone();
  }
};

}  // namespace

// Returns null when no scene is active, so callers have to check. The egg is made at the scene's
// root, unplaced, and whoever asked for it has to put it where it belongs.
tollmere::DragonEgg* DragonEggMaker::GetEggInstance() {
  engine::Scene* scene = engine::Engine::Current().scenes.Active();
  if (!scene) return nullptr;
  engine::Object& root = scene->Create("Dragon Egg");
  auto& collider = root.Add<engine::SphereCollider>(
      engine::SphereShape{.radius = EGG_REACH, .center = {0, 0.6f, 0}, .trigger = true});
  engine::Object& shell = Put(*scene, root, "Shell", EggModel(), {0, 0.66f, 0}, true);
  engine::Object& cracks = Put(*scene, shell, "Cracks", CrackModel());
  cracks.SetLocalPosition({0, -0.66f * 0.0f, 0});
  // Hidden until the hatching routine shows them.
  cracks.SetActive(false);
  auto& events = root.Add<tollmere::EggAnimationEventHandler>();
  auto& egg = root.Add<tollmere::DragonEgg>();
  egg.eggAnimationEventHandler = events;
  egg.shell = shell;
  egg.collider = collider;
  // The shell doubles as the anchor for light and particles, so both come from the egg's body and
  // not from its foot on the ground.
  egg.hatchLightPoint = shell;
  egg.hatchParticlePosition = shell;
  egg.hatchLightVFXId = Fx::SPARKLES;
  egg.hatchParticleVFXId = Fx::REVEAL;
  egg.hatchSFXId = Sfx::APPEAR;
  auto& look = root.Add<EggHatchLook>();
  look.egg = egg;
  look.shell = shell;
  look.cracks = cracks;
  look.events = events;
  return &egg;
}

tollmere::DragonEggCarrier& AddEggCarrier(engine::Scene& scene, engine::Object& player, engine::Object& visual,
                                          tollmere::PlayerInteractionHandler& reach) {
  // The point hangs under the visual, so a carried egg follows the character's model, while the
  // carrier component itself sits on the player.
  engine::Object& point = scene.Create("Egg Carry Point", &visual);
  point.SetLocalPosition(CARRY_AT);
  auto& carrier = player.Add<tollmere::DragonEggCarrier>();
  carrier.eggCarryPoint = point;
  carrier.carrySFXId = Sfx::COLLECT;
  carrier.attackController = player.GetInChildren<tollmere::PlayerAttackController>(true);
  carrier.fishingController = player.GetInChildren<tollmere::AbstractFishingController>(true);
  // The interaction handler needs this link to reach the carrier when the player touches an egg.
  reach.dragonEggCarrier = carrier;
  // The upgrade celebration puts the egg aside while the character poses.
  if (auto* powerUp = player.GetInChildren<tollmere::PlayerPowerUpAnimationPlayer>(true))
    powerUp->dragonEggCarrier = carrier;
  return carrier;
}

// Spots are taken in the order given, and each position is local to the work place. An empty list
// builds nothing.
void AddDragonSlots(PlaceBuild& b, engine::Object& workPlace, tollmere::DragonWorkPlaceType type,
                    const std::vector<vec3>& spots, vec3 zoneOffset) {
  for (size_t i = 0; i < spots.size(); i++) {
    engine::Object& root = b.scene.Create(fmt::format("Dragon Slot {}", i), &workPlace);
    root.SetLocalPosition(spots[i]);
    auto& slot = root.Add<tollmere::DragonSlot>();
    slot.appearVFXId = Fx::SPARKLES;
    slot.appearSFXId = Sfx::APPEAR;

    engine::Object& nest = Put(b.scene, root, "Nest", NestModel());
    engine::Object& seat = b.scene.Create("Egg Seat", &root);
    seat.SetLocalPosition(EGG_SEAT);

    auto& handler = root.Add<tollmere::RequirementHandler>();
    auto& hatch = root.Add<tollmere::HatchController>();
    hatch.nestGameObject = nest;
    hatch.eggPlace = seat;
    hatch.requirementHandler = handler;
    hatch.eggPlacedVFXId = Fx::SPARKLES;
    // The bubble is anchored by its tip, which leaves the egg in the nest visible below it.
    hatch.requirementsUI = AddRequirementsPanel(root, {.offset = {0, PRICE_TIP, 0}, .rows = 2, .scale = PRICE_SCALE});

    engine::Object& sign = Put(b.scene, root, "Egg Sign", SignModel(), SIGN_AT);
    hatch.eggRequireUI = sign.Add<tollmere::EggRequireUI>();
    // The sign starts hidden; the hatch controller holds it and decides when an egg is asked for.
    sign.SetActive(false);

    // The zone in front of the nest: an egg is set down, then goods are paid there.
    engine::Object& zone = b.scene.Create("Nest Zone", &root);
    zone.SetLocalPosition(zoneOffset + vec3(0, 0.02f, 0));
    zone.SetLayer(engine::Layers::Get("Beacon"));
    // One trigger serves both the egg receiver and the payer, so the player stands in the same
    // place for both steps.
    auto& trigger = zone.Add<engine::SphereCollider>(engine::SphereShape{.radius = NEST_ZONE_RADIUS, .trigger = true});
    engine::Object& ring = Put(b.scene, zone, "Marker", ZoneModel());
    auto& receiver = zone.Add<tollmere::DragonEggReceiver>();
    receiver.eggPlace = root;
    auto& payer = zone.Add<tollmere::ConsumeController>();
    payer.consumer = hatch;
    auto& beacon = zone.Add<tollmere::Beacon>();
    beacon.marker = ring.Get<engine::MeshRenderer>();
    beacon.emphasizeObject = ring;
    // The controller gets the beacon, the receiver and the payer together, as it runs the zone
    // through all the stages of a nest.
    hatch.beacon = beacon;
    hatch.eggReceiver = receiver;
    hatch.consumeController = payer;

    // A later nest can be hatched at once for a video.
    engine::Object& panel = b.scene.Create("Hatch Panel", &root);
    // How far the zone lies along the world's x axis once the slot's rotation is applied. An
    // offset of (2, 0, 0) gives 2 in an unturned slot and -2 in one turned by 180 degrees.
    const float zoneSide = glm::dot(glm::vec3(root.Rotation() * zoneOffset), vec3(1, 0, 0));
    // Below half a unit the zone counts as in front or behind, and the button goes under the nest.
    // Otherwise it takes the opposite side: a zoneSide of 2 puts it at x = -3.8, and -2 at 3.8.
    const vec3 panelAt = std::abs(zoneSide) < 0.5f ? PANEL_UNDER
                                                   : vec3(zoneSide > 0 ? -PANEL_SIDE : PANEL_SIDE, PANEL_HEIGHT, 0);
    panel.Add<engine::Canvas>(engine::CanvasSettings{.space = engine::CanvasSpace::World,
                                                     .unitsPerPixel = PANEL_UNITS,
                                                     .offset = panelAt})
        .follow = root;
    panel.Add<engine::RectTransform>(engine::RectSettings{.size = PANEL_SIZE});
    engine::Text* words = nullptr;
    auto& video = hud::WideButton(panel, {0, 0}, PANEL_BUTTON, styles::VIOLET, "Hatch Video", words, "Hatch now", PANEL_TEXT);
    // The handler keeps a Ref and not the controller itself, so a click after the nest is gone
    // does nothing.
    engine::Ref<tollmere::HatchController> nestRef = hatch;
    video.OnClick().Subscribe(hatch, [nestRef] {
      if (tollmere::HatchController* n = nestRef.Get()) n->OnHatchRV();
    });
    hatch.hatchLeftTimeUI = panel;
    panel.SetActive(false);

    slot.hatchController = hatch;
    // The slot gets the zone's collider, not one of its own, so this must be the trigger made
    // above.
    slot.triggerCollider = trigger;
    AddWorkerDragon(b.scene, b.models, root, type);
  }
}

namespace {

// keys: "id" (the stock's container id, unique on the island), "role": "alpha" (the level-up eggs land here),
// "head_start" (the ship's eggs) or "both" (the default).
void AddEggStock(engine::Scene& scene, vec3 at, float turn, int index, uint64_t id, const std::string& role) {
  engine::Object& root = scene.Create(fmt::format("Egg Stock {}", index));
  root.SetLocalPosition(at);
  root.SetLocalEuler({0, turn, 0});
  // The round nest is stretched into an oval bed, about 3.2 units to each side and 2.2 to front
  // and back, wide enough for the six places.
  Put(scene, root, "Straw", NestModel()).SetLocalScale({2.4f, 1, 1.6f});
  auto& stock = root.Add<tollmere::DragonEggStock>();
  stock.id = id;
  stock.flightSFXId = Sfx::WHOOSH;
  stock.landFXId = Fx::SPARKLES;
  // Two rows of three: x is -1.6, 0 or 1.6, and z is 0.6 for the first row and -1 for the second.
  for (int row = 0; row < 2; row++)
    for (int column = 0; column < 3; column++)
      stock.places.push_back({STOCK_SPACING * float(column - 1), 0.2f, -STOCK_SPACING * float(row) + 0.6f});

  engine::Object* holder = nullptr;
  // One manager serves the whole scene, so it is looked for among the root objects before a new
  // one is made; a second would split the stocks between them.
  for (engine::Object* o : scene.Roots())
    if (o->Get<tollmere::DragonEggStocksManager>()) holder = o;
  if (!holder) {
    holder = &scene.Create("Egg Stocks");
    holder->Add<tollmere::DragonEggStocksManager>();
  }
  auto* stocks = holder->Get<tollmere::DragonEggStocksManager>();
  // A later stock with the same role replaces the earlier one here. Any role outside the three
  // leaves the stock built but with neither job.
  if (role == "alpha" || role == "both") stocks->alphaDragonStock = stock;
  if (role == "head_start" || role == "both") stocks->headStartStock = stock;
}

bool BuildEggStock(PlaceBuild& b, const Place& place, std::string& error) {
  // A missing id reads as 0 and is refused along with an explicit 0.
  uint64_t id = place.settings["id"].AsUInt(0);
  if (id == 0) {
    error = "an egg stock needs an \"id\" above 0 (0 is the player's back)";
    return false;
  }
  AddEggStock(b.scene, place.at, place.turn, place.index, id, place.settings["role"].AsString("both"));
  return true;
}

}  // namespace

void RegisterEggPlaces(PlaceBuilders& builders) { builders.Add("egg_stock", BuildEggStock); }

DefaultEggStock::DefaultEggStock() {
  engine::Scene* scene = engine::Engine::Current().scenes.Active();
  // Any stock placed by the island creates the manager, whatever its role, so a single "alpha"
  // stock is enough to keep the default one away. This has to run after the island's places are
  // built.
  if (!scene || scene->FindComponent<tollmere::DragonEggStocksManager>(true)) return;
  auto* alpha = scene->FindComponent<tollmere::AlphaDragonController>(true);
  if (!alpha) return;
  // The default stock takes both roles, and its id cannot clash with a placed stock, as none
  // exists at this point.
  AddEggStock(*scene, alpha->GetObject().Position() + DEFAULT_STOCK_OFFSET, 0, 0, DEFAULT_STOCK_ID, "both");
}

}  // namespace content
