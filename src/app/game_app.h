#pragma once
// Runs the game in a window until the player quits.
#include <glm/glm.hpp>
#include <optional>

#include "app/command_line.h"
#include "engine/core/engine.h"
#include "engine/input/pointer.h"

namespace platform {
struct FrameStats;
}

namespace app {

// Drives the frame loop from outside, as the automated player does: it chooses the seed and each frame's time,
// adds pointers as a finger would, and asks for drawing only when it wants a picture. Without one, the loop is
// the phone's: real time, the window's pointers, a picture every frame.
class FrameDriver {
 public:
  virtual ~FrameDriver() = default;
  virtual engine::EngineSettings Settings() const { return {}; }
  // Seconds the next frame lasts; none: the time since the last frame. A fixed time also stops the pacing.
  virtual std::optional<float> FrameTime() { return std::nullopt; }
  // After the window's events are read and before the frame: add pointers, or ask the engine to quit.
  virtual void BeforeFrame(engine::Engine& engine, engine::PointerInput& pointers) {}
  virtual bool WantsDrawing() { return true; }
  // What the drawing just done drew: the world's meshes and the UI's draw calls.
  virtual void Drawn(const platform::FrameStats& world, int uiDrawCalls) {}
  // After drawing, before the swap, while the frame's pixels can still be read.
  virtual void AfterDrawing(glm::ivec2 screen) {}
};

// A named scene in the options plays on a scratch folder in place of the data folder.
int RunGame(Options options, FrameDriver* driver = nullptr);

}  // namespace app
