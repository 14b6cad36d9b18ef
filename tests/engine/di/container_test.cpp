/*
 * Runs the dependency container against a real engine and scene. A test binds types, calls Start,
 * which makes and injects what must run, then asks for instances through Resolve, TryResolve or
 * ResolveAll. Small services record their steps in a shared journal, so the order of starting,
 * ticking and disposing can be compared as one list. Failures that end the process are checked by
 * matching the message they print.
 */
#include "engine/di/container.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

using namespace engine;

namespace {

using Journal = std::vector<std::string>;

struct IGreeter {
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};
// The word can be changed, so a test can tell its own instance from one the container made.
struct Greeter : IGreeter {
  std::string word = "hello";
  std::string Greet() const override { return word; }
};
struct Unbound {};

// Two services that need each other: only "make all, then inject all" can close the loop.
struct Egg;
struct Hen {
  Egg* egg = nullptr;
  bool eggReadyAtStart = false;
  void Inject(Egg& e) { egg = &e; }
  void Initialize();
};
struct Egg {
  Hen* hen = nullptr;
  void Inject(Hen& h) { hen = &h; }
};
// Defined after Egg because it reads a member of Egg. The flag is true only if both Inject calls
// came before this one.
void Hen::Initialize() { eggReadyAtStart = egg && egg->hen == this; }

// A service that writes each step of its life into a journal.
struct Step {
  Journal* journal = nullptr;
  std::string name;
  Step(Journal* j, std::string n) : journal(j), name(std::move(n)) {}
  void Initialize() { journal->push_back("start " + name); }
  void Tick() { journal->push_back("tick " + name); }
  void Dispose() { journal->push_back("dispose " + name); }
};
// Gives each step its own type, since bindings and execution orders are looked up by type.
template <int N>
struct StepN : Step {
  using Step::Step;
};

// The virtual destructor makes the type polymorphic, which the dynamic_cast in the list test
// needs.
struct Daemon {
  virtual ~Daemon() = default;
};
struct Clocks : Daemon {};
struct Saver : Daemon {};
struct Daemons {
  std::vector<Daemon*> all;
  // Starts as a non-null dummy that is never dereferenced, so a null afterwards proves that Inject
  // was called and passed null.
  Unbound* nothing = reinterpret_cast<Unbound*>(1);
  // An argument taken by pointer may be missing and arrives as null; one taken by reference, as in
  // Needy, must be bound.
  void Inject(const std::vector<Daemon*>& d, Unbound* optional) {
    all = d;
    nothing = optional;
  }
};

struct Counted {
  // Shared by the whole process, so a test sets it to zero before counting.
  static inline int made = 0;
  Counted() { made++; }
};

// A component already in the scene that asks for services.
struct Sign : Component, Injectable<Sign> {
  IGreeter* greeter = nullptr;
  int injections = 0;
  void Inject(IGreeter& g) {
    greeter = &g;
    injections++;
  }
};

struct Needy {
  void Inject(Unbound&) {}
};

class ContainerTest : public ::testing::Test {
 protected:
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("World");
  // Declared after the engine and therefore destroyed before it: a scene object that writes here
  // must have ended before the test returns.
  Journal journal;
  void Run(int frames = 1) {
    for (int i = 0; i < frames; i++) engine.Frame(1 / 60.f);
  }
};

TEST_F(ContainerTest, AChildFallsBackToItsParentAndShadowsIt) {
  Container system;
  system.Bind<Greeter>().As<IGreeter>();
  Greeter local;
  local.word = "ahoy";
  Container world({.parent = &system});
  system.Start();
  world.Start();
  EXPECT_EQ(world.Resolve<IGreeter>().Greet(), "hello");
  EXPECT_EQ(&world.Resolve<IGreeter>(), &system.Resolve<IGreeter>()) << "single instance, owned by the parent";
  EXPECT_EQ(world.TryResolve<Greeter>(), nullptr) << "bound under its interface only";

  // Declared after `local`, so the container goes first and never outlives the instance it was
  // lent.
  Container island({.parent = &system});
  island.Bind<Greeter>().As<Greeter, IGreeter>().FromInstance(local);
  island.Start();
  EXPECT_EQ(island.Resolve<IGreeter>().Greet(), "ahoy");
  EXPECT_EQ(&island.Resolve<Greeter>(), &local);
  EXPECT_EQ(island.TryResolve<Unbound>(), nullptr);
}

TEST_F(ContainerTest, ServicesThatNeedEachOtherAreInjectedBeforeAnyStarts) {
  Container c;
  c.Bind<Hen>();
  c.Bind<Egg>();
  c.Start();
  Hen& hen = c.Resolve<Hen>();
  // Hen is bound first, yet Egg already points back at it when Hen starts.
  EXPECT_TRUE(hen.eggReadyAtStart);
  EXPECT_EQ(hen.egg, &c.Resolve<Egg>());
}

TEST_F(ContainerTest, ListsAndOptionalArgumentsOfAnInjectMethod) {
  Container c;
  c.Bind<Clocks>().As<Daemon>();
  // Bound before Saver, yet its list holds Saver too: a list is filled from the complete set of
  // bindings, not from those made so far.
  c.Bind<Daemons>();
  c.Bind<Saver>().As<Saver, Daemon>();
  c.Start();
  Daemons& d = c.Resolve<Daemons>();
  ASSERT_EQ(d.all.size(), 2u);
  EXPECT_NE(dynamic_cast<Clocks*>(d.all[0]), nullptr) << "binding order";
  EXPECT_EQ(d.all[1], &c.Resolve<Saver>());
  EXPECT_EQ(d.nothing, nullptr);
}

TEST_F(ContainerTest, OnlyEagerAndRunningServicesAreMadeAtStart) {
  Counted::made = 0;
  Container c;
  c.Bind<Counted>();
  c.Start();
  EXPECT_EQ(Counted::made, 0);
  c.Resolve<Counted>();
  c.Resolve<Counted>();
  EXPECT_EQ(Counted::made, 1);

  Container eager;
  eager.Bind<Counted>().NonLazy();
  eager.Start();
  // The second container makes an instance of its own without being asked: 1 from before plus 1 is
  // 2.
  EXPECT_EQ(Counted::made, 2);
}

TEST_F(ContainerTest, StartTickAndDisposeFollowExecutionOrder) {
  {
    Container c;
    c.Bind<StepN<1>>().WithArguments(&journal, std::string("late"));
    c.Bind<StepN<2>>().WithArguments(&journal, std::string("tie-a"));
    c.Bind<StepN<3>>().WithArguments(&journal, std::string("first"));
    c.Bind<StepN<4>>().WithArguments(&journal, std::string("tie-b"));
    // Steps without an order fall between -999 and 100 and keep their binding order among
    // themselves, which gives first, tie-a, tie-b, late. Disposal runs the same list backwards.
    c.ExecutionOrder<StepN<1>>(100);
    c.ExecutionOrder<StepN<3>>(-999);
    c.Start();
    Run();
    // Ends the container while it is still in scope. Its destructor runs at the closing brace, and
    // the expected journal holds one dispose for each step, so ending twice must not dispose
    // twice.
    c.End();
    Run();  // no tick after the end
  }
  EXPECT_EQ(journal, (Journal{"start first", "start tie-a", "start tie-b", "start late",          //
                              "tick first", "tick tie-a", "tick tie-b", "tick late",              //
                              "dispose late", "dispose tie-b", "dispose tie-a", "dispose first"}));
}

TEST_F(ContainerTest, SceneBindingsFindComponentsAndInjectTheHierarchy) {
  Object& island = scene.Create("island");
  Object& hidden = scene.Create("hidden", &island);
  hidden.SetActive(false);
  Sign& first = hidden.Add<Sign>();
  Sign& second = scene.Create("dock", &island).Add<Sign>();
  Sign& loose = scene.Create("loose").Add<Sign>();
  Sign& gone = scene.Create("gone").Add<Sign>();
  gone.GetObject().Destroy();

  Container& world = Container::ForScene(scene);
  world.Bind<Greeter>().As<IGreeter>();
  world.Bind<Sign>().FromScene();
  world.Start();
  EXPECT_EQ(&world.Resolve<Sign>(), &first) << "inactive objects are searched too";
  // Counted before the containers below compose the same signs, as those may inject them again.
  for (Sign* s : {&first, &second, &loose}) {
    EXPECT_EQ(s->greeter, &world.Resolve<IGreeter>());
    EXPECT_EQ(s->injections, 1) << "bound and found in the walk, still injected once";
  }
  EXPECT_EQ(gone.injections, 0) << "an object being destroyed is not composed";

  // With island as root the search covers that subtree only, so the sign on "loose" is left out.
  Container dragon({.root = &island});
  dragon.Bind<Greeter>().As<IGreeter>();
  dragon.Bind<Sign>().FromSceneAll();
  dragon.Start();
  EXPECT_EQ(dragon.ResolveAll<Sign>(), (std::vector<Sign*>{&first, &second})) << "its own hierarchy, in order";

  Container several({.root = &island});
  several.Bind<Greeter>().As<IGreeter>();
  several.Bind<Sign>().FromSceneAll();
  several.Start();
  // Start accepts a binding that found two components; only a request for a single one is
  // ambiguous.
  EXPECT_DEATH(several.Resolve<Sign>(), "2 instances are bound under it");
  Container main({.root = &island});
  main.Bind<Greeter>().As<IGreeter>();
  main.Bind<Sign>().FromSceneAll().FirstAnswersOne();
  main.Start();
  EXPECT_EQ(&main.Resolve<Sign>(), &first) << "one request, the first in hierarchy order";
  EXPECT_EQ(main.ResolveAll<Sign>(), (std::vector<Sign*>{&first, &second})) << "and still all of them as a list";
}

TEST_F(ContainerTest, AMissingSceneComponentResolvesToNothing) {
  Container& world = Container::ForScene(scene);
  world.Bind<Sign>().FromScene();
  // A scene binding that finds nothing does not stop Start. The failure waits for Resolve, while
  // TryResolve answers null.
  world.Start();
  EXPECT_EQ(world.TryResolve<Sign>(), nullptr);
  EXPECT_DEATH(world.Resolve<Sign>(), "cannot resolve .*Sign: its scene binding found no such component");
}

TEST_F(ContainerTest, AMissingBindingNamesTheTypeAndWhoAskedForIt) {
  Container c;
  // NonLazy makes Start itself create Needy and run into the missing binding. The expected text is
  // a regular expression, hence the escaped parentheses.
  c.Bind<Needy>().NonLazy();
  EXPECT_DEATH(c.Start(), "cannot resolve \\(anonymous namespace\\)::Unbound: nothing is bound under it, needed by "
                          "\\(anonymous namespace\\)::Needy");
  Container twice;
  twice.Bind<Clocks>().As<Daemon>();
  twice.Bind<Saver>().As<Daemon>();
  twice.Start();
  EXPECT_DEATH(twice.Resolve<Daemon>(), "2 instances are bound under it");
}

// A component whose subscription, service and object each note when they end.
struct Watcher : Component {
  Journal* journal = nullptr;
  void OnDestroy() override { journal->push_back("objects"); }
};
struct WorldService {
  Journal* journal;
  explicit WorldService(Journal* j) : journal(j) {}
  void Dispose() { journal->push_back("services"); }
};

TEST_F(ContainerTest, AWorldEndsWorkThenServicesThenObjects) {
  Watcher& w = scene.Create("watcher").Add<Watcher>();
  w.journal = &journal;
  w.OnEnd([this] { journal.push_back("subscriptions"); });
  Container system;
  Container& world = Container::ForScene(scene, &system);
  world.Bind<WorldService>().WithArguments(&journal);
  world.Start();
  Run();
  // Unloading the scene ends its container as well, while `system`, the parent, lives on until the
  // test returns.
  engine.scenes.Unload(scene);
  Run(2);
  EXPECT_EQ(journal, (Journal{"subscriptions", "services", "objects"}));
}

TEST_F(ContainerTest, AChildEndsBeforeItsParentsServices) {
  // Held by pointer so that the parent can be destroyed while its child is still in scope.
  auto system = std::make_unique<Container>();
  system->Bind<StepN<1>>().WithArguments(&journal, std::string("system"));
  Container world({.parent = system.get()});
  world.Bind<StepN<2>>().WithArguments(&journal, std::string("world"));
  system->Start();
  world.Start();
  // Destroying the parent first ends the child, whose services may still use the parent's, and
  // then disposes its own. The child's parent link is cleared, so nothing is left pointing at
  // freed memory.
  system.reset();
  EXPECT_EQ(journal, (Journal{"start system", "start world", "dispose world", "dispose system"}));
  EXPECT_EQ(world.Parent(), nullptr);
}

}  // namespace
