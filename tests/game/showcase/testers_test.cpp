// The key-driven pieces of the recordings: a key plays a timeline, a creature starts chasing once, five keys pick
// among the cameras there are, a switch shows a dragon, and Return loads a world only where worlds are managed.
#include <gtest/gtest.h>

#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/camera/virtual_camera.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/keys.h"
#include "engine/timeline/director.h"
#include "engine/ui/toggle.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/player/player.h"
#include "game/showcase/dragon_selector.h"
#include "game/showcase/player_chaser.h"
#include "game/showcase/timeline_player.h"
#include "game/showcase/virtual_camera_selector.h"
#include "game/showcase/world_level_up_tester.h"

namespace tollmere {
namespace {

constexpr float FRAME = 0.02f;

// Gives each test a bare engine with one scene. A test adds its component and runs a frame before
// pressing a key, so that the component has started and its resting state can be checked.
class TestersTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("Showcase");

  // One frame in which these keys went down.
  void Press(std::vector<int> keys) {
    // The list is replaced before the frame and cleared after it, so a press lasts one frame. Left
    // in place, the keys would count as pressed anew in each later frame.
    engine.Service<engine::KeyInput>().down = std::move(keys);
    engine.Frame(FRAME);
    engine.Service<engine::KeyInput>().down.clear();
  }
  void Run(float seconds) {
    // Float sums of 0.02 drift, and without the small margin a t just short of the end would run
    // one frame too many. One second is 50 frames.
    for (float t = 0; t < seconds - 1e-4f; t += FRAME) engine.Frame(FRAME);
  }
};

TEST_F(TestersTest, OnlyItsKeyPlaysTheTimeline) {
  engine::Object& o = world.Create("Freeze Timeline");
  auto& director = o.Add<engine::Director>();
  auto timeline = std::make_shared<engine::Timeline>();
  // Long enough to be still playing when the test looks, right after the press.
  timeline->duration = 3;
  director.SetTimeline(timeline);
  o.Add<TimelinePlayer>().key = 'f';
  engine.Frame(FRAME);
  // The wrong key goes first, to show that neither starting up nor any other press plays the
  // timeline.
  Press({'b'});
  EXPECT_FALSE(director.Playing());
  Press({'f'});
  EXPECT_TRUE(director.Playing());
}

// Two states joined by one transition, taken on the chase trigger with no blend time, so the state
// reads Run as soon as it is taken. There is no transition back, so the creature returns to Idle
// only through Play.
std::shared_ptr<const engine::AnimatorController> ChaseMoves() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{"chase", engine::ParameterType::Trigger}};
  c->layers = {{.name = "Base",
                .states = {{.name = "Idle"}, {.name = "Run"}},
                .transitions = {{.from = "Idle", .to = "Run", .when = {{"chase"}}, .duration = 0}}}};
  return c;
}

TEST_F(TestersTest, TheChaserLeavesItsPlaceOnceAndRunsAlongTheGround) {
  engine::Object& player = world.Create("Player");
  player.Add<Player>();
  player.SetPosition({0, 5, 10});  // high up: the chase stays on the ground plane
  engine::Object& group = world.Create("Monsters");
  // The creature has no offset of its own, so it stands at the group's place. It must keep that
  // place when it leaves the group, as the direction checked below is measured from (1, 0, 0).
  group.SetPosition({1, 0, 0});
  engine::Object& creature = world.Create("Creature", &group);
  auto& animator = creature.Add<engine::Animator>();
  animator.SetController(ChaseMoves());
  auto& chaser = creature.Add<PlayerChaser>();
  chaser.keyCode = 'c';
  chaser.animator = animator;
  engine.Frame(FRAME);
  Run(1);
  EXPECT_FALSE(chaser.Chasing());
  EXPECT_EQ(creature.Position(), glm::vec3(1, 0, 0));

  Press({'c'});
  EXPECT_TRUE(chaser.Chasing());
  EXPECT_EQ(creature.Parent(), nullptr);
  // The trigger was set during the frame of the press; this one gives the animator time to act on
  // it.
  engine.Frame(FRAME);
  EXPECT_EQ(animator.CurrentState().name, "Run");
  glm::vec3 start = creature.Position();
  Run(1);
  glm::vec3 moved = creature.Position() - start;
  EXPECT_NEAR(moved.y, 0, 1e-4f);
  EXPECT_NEAR(glm::length(moved), chaser.speed * 1, 0.05f);
  // From (1, 0, 0) to the player at (0, 5, 10), with the height left out, is (-1, 0, 10). A dot
  // product above 0.99 allows about 8 degrees either way.
  EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(glm::vec3(-1, 0, 10))), 0.99f);
  EXPECT_GT(glm::dot(creature.Forward(), glm::normalize(moved)), 0.99f);

  // A second press neither restarts the chase nor fires the trigger again.
  animator.Play("Idle");
  glm::vec3 before = creature.Position();
  Press({'c'});
  engine.Frame(FRAME);
  // Play forced Idle while the chase went on, so a trigger fired again would have brought Run back
  // by now.
  EXPECT_EQ(animator.CurrentState().name, "Idle");
  EXPECT_GT(glm::length(creature.Position() - before), 0);
}

TEST_F(TestersTest, TheCameraKeysPickOnlyCamerasThereAre) {
  struct Case {
    const char* about;
    int cameras;
    std::vector<int> keys;  // pressed one after the other
    int enabled;            // the one camera left on
  };
  // Here w, e and r stand for cameras 1, 2 and 3, counted from 0. With two cameras, w turns on
  // camera 1, then e asks for camera 2, which is not there, so 1 stays on.
  const Case cases[] = {
      {"the first is on from the start", 5, {}, 0},
      {"each key its own camera", 5, {'w', 't', 'r'}, 3},
      {"a key beyond two cameras leaves the current on", 2, {'w', 'e'}, 1},
      {"a key beyond the list from the start", 2, {'t'}, 0},
      {"the same key twice", 3, {'e', 'e'}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.about);
    engine::Scene& scene = engine.scenes.CreateEmpty(c.about);
    std::vector<engine::VirtualCamera*> cams;
    auto& selector = scene.Create("Cameras").Add<VirtualCameraSelector>();
    for (int i = 0; i < c.cameras; i++) {
      cams.push_back(&scene.Create("Camera").Add<engine::VirtualCamera>());
      // A camera's place in this list decides its key, and the list is filled before the first
      // frame, which leaves only the first camera on.
      selector._vCams.push_back(*cams.back());
    }
    engine.Frame(FRAME);
    for (int key : c.keys) Press({key});
    for (int i = 0; i < c.cameras; i++) EXPECT_EQ(cams[i]->Enabled(), i == c.enabled) << "camera " << i;
    // Unloaded, with a frame to let it go, so that this selector does not answer the next case's
    // keys.
    engine.scenes.Unload(scene);
    engine.Frame(FRAME);
  }
}

TEST_F(TestersTest, TheDragonSwitchHidesTheDragonUntilSwitchedOn) {
  engine::Object& dragon = world.Create("Dragon");
  auto& toggle = world.Create("Dragon Toggle").Add<engine::Toggle>();
  auto& selector = world.Create("Dragon Selector").Add<DragonSelector>();
  selector.toggle = toggle;
  selector.dragonObject = dragon;
  // The toggle has not been touched, so the dragon, active when made, is hidden by the selector
  // taking over the off state as it starts.
  engine.Frame(FRAME);
  EXPECT_FALSE(dragon.ActiveSelf());
  // Takes effect within the call; no frame runs before the check.
  toggle.SetOn(true);
  EXPECT_TRUE(dragon.ActiveSelf());
  toggle.SetOn(false);
  EXPECT_FALSE(dragon.ActiveSelf());
}

TEST_F(TestersTest, ReturnMakesNoWorldManagerWhereNoneRuns) {
  world.Create("Level Up").Add<WorldLevelUpTester>().world = 3;
  engine.Frame(FRAME);
  Press({engine::KeyCode::ENTER});
  // Gives a load begun by the key time to show itself.
  Run(0.5f);
  // Looks through all loaded scenes, since a manager could have been made outside this one.
  for (auto& scene : engine.scenes.Loaded()) EXPECT_EQ(scene->FindComponent<WorldSceneManager>(true), nullptr);
  EXPECT_EQ(engine.scenes.Active(), &world);
}

}  // namespace
}  // namespace tollmere
