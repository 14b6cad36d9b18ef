/*
 * Stages two dragon attacks on the player, one that freezes and one that burns, each with its own
 * object, dragon, timeline and key. A stand keeps that object beside the player until the timeline
 * plays. The timeline then shows the dragon, triggers its roar and sends named signals; handlers
 * turn these into puffs of effect along the line from mouth to player, and the last signal tells
 * the effect component to act. The signal names and the dragon's binding name must match between
 * the timeline and the code that binds it.
 */
#include "content/scenes/showcase_breaths.h"

#include <array>
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "content/alpha/alpha_moves.h"
#include "content/effects/effects.h"
#include "content/models/animated_look.h"
#include "content/models/model_library.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/timeline/director.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/player/player_breath_effects.h"
#include "game/showcase/timeline_player.h"

namespace content {
namespace {

using glm::vec3;

constexpr const char* DRAGON = "dragon";
// Seconds on the timeline. The seven puffs run from .9 to 1.5, so the last one is out before the
// breath takes effect at 1.6. More puffs or a longer step must still fit before DONE_AT.
constexpr float ARRIVE = .35f, ROAR_AT = .4f, BREATH_FROM = .9f, BREATH_STEP = .1f, DONE_AT = 1.6f, END = 3.2f;
constexpr int PUFFS = 7;
constexpr float DRAGON_SIZE = 1.6f;
constexpr int DRAGON_LEVEL = 3;  // grown: the first levels still wear their shell
constexpr vec3 MOUTH{0, 2.4f, 1.4f};  // in the dragon's space
// Heavy enough that the knock sends the block sliding back a few metres, not across the sea.
constexpr float ICE_MASS = 60;
const vec3 ICE_HALF{.75f, 1.1f, .75f};

// An open block of ice: a slab below and above and a pillar at each corner, so the frozen character shows through.
ModelLibrary::Shared IceModel(ModelLibrary& models) {
  return models.Cached("showcase:ice-block", [] {
    engine::Kit k(PROP_DETAIL);
    const engine::Paint ice{0x7CC8F0, 0xE8FAFF, .9f};
    vec3 h = ICE_HALF;
    k.Box({0, .1f, 0}, {h.x, .1f, h.z}, .05f, ice).Facet();
    // The pieces stand on y = 0 and reach up to about twice ICE_HALF.y, which is 2.2 units, to
    // match the box collider of the block.
    k.Box({0, 2 * h.y - .1f, 0}, {h.x, .12f, h.z}, .05f, ice).Facet();
    for (float x : {-h.x + .12f, h.x - .12f})
      for (float z : {-h.z + .12f, h.z - .12f}) k.Box({x, h.y, z}, {.12f, h.y, .12f}, .03f, ice).Facet();
    k.Box({-.3f, 2 * h.y + .15f, .1f}, {.18f, .3f, .14f}, .02f, ice).Facet();
    k.Box({.35f, 2 * h.y + .1f, -.2f}, {.12f, .22f, .12f}, .02f, ice).Facet();
    return k.Done();
  });
}

// The block closes round the character: its walls must not push against the character's own colliders.
engine::Template IceTemplate(ModelLibrary& models, engine::Object& player) {
  int layer = engine::Layers::Get("Ice");
  // Collision is switched off between whole layers, so it also holds for other objects on the
  // player's layers. Only layers of colliders the player already has are covered, so the player
  // must be fully built before this runs.
  for (auto* collider : player.GetAllInChildren<engine::Collider>(true))
    engine::Layers::SetCollides(layer, collider->GetObject().Layer(), false);
  ModelLibrary::Shared model = IceModel(models);
  // The template holds the shared model and the layer by value, since it is used long after this
  // function returns. Without a parent the block goes into the active scene, which must exist.
  return [model, layer](engine::Object* parent) -> engine::Object& {
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& ice = scene.Create("Ice Block", parent);
    ice.SetLayer(layer);
    // With rotation frozen on all three axes the block slides when it is knocked and cannot
    // topple.
    ice.Add<engine::Rigidbody>(engine::BodySettings{.mass = ICE_MASS, .drag = 1.5f, .freezeRotation = {true, true, true}});
    ice.Add<engine::BoxCollider>(engine::BoxShape{.size = 2.f * ICE_HALF, .center = {0, ICE_HALF.y, 0}});
    ice.Add<engine::MeshRenderer>(model).outlined = true;
    return ice;
  };
}

// Until its key is pressed a breath keeps its place beside the character, wherever it has walked, so the dragon
// lands in view; while the timeline plays it stays put.
class BreathStand : public engine::Component {
 public:
  engine::Ref<engine::Object> player;
  vec3 offset{0};
  void LateUpdate() override {
    auto* director = GetObject().Get<engine::Director>();
    if (!player || (director && director->Playing())) return;
    engine::Object& root = GetObject();
    root.SetPosition(player->Position() + offset);
    // The yaw turns the stand's +Z axis towards the player. With the offset (-4.5, 0, 2) the
    // direction is (4.5, 0, -2), which gives about 114 degrees.
    vec3 to = player->Position() - root.Position();
    root.SetEuler({0, glm::degrees(std::atan2(to.x, to.z)), 0});
  }
};

struct Breath {
  const char* name;
  DragonKind kind;
  vec3 offset;  // from the character, in world space
  int key, fx, sfx;
};

// The dragon lands in front of the character, roars, breathes a stream of puffs at it, and leaves.
std::shared_ptr<const engine::Timeline> BreathTimeline() {
  auto t = std::make_shared<engine::Timeline>();
  t->duration = END;
  t->activations.push_back({.binding = DRAGON, .active = {{.start = 0, .end = END}}, .after = engine::AfterPlay::Inactive});
  // The dragon grows from nothing to full size by .35, holds it until 2.8 and shrinks away by 3.2,
  // when its activation ends too.
  t->transforms.push_back({.binding = DRAGON,
                           .scale = {{0, vec3(0)},
                                     {ARRIVE, vec3(DRAGON_SIZE), engine::Interpolation::Smooth},
                                     {END - .4f, vec3(DRAGON_SIZE), engine::Interpolation::Smooth},
                                     {END, vec3(0)}}});
  t->animators.push_back(
      {.binding = DRAGON, .keys = {{.time = ROAR_AT, .name = tollmere::EvolutionCompleteAnimationListener::TRIGGER}}});
  for (int i = 0; i < PUFFS; i++) t->signals.push_back({BREATH_FROM + i * BREATH_STEP, fmt::format("puff{}", i)});
  t->signals.push_back({DONE_AT, "done"});
  return t;
}

// Effect has to be a component with an OnBreathDone method; its object becomes the root that
// carries the stand, the timeline and the dragon.
template <class Effect>
void AddBreath(engine::Scene& scene, ModelLibrary& models, engine::Object& player, const Breath& b, Effect& effect) {
  engine::Object& root = effect.GetObject();
  auto& stand = root.Add<BreathStand>();
  stand.player = player;
  stand.offset = b.offset;
  // Called once by hand so that the root is in place at once. No director has been added yet, and
  // LateUpdate takes that as not playing.
  stand.LateUpdate();

  engine::Object& dragon = scene.Create(fmt::format("{} Dragon", b.name), &root);
  AddAnimatedLook(dragon, models.Alpha(b.kind, DRAGON_LEVEL), AlphaDragonMoves());
  // Hidden until the timeline activates it.
  dragon.SetActive(false);

  auto& director = root.Add<engine::Director>();
  director.SetTimeline(BreathTimeline());
  director.Bind(DRAGON, dragon);
  root.Add<tollmere::TimelinePlayer>().key = b.key;

  engine::Ref<engine::Object> self(root), target(player);
  // The sound number is copied because b is a local of the caller and is gone when the signal
  // comes. Without a player the sound is left out, but the effect is still told that the breath is
  // done.
  director.OnSignal("done", effect, [&effect, target, sfx = b.sfx] {
    if (target) tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlaySFX(sfx, target->Position()));
    effect.OnBreathDone();
  });
  for (int i = 0; i < PUFFS; i++)
    director.OnSignal(fmt::format("puff{}", i), effect, [self, target, i, fx = b.fx] {
      if (!self || !target) return;
      // The root is not scaled, only the dragon below it, so the mouth's offset is multiplied by
      // the size here: it comes to 3.84 up and 2.24 forward.
      vec3 from = self->Position() + self->Rotation() * (MOUTH * DRAGON_SIZE);
      vec3 at = target->Position() + vec3(0, 1, 0);
      // Runs from 1/7 for the first puff to 1 for the last, which therefore appears on the player,
      // one unit above its position. Both ends are worked out anew for each puff, so the stream
      // follows a player who moves.
      float f = (i + 1) / float(PUFFS);
      tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlayFX(fx, false, from + (at - from) * f));
    });
}

}  // namespace

void AddBreaths(engine::Scene& scene, ModelLibrary& models, engine::Object& player) {
  // The two offsets mirror each other in x, so the dragons stand on opposite sides of the player.
  const Breath freeze{"Frost", DragonKind::Frost, {-4.5f, 0, 2}, FREEZE_KEY, Fx::FROST, Sfx::FREEZE};
  const Breath burn{"Ember", DragonKind::Ember, {4.5f, 0, 2}, BURN_KEY, Fx::GRILL_FIRE, Sfx::SIZZLE};

  auto& ice = scene.Create("Freeze Timeline").Add<tollmere::FreezePlayer>();
  ice.icePrefab = IceTemplate(models, player);
  AddBreath(scene, models, player, freeze, ice);

  auto& fire = scene.Create("Burn Timeline").Add<tollmere::BurnPlayer>();
  fire.burntMaterial.tint = {.22f, .17f, .15f, 1};
  AddBreath(scene, models, player, burn, fire);
}

}  // namespace content
