/*
 * Assembles the player character as one tree of objects and returns its Player component. The root
 * holds the physics body and most of the logic, the Visual below it the figure with hat, skins,
 * boots and the stack on its back, and the Interaction child the reach. Inventory, stock, intake
 * and mesh control exist once and are shared by reference among the components that use them. The
 * root stays inactive until the end; combat gear, egg carrier and pet come last because they
 * attach to parts made before.
 */
#include "content/player/player_figure.h"

#include <string>

#include "content/effects/effects.h"
#include "content/eggs/egg_look.h"
#include "content/models/animated_look.h"
#include "content/models/cast.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/player/player_combat.h"
#include "content/player/player_moves.h"
#include "content/player/player_pet.h"
#include "content/skins/skin_looks.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/player/player.h"
#include "game/player/player_celebrations.h"
#include "game/player/player_equipment_view.h"
#include "game/player/player_ground_checker.h"
#include "game/player/player_interaction_handler.h"
#include "game/player/player_mesh_control.h"
#include "game/player/player_mover.h"
#include "game/player/pop_signs.h"
#include "game/player/tollmere_player.h"

namespace content {
namespace {

using glm::vec3;

// The body: heavy enough for the knock-backs of monsters, upright, and drawn between physics steps.
constexpr float MASS = 60, HEIGHT = 1.8f, RADIUS = 0.4f, REACH = 0.6f;
// Measured from the figure's feet, with y up and +z ahead, so the negative z lies behind the body.
constexpr vec3 BACK{0, 0.75f, -0.85f};       // where the carried stack starts, behind the shoulders
constexpr vec3 SIGN_AT{0, 2.6f, 0};
constexpr vec3 RECEIVE_AT{0, 1.1f, 0.45f};   // held up before the chest
constexpr float POWER_UP_HOLD = 1, RECEIVE_HOLD = 1;
// The stack on the back: goods lie across it, a little apart, ten high.
constexpr float STACK_SPACING = 0.42f;
constexpr int STACK_HEIGHT = 10;

const engine::Paint CANVAS{0xC8A26A, 0xF0D49C, .1f}, RED{0xD02C30, 0xFF6A50, .3f}, FEATHER{0xF4F6FF, 0xFFFFFF, .2f};

// The size steps through .18, .26 and .34, and the pouch, flap and gold ball are multiples of it,
// so a bigger look keeps its proportions. The strap appears from look 1, the ball at look 2. The
// body is shifted to -z so that it hangs behind its attachment point.
engine::Model Bag(int look) {  // a pouch, a satchel, a great pack
  engine::Kit k(PLAY_DETAIL);
  float size = 0.18f + 0.08f * look;
  k.Box({0, 0, -size * 0.6f}, {size, size * 1.2f, size * 0.7f}, size * 0.5f, CANVAS);
  k.Box({0, size * 1.1f, -size * 0.6f}, {size * 1.02f, size * 0.25f, size * 0.72f}, size * 0.2f, palette::Leather);
  if (look > 0) k.Tube({{{-size, size, 0}, .03f}, {{-size, -size, 0}, .03f}}, palette::Leather);
  if (look > 1) k.Ball({0, 0, -size * 1.35f}, size * 0.35f, palette::Gold);
  return k.Done();
}

engine::Model Boots(int look) {  // sandals, boots, boots with wings
  engine::Kit k(PLAY_DETAIL);
  for (float x : {-0.2f, 0.2f}) {
    // Centre height and vertical extent grow together, .06, .1 and .14, so a higher look gets
    // taller upwards and does not sink into the ground.
    k.Box({x, 0.06f + 0.04f * look, 0.05f}, {0.1f, 0.06f + 0.04f * look, 0.16f}, 0.05f,
          look == 0 ? palette::Wood : palette::Leather);
    if (look > 1) k.Ball({x * 1.5f, 0.2f, -0.05f}, {0.04f, 0.1f, 0.12f}, FEATHER);
  }
  return k.Done();
}

engine::Model HeelWings() {  // the speed buff's look: bright wings at the heels
  engine::Kit k(PLAY_DETAIL);
  for (float x : {-0.32f, 0.32f}) k.Ball({x, 0.25f, -0.1f}, {0.05f, 0.16f, 0.2f}, palette::Gold);
  return k.Done();
}

engine::Model WarningMark() {  // a red "!" above the head
  engine::Kit k(PLAY_DETAIL);
  k.Box({0, 0.2f, 0}, {0.07f, 0.22f, 0.07f}, 0.05f, RED).Ball({0, -0.15f, 0}, 0.08f, RED);
  return k.Done();
}

// Makes one outlined mesh as a child object. The boots and wings keep the default position because
// their models are already drawn at their place on the figure.
engine::Object& Piece(engine::Scene& scene, engine::Object& parent, std::string name,
                      std::shared_ptr<const engine::Model> model, vec3 at = vec3(0)) {
  engine::Object& o = scene.Create(std::move(name), &parent);
  o.SetLocalPosition(at);
  o.Add<engine::MeshRenderer>(std::move(model)).outlined = true;
  return o;
}

}  // namespace

// The player comes back active, with its references set; at is where its feet stand. The Player
// belongs to the scene's object, so the caller gets a reference and not ownership.
tollmere::Player& BuildPlayerCharacter(engine::Scene& scene, ModelLibrary& models, glm::vec3 at) {
  engine::Object& root = scene.Create("Player");
  root.SetPosition(at);
  root.SetActive(false);  // its references are set before anything wakes
  // Only yaw stays free: with x and z frozen, a push can move the body but not topple it.
  auto& body = root.Add<engine::Rigidbody>(engine::BodySettings{
      .mass = MASS, .interpolate = true, .freezeRotation = {.x = true, .z = true}});
  // The centre at half height, .9, puts the capsule's foot at the root's origin.
  root.Add<engine::CapsuleCollider>(engine::CapsuleShape{.radius = RADIUS, .height = HEIGHT, .center = {0, HEIGHT / 2, 0}});
  engine::Object& reach = scene.Create("Interaction", &root);
  // At .6 the reach extends .2 beyond the body's capsule on each side, so things are noticed
  // before the body bumps into them. As a trigger it does not block them.
  auto& reachCollider = reach.Add<engine::SphereCollider>(engine::SphereShape{.radius = REACH, .center = {0, 0.5f, 0}, .trigger = true});
  auto& reachHandler = reach.Add<tollmere::PlayerInteractionHandler>();  // the egg carrier is handed to it by its owner

  // The figure, kept on the ground below it.
  engine::Object& visual = scene.Create("Visual", &root);
  visual.Add<tollmere::PlayerGroundChecker>();
  // Bare-headed: the worn skin puts the hat on (the horned helmet is the first skin's).
  auto [look, animator] = AddAnimatedLook(visual, BareHeadedPlayer(), PlayerControllerMoves());
  engine::Object& hat = scene.Create("Hat", &visual);
  hat.SetLocalPosition(HEAD_CENTRE);
  hat.Add<HeadFollower>().body = look;
  engine::Object& skins = scene.Create("Skins", &visual);

  // The stack of goods on the back.
  engine::Object& back = scene.Create("Back", &visual);
  back.SetLocalPosition(BACK);
  engine::Object& slots = scene.Create("Slots", &back);
  auto& layout = back.Add<tollmere::PlayerBagLayout>();
  layout.layoutParent = slots;
  // One spacing serves for height and depth; ten goods at .42 make 4.2 units.
  layout.sizeY = layout.sizeZ = STACK_SPACING;
  layout.heightMax = STACK_HEIGHT;
  // The stock takes the layout's address when it is constructed, so the layout must exist first
  // and stay on the same object.
  auto& stock = back.Add<tollmere::AlignedStock>(&layout);

  auto& mover = root.Add<tollmere::PlayerMover>();
  mover.rigidbody = body;
  // The one inventory: Player and TollmerePlayer both get this component, so goods counted by one
  // are seen by the other. The same holds for the stock and the intake.
  auto& bag = root.Add<tollmere::LinkedInventory>();
  auto& intake = root.Add<tollmere::CollectHandler>();
  auto& mesh = root.Add<tollmere::PlayerMeshControl>();
  mesh.basicAnimator = animator;
  mesh.originMeshRenderer = look;
  mesh.hatTransform = hat;
  mesh.spawnTransform = skins;

  auto& player = root.Add<tollmere::Player>();
  player.rigidbody = body;
  player.interactionCollider = reachCollider;
  player.collectHandler = intake;
  player.inventory = bag;
  player.bagStock = stock;
  player.playerMeshControl = mesh;

  auto& levels = root.Add<tollmere::TollmerePlayer>();
  levels.linkedInventory = bag;
  levels.bagStock = stock;
  levels.collectHandler = intake;
  levels.fullVFXId = Fx::SMOKE;  // a puff above the head: no room

  // Gear by level.
  auto& gear = root.Add<tollmere::PlayerEquipmentView>();
  gear.player = levels;
  for (int i = 0; i < BAG_LOOKS; i++) {
    auto model = models.Cached("player-bag-" + std::to_string(i), [i] { return Bag(i); });
    // Groups are pushed in order of look, so the group's index is the look's number. The bags hang
    // on the back object and the boots on the visual.
    gear.inventoryGameObjectGroups.push_back({{Piece(scene, back, "Bag " + std::to_string(i), model)}});
  }
  for (int i = 0; i < BOOT_LOOKS; i++) {
    auto model = models.Cached("player-boots-" + std::to_string(i), [i] { return Boots(i); });
    engine::Object& boots = Piece(scene, visual, "Boots " + std::to_string(i), model);
    gear.speedGameObjectGroups.push_back({{boots}});
    // Only the last look, the winged boots, gives way during the buff, or two pairs of wings would
    // show at once; plainer boots stay on under the wings.
    if (i == BOOT_LOOKS - 1) gear.speedBuffDisableGroups.gameObjects.push_back(boots);  // the wings replace them
  }
  gear.speedBuffActiveGroups = {{Piece(scene, visual, "Speed Wings", models.Cached("player-wings", HeelWings))}};

  engine::Object& sign = Piece(scene, root, "Warning Sign", models.Cached("player-warning", WarningMark), SIGN_AT);
  sign.Add<tollmere::PlayerWarningSign>();

  auto& powerUp = root.Add<tollmere::PlayerPowerUpAnimationPlayer>();
  powerUp.player = player;
  powerUp.playerMeshControl = mesh;
  powerUp.powerUpVFX = Fx::SPARKLES;
  powerUp.time = POWER_UP_HOLD;
  // A child of the visual, so the received item stays before the chest whichever way the figure
  // faces.
  engine::Object& hands = scene.Create("Receive Point", &visual);
  hands.SetLocalPosition(RECEIVE_AT);
  auto& receiver = root.Add<tollmere::PlayerItemReceiver>();
  receiver.player = player;
  receiver.playerMeshControl = mesh;
  receiver.receivePoint = hands;
  receiver.powerUpVFX = Fx::SPARKLES;
  receiver.time = RECEIVE_HOLD;

  // Placed after the player's fields are filled, since the combat code copies collectHandler,
  // playerMeshControl and interactionCollider and looks up the mover on the root. It also writes
  // its controllers back into player, levels and reachHandler.
  AddPlayerCombat(scene, models, {.root = root, .visual = visual, .body = look, .player = player, .levels = levels,
                                   .reach = reachHandler});
  AddEggCarrier(scene, root, visual, reachHandler);
  AddPlayerPet(scene, root);

  // Last of all: activated any earlier, components could wake with references still empty.
  root.SetActive(true);
  return player;
}

}  // namespace content
