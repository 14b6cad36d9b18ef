#include "content/effects/effects.h"
#include "content/hud/hud_look.h"
#include "content/models/model_library.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/mesh/kit.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "game/player/player.h"
#include "game/tutorials/tutorial_handler.h"
#include "game/tutorials/tutorial_navigator_arrow.h"

namespace content {
namespace {

// The arrow lies on the ground a few steps ahead of the player, turned toward the goal; near the goal it stands
// over it, pointing down.
constexpr glm::vec3 AHEAD{0, .08f, 3.2f};
constexpr glm::vec3 OVER_GOAL{0, 4.2f, 0};
constexpr glm::vec3 POINTING_DOWN{90, 0, 180};  // its face to the camera
constexpr float GROUND = 0;
constexpr float BOB_HEIGHT = .35f, BOB_TIME = .6f;
constexpr int BLUE_LO = 0x2888F0, BLUE_HI = 0x62D0FF, AMBER_LO = 0xFFA01E, AMBER_HI = 0xFFE04C;

engine::Model BuildArrowTile() {
  engine::Kit k(.8f);
  k.Box({0, .12f, 0}, {.95f, .12f, .95f}, .3f, {BLUE_LO, BLUE_HI, .3f});
  k.Box({0, .2f, 0}, {.78f, .06f, .78f}, .25f, {0xF2F8FF, 0xFFFFFF, .2f});
  k.Box({0, .24f, 0}, {.68f, .05f, .68f}, .22f, {BLUE_LO, BLUE_HI, .3f});
  // An arrow pointing forward, drawn in the plane and laid down on the tile.
  k.At({0, .32f, 0}, {90, 0, 0}, 1, [&] {
    k.Puff({{-.17f, -.52f}, {-.17f, -.52f}, {.17f, -.52f}, {.17f, -.52f}, {.17f, .02f}, {.17f, .02f}, {.46f, .02f},
            {.46f, .02f}, {0, .56f}, {0, .56f}, {-.46f, .02f}, {-.46f, .02f}, {-.17f, .02f}, {-.17f, .02f}},
           {0, 0}, .1f, {AMBER_LO, AMBER_HI, .5f});
  });
  return k.Done();
}

engine::Model BuildTick() {
  engine::Kit k(1);
  engine::Paint white = engine::Glow(0xFFFFFF);
  k.Tube({{{-.4f, .02f, 0}, .13f}, {{-.1f, -.3f, 0}, .13f}}, white);
  k.Tube({{{-.1f, -.3f, 0}, .13f}, {{.42f, .34f, 0}, .13f}}, white);
  return k.Done(0);
}

engine::MeshRenderer& Look(engine::Object& o, std::shared_ptr<const engine::Model> model) {
  auto& look = o.Add<engine::MeshRenderer>(std::move(model));
  look.outlined = true;
  look.castsShadows = false;
  return look;
}

// The arrow's own object goes where the player goes, on the ground; distances to the goal are measured from it.
class FollowPlayer : public engine::Component {
 public:
  explicit FollowPlayer(engine::Object& player) : player_(player) {}
  void LateUpdate() override {
    if (auto* p = player_.Get()) GetObject().SetPosition({p->Position().x, GROUND, p->Position().z});
  }

 private:
  engine::Ref<engine::Object> player_;
};

}  // namespace

std::shared_ptr<engine::RenderTexture> TickPortrait() {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  return engine::Icons::Of().Portrait(models.Cached("hud:tick", BuildTick), {0, 0, 0});
}

void BuildNavigatorArrow(engine::Scene& scene) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& own = scene.Create("TutorialNavigatorArrow");
  if (auto* player = scene.FindComponent<tollmere::Player>(true)) {
    own.SetPosition(player->GetObject().Position());
    own.Add<FollowPlayer>(player->GetObject());
  }

  engine::Object& marker = scene.Create("Target", &own);
  engine::Object& overGoal = scene.Create("TargetHolder", &marker);
  overGoal.SetLocalPosition(OVER_GOAL);
  overGoal.SetLocalEuler(POINTING_DOWN);
  // Over the goal the arrow bobs, so it reads as pointing there.
  engine::Object& bob = scene.Create("Bob", &overGoal);
  engine::Tween::LocalMove(bob, {0, 0, -BOB_HEIGHT}, BOB_TIME)
      .Ease(engine::Ease::InOutSine)
      .Loops(-1, engine::LoopType::Yoyo);

  engine::Object& ahead = scene.Create("ArrowHolder", &own);
  ahead.SetLocalPosition(AHEAD);
  engine::Object& visual = scene.Create("Arrow", &ahead);
  engine::Object& tile = scene.Create("Tile", &visual);
  Look(tile, models.Cached("hud:arrow-tile", BuildArrowTile));

  auto& arrow = own.Add<tollmere::TutorialNavigatorArrow>();
  arrow.target = marker;
  arrow.targetHolder = bob;
  arrow.arrowTransform = visual;
  arrow.arrowHolder = ahead;
  arrow.appearSFXId = Sfx::WHOOSH;

  auto& runner = scene.Create("TutorialHandler").Add<tollmere::TutorialHandler>();
  runner.tutorialArrow = arrow;
  runner.completedSFXId = Sfx::UNLOCK;
}

}  // namespace content
