#pragma once
// A visit of the real game, run through RunGame without a window: a list of steps, each run every frame until it
// says it is done, with a finger on the glass (taps, and a hold that drags the stick) and pictures on request.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/input/keys.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "platform/gl/renderer.h"

namespace app {

template <class T>
T* InWorld(engine::Engine& engine, const char* scene) {
  engine::Scene* s = engine.scenes.Get(scene);
  return s ? s->FindComponent<T>(true) : nullptr;
}

// A world scene's name: "World003" for island 3.
inline std::string WorldName(int world) {
  char name[16];
  std::snprintf(name, sizeof name, "World%03d", world);
  return name;
}

// An island's scene in the running game, whose things are found by their components.
struct IslandScene {
  engine::Engine* engine = nullptr;
  std::string name;

  engine::Scene* Scene() const { return engine ? engine->scenes.Get(name.c_str()) : nullptr; }
  template <class T>
  T* Find() const {
    engine::Scene* s = Scene();
    return s ? s->FindComponent<T>(true) : nullptr;
  }
  template <class T>
  std::vector<T*> FindAll() const {
    engine::Scene* s = Scene();
    return s ? s->FindComponents<T>(true) : std::vector<T*>{};
  }
};

// What a test asks of its environment to look at its visit: a folder for pictures ("" for none) and a screen size
// written as 540x960 (left as it is when unset).
inline std::string ShotsFolder(const char* variable) {
  const char* folder = std::getenv(variable);
  return folder ? folder : "";
}
inline void ScreenSizeFrom(const char* variable, glm::ivec2& size) {
  if (const char* text = std::getenv(variable)) std::sscanf(text, "%dx%d", &size.x, &size.y);
}

// Where a widget's middle is on the screen, in pixels.
inline std::optional<glm::vec2> ScreenCentre(engine::Component& widget) {
  engine::Canvas* canvas = nullptr;
  for (engine::Object* o = &widget.GetObject(); o; o = o->Parent())
    if (auto* c = o->Get<engine::Canvas>()) canvas = c;
  auto* rect = widget.GetObject().Get<engine::RectTransform>();
  if (!canvas || !rect) return std::nullopt;
  return (rect->CanvasRect().min + rect->CanvasRect().max) / 2.f * canvas->Scale();
}

// One step of the visit: runs each frame until it says it is done.
struct Step {
  std::string what;
  std::function<bool(engine::Engine&)> run;
};

struct VisitSettings {
  float step = 1 / 30.f;    // seconds of game time a frame lasts
  int maxFrames = 30 * 240;  // then the game is quit, wherever the visit stands
  std::string shots;        // a folder for the pictures asked for; empty: none are saved
  bool drawing = true;
};

class Visit : public FrameDriver {
 public:
  Visit(std::vector<Step> steps, VisitSettings settings = {}) : steps_(std::move(steps)), settings_(std::move(settings)) {}
  std::optional<float> FrameTime() override { return settings_.step; }
  bool WantsDrawing() override { return settings_.drawing; }
  void BeforeFrame(engine::Engine& engine, engine::PointerInput& pointers) override {
    pointers.events = std::move(taps_);
    taps_.clear();
    auto& keys = engine.Service<engine::KeyInput>().down;
    keys.insert(keys.end(), presses_.begin(), presses_.end());
    presses_.clear();
    if (++frames_ > settings_.maxFrames || next_ >= steps_.size()) {
      engine.RequestQuit();
      return;
    }
    if (waitUntil_ > engine::Time::UnscaledNow()) return;
    if (steps_[next_].run(engine)) next_++;
  }
  void AfterDrawing(glm::ivec2 screen) override {
    if (shot_.empty()) return;
    if (!settings_.shots.empty())
      platform::GlRenderer::SavePng((std::filesystem::path(settings_.shots) / (shot_ + ".png")).string(), screen);
    shot_.clear();
  }

  // The finger goes down, moves while held, and comes up where it last was.
  void Tap(glm::vec2 at) {
    taps_.push_back({.id = 1, .phase = engine::PointerEvent::Down, .position = at});
    up_ = at;
  }
  void Drag(glm::vec2 to) {
    if (!up_) return;
    taps_.push_back({.id = 1, .phase = engine::PointerEvent::Move, .position = to});
    up_ = to;
  }
  void Lift() {
    if (up_) taps_.push_back({.id = 1, .phase = engine::PointerEvent::Up, .position = *up_});
    up_.reset();
  }
  // The key goes down in the next frame, straight to the game (a focused text field does not see it).
  void Press(int key) { presses_.push_back(key); }
  void Wait(float seconds) { waitUntil_ = engine::Time::UnscaledNow() + seconds; }
  void Shoot(std::string name) { shot_ = std::move(name); }
  size_t Reached() const { return next_; }
  const std::vector<Step>& Steps() const { return steps_; }
  // The step it stopped at, for a failure's message.
  const std::string& Stuck() const { return steps_[std::min(next_, steps_.size() - 1)].what; }
  bool Finished() const { return next_ == steps_.size(); }

 private:
  std::vector<Step> steps_;
  VisitSettings settings_;
  size_t next_ = 0;
  int frames_ = 0;
  double waitUntil_ = 0;
  std::vector<engine::PointerEvent> taps_;
  std::optional<glm::vec2> up_;
  std::vector<int> presses_;
  std::string shot_;
};

}  // namespace app
