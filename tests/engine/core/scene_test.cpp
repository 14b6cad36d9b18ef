/*
 * Exercises scenes, objects and components through whole engine frames: hook order, updating,
 * poses, searches, loading and unloading, and moves between scenes. Most tests share a fixture
 * whose log is written by small components, and comparing the whole log checks the order of events
 * as well as their presence. Destroy, loading and unloading finish in later frames, so tests call
 * Run before looking at the result. Resource lookup and the services kept by each engine are
 * covered too.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/resources.h"

using namespace engine;

namespace {

struct Hooks : Component {
  std::vector<std::string>* log;
  explicit Hooks(std::vector<std::string>* l) : log(l) {}
  void Awake() override { log->push_back("awake"); }
  void OnEnable() override { log->push_back("enable"); }
  void Start() override { log->push_back("start"); }
  void Update() override { log->push_back("update"); }
  void OnDisable() override { log->push_back("disable"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

class SceneTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Test");
  std::vector<std::string> log;
  void Run(int frames = 1) {
    for (int i = 0; i < frames; i++) engine.Frame(1 / 60.f);
  }
};

TEST_F(SceneTest, HooksFollowActivationAndDestruction) {
  Object& parent = scene.Create("parent");
  parent.SetActive(false);
  // Created under an inactive parent, the child counts as inactive although it was never switched
  // off itself.
  Object& child = scene.Create("child", &parent);
  child.Add<Hooks>(&log);
  EXPECT_TRUE(log.empty()) << "an inactive object's components wait to wake";
  parent.SetActive(true);
  Run();
  // Off and on again without a frame between: the log gains a disable and an enable, but no second
  // awake or start.
  parent.SetActive(false);
  parent.SetActive(true);
  child.Destroy();
  // No update is logged for this frame, because the child was already queued for destruction when
  // it began.
  Run();
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "update", "disable", "enable", "disable",
                                           "destroy"}));
}

struct Named : Component {
  std::string name;
  std::vector<std::string>* log;
  std::function<void()> onUpdate;
  Named(std::string n, std::vector<std::string>* l) : name(std::move(n)), log(l) {}
  void Update() override {
    log->push_back(name);
    // The callback is moved out before it is called, so it runs once and stays alive for its own
    // duration.
    if (onUpdate) std::exchange(onUpdate, {})();
  }
};

// The frame calls components in the order they were added, through disabling, enabling mid-walk and additions.
TEST_F(SceneTest, UpdatesKeepTheirOrderThroughEnablingAndDisabling) {
  Object& o = scene.Create("o");
  auto& a = o.Add<Named>("a", &log);
  o.Add<Named>("never", &log).SetEnabled(false);  // never live: never called, never in the way
  auto& b = o.Add<Named>("b", &log);
  auto& c = o.Add<Named>("c", &log);
  Run();
  b.SetEnabled(false);
  Run();
  a.onUpdate = [&] { b.SetEnabled(true); };  // b wakes during the walk that passed it by
  Run();
  o.Add<Named>("d", &log);
  // Queued before the next frame, so c is not called again, while d takes its turn at the end.
  c.Destroy();
  Run(2);
  // Frame by frame this reads a b c, a c, a c, a b d, a b d. In the third frame b is already
  // enabled, but it is not called until the fourth.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c", "a", "c", "a", "c", "a", "b", "d", "a", "b", "d"}));
}

TEST_F(SceneTest, GetFollowsComponentsAddedAndDestroyed) {
  Object& o = scene.Create("o");
  EXPECT_EQ(o.Get<Named>(), nullptr);
  auto& first = o.Add<Named>("n", &log);
  EXPECT_EQ(o.Get<Named>(), &first);
  // Asking for a base type finds a component of a derived one.
  EXPECT_EQ(o.Get<Component>(), &first);
  first.Destroy();
  EXPECT_EQ(o.Get<Named>(), nullptr) << "what is queued for destruction is no longer found";
  Run();
  auto& second = o.Add<Named>("n", &log);
  EXPECT_EQ(o.Get<Named>(), &second);
}

TEST_F(SceneTest, WorldPoseFollowsParentsAndSurvivesReparenting) {
  Object& a = scene.Create("a");
  Object& b = scene.Create("b", &a);
  a.SetPosition({10, 0, 0});
  a.SetEuler({0, 90, 0});  // positive yaw turns clockwise seen from above: forward becomes +x
  // One unit ahead of a, which now faces +x, so in the world b stands at 10 + 1 = 11.
  b.SetLocalPosition({0, 0, 1});
  EXPECT_NEAR(glm::distance(b.Position(), glm::vec3(11, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(a.Forward(), glm::vec3(1, 0, 0)), 0, 1e-5f);
  // Leaving the parent keeps the world pose, so the local position has to be worked out anew.
  b.SetParent(nullptr);
  EXPECT_NEAR(glm::distance(b.Position(), glm::vec3(11, 0, 0)), 0, 1e-5f);
  Object& flat = scene.Create("flat");
  flat.SetLocalScale(0);
  b.SetParent(&flat);  // a parent of scale 0 must not make the pose infinite
  EXPECT_FALSE(glm::any(glm::isnan(b.LocalPosition())));
}

TEST_F(SceneTest, EulerRoundTrips) {
  for (glm::vec3 e : {glm::vec3(10, 20, 30), glm::vec3(80, 200, 5), glm::vec3(0, 359, 0), glm::vec3(300, 45, 170)}) {
    glm::quat q = FromEuler(e);
    glm::quat back = FromEuler(EulerAngles(q));
    // Compares rotations, not angles, because different triples can describe the same turn. The
    // absolute value is needed as q and -q are one rotation.
    EXPECT_NEAR(std::abs(glm::dot(q, back)), 1, 1e-4f) << e.x << " " << e.y << " " << e.z;
  }
}

TEST_F(SceneTest, SearchesSkipWhatIsBeingDestroyed) {
  Object& root = scene.Create("root");
  Object& arm = scene.Create("arm", &root);
  Object& hand = scene.Create("hand", &arm);
  hand.Add<Hooks>(&log);
  EXPECT_EQ(scene.Find("root/arm/hand"), &hand);
  EXPECT_EQ(root.FindInChildren("hand"), &hand);
  // Looks below direct children, as the component sits two levels under root.
  EXPECT_EQ(root.GetInChildren<Hooks>(), hand.Get<Hooks>());
  // The search upward begins with the object itself.
  EXPECT_EQ(hand.GetInParent<Hooks>(), hand.Get<Hooks>());
  // hand goes with its parent, so from this call on, before a frame has run, searches find neither
  // of them.
  arm.Destroy();
  EXPECT_EQ(scene.Find("root/arm"), nullptr);
  EXPECT_EQ(root.GetInChildren<Hooks>(), nullptr);
  Run();
  EXPECT_EQ(scene.ObjectCount(), 1u);
}

// Carries nothing. It gives each object one component for FindComponents to list, which exposes
// the order of the walk.
struct Mark : Component {};

// Precedes agrees with the order searches walk in, pair by pair, through moves among siblings and parents; each
// move grows the order version.
TEST_F(SceneTest, PrecedesFollowsTheSearchesWalk) {
  Object& a = scene.Create("a");
  Object& a1 = scene.Create("a1", &a);
  Object& a2 = scene.Create("a2", &a);
  Object& a21 = scene.Create("a21", &a2);
  Object& b = scene.Create("b");
  Object& b1 = scene.Create("b1", &b);
  for (Object* o : {&a, &a1, &a2, &a21, &b, &b1}) o->Add<Mark>();
  // Takes the walk as the truth and asks Precedes about all 36 ordered pairs. An object paired
  // with itself must give false.
  auto agrees = [&](const char* after) {
    std::vector<Mark*> walk = scene.FindComponents<Mark>();
    // The count is checked first, so an object lost from the walk cannot pass unnoticed.
    ASSERT_EQ(walk.size(), 6u) << after;
    for (size_t i = 0; i < walk.size(); i++)
      for (size_t j = 0; j < walk.size(); j++)
        EXPECT_EQ(scene.Precedes(walk[i]->GetObject(), walk[j]->GetObject()), i < j)
            << walk[i]->GetObject().Name() << " and " << walk[j]->GetObject().Name() << " after " << after;
  };
  agrees("making");
  uint64_t version = scene.OrderVersion();
  a2.SetSiblingIndex(0);
  EXPECT_GT(scene.OrderVersion(), version);
  agrees("a2 before a1");
  version = scene.OrderVersion();
  a21.SetParent(&b1, false);
  EXPECT_GT(scene.OrderVersion(), version);
  agrees("a21 under b1");
  // b brings b1 and a21 along, so a21 ends up four levels below a and pairs are compared across
  // very different depths.
  b.SetParent(&a1, false);
  agrees("b under a1");
  a1.SetParent(nullptr, false);
  agrees("a1 a root");
}

struct Service : Lifetime {};

struct Ticker : Component {
  std::vector<std::string>* log;
  explicit Ticker(std::vector<std::string>* l) : log(l) {}
  Routine Body() {
    // The loop below never ends by itself, so this destructor runs when the suspended routine is
    // destroyed, and its line marks that moment in the log.
    struct Guard {
      std::vector<std::string>* log;
      ~Guard() { log->push_back("routine ends"); }
    } guard{log};
    while (true) co_await NextFrame();
  }
  void Start() override { StartRoutine(Body()); }
  void OnDestroy() override { log->push_back("object ends"); }
};

TEST_F(SceneTest, AdditiveLoadReportsProgressAndUnloadEndsWorkBeforeServicesBeforeObjects) {
  // The function given here fills the scene when the name is loaded, not at registration.
  engine.scenes.Register("World001", [this](Scene& s) {
    s.Create("dragon").Add<Ticker>(&log);
    s.OnEnd([this] { log.push_back("services end"); });
  });
  auto load = engine.scenes.LoadAdditive("World001");
  Run();
  // Loading is spread over frames: after one it has made some progress but is not done.
  EXPECT_FALSE(load->done);
  EXPECT_GT(load->progress, 0);
  Run(2);
  ASSERT_TRUE(load->done);
  Scene* world = engine.scenes.Get("World001");
  ASSERT_NE(world, nullptr);
  EXPECT_EQ(engine.scenes.Active(), &scene) << "loading does not change the active scene";
  // Unloading takes frames as well, and once it has run the world reference must not be used.
  auto unload = engine.scenes.Unload(*world);
  Run(3);
  EXPECT_TRUE(unload->done);
  EXPECT_EQ(engine.scenes.Get("World001"), nullptr);
  // Routines end first, so their cleanup still finds the scene's services and objects in place.
  EXPECT_EQ(log, (std::vector<std::string>{"routine ends", "services end", "object ends"}));
  // A name nobody registered still completes, marked as failed, so that code waiting for done does
  // not wait for ever.
  auto missing = engine.scenes.LoadAdditive("World999");
  Run(3);
  EXPECT_TRUE(missing->done && missing->failed);
}

TEST_F(SceneTest, ResourcesByPathAndFolderKeepOrder) {
  Resources resources;
  resources.Add("FXPrefabs/Smoke", std::make_shared<int>(1));
  resources.Add("FXPrefabs/Sparks/Big", std::make_shared<int>(2));
  // Begins with the same letters as the folder but is not inside it, so a plain prefix match would
  // wrongly return a third entry.
  resources.Add("FXPrefabsOther/X", std::make_shared<int>(3));
  resources.Add("FXPrefabs/Name", std::make_shared<std::string>("not an int"));
  EXPECT_EQ(*resources.Load<int>("FXPrefabs/Smoke"), 1);
  // Asking for the wrong type gives null by path, and by folder the entry is left out.
  EXPECT_EQ(resources.Load<int>("FXPrefabs/Name"), nullptr);
  auto all = resources.LoadAll<int>("FXPrefabs");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(*all[0], 1);
  // Entries in nested folders are included, and the results come in the order they were added.
  EXPECT_EQ(*all[1], 2);
}

// Re-parenting under an object of another scene moves the object there: it is updated once a frame by its new
// scene and ends with it, even when the move happens while the old scene walks its components.
struct SceneMover : Component {
  int updates = 0;
  Object* moveUnder = nullptr;
  void Update() override {
    updates++;
    // The target is cleared as it is read, so the move happens in one update and not in those that
    // follow.
    if (Object* to = std::exchange(moveUnder, nullptr)) GetObject().SetParent(to, true);
  }
};

TEST(SceneMoveTest, AnObjectMovedUnderAnotherScenesObjectGoesWithThatScene) {
  Engine engine;
  Scene& keep = engine.scenes.CreateEmpty("Keep");
  Scene& world = engine.scenes.CreateEmpty("World");
  Object& holder = world.Create("Holder");
  Object& mover = keep.Create("Mover");
  Object& child = keep.Create("Child", &mover);
  SceneMover& ticker = child.Add<SceneMover>();
  engine.Frame(0.02f);
  ticker.moveUnder = &holder;
  engine.Frame(0.02f);  // it moves itself from inside the old scene's walk
  EXPECT_EQ(&child.GetScene(), &world);
  EXPECT_EQ(child.Parent(), &holder);
  // Read after the frame of the move, so the check covers one whole frame in which two scenes
  // might each claim the object.
  int before = ticker.updates;
  engine.Frame(0.02f);
  EXPECT_EQ(ticker.updates, before + 1) << "updated once, by its new scene";
  // The plain reference dies with the world, so a Ref is taken while the object still exists.
  Ref<Object> watched = child;
  engine.scenes.Unload(world);
  for (int i = 0; i < 3; i++) engine.Frame(0.02f);
  EXPECT_FALSE(watched) << "it ended with the world";
  // The former parent stayed behind: moving the child took neither it nor its scene.
  EXPECT_TRUE(keep.Find("Mover") != nullptr);
}

}  // namespace

namespace {
// A plain struct serves as a service. An engine makes its own on first request, starting at 0.
struct Counter {
  int value = 0;
};

TEST(ServiceTest, EachEngineHasItsOwnEvenWhenAskedInTurns) {
  // Held by pointer so that this engine can be ended in the middle of the test.
  auto first = std::make_unique<engine::Engine>();
  first->Service<Counter>().value = 1;
  {
    engine::Engine second;
    EXPECT_EQ(second.Service<Counter>().value, 0);
    second.Service<Counter>().value = 2;
    // Goes back to the first engine after the second has been asked, so a lookup remembered by
    // type alone would return the wrong counter.
    EXPECT_EQ(first->Service<Counter>().value, 1);
    EXPECT_EQ(second.Service<Counter>().value, 2);
  }
  first.reset();
  engine::Engine third;  // may sit where the first one was
  // Nothing carries over from the two engines that have ended.
  EXPECT_EQ(third.Service<Counter>().value, 0);
}
}  // namespace
