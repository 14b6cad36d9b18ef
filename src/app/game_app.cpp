#include "app/game_app.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

#include "app/frame_log.h"
#include "app/scene_list.h"
#include "app/system_loader.h"
#include "engine/audio/audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/gui/gui.h"
#include "engine/input/keys.h"
#include "engine/render/camera.h"
#include "engine/render/icons.h"
#include "engine/render/render_world.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/save/save_store.h"
#include "platform/audio/audio_device.h"
#include "platform/gl/renderer.h"
#include "platform/sdl_device.h"
#include "platform/ui_gl/ui_renderer.h"
#include "platform/window.h"

namespace app {
namespace {

int Fail(const std::string& why) {
  std::fprintf(stderr, "tollmere: %s\n", why.c_str());
  return 1;
}

// World canvases face the camera the screen shows.
void AimUi(glm::vec2 screen) {
  auto& ui = engine::UiSystem::Get();
  ui.screen.size = screen;
  if (engine::Camera* camera = engine::RenderWorld::Of().MainCamera()) {
    ui.screen.camera = camera->ViewProjection(screen.x / std::max(1.f, screen.y));
    ui.screen.cameraRotation = camera->GetObject().Rotation();
  }
}

// Keeps to the frame rate start-up chose for the device, when the display's own pace does not.
void WaitOutFrame(uint64_t frameStart) {
  int rate = std::max(1, engine::RenderWorld::Of().settings.targetFrameRate);
  double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
  double left = 1.0 / rate - spent;
  if (left > 0.001) SDL_Delay(static_cast<Uint32>(left * 1000));
}

// Saves now, unless start-up found the data broken: then nothing may be written.
void SaveProgress(engine::Engine& engine) {
  if (engine.Service<StartupProblems>().problems.empty()) tollmere::AutoSaver::Get().SaveNow();
}

// Whether the loading screen is up. Looked up, not made: a named scene has no loading manager.
bool Loading(engine::Engine& engine) {
  for (auto& scene : engine.scenes.Loaded())
    if (auto* loading = scene->FindComponent<tollmere::LoadingManager>(true)) return loading->Loading();
  return false;
}

// A named scene plays on a folder of its own that goes when the game ends, so it never touches the player's saves.
class ScratchFolder {
 public:
  explicit ScratchFolder(Options& options) {
    if (options.scene.empty()) return;
    std::error_code ec;
    auto base = std::filesystem::temp_directory_path(ec);
    if (ec) base = ".";
    std::string name = fmt::format("tollmere-{}-XXXXXX", options.scene);
    std::string pattern = (base / name).string();
    if (mkdtemp(pattern.data())) folder_ = pattern;
    options.dataDir = folder_.empty() ? base / name : folder_;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
  }

 private:
  std::filesystem::path folder_;
};

}  // namespace

int RunGame(Options options, FrameDriver* driver) {
  FrameDriver byHand;
  if (!driver) driver = &byHand;
  ScratchFolder scratch(options);
  if (auto why = PrepareDataDir(options.dataDir))
    return Fail(fmt::format("cannot use data folder {}: {}", options.dataDir.string(), *why));
  platform::CatchQuitSignals();

  std::string error;
  auto window = platform::Window::Open({.size = options.size, .hidden = driver != &byHand}, error);
  if (!window) return Fail(error);
  platform::SdlDevice device;
  engine::SetCurrentDevice(&device);

  engine::Storage storage({.dataFolder = options.dataDir});
  if (!storage.Open()) return 1;  // the storage has said why: another copy holds the folder
  {
    engine::Engine engine(driver->Settings());
    storage.CommitEachFrame(engine);
    tollmere::SaveStore::Use(&storage);
    auto renderer = platform::GlRenderer::Make(engine::RenderWorld::Of(), engine::Icons::Of(), error);
    if (!renderer) return Fail(error);
    auto ui = platform::UiRenderer::Make(error);
    if (!ui) return Fail(error);
    platform::AudioDevice audio(engine.Service<engine::Audio>().mixer);
    if (!StartGame(engine, options, error)) return Fail(error);

    auto& pointers = engine.Service<engine::PointerInput>();
    auto& keys = engine.Service<engine::KeyInput>();
    uint64_t last = SDL_GetPerformanceCounter();
    FrameLog log;
    while (!engine.QuitRequested()) {
      log.Start();
      pointers.events.clear();
      keys.down.clear();
      platform::AppEvents events;
      window->Poll(pointers, events);
      if (events.quit) engine.RequestQuit();
      auto& widgets = engine::UiSystem::Get();
      auto& panels = engine::Gui::Get();
      // Keys go to the text field that has the keyboard (a panel's first), else to the game.
      if (panels.WantsTextInput())
        panels.Type(events.text, events.keys);
      else if (widgets.WantsTextInput())
        widgets.Type(events.text, events.keys);
      else
        keys.down = events.keys;
      driver->BeforeFrame(engine, pointers);
      // Leaving the app always saves: pausing, losing focus, quitting.
      if (events.paused || events.focusLost) SaveProgress(engine);
      if (events.paused) audio.Pause(true);
      if (events.resumed) audio.Pause(false);
      window->SetTextInput(widgets.WantsTextInput() || panels.WantsTextInput());
      glm::ivec2 screen = window->DrawableSize();
      AimUi(screen);

      uint64_t now = SDL_GetPerformanceCounter();
      float delta = static_cast<float>(now - last) / static_cast<float>(SDL_GetPerformanceFrequency());
      last = now;
      std::optional<float> fixed = driver->FrameTime();
      engine.Frame(fixed.value_or(delta));

      if (driver->WantsDrawing()) {
        renderer->Draw(screen);
        engine::DrawList list = engine::UiSystem::Get().Draw();
        engine::Gui::Get().Draw(list);  // the developer panels over everything
        ui->Draw(list, screen);
        driver->Drawn(renderer->Stats(), ui->DrawCalls());
        driver->AfterDrawing(screen);
        window->Swap();
      }
      if (log.On()) log.End(Loading(engine));
      if (!fixed) WaitOutFrame(now);
    }
    auto& problems = engine.Service<StartupProblems>().problems;
    if (!problems.empty()) {
      for (auto& p : problems) std::fprintf(stderr, "tollmere: %s\n", p.c_str());
      return Fail("the game's data does not fit; nothing was saved");
    }
    SaveProgress(engine);
    storage.Commit();
  }
  storage.Flush();
  engine::SetCurrentDevice(nullptr);
  return 0;
}

}  // namespace app
