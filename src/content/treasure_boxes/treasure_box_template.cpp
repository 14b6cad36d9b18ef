// The treasure box on the island: the chest with its lid and glow, its opening played by a director, and the
// grid the boxes stand in.
#include <memory>

#include "content/effects/effects.h"
#include "content/models/model_library.h"
#include "content/treasure_boxes/treasure_box_look.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/timeline/director.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/treasure_boxes/treasure_box.h"
#include "game/treasure_boxes/treasure_box_layout.h"
#include "game/treasure_boxes/treasure_box_loader.h"

namespace content {
namespace {

using glm::vec3;

// A few steps up the path from where every island begins: the player meets it on the first walk.
constexpr vec3 GRID_AT{0, 0, -5};
constexpr float GRID_TURN = 180;  // the boxes face the player walking up the island
constexpr glm::ivec3 GRID_SIZE{3, 1, 3};
constexpr vec3 GRID_SPACING{2.2f, 1, 2.2f};
constexpr float BOX_SCALE = 1.4f;  // a treasure stands out among the crates and barrels
// Nine outlined boxes stand in view at once, drawn twice each: coarser than the props, which they do not show at
// phone size.
constexpr float BOX_DETAIL = .45f;
constexpr vec3 COLLIDER = vec3(1.1f, .9f, .8f) * BOX_SCALE;
constexpr vec3 LID_HINGE{0, .56f, -.36f}, GLOW_AT{0, .56f, 0};
constexpr float LID_OPEN = -112, OPEN_AT = .35f, SHINE_AT = .8f;

// The opening: the chest squeezes, the lid flies up and settles, the glow swells out of it, coins and a chime.
std::shared_ptr<const engine::Timeline> Opening() {
  static const auto timeline = [] {
    auto t = std::make_shared<engine::Timeline>();
    auto lid = [](float degrees) { return engine::FromEuler({degrees, 0, 0}); };
    t->transforms = {
        {.binding = "mesh",
         .scale = {{.time = 0, .value = vec3(1)},
                   {.time = .18f, .value = {1.18f, .78f, 1.18f}},
                   {.time = OPEN_AT, .value = {.9f, 1.16f, .9f}},
                   {.time = .55f, .value = vec3(1), .interpolation = engine::Interpolation::Smooth}}},
        {.binding = "lid",
         .rotation = {{.time = 0, .value = lid(0)},
                      {.time = OPEN_AT - .05f, .value = lid(4)},
                      {.time = OPEN_AT + .15f, .value = lid(LID_OPEN - 12)},
                      {.time = OPEN_AT + .35f, .value = lid(LID_OPEN)}}},
        {.binding = "glow",
         .scale = {{.time = OPEN_AT, .value = vec3(0)},
                   {.time = OPEN_AT + .3f, .value = vec3(1.3f)},
                   {.time = OPEN_AT + .6f, .value = vec3(1)}}},
    };
    t->activations = {{.binding = "glow", .active = {{.start = OPEN_AT, .end = 2.5f}}, .after = engine::AfterPlay::Active}};
    t->signals = {{.time = OPEN_AT, .name = "open"}, {.time = SHINE_AT, .name = "shine"}};
    return std::shared_ptr<const engine::Timeline>(t);
  }();
  return timeline;
}

engine::Template BoxTemplate(ModelLibrary& models) {
  auto chest = models.Cached("treasure-box:chest", [] { return BuildTreasureChest(BOX_DETAIL); });
  auto lidModel = models.Cached("treasure-box:lid", [] { return BuildTreasureLid(BOX_DETAIL); });
  auto glowModel = models.Cached("treasure-box:glow", [] { return BuildTreasureGlow(PROP_DETAIL); });
  return [chest, lidModel, glowModel](engine::Object* parent) -> engine::Object& {
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create("Treasure Box", parent);
    o.SetLayer(engine::Layers::Get("TreasureBox"));
    o.Add<engine::BoxCollider>(engine::BoxShape{.size = COLLIDER, .center = {0, COLLIDER.y / 2, 0}});
    engine::Object& mesh = scene.Create("Mesh", &o);
    engine::Object& body = scene.Create("Body", &mesh);
    body.SetLocalScale(BOX_SCALE);
    scene.Create("Chest", &body).Add<engine::MeshRenderer>(chest).outlined = true;
    engine::Object& lid = scene.Create("Lid", &body);
    lid.SetLocalPosition(LID_HINGE);
    lid.Add<engine::MeshRenderer>(lidModel).outlined = true;
    engine::Object& glow = scene.Create("Glow", &body);
    glow.SetLocalPosition(GLOW_AT);
    glow.Add<engine::MeshRenderer>(glowModel);
    glow.SetActive(false);

    auto& director = o.Add<engine::Director>();
    director.SetTimeline(Opening());
    director.wrap = engine::DirectorWrap::Hold;  // open it stays
    director.Bind("mesh", mesh);
    director.Bind("lid", lid);
    director.Bind("glow", glow);

    auto& box = o.Add<tollmere::TreasureBox>();
    box.id = tollmere::TreasureBoxLoader::FALLBACK_ID;
    box.openPlayableDirector = director;
    box.boxMesh = mesh;
    box.boxHitVFXId = Fx::SPARKLES;
    box.boxHitSFXId = Sfx::CHOP;
    engine::Ref<engine::Object> at(o);
    director.OnSignal("open", box, [at] {
      if (!at) return;
      tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlayFX(Fx::COINS, at->Position() + vec3(0, 1, 0)));
      tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlaySFX(Sfx::UNLOCK, at->Position()));
    });
    director.OnSignal("shine", box, [at] {
      if (!at) return;
      tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlayFX(Fx::SPARKLES, at->Position() + vec3(0, 1.4f, 0)));
      tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlaySFX(Sfx::CONFETTI, at->Position()));
    });
    return o;
  };
}

}  // namespace

void DressTreasureBoxLoader(tollmere::TreasureBoxLoader& loader, engine::Scene& scene, ModelLibrary& models) {
  engine::Object& grid = scene.Create("Treasure Boxes");
  grid.SetPosition(GRID_AT);
  grid.SetLocalEuler({0, GRID_TURN, 0});
  auto& layout = grid.Add<tollmere::TreasureBoxLayout>();
  layout.size = GRID_SIZE;
  layout.itemSize = GRID_SPACING;
  layout.layoutParent = grid;
  loader.layout = layout;
  loader.treasureBoxPrefabs = {{.id = tollmere::TreasureBoxLoader::FALLBACK_ID, .make = BoxTemplate(models)}};
  RegisterTreasureBoxPopUps(models);
}

}  // namespace content
