/*
 * Adds the showcase's extra pieces to a scene that already holds its island and player.
 * AddShowcaseExtras looks the player up, takes its position as the origin for the pieces placed
 * around it, and calls one helper after another. The helpers for the sick worker and the extra
 * pigs search the scene for a worker or a barn and return without adding a thing when there is
 * none, so the island has to be built first. The helpers pass no state to each other: they create
 * objects, add components and fill in the fields, and the components do the rest once the scene
 * runs.
 */
#include "content/scenes/showcase_extras.h"

#include <fmt/format.h>

#include "content/alpha/alpha_moves.h"
#include "content/effects/effects.h"
#include "content/island/island_builder.h"
#include "content/merchants/merchant_look.h"
#include "content/merchants/requirements_panel.h"
#include "content/models/animated_look.h"
#include "content/models/model_library.h"
#include "content/monsters/monster_look.h"
#include "content/scenes/showcase_breaths.h"
#include "content/screens/more_pigs_popup.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "content/workplaces/work_place_parts.h"
#include "engine/animation/animator.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/eggs/alpha_dragon_egg_place.h"
#include "game/eggs/dragon_egg_receiver.h"
#include "game/foundation/cameras/camera_manager.h"
#include "game/foundation/data/collectable_database.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"
#include "game/goods/pile_stock.h"
#include "game/player/player.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/requirements_ui.h"
#include "game/showcase/dragon_selector.h"
#include "game/showcase/player_chaser.h"
#include "game/showcase/virtual_camera_selector.h"
#include "game/showcase/world_level_up_tester.h"
#include "game/workers/worker_dragon.h"
#include "game/workers/worker_dragon_emotion.h"
#include "game/workers/worker_dragon_sick.h"
#include "game/workplaces/pig_barn.h"
#include "game/workplaces/pig_regenerator.h"

namespace content {
namespace {

using glm::vec3;

constexpr int CHASE_KEY = 'c';
constexpr int LEVEL_UP_WORLD = 2;
constexpr uint64_t SICK_REQUIREMENT = 10200;  // six fruit
// Reach of the trigger sphere around the middle of the pig spots.
constexpr float PEN_RADIUS = 4.5f;
constexpr int PILE_GOODS = 14;
constexpr int RECORDING_CAMERA_PRIORITY = 30;  // over every play camera while chosen

// Every spot is taken from where the character starts, so the pieces stand around it whatever the layout.
const vec3 CHASER_AT{6.5f, 0, 2}, SHOWN_DRAGON_AT{-5.5f, 0, 1.5f}, EGG_SPOT_AT{-5, 0, -3.5f}, PILE_AT{4, 0, -3.5f};

// The creature walks while it chases, whatever its speed says.
std::shared_ptr<const engine::AnimatorController> ChaserMoves() {
  // The static makes the edited controller once, on the first call, and later calls share it. The
  // edits go into a copy, so the rock crab's own controller keeps its transitions.
  static const auto moves = [] {
    auto c = std::make_shared<engine::AnimatorController>(*MonsterMoves(MonsterKind::RockCrab));
    // The transition added below names this parameter in its condition, so the two spellings must
    // stay the same.
    c->parameters.push_back({.name = "chase", .type = engine::ParameterType::Trigger});
    auto& t = c->layers[0].transitions;
    // With the way back to Idle gone, the inherited speed condition can't stop the walk in the
    // middle of a chase. Other transitions out of Walk are left as they were.
    std::erase_if(t, [](const engine::Transition& x) { return x.from == "Walk" && x.to == "Idle"; });
    t.push_back({.from = "Idle", .to = "Walk", .when = {{.parameter = "chase"}}, .duration = .12f});
    return std::shared_ptr<const engine::AnimatorController>(c);
  }();
  return moves;
}

void AddChaser(engine::Scene& scene, ModelLibrary& models, vec3 start) {
  engine::Object& group = scene.Create("Showcase Creatures");
  engine::Object& crab = scene.Create("Chasing Crab", &group);
  crab.SetPosition(start + CHASER_AT);
  crab.SetEuler({0, -120, 0});
  // The look hangs on a child, so the 1.4 scale stays off the object that carries the chaser and
  // its position.
  engine::Object& model = scene.Create("Model", &crab);
  model.SetLocalScale(1.4f);
  auto [look, moves] = AddAnimatedLook(model, models.Cached("monster:rock-crab", [] { return BuildRockCrab(PLAY_DETAIL); }), ChaserMoves());
  auto& chaser = crab.Add<tollmere::PlayerChaser>();
  chaser.keyCode = CHASE_KEY;
  // The chaser gets the animator of the child model, since its own object has none.
  chaser.animator = moves;
}

// Makes a dragon that has a level 1 look and its moves but no behaviour. Both callers hand the
// returned object to a component, the switch's selector or the egg place, which takes charge of
// it.
engine::Object& DragonFigure(engine::Scene& scene, ModelLibrary& models, const char* name, DragonKind kind, vec3 at,
                             float turn) {
  engine::Object& o = scene.Create(name);
  o.SetPosition(at);
  o.SetEuler({0, turn, 0});
  o.SetLocalScale(1.2f);
  AddAnimatedLook(o, models.Alpha(kind, 1), AlphaDragonMoves());
  return o;
}

// The play camera first, so Q brings play back; then four views for recordings.
void AddRecordingCameras(engine::Scene& scene, engine::Object& player) {
  auto* rig = scene.FindComponent<tollmere::CameraManager>(true);
  engine::Object& root = scene.Create("Recording Cameras");
  auto& selector = root.Add<tollmere::VirtualCameraSelector>();
  // When the rig or its player camera is absent the list begins with the wide view, and the
  // recording views each sit one place earlier.
  if (rig && rig->playerCamera) selector._vCams.push_back(rig->playerCamera);
  struct View {
    const char* name;
    vec3 followOffset;
    float fieldOfView;
  };
  // Offsets count from the player. The wide view stands 15 up and 17 back and aims 1 above the
  // player's origin, so it drops 14 over 17 and looks down at about 39 degrees.
  const View views[] = {{"Wide Camera", {0, 15, -17}, 45},
                        {"Low Camera", {2.6f, 1.6f, -4.2f}, 50},
                        {"Side Camera", {15, 6, 1}, 40},
                        {"Top Camera", {0, 26, -3}, 50}};
  for (const View& v : views) {
    engine::Object& o = scene.Create(v.name, &root);
    auto& cam = o.Add<engine::VirtualCamera>();
    cam.priority = RECORDING_CAMERA_PRIORITY;
    cam.follow = player;
    cam.followOffset = v.followOffset;
    cam.lookAt = player;
    cam.lookAtOffset = {0, 1, 0};
    cam.fieldOfView = v.fieldOfView;
    // Starts switched off: with its high priority an enabled view would take the picture from the
    // play camera before anyone chose it.
    cam.SetEnabled(false);
    selector._vCams.push_back(cam);
  }
}

// A small round switch at the left edge; its mark shows while the dragon does.
void AddDragonSwitch(engine::Scene& scene, engine::Object& dragon) {
  engine::Object& canvas = hud::ScreenCanvas(scene, "Showcase Switches", 100);
  engine::Object& face = hud::PanelAt(canvas, {0, .5f}, {80, 260}, {104, 104}, styles::AMBER, "Dragon Toggle");
  engine::Object& mark = hud::PanelAt(face, hud::CENTRE, {0, 0}, {50, 50}, styles::GREEN, "On");
  hud::Label(face, hud::BOTTOM, {0, 34}, "Dragon", 30);
  auto& toggle = face.Add<engine::Toggle>();
  toggle.mark = mark;
  // The selector sits on the canvas and not on the dragon, so it isn't switched off together with
  // the dragon it shows and hides.
  auto& selector = canvas.Add<tollmere::DragonSelector>();
  selector.toggle = toggle;
  selector.dragonObject = dragon;
}

// A worker of the island that key A makes sick: it asks for fruit at a ring in front of it until paid.
void AddSickWorker(engine::Scene& scene, ModelLibrary& models) {
  tollmere::WorkerDragon* worker = scene.FindComponent<tollmere::WorkerDragon>(true);
  if (!worker) return;
  engine::Object& body = worker->GetObject();
  PlaceBuild b{scene, models};
  // The ring goes under the worker's parent so that it stays where it is when the worker moves. A
  // worker without a parent has to carry the ring itself.
  engine::Object* slot = body.Parent() ? body.Parent() : &body;
  PayingRing ring = AddPayingRing(b, *slot, "Sick Zone", {0, .02f, 0});
  // Replaces the local offset given above with a world position 2.4 units along the worker's
  // facing at this moment, lifted .02 to lie just over the ground. Later turns of the worker don't
  // change it.
  ring.beacon->GetObject().SetPosition(body.Position() + body.Forward() * 2.4f + vec3(0, .02f, 0));
  auto& sick = body.Add<tollmere::WorkerDragonSick>();
  sick.requirementId = SICK_REQUIREMENT;
  sick.healId = Fx::HEARTS;
  sick.beacon = *ring.beacon;
  sick.consumeController = *ring.controller;
  sick.requirementHandler = body.Add<tollmere::RequirementHandler>();
  // The panel belongs to the worker, not to the ring's slot, so it goes along with the worker.
  sick.requirementsUI = AddRequirementsPanel(body, {.offset = {0, 2.2f, 0}, .rows = 1, .scale = .8f});
  sick.emotion = body.Get<tollmere::WorkerDragonEmotionController>();
}

// The pen's "more pigs" offer; the pigs come back where the barn's spawn points are.
void AddMorePigs(engine::Scene& scene, ModelLibrary& models) {
  tollmere::PigBarn* barn = scene.FindComponent<tollmere::PigBarn>(true);
  if (!barn || !barn->pigPrefab) return;
  // A barn without a pen serves as the parent itself.
  engine::Object& pen = barn->pen ? *barn->pen : barn->GetObject();
  engine::Object& spots = scene.Create("More Pigs Spots", &pen);
  vec3 middle{0};
  for (auto& point : barn->pigRegenPoints) {
    // Empty entries are left out of both the spots and the sum, which keeps the two in step for
    // the average below.
    if (!point) continue;
    scene.Create("Pig Spot", &spots).SetPosition(point->Position());
    middle += point->Position();
  }
  // Divides by the spots made, not by the length of the barn's list. Two points at x 2 and 6
  // beside one empty entry give 8 / 2 = 4, where the list's length would give 2.67. The check
  // keeps an empty pen from dividing by zero.
  if (!spots.Children().empty()) middle /= float(spots.Children().size());
  engine::Object& gate = scene.Create("Pig Regenerator", &pen);
  // With no spots the middle is still zero, which is the world's origin and not the pen, so the
  // pen's own position is used.
  gate.SetPosition(spots.Children().empty() ? pen.Position() : middle);
  // A trigger lets bodies pass through and only reports them, so the gate doesn't wall off the
  // pen.
  gate.Add<engine::SphereCollider>(engine::SphereShape{.radius = PEN_RADIUS, .trigger = true});
  auto& regenerator = gate.Add<tollmere::PigRegenerator>();
  regenerator.pigPrefab = barn->pigPrefab;
  regenerator.preysGroup = spots;
  regenerator.morePigsPopUp = AddMorePigsPopUp(scene, models);
}

// Where an egg brought by the player turns into a dragon of its own.
void AddAlphaEggSpot(engine::Scene& scene, ModelLibrary& models, vec3 at) {
  engine::Object& spot = scene.Create("Alpha Egg Spot");
  spot.SetPosition(at);
  engine::Object& target = scene.Create("Egg Point", &spot);
  target.SetLocalPosition({0, .1f, 0});
  // The dragon is made up front at the spot's position but not as its child, and the egg place
  // below gets a reference to it.
  engine::Object& dragon = DragonFigure(scene, models, "New Alpha Dragon", DragonKind::Serpent, at, 200);
  PlaceBuild b{scene, models};
  PayingRing ring = AddPayingRing(b, spot, "Egg Zone", {0, .02f, 2.2f});
  ring.controller->Destroy();  // eggs are set down here, nothing is paid
  // From here on the ring is used through its beacon only, as its controller has been destroyed.
  // The receiver sits on the beacon's object and passes eggs to the spot.
  auto& receiver = ring.beacon->GetObject().Add<tollmere::DragonEggReceiver>();
  receiver.eggPlace = spot;
  // Linked before it is activated, so the beacon has its receiver by the time it comes on.
  ring.beacon->Link(receiver);
  ring.beacon->Activate();  // a ring without its handler at its making hides itself
  auto& place = spot.Add<tollmere::AlphaDragonEggPlace>();
  place.alphaDragonGameObject = dragon;
  place.targetPoint = target;
  place.eggPlacedVFXId = Fx::SPARKLES;
  place.beacon = *ring.beacon;
}

// A loose heap of fruit on the ground, thrown together at the start.
class FruitHeap : public engine::Component {
 public:
  // Needs a PileStock on the same object; without one the loop ends before its first turn. A fruit
  // that the manager doesn't supply is passed over but still counted, so the heap can hold fewer
  // than PILE_GOODS.
  void Start() override {
    auto* pile = GetObject().Get<tollmere::PileStock>();
    for (int i = 0; pile && i < PILE_GOODS; i++)
      if (tollmere::Collectable* good = tollmere::CollectableManager::Instantiate(tollmere::Goods::FRUIT)) pile->Load(*good);
  }
};

}  // namespace

void AddShowcaseExtras(engine::Scene& scene, const BuiltIsland&) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  tollmere::Player* player = scene.FindComponent<tollmere::Player>(true);
  // Without a player there is no origin to place the pieces from, so none are added.
  if (!player) return;
  engine::Object& body = player->GetObject();
  vec3 start = body.Position();

  AddBreaths(scene, models, body);
  AddChaser(scene, models, start);
  AddRecordingCameras(scene, body);
  AddDragonSwitch(scene, DragonFigure(scene, models, "Shown Dragon", DragonKind::Grove, start + SHOWN_DRAGON_AT, 150));
  AddSickWorker(scene, models);
  AddMorePigs(scene, models);
  AddAlphaEggSpot(scene, models, start + EGG_SPOT_AT);

  engine::Object& pile = scene.Create("Fruit Pile");
  pile.SetPosition(start + PILE_AT);
  // The stock and the heap share one object because FruitHeap looks the stock up there.
  pile.Add<tollmere::PileStock>();
  pile.Add<FruitHeap>();

  scene.Create("World Level Up").Add<tollmere::WorldLevelUpTester>().world = LEVEL_UP_WORLD;
  scene.Create("Tiny Screen Capture").Add<tollmere::TinyScreenCapture>();
}

}  // namespace content
