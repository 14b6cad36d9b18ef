#pragma once
// A small island for physics tests: ground, zones, walls and walkers, and a log of what each object hears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"

namespace engine::testing {

using Log = std::vector<std::string>;

// Writes "<object> enters <other>", "<object> leaves <other>", "<object> hits <other>", "<object> parts <other>".
struct Ear : Component {
  Log* log;
  explicit Ear(Log* l) : log(l) {}
  void Say(const char* verb, const Collider& other) {
    log->push_back(GetObject().Name() + " " + verb + " " + other.GetObject().Name());
  }
  void OnTriggerEnter(Collider& other) override { Say("enters", other); }
  void OnTriggerExit(Collider& other) override { Say("leaves", other); }
  void OnCollisionEnter(const Collision& c) override {
    Say("hits", *c.collider);
    lastHit = c;
  }
  void OnCollisionExit(const Collision& c) override { Say("parts", *c.collider); }
  Collision lastHit;
};

class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr float WALKER_MASS = 50;  // knock-backs of 250 to 350 are made for this
  static constexpr float WALKER_RADIUS = 0.5f;
  static constexpr float WALKER_HEIGHT = 2;

  Engine engine;
  Scene& scene = engine.scenes.CreateEmpty("Island");
  PhysicsWorld& physics = PhysicsWorld::Current();
  Log log;

  ~PhysicsTest() override { Layers::Reset(); }

  void Run(float seconds) {
    int steps = static_cast<int>(std::lround(seconds / Clock::FIXED_STEP));
    for (int i = 0; i < steps; i++) engine.Frame(Clock::FIXED_STEP);
  }
  // Runs while moving a kinematic body a little each step.
  void Drive(Rigidbody& body, glm::vec3 velocity, float seconds) {
    int steps = static_cast<int>(std::lround(seconds / Clock::FIXED_STEP));
    for (int i = 0; i < steps; i++) {
      body.MovePosition(body.Position() + velocity * Clock::FIXED_STEP);
      engine.Frame(Clock::FIXED_STEP);
    }
  }

  Object& Named(std::string name, glm::vec3 at, const char* layer = "Default") {
    Object& o = scene.Create(std::move(name));
    o.SetPosition(at);
    o.SetLayer(Layers::Get(layer));
    return o;
  }
  // Flat ground whose top is at y = 0.
  Object& Ground() {
    Object& o = Named("ground", {0, -0.5f, 0}, "Ground");
    o.Add<BoxCollider>(BoxShape{.size = {200, 1, 200}});
    return o;
  }
  Object& Zone(std::string name, glm::vec3 at, glm::vec3 size = {2, 2, 2}) {
    Object& o = Named(std::move(name), at, "Beacon");
    o.Add<BoxCollider>(BoxShape{.size = size, .trigger = true});
    o.Add<Ear>(&log);
    return o;
  }
  Object& Wall(glm::vec3 at, glm::vec3 size = {1, 4, 10}) {
    Object& o = Named("wall", at, "Wall");
    o.Add<BoxCollider>(BoxShape{.size = size});
    o.Add<Ear>(&log);
    return o;
  }
  // An upright capsule body standing on the ground at `at`, as the player is built.
  Object& Walker(glm::vec3 at, BodySettings settings = {.mass = WALKER_MASS, .freezeRotation = {true, true, true}}) {
    Object& o = Named("walker", at + glm::vec3(0, WALKER_HEIGHT / 2, 0), "Player");
    o.Add<CapsuleCollider>(CapsuleShape{.radius = WALKER_RADIUS, .height = WALKER_HEIGHT});
    o.Add<Rigidbody>(settings);
    o.Add<Ear>(&log);
    return o;
  }
  static Rigidbody& Body(Object& o) { return *o.Get<Rigidbody>(); }
  static Collider& Shape(Object& o) { return *o.Get<Collider>(); }
  // The log without solid contacts: what zones and triggers heard.
  Log Zones() const {
    Log out;
    for (auto& line : log)
      if (line.find(" enters ") != std::string::npos || line.find(" leaves ") != std::string::npos)
        out.push_back(line);
    return out;
  }
  bool Logged(const std::string& line) const { return std::find(log.begin(), log.end(), line) != log.end(); }
  int Count(const std::string& line) const { return static_cast<int>(std::count(log.begin(), log.end(), line)); }
};

}  // namespace engine::testing
