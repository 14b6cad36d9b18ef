/*
 * Turns a world number into a scene name through the selector and queues one task that swaps the
 * scenes. The task runs as a routine across frames: it unloads the current world, loads the next
 * one, makes it active, then starts its loader. It is done only when that loader signals, so the
 * loading queue waits for the world's own set-up too.
 */
#include "game/foundation/loading/world_scene_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/foundation/loading/world_loader.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

// Unloads the world being left (the first half of the progress), then loads the new one and runs its loader.
class WorldSceneLoadingTask : public ILoadingTask, public std::enable_shared_from_this<WorldSceneLoadingTask> {
 public:
  WorldSceneLoadingTask(std::string sceneName, WorldSceneManager& manager) : name_(std::move(sceneName)), manager_(manager) {}
  float Progress() const override { return progress_; }
  void StartTask() override {
    // shared_from_this needs the task to be owned by a shared_ptr already, which
    // GetWorldSceneLoadingTask sees to.
    engine::StartRoutine(LoadingManager::Instance(), Run(shared_from_this()));
  }

 private:
  // The task is kept alive by its routine until the scene has loaded.
  static engine::Routine Run(std::shared_ptr<WorldSceneLoadingTask> self) {
    auto& scenes = engine::Engine::Current().scenes;
    float from = 0;
    if (engine::Scene* leaving = self->manager_->CurrentScene()) {
      auto unload = scenes.Unload(*leaving);
      while (!unload->done) {
        self->progress_ = unload->progress * .5f;
        co_await engine::NextFrame();
      }
      from = .5f;
    }
    auto load = scenes.LoadAdditive(self->name_);
    while (!load->done) {
      // Loading fills what unloading left: with from at .5, a load progress of .4 shows as .5 + .4
      // * .5 = .7; with no world to leave, it runs from 0.
      self->progress_ = from + load->progress * (1 - from);
      if (self->progress_ >= 1) self->progress_ = .99f;  // the loading manager says 1 when it is over
      co_await engine::NextFrame();
    }
    if (load->failed) {
      engine::Log::Error("The world scene {} did not load", self->name_);
      co_return;
    }
    self->OnWorldSceneLoaded();
  }

  void OnWorldSceneLoaded() {
    auto& scenes = engine::Engine::Current().scenes;
    engine::Scene* scene = scenes.Get(name_);
    scenes.SetActive(*scene);
    manager_->current_ = name_;
    auto* loader = scene->FindComponent<AbstractWorldLoader>(true);
    if (!loader) {
      engine::Log::Error("The world scene {} has no loader", name_);
      return;
    }
    // Subscribed before StartLoading, since a loader may signal inside that call, as WorldLoader
    // does; First lets one signal through, so Done is called once.
    loader->OnLoadingDone().First().Subscribe(*loader, [self = shared_from_this()] { self->Done(); });
    loader->StartLoading();
  }

  std::string name_;
  engine::Ref<WorldSceneManager> manager_;
  float progress_ = 0;
};

engine::Scene* WorldSceneManager::CurrentScene() const {
  return current_.empty() ? nullptr : engine::Engine::Current().scenes.Get(current_);
}

void WorldSceneManager::Initialize() {
  // Keeps the 8 characters from "World" on, so "Maps/World012" is stored as "World012"; names
  // without three digits there are skipped.
  for (const std::string& name : engine::Engine::Current().scenes.Names())
    if (size_t at = name.find("World"); at != std::string::npos && WorldSceneSelector::GetWorldId(name) >= 0)
      worldSceneNames_.push_back(name.substr(at, 8));
  selector_.emplace(Prefs::GetInt(KEY_LAST_CLEARED_CRAFTED_MAX, -1), worldSceneNames_);
  selector_->SetRepeatLast(GameConfig::Instance().repeatLastStage);
}

void WorldSceneManager::LoadWorldScene(int worldNumber, bool ignoreLastCleared) {
  if (!selector_) Initialize();
  if (CurrentScene()) {
    // The cleared mark is raised before the selection below, which may fall back to the scene
    // after it.
    selector_->SetWorldCleared(current_);
    Prefs::SetInt(KEY_LAST_CLEARED_CRAFTED_MAX, selector_->LastClearedCraftedWorldIdMax);
  }
  std::string name = selector_->SelectWorldScene(worldNumber, ignoreLastCleared);
  if (name.empty()) return;
  LoadingManager::Instance().PushLoadingSequence({GetWorldSceneLoadingTask(name)});
}

std::shared_ptr<ILoadingTask> WorldSceneManager::GetWorldSceneLoadingTask(std::string sceneName) {
  return std::make_shared<WorldSceneLoadingTask>(std::move(sceneName), *this);
}

}  // namespace tollmere
