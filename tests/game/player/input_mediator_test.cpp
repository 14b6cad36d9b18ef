/*
 * Feeds scripted pointer events to the engine, one batch a frame, and checks what InputMediator
 * answers after each. The answers exclude one another: start in the frame the pointer goes down,
 * holding in later frames while it stays down, and released in the frame it comes up, while a
 * cancel yields none of them.
 */
#include "game/player/input_mediator.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"

namespace tollmere::testing {
namespace {

TEST(InputMediatorTest, ThePrimaryPointerGoesDownIsHeldAndComesUp) {
  engine::Engine engine;
  auto& pointers = engine.Service<engine::PointerInput>();
  using P = engine::PointerEvent;
  struct Step {
    std::vector<P> events;
    bool start, holding, released;
  };
  std::vector<Step> steps = {
      {{}, false, false, false},
      {{{.id = 1, .phase = P::Down}}, true, false, false},
      {{{.id = 2, .phase = P::Down}}, false, true, false},  // a second finger is not the primary one
      {{}, false, true, false},
      {{{.id = 2, .phase = P::Up}}, false, true, false},
      {{{.id = 1, .phase = P::Up}}, false, false, true},
      {{{.id = 0, .phase = P::Down}}, true, false, false},  // the mouse
      {{{.id = 0, .phase = P::Cancel}}, false, false, false},
  };
  InputMediator::StartInput();  // from here on it follows every frame
  for (size_t i = 0; i < steps.size(); i++) {
    // The list is replaced, not added to, so an empty step is a frame without events, in which a
    // held pointer must still count as held.
    pointers.events = steps[i].events;
    engine.Frame(1 / 60.f);
    EXPECT_EQ(InputMediator::StartInput(), steps[i].start) << i;
    EXPECT_EQ(InputMediator::Holding(), steps[i].holding) << i;
    EXPECT_EQ(InputMediator::Released(), steps[i].released) << i;
  }
}

}  // namespace
}  // namespace tollmere::testing
