#include "app/game_app.h"

#include <SDL2/SDL.h>

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/sdl_device.h"
#include "platform/window.h"

namespace app {

int RunGame(const Options& options) {
  if (auto why = PrepareDataDir(options.dataDir)) {
    std::fprintf(stderr, "tollmere: cannot use data folder %s: %s\n", options.dataDir.c_str(), why->c_str());
    return 1;
  }
  platform::CatchQuitSignals();
  std::string error;
  auto window = platform::Window::Open({.size = options.size}, error);
  if (!window) {
    std::fprintf(stderr, "tollmere: %s\n", error.c_str());
    return 1;
  }
  platform::SdlDevice device;
  engine::SetCurrentDevice(&device);

  engine::Engine engine;
  auto& pointers = engine.Service<engine::PointerInput>();
  uint64_t last = SDL_GetPerformanceCounter();
  while (!engine.QuitRequested()) {
    pointers.events.clear();
    platform::AppEvents events;
    window->Poll(pointers, events);
    if (events.quit) engine.RequestQuit();
    uint64_t now = SDL_GetPerformanceCounter();
    float delta = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
    last = now;
    engine.Frame(delta);
    window->Swap();
  }
  engine::SetCurrentDevice(nullptr);
  return 0;
}

}  // namespace app
