#include "content/alpha/alpha_look.h"

#include <fmt/format.h>

#include "content/alpha/alpha_egg.h"
#include "content/alpha/alpha_moves.h"
#include "content/effects/effects.h"
#include "content/hud/good_icons.h"
#include "content/island/props.h"
#include "content/models/model_library.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/di/container.h"
#include "engine/locale/terms.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/workplaces/work_place_data_provider.h"
#include "engine/mesh/kit.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/emitters.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/alpha/locked_work_place_zone.h"
#include "game/foundation/data/level_up_reward_database.h"
#include "game/foundation/screens_common/collectable_row.h"
#include "game/goods/beacon.h"
#include "game/hud/world_ui_scaling.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"
#include "game/workplaces/dragon_work_place.h"

namespace content {
namespace {

// The dragon: majestic at the last level, a hatchling in its shell at the first.
// Each island's species stands apart by its outline: horns, wings, tail and build. Islands 4 and 6 draw the ember
// and crag dragons anew: the tropic one long and lean in the lagoon's colours, the volcano's stocky in the red of
// its lava. From island 7 each has a species of its own: the serpent, the three-horned, the sea dragon, the wyvern.
struct AlphaSpecies {
  int type;
  DragonKind kind;
  glm::vec3 build{1};  // stretch of the model: x wide, y tall, z long
  glm::vec4 tint{1};
  bool egg = false;  // met as an egg: its first level hatches into the next
};
constexpr AlphaSpecies SPECIES[] = {
    {1, DragonKind::Ember},
    {2, DragonKind::Grove},
    {3, DragonKind::Crag},
    {4, DragonKind::Ember, {.84f, 1.12f, 1.22f}, {.55f, 1.05f, 1.45f, 1}},
    {5, DragonKind::Frost},
    {6, DragonKind::Crag, {1.14f, .96f, 1.04f}, {1.5f, .72f, .5f, 1}},  // the volcano's: stocky, lava red
    {7, DragonKind::Serpent, glm::vec3(1), glm::vec4(1), true},  // the first new species is met as its egg
    {8, DragonKind::Thorn},
    {9, DragonKind::Reef},
    {10, DragonKind::Wyvern},
};
constexpr float ALPHA_SIZE = 2.05f, SWELL = 1.25f;
constexpr glm::vec3 MOUTH{0, .78f, .42f};         // of the model's height and depth, from its feet
constexpr glm::vec2 BUBBLE_SIDE{.8f, .4f};  // beside the head, on the screen's left as the dragon faces us

// The bubble, in canvas units.
constexpr float UNITS_PER_PIXEL = .0173f;
constexpr float BUBBLE_WIDTH = 236, ROW_HEIGHT = 74, ROW_SPACING = 6, PADDING = 22, POINTER = 22;
constexpr float ICON = 70, COUNT_SIZE = 46;

// The locked zone.
constexpr float LOCKED_RING = 3.2f, LOCKED_RADIUS = 1.6f;
constexpr glm::vec3 LOCKED_BUBBLE{0, 2.6f, 0};

engine::Object& RowIn(engine::Object& panel) {
  engine::Object& o = hud::Put(panel, hud::CENTRE, {0, 0}, {BUBBLE_WIDTH - 2 * PADDING, ROW_HEIGHT}, "Row");
  auto& row = o.Add<tollmere::CollectableRow>();
  engine::Object& icon = hud::Put(o, {0, .5f}, {ICON / 2, 0}, {ICON, ICON}, "Icon");
  row.iconImage = icon.Add<engine::Image>(engine::ImageSettings{.outline = engine::Hex(0xFFFFFF), .keepAspect = true});
  engine::Object& count = hud::Put(o, {1, .5f}, {-60, 0}, {120, ROW_HEIGHT}, "Count");
  row.countText = hud::Ink(count.Add<engine::Text>(
      engine::TextSettings{.text = "0", .style = {.size = COUNT_SIZE}}));
  o.SetActive(false);
  return o;
}

// A dragon's model of one level: the mesh, its moves, its mouth, where its bubble hangs and its glow of sparks.
engine::Object& AlphaModel(engine::Object* parent, const AlphaSpecies& species, int level) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  engine::Object& o = scene.Create(fmt::format("Level{}", level), parent);
  o.SetActive(false);
  if (species.egg && level == 0) {
    AlphaEggModel(o, species.kind, ALPHA_SIZE);
    o.SetActive(true);
    return o;
  }
  o.SetLocalScale(ALPHA_SIZE);
  auto model = models.Alpha(species.kind, level + 1);
  // The stretch sits on a body of its own: the evolution swells the level's object evenly.
  engine::Object& body = species.build == glm::vec3(1) ? o : scene.Create("Body", &o);
  if (&body != &o) body.SetLocalScale(species.build);
  glm::vec3 lo = model->boundsMin * species.build, hi = model->boundsMax * species.build, size = hi - lo;
  auto& look = body.Add<engine::MeshRenderer>(model, engine::Material{.tint = species.tint});
  look.outlined = true;
  auto& animator = o.Add<engine::Animator>();
  animator.SetController(AlphaDragonMoves());
  animator.Bind(look.pose);
  engine::Object& mouth = scene.Create("Mouth", &o);
  mouth.SetLocalPosition({0, lo.y + size.y * MOUTH.y, hi.z * MOUTH.z});
  engine::Object& bubble = scene.Create("Bubble Point", &o);
  bubble.SetLocalPosition({hi.x * BUBBLE_SIDE.x * 2, lo.y + size.y * BUBBLE_SIDE.y, 0});
  engine::Object& sparks = scene.Create("Evolution Sparks", &o);
  auto& particle = sparks.Add<engine::ParticleSystem>(
      ChangeGlints(tollmere::AlphaDragonRenderer::SWELL_TIME, 60, size.x * .5f));

  auto& renderer = o.Add<tollmere::AlphaDragonRenderer>();
  renderer.mouth = mouth;
  renderer.requirementBubblePosition = bubble;
  renderer.animator = animator;
  renderer.meshRenderer = look;
  renderer.evolutionParticle = particle;
  renderer.evolutionSizeUp = SWELL;
  renderer.delaySFXId = Sfx::LEVEL_UP;
  renderer.lightingEmission = glm::vec3(1);
  renderer.popFXId = Fx::SPARKLES;
  renderer.roarSFXId = Sfx::ALPHA_ROAR;
  if (species.egg && level == 1) AddHatchedClosing(o);  // just out of the egg: a hop before the roar
  o.SetActive(true);
  return o;
}

// The little picture of what a level brings, in the bubble's corner.
engine::Template RewardIcon(std::string words, engine::PanelStyle style) {
  return [words, style](engine::Object* parent) -> engine::Object& {
    engine::Object& badge = hud::PanelAt(*parent, hud::CENTRE, {0, 0}, {74, 38}, style, "Reward Icon");
    hud::Label(badge, hud::CENTRE, {0, -2}, words, 22);
    return badge;
  };
}

void RegisterRewardIcons(engine::Resources& resources) {
  std::string folder(tollmere::AlphaDragonLevelUpRewardDatabase::ICON_FOLDER);
  for (const char* kind : {"dragonfruitfarm", "pigbarn", "pond", "grill", "freezer"}) {
    resources.AddTemplate(folder + "icon_reveal_" + kind, RewardIcon("NEW", styles::GREEN));
    resources.AddTemplate(folder + "icon_expand_" + kind, RewardIcon("+1", styles::BLUE));
    resources.AddTemplate(folder + "icon_transport_" + kind, RewardIcon("+1", styles::VIOLET));
  }
  resources.AddTemplate(folder + "icon_clear", RewardIcon("SAIL", styles::AMBER));
  auto& terms = engine::Engine::Current().Service<engine::Terms>();
  // A reveal names the place; a new slot or a transporter says what the place gains.
  const std::pair<const char*, const char*> places[] = {
      {"dragonfruitfarm", "Fruit Farm"}, {"pigbarn", "Pig Barn"}, {"pond", "Pond"},
      {"grill", "Grill"},                {"freezer", "Freezer"},
  };
  auto set = [&](const std::string& key, const std::string& text) {
    if (!terms.Has(key)) terms.Set(key, text);
  };
  for (auto [kind, name] : places) {
    set(std::string("levelup_reveal_") + kind, name);
    set(std::string("levelup_expand_") + kind, std::string(name) + " nest");
    set(std::string("levelup_transport_") + kind, std::string(name) + " carrier");
  }
  set("levelup_clear", "Next island");
}

const AlphaSpecies& SpeciesOfType(int type) {
  for (const AlphaSpecies& species : SPECIES)
    if (species.type == type) return species;
  return SPECIES[0];
}

}  // namespace

engine::ParticleSettings ChangeGlints(float seconds, float rate, float radius) {
  engine::ParticleSettings glints = engine::Emitters::Sparkles();
  glints.playOnEnable = false;
  glints.looping = false;
  glints.duration = seconds;
  glints.rate = rate;
  glints.shape = engine::ParticleShape::Circle;
  glints.radius = radius;
  glints.gravity = {0, 3, 0};
  glints.startColour = {1, .95f, .6f, 1};
  return glints;
}

ModelLibrary::Shared AlphaHead(int type, int look) {
  const AlphaSpecies& species = SpeciesOfType(type);
  look = std::clamp(look, 1, ALPHA_LEVELS);
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  return models.Cached(fmt::format("alpha-head/{}/{}", species.type, look), [&species, look] {
    engine::Model head = BuildDragonHead(species.kind, (look - 1) / float(ALPHA_LEVELS - 1),
                                         look == 1 ? Outfit::Shell : Outfit::None, 1);
    // The body's tint is the renderer's; a portrait has none, so the head wears it in its colours.
    for (engine::Vertex& v : head.verts) v.colour = glm::vec4(glm::vec3(v.colour) * glm::vec3(species.tint), v.colour.w);
    return head;
  });
}

void RegisterAlphaDragonModels(engine::Resources& resources) {
  for (const AlphaSpecies& species : SPECIES)
    for (int level = 0; level < ALPHA_LEVELS; level++)
      resources.AddTemplate(tollmere::AlphaDragonRendererProvider::PathOf(species.type, level),
                            [&species, level](engine::Object* parent) -> engine::Object& {
                              return AlphaModel(parent, species, level);
                            });
  RegisterRewardIcons(resources);
}

tollmere::RequirementsUI& BuildRequirementBubble(engine::Scene& scene, engine::Object& parent, const char* name) {
  engine::Object& root = scene.Create(name, &parent);
  root.SetActive(false);
  root.Add<engine::Canvas>(engine::CanvasSettings{.space = engine::CanvasSpace::World, .unitsPerPixel = UNITS_PER_PIXEL});
  root.Add<engine::RectTransform>(engine::RectSettings{.pivot = {.5f, 1}, .size = {BUBBLE_WIDTH, ROW_HEIGHT * 4}});
  root.Add<tollmere::DistanceBaseScaler>();  // the bubble the player stands at reads best
  engine::PanelStyle style = styles::BUBBLE;
  style.pointer = POINTER;
  engine::Object& panel = scene.Create("Panel", &root);
  auto& rect = panel.Add<engine::RectTransform>(engine::RectSettings{
      .anchorMin = {.5f, 1}, .anchorMax = {.5f, 1}, .pivot = {.5f, 1}, .position = {0, -POINTER},
      .size = {BUBBLE_WIDTH, ROW_HEIGHT + 2 * PADDING}});
  panel.Add<engine::Panel>(style);
  auto& ui = root.Add<tollmere::RequirementsUI>();
  ui.panel = rect;
  ui.topPadding = ui.bottomPadding = PADDING;
  ui.spacing = ROW_SPACING;
  ui.rowHeight = ROW_HEIGHT;
  ui.heightMin = ROW_HEIGHT + 2 * PADDING;
  for (int i = 0; i < 2; i++) ui.unusedRequirementRows.push_back(RowIn(panel).Get<tollmere::CollectableRow>());
  engine::Ref<engine::Object> rows = panel;
  ui.addRow = [rows]() -> tollmere::CollectableRow* {
    engine::Object* p = rows.Get();
    return p ? RowIn(*p).Get<tollmere::CollectableRow>() : nullptr;
  };
  // Each good's row shows the good's own portrait.
  ui.dressRow = [](tollmere::CollectableRow& row) {
    static GoodPortraits portraits;
    if (engine::Image* icon = row.iconImage.Get()) portraits.ShowIcon(*icon, row.CollectableId);
  };
  root.SetActive(true);
  return ui;
}

// The locked zone.

void LockedWorkPlaceZoneDresser::Inject(std::vector<tollmere::DragonWorkPlace*> workPlaces) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  for (tollmere::DragonWorkPlace* w : workPlaces) {
    engine::Object* zone = w ? w->lockedWorkPlaceZone.Get() : nullptr;
    if (!zone || zone->Get<tollmere::ILockedWorkPlaceZone>()) continue;
    engine::Scene& scene = zone->GetScene();
    bool wasActive = zone->ActiveSelf();
    zone->SetActive(false);
    zone->SetLayer(engine::Layers::Get("Beacon"));
    zone->Add<engine::SphereCollider>(engine::SphereShape{.radius = LOCKED_RADIUS, .trigger = true});
    engine::Object& ring = scene.Create("Marker", zone);
    ring.Add<engine::MeshRenderer>(models.Cached("prop:marker-locked", [] {
      engine::Kit k(PROP_DETAIL);
      AddMarker(k, LOCKED_RING);
      return k.Done();
    }));
    auto& handler = zone->Add<tollmere::RequirementHandler>();
    auto& locked = zone->Add<tollmere::LockedWorkPlaceZone>();
    locked.requirementHandler = handler;
    engine::Object& point = scene.Create("Bubble Point", zone);
    point.SetLocalPosition(LOCKED_BUBBLE);
    locked.requirementsUI = BuildRequirementBubble(scene, point, "Unlock Bubble");
    auto& payer = zone->Add<tollmere::ConsumeController>();
    payer.consumer = locked;
    auto& beacon = zone->Add<tollmere::Beacon>();
    beacon.marker = ring.Get<engine::MeshRenderer>();
    beacon.emphasizeObject = ring;
    zone->SetActive(wasActive);
    if (container_) container_->InjectHierarchy(*zone);
  }
}

}  // namespace content
