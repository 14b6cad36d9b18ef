// One fixed step of an island's physics: 200 trigger zones on the ground and 40 bodies walking among them.
#include <benchmark/benchmark.h>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace {

using namespace engine;

constexpr int ZONES_PER_SIDE = 20;  // 20 x 10 = 200 zones
constexpr int ZONE_ROWS = 10;
constexpr float ZONE_SPACING = 4;
constexpr int BODIES = 40;
constexpr float WALK_SPEED = 5;
constexpr float TURN_EVERY = 2;  // seconds between a walker's turns

struct Island {
  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Bench");
  // Members initialise in declaration order, so engine must stay above scene, which is created
  // from it, and above this lookup of the current physics world.
  PhysicsWorld& physics = PhysicsWorld::Current();
  std::vector<Rigidbody*> walkers;

  Island() {
    Object& ground = scene.Create("ground");
    // Half the slab's thickness of 1 puts its top at y = 0, level with the underside of the zones.
    ground.SetPosition({0, -0.5f, 0});
    ground.Add<BoxCollider>(BoxShape{.size = {200, 1, 200}});
    for (int x = 0; x < ZONES_PER_SIDE; x++)
      for (int z = 0; z < ZONE_ROWS; z++) {
        Object& zone = scene.Create("zone");
        // Centres run from -40 to 36 in x and -20 to 16 in z; zones 3 wide at a spacing of 4 leave
        // gaps of 1, so walkers keep entering and leaving triggers.
        zone.SetPosition({(x - ZONES_PER_SIDE / 2) * ZONE_SPACING, 1, (z - ZONE_ROWS / 2) * ZONE_SPACING});
        zone.Add<BoxCollider>(BoxShape{.size = {3, 2, 3}, .trigger = true});
      }
    for (int i = 0; i < BODIES; i++) {
      Object& walker = scene.Create("walker");
      walker.SetPosition({engine.random.Range(-40.f, 40.f), 1, engine.random.Range(-20.f, 20.f)});
      walker.Add<CapsuleCollider>(CapsuleShape{.radius = 0.5f, .height = 2});
      walkers.push_back(&walker.Add<Rigidbody>(
          BodySettings{.mass = 50, .interpolate = true, .freezeRotation = {true, true, true}}));
    }
    for (int i = 0; i < 50; i++) engine.Frame(Clock::FIXED_STEP);  // everyone settles on the ground
  }

  void Steer(int step) {
    for (size_t i = 0; i < walkers.size(); i++) {
      // Radians: the index spreads the walkers out, and each 2 seconds adds 1, so after 4 seconds
      // walker 3 heads along 3 + 2 = 5. Legs of 10 units turning this way curl round near the
      // start, well inside the ground's edge at 100.
      float heading = static_cast<float>(i) + std::floor(step * Clock::FIXED_STEP / TURN_EVERY);
      walkers[i]->SetVelocity({std::cos(heading) * WALK_SPEED, 0, std::sin(heading) * WALK_SPEED});
    }
  }
};

void BM_PhysicsFixedStep(benchmark::State& state) {
  Island island;
  int step = 0;
  for (auto _ : state) {
    island.Steer(step++);
    // Stepped directly rather than through engine.Frame, so the timing covers steering, the step
    // and its contact dispatch, not a whole frame.
    island.physics.Step();
    island.physics.DispatchContacts();
  }
  state.counters["objects"] = static_cast<double>(island.physics.ObjectsInWorld());
}
BENCHMARK(BM_PhysicsFixedStep)->Unit(benchmark::kMicrosecond);

}  // namespace
