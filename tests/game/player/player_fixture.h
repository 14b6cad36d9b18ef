/*
 * Builds the parts a movement test needs and turns touches into frames. Press, DragTo and Release
 * each make one pointer event and pass it to Frame, which hands it to the pointer service,
 * advances the engine once and keeps the events as they stand afterwards in `seen`. One call is
 * therefore one frame, and a test reads the result straight after it. MakeJoystick runs a frame of
 * its own, so the stick is ready for touch when it returns.
 */
#pragma once
// A world with a stick on a screen canvas and a character on the ground: touch the screen, run frames, watch
// where the character goes.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/input/pointer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/player/joystick.h"
#include "game/player/player_mover.h"

namespace tollmere::testing {

class PlayerFixture : public ::testing::Test {
 protected:
  static constexpr float FRAME = 1 / 50.f;  // one physics step a frame
  static constexpr glm::vec2 IDLE{540, 1500};
  static constexpr float BASE = 320;

  engine::Engine engine;
  engine::Scene& world = engine.scenes.CreateEmpty("World001");
  engine::UiSystem& ui = engine.Service<engine::UiSystem>();
  engine::PointerInput& pointers = engine.Service<engine::PointerInput>();
  std::vector<engine::PointerEvent> seen;

  // Set before any canvas exists, so the first layout already uses this size. IDLE.x of 540 is
  // then the middle of the width.
  PlayerFixture() { ui.screen.size = {1080, 1920}; }

  Joystick& MakeJoystick(JoystickSettings settings = {}) {
    engine::Object& canvas = world.Create("Joystick Canvas");
    canvas.Add<engine::Canvas>();
    canvas.Add<engine::RectTransform>();
    engine::Object& area = world.Create("Touch Area", &canvas);
    area.Add<engine::RectTransform>().Stretch();
    engine::Object& base = world.Create("Base", &area);
    auto& baseRect = base.Add<engine::RectTransform>(engine::RectSettings{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = IDLE});
    // Replaces whatever size the caller passed, so BASE holds for each stick made here.
    settings.joystickParentSize = BASE;
    auto& j = area.Add<Joystick>(settings);
    j.joystickParent = baseRect;
    engine.Frame(FRAME);  // wakes it and lays the canvas out
    return j;
  }

  engine::Object& MakeGround(float top) {
    engine::Object& ground = world.Create("Ground");
    ground.SetLayer(engine::Layers::Get("Ground"));
    // The box is 1 unit high and placed by its centre, so half a unit is taken off: for a top of 0
    // the centre lies at -0.5 and the surface at 0.
    ground.SetPosition({0, top - 0.5f, 0});
    ground.Add<engine::BoxCollider>(engine::BoxShape{.size = {40, 1, 40}});
    return ground;
  }

  PlayerMover& MakeWalker(float speed = 7, float rotate = 0) {
    engine::Object& body = world.Create("Player");
    // With x and z frozen the body can turn only about the vertical and cannot tip over.
    body.Add<engine::Rigidbody>(engine::BodySettings{.mass = 50, .useGravity = false, .freezeRotation = {true, false, true}});
    // A centre at 0.9 with a height of 1.8 puts the capsule's lowest point at the object's origin,
    // so the object's y is the height of its feet.
    body.Add<engine::CapsuleCollider>(engine::CapsuleShape{.radius = 0.4f, .height = 1.8f, .center = {0, 0.9f, 0}});
    auto& mover = body.Add<PlayerMover>();
    mover.inputRotateFactor = rotate;
    mover.SetMoveSpeed(speed);
    return mover;
  }

  void Frame(std::vector<engine::PointerEvent> events = {}) {
    pointers.events = std::move(events);
    engine.Frame(FRAME);
    // Copied after the frame, so it shows any change made to the events while the frame ran. The
    // list is then emptied, or the next frame would play the same touch again.
    seen = pointers.events;
    pointers.events.clear();
  }
  void Run(int frames) {
    for (int i = 0; i < frames; i++) Frame();
  }
  // The shared default id makes a press, a drag and a release belong to one finger. A test with a
  // second finger must pass another id.
  static engine::PointerEvent At(engine::PointerEvent::Phase phase, glm::vec2 p, int id = 1) {
    return {.id = id, .phase = phase, .position = p};
  }
  void Press(glm::vec2 p) { Frame({At(engine::PointerEvent::Down, p)}); }
  void DragTo(glm::vec2 p) { Frame({At(engine::PointerEvent::Move, p)}); }
  void Release(glm::vec2 p) { Frame({At(engine::PointerEvent::Up, p)}); }
};

}  // namespace tollmere::testing
