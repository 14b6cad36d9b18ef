/*
 * Runs a real engine with small hand-built scenes to check how a character looks, which zones
 * notice it and how its warning sign pops. The skin tests feed skins to one PlayerMeshControl and
 * then read which parts are enabled and which animator gets the state; only the saved-skin test
 * needs a frame for that. The sensor tests move characters through a trigger sphere and let two
 * frames pass before each check, so that the physics can report who came and who left. Fixture
 * members are built in declaration order, so the engine stands before the scene and the objects
 * made from it.
 */
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/controller.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include <filesystem>

#include "engine/physics/sphere_collider.h"
#include "engine/storage/storage.h"
#include "game/foundation/save/save_store.h"
#include "game/player/player.h"
#include "game/player/player_mesh_control.h"
#include "game/player/player_mover.h"
#include "game/player/player_sensor.h"
#include "game/player/pop_signs.h"

namespace tollmere::testing {
namespace {

// The basic animator and the knight's model both get this parameter set, so a value carried from
// one to the other finds a parameter of the same name and type there. Each call makes a new
// controller, so the two animators share no controller object.
std::shared_ptr<const engine::AnimatorController> Controller() {
  auto c = std::make_shared<engine::AnimatorController>();
  c->parameters = {{"speed", engine::ParameterType::Float},
                   {"isFishing", engine::ParameterType::Bool},
                   {"powerUp", engine::ParameterType::Trigger}};
  c->layers = {{.name = "Base", .states = {{.name = "Idle"}}}};
  return c;
}

// A marker component standing for a renderer: the look only switches it.
struct Shape : engine::Component {};

class LookTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& body = world.Create("Player");
  engine::Animator& basic = body.Add<engine::Animator>();
  PlayerMeshControl& mesh = body.Add<PlayerMeshControl>();
  engine::Object& hats = world.Create("Hat Bone", &body);
  engine::Object& models = world.Create("Skins", &body);
  Shape& bodyMesh = body.Add<Shape>();
  Shape& defaultHat = hats.Add<Shape>();
  Shape& scarf = body.Add<Shape>();

  // No frame has run when this ends, so the tests that call SetSkin directly work on references
  // set here and not on anything found at start.
  LookTest() {
    basic.SetController(Controller());
    mesh.basicAnimator = basic;
    mesh.originMeshRenderer = bodyMesh;
    mesh.hatTransform = hats;
    mesh.spawnTransform = models;
    mesh.defaultHat = defaultHat;
    mesh.defaultMeshes = {scarf};
    auto& resources = engine.Service<engine::Resources>();
    // The templates are stored under "Skin/" while the skins below carry the bare name "Crown" or
    // "Knight". A template registered without the prefix would not match the way these skins are
    // found.
    resources.AddTemplate("Skin/Crown", [this](engine::Object* parent) -> engine::Object& {
      return world.Create("Crown", parent);
    });
    // The knight brings its own Animator and the crown brings none. That is what lets the tests
    // tell a skin that takes over the animation from one that only sits on the character.
    resources.AddTemplate("Skin/Knight", [this](engine::Object* parent) -> engine::Object& {
      engine::Object& knight = world.Create("Knight", parent);
      knight.Add<engine::Animator>().SetController(Controller());
      return knight;
    });
  }
  static SkinData Skin(int id, SkinType type, std::string prefab) {
    return {.id = id, .skinType = type, .skinPrefab = std::move(prefab)};
  }
  // Looks the model up afresh on each call, so the answer follows the skin shown now. It is null
  // when no model is shown, and would also be null for a model without an Animator.
  engine::Animator* KnightAnimator() const {
    return mesh.ShownModel() ? mesh.ShownModel()->Get<engine::Animator>() : nullptr;
  }
};

TEST_F(LookTest, OnlyTheDefaultSkinShowsTheDefaultHat) {
  // Both skins here have the same type and prefab, so the id alone decides: 1000 keeps the default
  // hat and 1001 hides it.
  SkinData standard = Skin(1000, SkinType::Hat, "Crown");
  mesh.SetSkin(&standard);
  EXPECT_TRUE(defaultHat.Enabled());
  SkinData other = Skin(1001, SkinType::Hat, "Crown");
  mesh.SetSkin(&other);
  EXPECT_FALSE(defaultHat.Enabled());
}

TEST_F(LookTest, AModelSkinTakesTheAnimatorAndHearsTheStateSoFar) {
  // Both values are set while only the basic animator exists. The model built later has to be
  // given them by SetSkin, since no further SetBool or SetFloat comes before the check.
  mesh.SetBool("isFishing", true);
  mesh.SetFloat("speed", 4);
  SkinData knight = Skin(1002, SkinType::Model, "Knight");
  mesh.SetSkin(&knight);
  // An ASSERT and not an EXPECT, because the lines after it dereference the pointer.
  ASSERT_NE(KnightAnimator(), nullptr);
  EXPECT_EQ(mesh.TargetAnimator(), KnightAnimator());
  EXPECT_TRUE(KnightAnimator()->GetBool("isFishing")) << "carried over";
  EXPECT_FLOAT_EQ(KnightAnimator()->GetFloat("speed"), 4);
  EXPECT_FALSE(bodyMesh.Enabled());
  EXPECT_FALSE(scarf.Enabled());
  mesh.SetFloat("speed", 2);
  EXPECT_FLOAT_EQ(KnightAnimator()->GetFloat("speed"), 2);
  EXPECT_FLOAT_EQ(basic.GetFloat("speed"), 2) << "the basic animator always holds the state";
}

TEST_F(LookTest, BackFromAModelToAHat) {
  SkinData knight = Skin(1002, SkinType::Model, "Knight");
  mesh.SetSkin(&knight);
  // Both pointers are taken before the change, because afterwards ShownModel() is null and
  // KnightAnimator() would return null with it.
  engine::Animator* knightAnimator = KnightAnimator();
  engine::Object* knightObject = mesh.ShownModel();
  SkinData crown = Skin(1003, SkinType::Hat, "Crown");
  mesh.SetSkin(&crown);
  EXPECT_EQ(mesh.ShownModel(), nullptr);
  EXPECT_FALSE(knightObject->ActiveSelf());
  EXPECT_TRUE(bodyMesh.Enabled());
  EXPECT_TRUE(scarf.Enabled());
  EXPECT_EQ(mesh.TargetAnimator(), &basic);
  // The speed now goes to the basic animator alone. The knight still reads 0, the value it had
  // before, as this test sets no speed earlier.
  mesh.SetFloat("speed", 3);
  EXPECT_FLOAT_EQ(knightAnimator->GetFloat("speed"), 0) << "the hidden model hears nothing more";
  ASSERT_NE(mesh.ShownHat(), nullptr);
  EXPECT_EQ(mesh.ShownHat()->Parent(), &hats);
}

TEST_F(LookTest, ASkinThatCannotBeBuiltLeavesThePresentLook) {
  SkinData knight = Skin(1002, SkinType::Model, "Knight");
  mesh.SetSkin(&knight);
  engine::Object* shown = mesh.ShownModel();
  // Neither skin has a registered template, and there is one of each type, so both the hat path
  // and the model path have to find out about the failure before they take the present model down.
  for (SkinData missing : {Skin(1004, SkinType::Hat, "Nothing"), Skin(1005, SkinType::Model, "Nothing")}) {
    mesh.SetSkin(&missing);
    EXPECT_EQ(mesh.ShownModel(), shown);
    EXPECT_TRUE(shown->ActiveSelf());
    EXPECT_FALSE(bodyMesh.Enabled());
    EXPECT_EQ(mesh.TargetAnimator(), KnightAnimator());
  }
}

TEST_F(LookTest, TheWornSkinAtStartAndEveryChangeAfter) {
  auto folder = std::filesystem::temp_directory_path() / "tollmere-player-skins";
  // A failed assertion leaves the test early and skips the removal at the end, so remains of such
  // a run are cleared here too.
  std::filesystem::remove_all(folder);
  {
    // The storage lives in its own block so that it is gone before its folder is removed below.
    engine::Storage storage(engine::StorageSettings{.dataFolder = folder});
    ASSERT_TRUE(storage.Open());
    SaveStore::Use(&storage);
    // The saved equipment id 1002 is the Knight row of the table registered next. The save is
    // written first, so the database finds it when the look asks for the worn skin.
    SaveStore::Save(SkinDatabase::SAVE_KEY, *engine::Json::Parse(R"({"equipmentId": 1002, "hasItemList": [1000, 1002]})"));
    DatabaseCenter::Register(std::make_unique<SkinDatabase>(
        "id,tag,skin_type,skin_name,skin_prefab,price_type,price_count,list_order\n"
        "1000,Basic,Hat,Cap,Crown,None,0,0\n1002,Basic,Model,Knight,Knight,Gem,30,1\n"));
    engine.Frame(1 / 50.f);  // the look starts
    EXPECT_NE(mesh.ShownModel(), nullptr) << "the saved skin is worn";
    DatabaseCenter::Get<SkinDatabase>()->ChangeEquipmentSkin(1000);
    EXPECT_EQ(mesh.ShownModel(), nullptr);
    EXPECT_TRUE(defaultHat.Enabled());
    EXPECT_EQ(mesh.TargetAnimator(), &basic);
    // The save store was given a pointer to the local storage, so it must let go before the block
    // ends.
    SaveStore::Use(nullptr);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(LookTest, LookAtTurnsAboutTheVerticalOnly) {
  auto& player = body.Add<Player>();
  struct Case {
    glm::vec3 point;
    float yaw;
  };
  // The body stands at the origin, and yaw counts from +z towards +x: {5, 0} in x and z gives 90
  // degrees, {0, -5} gives 180, and {-2, 2} gives 315, not -45. The heights 3 and -1 are there to
  // show that they do not tilt the body.
  for (Case c : {Case{{5, 0, 0}, 90}, Case{{0, 3, -5}, 180}, Case{{-2, -1, 2}, 315}}) {
    player.LookAt(c.point);
    glm::vec3 euler = body.Euler();
    EXPECT_NEAR(euler.y, c.yaw, 1e-3) << c.point.x << "," << c.point.z;
    EXPECT_NEAR(euler.x, 0, 1e-3);
  }
}

class SensorTest : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1 / 50.f;
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  PlayerSensor& sensor = world.Create("Zone").Add<PlayerSensor>();
  int ins = 0, outs = 0;

  SensorTest() {
    // The zone reaches 2 units from the origin and a walker's own sphere adds 0.5, so the two
    // touch up to a distance of 2.5. Position 10 is therefore well outside and 0.5 well inside.
    sensor.GetObject().Add<engine::SphereCollider>(engine::SphereShape{.radius = 2, .trigger = true});
    sensor.OnPlayerIn.Subscribe(sensor, [this] { ins++; });
    sensor.OnPlayerOut.Subscribe(sensor, [this] { outs++; });
  }
  // A character whose interaction collider is a child, as on the real one.
  Player& Walker(glm::vec3 at) {
    engine::Object& o = world.Create("Player");
    o.SetPosition(at);
    // Kinematic and without gravity, the body stays where SetPosition puts it, so only the test
    // moves it.
    o.Add<engine::Rigidbody>(engine::BodySettings{.useGravity = false, .kinematic = true});
    auto& player = o.Add<Player>();
    // The character's root object gets no collider, so whatever the sensor notices comes from this
    // child. The sensor must find its way from the child to the player.
    engine::Object& reach = world.Create("Interaction", &o);
    player.interactionCollider = reach.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.5f, .trigger = true});
    return player;
  }
  void Run(int frames) {
    for (int i = 0; i < frames; i++) engine.Frame(FRAME);
  }
};

TEST_F(SensorTest, PlayersComeAndGo) {
  engine::Object& stranger = world.Create("Rock");
  // The rock lies at the origin, inside the zone from the first frame. It would make the count 2
  // if the sensor took every collider for a player.
  stranger.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.5f});
  Player& player = Walker({10, 0, 0});
  Run(2);
  EXPECT_FALSE(sensor.IsPlayerIn());
  player.GetObject().SetPosition({0.5f, 0, 0});
  Run(2);
  EXPECT_TRUE(sensor.IsPlayerIn());
  EXPECT_EQ(ins, 1) << "the rock inside is no player";
  player.GetObject().SetPosition({10, 0, 0});
  Run(2);
  EXPECT_FALSE(sensor.IsPlayerIn());
  EXPECT_EQ(outs, 1);
}

TEST_F(SensorTest, SwitchingTheInteractionOffLeavesTheZone) {
  Player& player = Walker({0, 0, 0});
  Run(2);
  ASSERT_TRUE(sensor.IsPlayerIn());
  // The character stays at the origin throughout; only its interaction collider goes off and on.
  // The zone must treat that as leaving and coming back, which is why the entries add up to 2.
  player.DisableInteraction();
  Run(2);
  EXPECT_FALSE(sensor.IsPlayerIn());
  EXPECT_EQ(outs, 1);
  player.EnableInteraction();
  Run(2);
  EXPECT_TRUE(sensor.IsPlayerIn());
  EXPECT_EQ(ins, 2);
}

TEST_F(SensorTest, TheFirstToLeaveClearsTheFlag) {
  Player& one = Walker({0, 0, 0});
  Walker({0.5f, 0, 0});
  Run(2);
  // The entry event comes once for each player, not just when the zone stops being empty.
  EXPECT_EQ(ins, 2);
  one.GetObject().SetPosition({10, 0, 0});
  Run(2);
  EXPECT_FALSE(sensor.IsPlayerIn()) << "one flag, though the other still stands inside";
}

TEST(SignTest, TheWarningPopsInAndOut) {
  engine::Engine engine;
  engine::Object& sign = engine.scenes.CreateEmpty("World001").Create("Warning");
  auto& warning = sign.Add<PlayerWarningSign>();
  EXPECT_FALSE(sign.ActiveSelf());
  warning.Show();
  EXPECT_TRUE(sign.ActiveSelf());
  // Ten frames of 0.02 s stop 0.2 s into the pop, where the scale is above 1. Ten more bring it to
  // 0.4 s, when it has settled at 1.
  for (int i = 0; i < 10; i++) engine.Frame(0.02f);
  EXPECT_GT(sign.LocalScale().x, 1) << "out-back overshoots on the way";
  for (int i = 0; i < 10; i++) engine.Frame(0.02f);
  EXPECT_NEAR(sign.LocalScale().x, 1, 1e-4);
  warning.Hide();
  // One frame into hiding the sign must still be active, since it shrinks first and is switched
  // off only at the end.
  engine.Frame(0.02f);
  EXPECT_TRUE(sign.ActiveSelf());
  for (int i = 0; i < 20; i++) engine.Frame(0.02f);
  EXPECT_FALSE(sign.ActiveSelf());
  EXPECT_NEAR(sign.LocalScale().x, 0, 1e-4);
}

}  // namespace
}  // namespace tollmere::testing
