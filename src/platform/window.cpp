/*
 * Opens an OpenGL ES 3.0 window through SDL and turns SDL's event queue into pointer events, key
 * codes, text and application flags. Open must set hints and GL attributes before the steps that
 * read them, and a failure at any step returns null with a reason. Poll drains the queue and
 * reports positions in drawable pixels, whatever units SDL used. Termination signals take a
 * separate path: a handler sets one flag, which Poll and QuitSignalled read.
 */
#include "platform/window.h"

#include <SDL2/SDL.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

#include "engine/input/keys.h"

namespace platform {
namespace {
// A signal handler may interrupt any code, so it does no more than store this flag. Nothing resets
// it: after one signal every later Poll reports quit.
std::atomic<bool> quitSignal{false};
void OnSignal(int) { quitSignal = true; }
}  // namespace

void CatchQuitSignals() {
  std::signal(SIGTERM, OnSignal);
  std::signal(SIGINT, OnSignal);
}

bool QuitSignalled() { return quitSignal; }

struct Window::Impl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool mouseDown = false;
  // The context goes before the window it was made for, and video last. Open creates an Impl only
  // once video has started, so the final call balances that start, and an early return from Open
  // cleans up whatever had been made by then.
  ~Impl() {
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // touches arrive once, as touches
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // SDL turns SIGINT and SIGTERM into a quit event; our own handler does the same without SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  const char* driver = std::getenv("SDL_VIDEODRIVER");
  // An empty SDL_VIDEODRIVER counts as not set. Without a driver chosen, one of the two display
  // variables has to exist, or Open gives up before starting SDL.
  bool chosen = driver && *driver;
  if (!chosen && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    error = "no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to draw without one)";
    return nullptr;
  }
  // Mesa's GL does its work on a thread of its own when asked, as a phone's driver does: the game's thread then
  // only records the calls. Set before the driver loads; a value the user set wins.
  setenv("mesa_glthread", "true", 0);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = fmt::format("cannot open a display: {}", SDL_GetError());
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  // SDL reads these attributes when it creates the window and context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  // Zero or less leaves the multisampling attributes untouched.
  if (settings.samples > 0) {
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, settings.samples);
  }
  // With high DPI allowed, the drawable may have more pixels than the window has units; Size and
  // DrawableSize can then differ, and Poll has to scale the mouse.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.hidden) flags |= SDL_WINDOW_HIDDEN;
  impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  settings.size.x, settings.size.y, flags);
  if (!impl->window) {
    error = fmt::format("cannot open a window: {}", SDL_GetError());
    return nullptr;
  }
  impl->context = SDL_GL_CreateContext(impl->window);
  if (!impl->context) {
    error = fmt::format("cannot create an OpenGL ES 3.0 context: {}", SDL_GetError());
    return nullptr;
  }
  // Swap waits for the display's refresh. The result is not checked, so a driver that refuses
  // still gets a window.
  SDL_GL_SetSwapInterval(1);
  // SDL may begin with text input on; turning it off leaves typed text to start with
  // SetTextInput(true).
  SDL_StopTextInput();
  return std::unique_ptr<Window>(new Window(std::move(impl)));
}

glm::ivec2 Window::Size() const {
  glm::ivec2 s;
  SDL_GetWindowSize(impl_->window, &s.x, &s.y);
  return s;
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 s;
  SDL_GL_GetDrawableSize(impl_->window, &s.x, &s.y);
  return s;
}

void Window::Swap() { SDL_GL_SwapWindow(impl_->window); }

void Window::SetTextInput(bool on) {
  // Asking for the state already in force does nothing, so a caller may repeat its wish every
  // frame.
  if (on == static_cast<bool>(SDL_IsTextInputActive())) return;
  on ? SDL_StartTextInput() : SDL_StopTextInput();
}

// Zero means a key the engine has no code for, and Poll drops it.
static int KeyOf(SDL_Keycode k) {
  using engine::KeyCode;
  // SDL names a letter key by its lower-case character even with Shift held, so Shift and A give
  // 'a' here; the capital arrives as text input.
  if ((k >= 'a' && k <= 'z') || (k >= '0' && k <= '9') || k == ' ') return k;
  switch (k) {
    case SDLK_BACKSPACE: return KeyCode::BACKSPACE;
    case SDLK_RETURN: return KeyCode::ENTER;
    case SDLK_ESCAPE: return KeyCode::ESCAPE;
    case SDLK_TAB: return KeyCode::TAB;
    case SDLK_F1: return KeyCode::F1;
    case SDLK_LEFT: return KeyCode::LEFT;
    case SDLK_RIGHT: return KeyCode::RIGHT;
    case SDLK_UP: return KeyCode::UP;
    case SDLK_DOWN: return KeyCode::DOWN;
    default: return 0;
  }
}

// Flags are only set and lists only appended to: whatever the caller left in them from an earlier
// poll is still there afterwards.
void Window::Poll(engine::PointerInput& pointers, AppEvents& events) {
  glm::vec2 drawable = DrawableSize();
  glm::vec2 window = Size();
  // A window of 800 by 600 with a 1600 by 1200 drawable gives a factor of 2, so a click at (100,
  // 50) is reported at (200, 100). A zero-sized window falls back to 1 rather than dividing by
  // zero.
  glm::vec2 toPixels = window.x > 0 && window.y > 0 ? drawable / window : glm::vec2(1);
  pointers.screenSize = drawable;
  auto push = [&](int id, engine::PointerEvent::Phase phase, glm::vec2 at) {
    pointers.events.push_back({.id = id, .phase = phase, .position = at});
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: events.quit = true; break;
      case SDL_APP_WILLENTERBACKGROUND: events.paused = true; break;
      case SDL_APP_DIDENTERFOREGROUND: events.resumed = true; break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST: events.focusLost = true; break;
          case SDL_WINDOWEVENT_FOCUS_GAINED: events.focusGained = true; break;
          // Minimising and restoring set the same flags as a phone's move to the background and
          // back, so the caller handles one case.
          case SDL_WINDOWEVENT_MINIMIZED: events.paused = true; break;
          case SDL_WINDOWEVENT_RESTORED: events.resumed = true; break;
          case SDL_WINDOWEVENT_SIZE_CHANGED: events.resized = true; break;
          default: break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
          impl_->mouseDown = true;
          push(0, engine::PointerEvent::Down, glm::vec2(e.button.x, e.button.y) * toPixels);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here, so the mouse, pointer 0, never sends an
        // Up without its Down.
        if (e.button.button == SDL_BUTTON_LEFT && impl_->mouseDown) {
          impl_->mouseDown = false;
          push(0, engine::PointerEvent::Up, glm::vec2(e.button.x, e.button.y) * toPixels);
        }
        break;
      case SDL_MOUSEMOTION:
        // Movement with no button held is not reported; there is no hover.
        if (impl_->mouseDown) push(0, engine::PointerEvent::Move, glm::vec2(e.motion.x, e.motion.y) * toPixels);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
      case SDL_FINGERMOTION: {
        auto phase = e.type == SDL_FINGERDOWN ? engine::PointerEvent::Down
                     : e.type == SDL_FINGERUP ? engine::PointerEvent::Up
                                              : engine::PointerEvent::Move;
        // SDL gives finger positions as fractions of the window, so they are scaled by the whole
        // drawable and not by toPixels: 0.5 across 1600 pixels is 800. Adding 1 keeps finger 0
        // apart from the mouse's id 0; finger 2005 becomes 6.
        push(1 + static_cast<int>(e.tfinger.fingerId % 1000), phase, glm::vec2(e.tfinger.x, e.tfinger.y) * drawable);
        break;
      }
      // Several pieces of text may come in one poll, so they are joined in order.
      case SDL_TEXTINPUT: events.text += e.text.text; break;
      case SDL_KEYDOWN:
        if (int k = KeyOf(e.key.keysym.sym)) events.keys.push_back(k);
        break;
      default: break;
    }
  }
  // Read after the loop, so a signal is noticed even when SDL has no events waiting.
  if (quitSignal) events.quit = true;
}

}  // namespace platform
