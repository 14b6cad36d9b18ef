/*
 * Walks a character with a trigger sphere for a reach through a row of eggs and ponds, and checks
 * what the interaction handler passes on. The handler sits on a child of the player and talks to
 * an egg carrier and a fishing controller on the player through their interfaces, so small
 * recording components are enough here. Contacts come from the physics, which is why a move has to
 * be followed by frames before anything is checked.
 */
#include "game/player/player_interaction_handler.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace tollmere::testing {
namespace {

struct Egg : engine::Component, IPickableEgg {
  bool free = true;
  bool IsInteractable() const override { return free; }
};
// Has room for one egg unless told otherwise, and does not refuse a second one itself. An egg too
// many in the list therefore means the handler did not ask IsFull.
struct Carrier : engine::Component, IEggCarrier {
  int room = 1;
  std::vector<IPickableEgg*> carried;
  bool IsFull() const override { return static_cast<int>(carried.size()) >= room; }
  void Carry(IPickableEgg& egg) override { carried.push_back(&egg); }
};
struct Pond : engine::Component, IFishingSpot {
  engine::Object* FishingPoint() override { return &GetObject(); }
  bool HaveFish() const override { return false; }
  Collectable* GenerateFish(glm::vec3, bool) override { return nullptr; }
};
struct Rod : engine::Component, IFishingSpotUser {
  IFishingSpot* pond = nullptr;
  int told = 0;
  void SetPond(IFishingSpot* p) override { pond = p, told++; }
};

class InteractionTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::Object& player = world.Create("Player");
  engine::Object& reach = world.Create("Interaction", &player);
  Carrier& carrier = player.Add<Carrier>();
  Rod& rod = player.Add<Rod>();

  InteractionTest() {
    // The player starts at x = 20, away from whatever the tests place between 0 and 10, so no
    // contact exists before the first walk.
    player.SetPosition({20, 0, 0});
    player.Add<engine::Rigidbody>(engine::BodySettings{.useGravity = false, .kinematic = true});
    reach.Add<engine::SphereCollider>(engine::SphereShape{.radius = 0.5f, .trigger = true});
    auto& handler = reach.Add<PlayerInteractionHandler>();
    handler.dragonEggCarrier = carrier;
    handler.fishingController = rod;
  }
  template <class T>
  T& Thing(glm::vec3 at, float radius = 0.4f) {
    engine::Object& o = world.Create("Thing");
    o.SetPosition(at);
    o.Add<engine::SphereCollider>(engine::SphereShape{.radius = radius, .trigger = true});
    return o.Add<T>();
  }
  // The player jumps to the spot and three frames follow, to give the physics time to report what
  // was left and what was entered.
  void WalkTo(glm::vec3 at) {
    player.SetPosition(at);
    for (int i = 0; i < 3; i++) engine.Frame(1 / 50.f);
  }
};

TEST_F(InteractionTest, OnlyAFreeEggIntoRoomIsPickedUp) {
  Egg& placed = Thing<Egg>({0, 0, 0});
  placed.free = false;
  Egg& first = Thing<Egg>({5, 0, 0});
  Thing<Egg>({10, 0, 0});
  // The reach of 0.5 and an egg's 0.4 touch within 0.9 units. The eggs lie 5 apart, so each stop
  // meets one egg only.
  WalkTo({0, 0, 0});
  EXPECT_TRUE(carrier.carried.empty()) << "an egg that is placed stays";
  WalkTo({5, 0, 0});
  ASSERT_EQ(carrier.carried.size(), 1u);
  EXPECT_EQ(carrier.carried[0], &first);
  WalkTo({10, 0, 0});
  EXPECT_EQ(carrier.carried.size(), 1u) << "no room for the second";
}

TEST_F(InteractionTest, APondIsKnownWhileTheCharacterStandsInIt) {
  Pond& pond = Thing<Pond>({0, 0, 0}, 3);
  WalkTo({1, 0, 0});
  EXPECT_EQ(rod.pond, &pond);
  // The pond's radius of 3 and the reach of 0.5 overlap up to 3.5 units, so x = 2 is still inside
  // and x = 10 is well out. The rod is told twice in all: once on entry and once, with null, on
  // leaving.
  WalkTo({2, 0, 0});
  EXPECT_EQ(rod.told, 1) << "moving inside is no new entry";
  WalkTo({10, 0, 0});
  EXPECT_EQ(rod.pond, nullptr);
  EXPECT_EQ(rod.told, 2);
}

}  // namespace
}  // namespace tollmere::testing
