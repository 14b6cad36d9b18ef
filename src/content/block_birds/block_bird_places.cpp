// A block bird's place: the round bird on its perch, the ring in front of it where the player stands to feed it,
// the bubble over it with what it has had of what it asks and the goods it takes, its hearts, and the point high
// over the sea it flies off to.
#include <string>

#include "content/block_birds/block_bird_look.h"
#include "content/island/props.h"
#include "content/merchants/merchant_look.h"
#include "content/models/animated_look.h"
#include "content/models/goods.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/places/place.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/emitters.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "game/block_birds/block_bird.h"
#include "game/foundation/data/block_bird_database.h"
#include "game/foundation/data/database.h"
#include "game/goods/beacon.h"
#include "game/requirements/consume_controller.h"

namespace content {
namespace {

using engine::Kit;
using glm::vec3;

// Applies to the bird model alone. The offsets below are measured from the unscaled root, so a new
// scale means tuning them again.
constexpr float BIRD_SCALE = 1.5f;
// The bird turns from its ring towards the camera, so that the player sees its face while feeding it.
constexpr float BIRD_TURN = -45;
constexpr vec3 ZONE_AT{0, 0, 2.9f};           // in front of the bird, where it looks
constexpr vec3 CONSUME_AT{0, 1.6f, .8f};      // its beak
constexpr vec3 HEARTS_AT{0, 2.6f, 0};
// Measured in the root's own axes, so it swings round with the place's turn: check where it ends
// up when a bird is placed facing another way.
constexpr vec3 FLY_AWAY_AT{14, 16, -40};      // high over the sea behind it
constexpr float BODY_RADIUS = 1;
constexpr vec3 SIGN_AT{0, 5.4f, 0};  // clear of its crest
constexpr glm::vec2 PANEL{320, 180};
constexpr float GOOD_ICON = 58;
constexpr glm::vec3 ICON_VIEW{-20, 25, 10};

// A tree stump the bird sits on.
void AddPerch(Kit& k) {
  // Pairs of radius and height, from the foot up. The last has radius 0 and closes the top at .52;
  // the bird model stands at .5, so move both together.
  k.Lathe({0, 0, 0}, {{.72f, 0}, {.62f, .12f}, {.56f, .38f}, {.58f, .5f}, {0, .52f}}, palette::Wood);
  k.Hoop({0, .5f, 0}, .42f, .03f, palette::Plank);
}

// The goods the bird takes, in a row under the bar.
engine::Object& KindsRow(engine::Object& parent, const std::vector<int>& kinds) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& row = hud::Put(parent, hud::CENTRE, {0, 46}, {PANEL.x - 30, GOOD_ICON}, "Goods");
  // Centres the row: with three kinds the step is 55.1 and the icons sit at -55.1, 0 and 55.1.
  // Five kinds take about 278 of the 290 units of width; a sixth would stick out.
  float step = GOOD_ICON * .95f, first = -step * (float(kinds.size()) - 1) / 2.f;
  for (size_t i = 0; i < kinds.size(); i++) {
    // Keeps a number outside the goods list from being cast to a Good. Its slot stays empty, since
    // positions go by index.
    if (kinds[i] < 0 || kinds[i] >= GOOD_COUNT) continue;
    hud::Portrait(row, hud::CENTRE, {first + step * float(i), 0}, GOOD_ICON,
                  engine::Icons::Of().Portrait(models.Goods(Good(kinds[i])), ICON_VIEW));
  }
  // Starts hidden, so the sign shows no goods until the row is activated.
  row.SetActive(false);
  return row;
}

// Returns the canvas and hands the display component back through ui, which is set before the
// function returns. On this panel y grows downwards: the count is at -50, the bar at -6 and the
// goods at 46.
engine::Object& BuildSign(engine::Object& root, tollmere::BlockBirdUI*& ui, const std::vector<int>& kinds) {
  engine::Object& canvas = WorldSign(root, "Bird Sign", SIGN_AT, PANEL);
  engine::Object& panel = hud::PanelAt(canvas, hud::CENTRE, {0, 0}, PANEL, styles::BUBBLE, "Bubble");
  panel.Get<engine::Panel>()->style.radius = 40;
  engine::Text& paid = hud::Ink(hud::Label(panel, hud::CENTRE, {0, -50}, "0/0", 42));
  engine::Object& track = hud::PanelAt(panel, hud::CENTRE, {0, -6}, {PANEL.x - 60, 26}, styles::DIM, "Track");
  // The fill is 254 by 20 inside a track of 260 by 26, which leaves a rim of 3 all round. It
  // starts empty, with amount 0.
  engine::Object& bar = hud::Put(track, hud::CENTRE, {0, 0}, {PANEL.x - 66, 20}, "Fill");
  auto& fill = bar.Add<engine::Image>(engine::ImageSettings{
      .colour = glm::vec4(.38f, .8f, 1, 1), .fill = engine::FillMethod::Horizontal, .amount = 0});
  auto& display = canvas.Add<tollmere::BlockBirdUI>();
  display.leftText = paid;
  display.leftFillImage = fill;
  // A row's index is the number of kinds it shows. With three kinds there are four entries and
  // just the last is set; with none there is a single unset entry.
  display.collectableRows.resize(kinds.size() + 1);
  if (!kinds.empty()) display.collectableRows[kinds.size()] = KindsRow(panel, kinds);
  ui = &display;
  return canvas;
}

// keys: "id" (the bird's row in the bird table and its save).
bool BuildBirdPlace(PlaceBuild& b, const Place& place, std::string& error) {
  // A missing id reads as 0 and is refused like a negative one. The check comes before anything is
  // created, so a refused place leaves nothing in the scene.
  int id = place.settings["id"].AsInt(0);
  if (id <= 0) {
    error = "a block bird needs its \"id\", above 0";
    return false;
  }
  // The table is asked only for an id that it lists. Without the table, or with an unknown id,
  // kinds stays empty and the place is still built, its sign having no goods row.
  std::vector<int> kinds;
  if (auto* birds = tollmere::DatabaseCenter::Get<tollmere::BlockBirdDatabase>())
    for (int known : birds->BirdIds())
      if (known == id) kinds = birds->GetBlockBirdRequestKind(id);

  engine::Object& root = b.scene.Create("Block Bird " + std::to_string(id));
  root.SetLocalPosition(place.at);
  root.SetLocalEuler({0, place.turn, 0});

  engine::Object& perch = b.scene.Create("Perch", &root);
  perch.Add<engine::MeshRenderer>(b.models.Cached("prop:bird-perch", [] {
    Kit k(PROP_DETAIL);
    AddPerch(k);
    return k.Done();
  }));

  engine::Object& model = b.scene.Create("Bird", &root);
  model.SetLocalPosition({0, .5f, 0});
  model.SetLocalScale(BIRD_SCALE);
  // The turn is on the model and not on the root, so the ring, the sign and the other points keep
  // to the place's own direction.
  model.SetLocalEuler({0, BIRD_TURN, 0});
  // The faces are two whole models from the same builder with the same joints, so the one set of
  // moves fits either when the renderer's model is swapped. The cache keys must differ, or both
  // would be the same face.
  auto defaultFace = b.models.Cached("block-bird", [] { return BuildBlockBird(PLAY_DETAIL, false); });
  auto happyFace = b.models.Cached("block-bird:happy", [] { return BuildBlockBird(PLAY_DETAIL, true); });
  auto [body, animator] = AddAnimatedLook(model, defaultFace, BlockBirdMoves());
  // A random starting point in the idle clip keeps neighbouring birds from breathing in step.
  animator.Play("Idle", 0, engine::Engine::Current().random.Value());

  engine::Object& solid = b.scene.Create("Collider", &root);
  // Solid, not a trigger. It reaches 1 from the middle of the perch, while the ring's centre is
  // 2.9 out, so the player has room to stand there.
  solid.Add<engine::SphereCollider>(engine::SphereShape{.radius = BODY_RADIUS, .center = {0, 1.2f, 0}});

  engine::Object& consumePoint = b.scene.Create("Consume Point", &root);
  consumePoint.SetLocalPosition(CONSUME_AT);

  engine::Object& hearts = b.scene.Create("Hearts", &root);
  hearts.SetLocalPosition(HEARTS_AT);
  engine::ParticleSettings heartSettings = engine::Emitters::Hearts();
  // Activating the object does not start the hearts by itself; the system also has to be played.
  // It then throws six at once.
  heartSettings.playOnEnable = false;
  heartSettings.bursts = {{0, 6}};
  auto& heartParticle = hearts.Add<engine::ParticleSystem>(heartSettings);
  hearts.SetActive(false);

  engine::Object& flyAway = b.scene.Create("Fly Away Point", &root);
  flyAway.SetLocalPosition(FLY_AWAY_AT);

  PayingRing ring = AddPayingRing(b, root, "Bird Zone", ZONE_AT);
  tollmere::Beacon& beacon = *ring.beacon;
  tollmere::ConsumeController& controller = *ring.controller;

  tollmere::BlockBirdUI* ui = nullptr;
  // Has to run before the consumer is linked below, where ui is dereferenced.
  engine::Object& sign = BuildSign(root, ui, kinds);

  auto& consumer = root.Add<tollmere::BlockBirdConsumer>();
  consumer.beacon = beacon;
  consumer.consumeController = controller;
  consumer.consumePoint = consumePoint;
  consumer.blockBirdUI = *ui;

  auto& bird = root.Add<tollmere::BlockBird>();
  bird.id = id;
  bird.blockBirdConsumer = consumer;
  bird.collider = solid;
  bird.consumeObjects = {sign};
  bird.birdAnimator = animator;
  bird.birdObject = model;
  bird.heartParticle = heartParticle;
  bird.defaultFace = defaultFace;
  bird.happyFace = happyFace;
  bird.faceMeshRenderer = body;
  bird.flyAwayTransform = flyAway;
  // The same ids under which RegisterBlockBirdSounds files the clips.
  bird.chirpSFXId = Sfx::BIRD_CHIRP;
  bird.flySFXId = Sfx::BIRD_FLY;
  // Comes last, when the sign and all the other children are already under the root.
  LetPointersThrough(root);
  return true;
}

}  // namespace

void RegisterBlockBirdPlaces(PlaceBuilders& builders) { builders.Add("block_bird", BuildBirdPlace); }

}  // namespace content
