/*
 * Builds the screens and player looks that the start and end of an island need: the circle
 * transition, the stage clear screen, the held buffs' effects on the player and the golden axe
 * listeners. The two screens are made from scratch, while the other steps add to objects already
 * in the scene. BuildStageScreens therefore has to run after the player and the places exist, as
 * anything created later is missed.
 */
#include "content/effects/effects.h"
#include "content/player/player_moves.h"
#include "content/screens/world_screens.h"
#include "content/stage/circle_cover.h"
#include "content/stage/stage_moves.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/di/container.h"
#include "engine/render/trail_renderer.h"
#include "engine/timeline/director.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/held_buffs/golden_axe_listener.h"
#include "game/held_buffs/player_buff_controllers.h"
#include "game/held_buffs/player_infinite_bag_setter.h"
#include "game/held_buffs/player_speed_buff_animation_player.h"
#include "game/player/player.h"
#include "game/player/player_equipment_view.h"
#include "game/player/player_mesh_control.h"
#include "game/stage/stage_clear_context.h"
#include "game/stage/stage_clear_screen.h"
#include "game/stage/transition_overlay_canvas.h"

namespace content {
namespace {

using glm::vec2;
using glm::vec3;

constexpr int OVERLAY_ORDER = 200, CLEAR_ORDER = 150;  // above the HUD; the circle above everything
constexpr float HOLE_SIZE = 2300;  // the reference screen's diagonal: an open hole shows it all
constexpr float TITLE_SIZE = 150, BUTTON_TEXT = 70;

void BuildTransitionOverlay(engine::Scene& scene) {
  engine::Object& canvas = hud::ScreenCanvas(scene, "Transition Overlay", OVERLAY_ORDER);
  engine::Object& cover = hud::Stretched(canvas, "Cover");
  // This one rectangle is both what CircleCover reads on each draw and what the overlay component
  // holds, so resizing it resizes the visible hole. At full size the radius is 1150.
  engine::Object& hole = hud::Put(cover, hud::CENTRE, {0, 0}, {HOLE_SIZE, HOLE_SIZE}, "Unmask Circle");
  auto& look = cover.Add<CircleCover>();
  look.hole = hole.Get<engine::RectTransform>();
  auto& overlay = canvas.Add<tollmere::TransitionOverlayCanvas>();
  overlay.cover = cover;
  overlay.unmaskCircle = hole.Get<engine::RectTransform>();
}

// A pop: from nothing to a little too big and back, `at` seconds in.
engine::TransformTrack Pop(std::string binding, float at) {
  // For `at` = .3 the scale stays 0 until .3, reaches 1.15 at .55 and settles at 1 at .7. The
  // second zero key holds the piece hidden; without it the piece would grow slowly from the start.
  return {.binding = std::move(binding),
          .scale = {{.time = 0, .value = vec3(0)}, {.time = at, .value = vec3(0)}, {.time = at + .25f, .value = vec3(1.15f)},
                    {.time = at + .4f, .value = vec3(1)}}};
}

void BuildClearScreen(engine::Scene& scene) {
  engine::Object& root = hud::ScreenCanvas(scene, "Stage Clear Screen", CLEAR_ORDER);
  hud::Stretched(root, "Dim").Add<engine::Panel>(styles::DIM);
  engine::Object& ribbon = hud::PanelAt(root, hud::CENTRE, {0, -330}, {980, 300}, styles::VIOLET, "Ribbon");
  auto& title = hud::Label(ribbon, hud::CENTRE, {0, -6}, "Stage Clear!", TITLE_SIZE);
  title.settings.top = engine::Hex(0xFFFFFF);
  title.settings.bottom = engine::Hex(styles::TITLE_GOLD);
  engine::Object& note = hud::PanelAt(root, hud::CENTRE, {0, 20}, {860, 150}, styles::CREAM, "Note");
  hud::Ink(hud::Label(note, hud::CENTRE, {0, 0}, "Your dragon is full grown!", 50));
  engine::Text* label = nullptr;
  auto& button = hud::WideButton(root, {0, 330}, {620, 190}, styles::GREEN, "Continue", label, "Continue", BUTTON_TEXT);

  auto timeline = std::make_shared<engine::Timeline>();
  // The pops overlap: each starts .25 after the one before, and the button settles last, at .95.
  // The names must match those given to Bind below.
  timeline->transforms = {Pop("ribbon", .05f), Pop("note", .3f), Pop("button", .55f)};
  auto& director = root.Add<engine::Director>();
  director.SetTimeline(timeline);
  // The screen's timing does not follow the game's time scale, so slowing or stopping the game
  // does not hold up the pops.
  director.unscaled = true;
  // Holding the end keeps the pieces at their last key, full size.
  director.wrap = engine::DirectorWrap::Hold;
  director.Bind("ribbon", ribbon);
  director.Bind("note", note);
  director.Bind("button", button.GetObject());

  auto& screen = root.Add<tollmere::StageClearScreen>();
  screen.canvas = root.Get<engine::Canvas>();
  screen.director = director;
  screen.continueButton = button;
  // Only the canvas is switched off, so the screen starts unseen while its object and components
  // stay active.
  root.Get<engine::Canvas>()->SetEnabled(false);
}

// The player wears the held buffs' looks and knows the moves of the arrival and the departure.
void DressPlayer(engine::Scene& scene) {
  // A scene without a player is allowed; the screens are still built and only the dressing is
  // skipped.
  auto* player = scene.FindComponent<tollmere::Player>(true);
  if (!player) return;
  engine::Object& body = player->GetObject();
  body.Add<tollmere::PlayerInfiniteBagSetter>().bag = player->bagStock;

  auto* mesh = player->playerMeshControl.Get();
  // Without a mesh control or its animator, the player keeps whatever moves it has.
  if (mesh && mesh->BasicAnimator())
    mesh->BasicAnimator()->SetController(PlayerStageMoves(PlayerControllerMoves()));

  engine::Object& tail = scene.Create("Speed Tail", &body);
  tail.SetLocalPosition({0, .35f, -.2f});
  tail.Add<engine::TrailRenderer>(engine::TrailSettings{
      .time = .3f, .startWidth = .45f, .startColour = engine::Hex(0xFFE04A, .75f), .endColour = engine::Hex(0xFFA028, 0)});
  // The tail starts hidden and is handed to the speed buff's look below. It is a child of the
  // body, so it follows the player.
  tail.SetActive(false);
  auto& look = body.Add<tollmere::PlayerSpeedBuffAnimationPlayer>();
  look.playerMeshControl = mesh;
  look.playerEquipmentView = body.Get<tollmere::PlayerEquipmentView>();
  look.speedUpTail = tail;
  look.speedBuffFXId = Fx::SPARKLES;
}

// Every place that regrows faster with the golden axe hears of the held one.
void ListenForTheGoldenAxe(engine::Scene& scene) {
  // The search is by interface, so each handler is cast to a component to reach its object. The
  // check for an existing listener gives an object with two handlers just one, and makes a second
  // run harmless.
  for (auto* handler : scene.FindComponents<tollmere::IGoldenAxeHandler>(true))
    if (auto* component = dynamic_cast<engine::Component*>(handler))
      if (!component->GetObject().Get<tollmere::GoldenAxeListener>())
        component->GetObject().Add<tollmere::GoldenAxeListener>();
}

}  // namespace

void BuildStageScreens(engine::Scene& scene) {
  BuildClearScreen(scene);
  BuildTransitionOverlay(scene);
  DressPlayer(scene);
  ListenForTheGoldenAxe(scene);
}

}  // namespace content
