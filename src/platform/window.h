#pragma once
// The game's window: SDL2 with an OpenGL ES 3.0 context, portrait, resizable and high-DPI.
// With SDL_VIDEODRIVER=offscreen it draws without a display.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/pointer.h"

namespace platform {

struct WindowSettings {
  glm::ivec2 size{540, 960};
  std::string title = "Tollmere";
  bool hidden = false;
  int samples = 0;  // multisampling of the window itself; the renderer keeps its own targets
};

// What happened to the app since the last poll, besides pointers.
struct AppEvents {
  bool quit = false;      // the window was closed, or SIGTERM / SIGINT arrived
  bool focusLost = false;
  bool focusGained = false;
  bool paused = false;    // minimised or sent to the background
  bool resumed = false;
  bool resized = false;
  std::string text;           // typed text, for text fields
  std::vector<int> keys;      // keys pressed, as engine::Key codes
};

class Window {
 public:
  // Opens a window, or returns null and says why in `error`.
  static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
  ~Window();

  glm::ivec2 Size() const;          // in window units
  glm::ivec2 DrawableSize() const;  // in pixels
  void Swap();
  // Reads every pending event. Pointer positions are in drawable pixels.
  void Poll(engine::PointerInput& pointers, AppEvents& events);
  void SetTextInput(bool on);

 private:
  struct Impl;
  explicit Window(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

// Quit cleanly on SIGTERM and SIGINT: the next poll reports quit.
void CatchQuitSignals();
bool QuitSignalled();

}  // namespace platform
