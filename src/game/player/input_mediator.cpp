#include "game/player/input_mediator.h"

#include <optional>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/pointer.h"

namespace tollmere::InputMediator {
namespace {

// What the primary pointer did this frame, worked out once a frame from the frame's events: every frame from
// its first question on, so a press and its release between two questions are still followed.
struct PrimaryPointer : engine::Lifetime {
  PrimaryPointer() { engine::Engine::Current().On(engine::Phase::Input, *this, [this] { Refresh(); }); }

  uint64_t frame = ~0ull;
  std::optional<int> held;  // the pointer that counts as primary while it is down
  bool started = false, released = false;

  void Refresh() {
    uint64_t now = engine::Time::Frame();
    if (now == frame) return;
    frame = now;
    started = released = false;
    for (const engine::PointerEvent& e : engine::Engine::Current().Service<engine::PointerInput>().events) {
      if (e.phase == engine::PointerEvent::Down && !held) {
        held = e.id;
        started = true;
      } else if (held && e.id == *held && (e.phase == engine::PointerEvent::Up || e.phase == engine::PointerEvent::Cancel)) {
        released = e.phase == engine::PointerEvent::Up;
        held.reset();
      }
    }
  }
};

PrimaryPointer& Primary() {
  auto& primary = engine::Engine::Current().Service<PrimaryPointer>();
  primary.Refresh();
  return primary;
}

}  // namespace

bool StartInput() { return Primary().started; }
bool Holding() {
  PrimaryPointer& p = Primary();
  return p.held && !p.started;
}
bool Released() { return Primary().released; }

}  // namespace tollmere::InputMediator
