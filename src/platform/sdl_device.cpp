/*
 * Reaches rumble, links, memory size and the GL renderer's name through SDL. The constructor keeps
 * the first haptic device only if simple rumble also starts on it, so a non-null haptic_ is ready
 * to play; Buzz and the destructor test nothing else.
 */
#include "platform/sdl_device.h"

#include <SDL2/SDL.h>

#include <string>

#include "engine/core/log.h"
#include "platform/gl/gl_util.h"

namespace platform {

SdlDevice::SdlDevice() {
  if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0) {
    SDL_Haptic* h = SDL_HapticOpen(0);
    if (h && SDL_HapticRumbleInit(h) == 0) {
      haptic_ = h;
    } else if (h) {
      SDL_HapticClose(h);
    }
  }
}

SdlDevice::~SdlDevice() {
  if (haptic_) SDL_HapticClose(static_cast<SDL_Haptic*>(haptic_));
  SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void SdlDevice::Buzz(int milliseconds) {
  // Phones buzz; a desktop without a rumble device simply stays still.
  if (haptic_) SDL_HapticRumblePlay(static_cast<SDL_Haptic*>(haptic_), 0.6f, static_cast<Uint32>(milliseconds));
}

bool SdlDevice::OpenLink(std::string_view url) {
  if (!engine::IsWebLink(url)) {
    engine::Log::Warning("Refused to open a link that is not a web address");
    return false;
  }
  // The copy ends the text with a zero, which a string_view need not have and SDL's C interface
  // needs. SDL returns 0 for success.
  return SDL_OpenURL(std::string(url).c_str()) == 0;
}

int64_t SdlDevice::MemoryMegabytes() const { return SDL_GetSystemRAM(); }

bool SdlDevice::SoftwareGraphics() const {
  if (!SDL_GL_GetCurrentContext()) return false;
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name && gl::IsSoftwareRasteriser(name);
}

}  // namespace platform
