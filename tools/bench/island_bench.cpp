// The real game on island 10 with every work place paid open, every dragon slot's worker hatched and at work, the
// alpha dragon one level short of clearing (so it keeps asking for goods and the island never ends), the island's
// invasions already fought (so nothing stops the work) and the player running in circles on the stick. At that
// level island 10's alpha dragon asks for goods the player brings, not the transporters' fruit and pigs: its
// transporters sleep at their slots, which the counters show. The game is started through RunGame on a fresh data folder; the island
// is reached and filled through the game's own services and save data, then loaded again so that it comes up
// from what was saved.
//
// BM_TenthIslandFrame: whole frames, drawn offscreen at 540 x 960; counters for the frame (median, worst), the
// simulation and the drawing's submission on the main thread (its time, and the thread's own CPU in it), draw
// calls, triangles and resident memory; with TOLLMERE_ISLAND_PNG naming a file, the first frame measured is saved
// there.
// BM_TenthIslandSimulation: the same frames undrawn; the simulated frame on its own.
// BM_TenthIslandLongPlay: two hours of game time undrawn, resident memory sampled every ten minutes.
// BM_IslandChanges: twenty changes between islands 9 and 10, resident memory after each.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/data/requirement_database.h"
#include "game/foundation/data/world_data_corrector.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/save/auto_saver.h"
#include "game/invasions/creature.h"
#include "game/player/joystick.h"
#include "game/player/player.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_work_place.h"
#include "game/workplaces/transport.h"
#include "platform/gl/renderer.h"
#include "triangle_tally.h"

namespace {

using namespace tollmere;
using Clock = std::chrono::steady_clock;

constexpr int WORLD = 10;
// A 30-frame device's frame. At 1/60 s frames the arrival's leap ashore never lands: the player rides on out of
// the island's sight and the world is not drawn.
constexpr float FRAME = 1 / 30.f;
constexpr float INTRO_SECONDS = 20;  // an island's arrival plays out before the next island is asked for
constexpr float SETTLE_SECONDS = 10;  // of game time: the hatching and the first trips
constexpr glm::vec2 STICK_REST{270, 720};
constexpr float STICK_PUSH = 60;         // pixels from the rest
constexpr float TURN_DEGREES_PER_S = 60;  // the player runs a circle of a few metres
constexpr float SAVE_EVERY_SECONDS = 5;   // as often as play may ask for a save
constexpr int TALLY_ROWS = 30;          // objects the triangle tally lists

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }
// CPU time this thread has used: a wait for the GL's own threads costs none of it.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

double ResidentMiB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// What the program's allocations hold now: beside the resident memory, it tells growth of what is kept from
// pages the allocator keeps for reuse.
double HeapInUseMiB() { return double(mallinfo2().uordblks) / (1024.0 * 1024.0); }

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::nth_element(v.begin(), v.begin() + long(v.size() / 2), v.end());
  return v[v.size() / 2];
}

// A data folder of its own for each run, gone afterwards.
struct FreshFolder {
  std::filesystem::path path;
  FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tollmere-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) path = pattern;
  }
  ~FreshFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

bool Loading() { return LoadingManager::Instance().Loading(); }

engine::Scene* Island(int world) {
  engine::Scene* s = WorldSceneManager::Instance().CurrentScene();
  char name[16];
  std::snprintf(name, sizeof name, "World%03d", world);
  return s && s->Name() == name ? s : nullptr;
}

// The alpha level that opens the island's last slots: with it every slot is open and the alpha dragon still has
// its last levels to be fed.
int LastExpansionLevel() {
  auto* places = DatabaseCenter::Get<DragonWorkPlaceDatabase>();
  auto world = places->Expansions().find(WORLD);
  return world == places->Expansions().end() || world->second.empty() ? 0 : world->second.rbegin()->first;
}

// Every work place of the island paid open, every slot hatched, the alpha dragon one level short of clearing (and
// at least at the level that opens the last slots), every invasion of the island counted as fought; saved as the
// game saves.
void FillIsland(engine::Scene& island) {
  auto* requirements = DatabaseCenter::Get<RequirementDatabase>();
  auto* payments = DatabaseCenter::Get<PlayerPaymentDatabase>();
  auto* slots = DatabaseCenter::Get<DragonSlotDatabase>();
  auto* alpha = DatabaseCenter::Get<AlphaDragonDatabase>();
  WorldBaseRequirementsIdConverter converter;
  for (DragonWorkPlace* place : island.FindComponents<DragonWorkPlace>(true)) {
    uint64_t requirement = converter.ConvertWorkPlaceId(place->Id());
    for (const ItemWithAmount& item : requirements->GetRequirements(requirement))
      payments->Pay(requirement, item.itemId, item.amount);
  }
  for (DragonSlot* slot : island.FindComponents<DragonSlot>(true)) slots->SetState(slot->Id(), HatchState::Hatched);
  int level = std::max(LastExpansionLevel(), alpha->GetLevelMax(WORLD) - 1);
  while (alpha->CurrentLevel() < level) alpha->LevelUp();
  auto* invasions = DatabaseCenter::Get<InvasionDatabase>();
  while (invasions->InvasionCountInCurrentWorld() < invasions->GetInvasionData(WORLD).invasionMax)
    invasions->OnInvasionFired();
  AutoSaver::Get().SaveNow();
}

// Reaches the full island, lets it settle, then hands each frame to `play` until it answers false.
class FullIsland : public app::FrameDriver {
 public:
  struct Frame {
    engine::Engine& engine;
    double simMs = 0;     // of the frame before
    bool resumed = false;  // the first frame after the island was made again: no frame before it to count
  };

  FullIsland(bool drawing, float step, std::function<bool(Frame)> play)
      : drawing_(drawing), step_(step), play_(std::move(play)) {}

  std::optional<float> FrameTime() override { return step_; }
  bool WantsDrawing() override {
    simMs_ = Ms(Clock::now() - frameStart_);
    drawStart_ = Clock::now();
    drawCpuStart_ = ThreadCpuMs();
    return drawing_ && phase_ == Phase::Playing;
  }
  void Drawn(const platform::FrameStats& world, int uiDrawCalls) override {
    submitMs = Ms(Clock::now() - drawStart_);
    submitCpuMs = ThreadCpuMs() - drawCpuStart_;
    stats = world;
    uiDraws = uiDrawCalls;
  }
  // The first island frame drawn, as a PNG when TOLLMERE_ISLAND_PNG names a file; with TOLLMERE_TRIANGLE_TALLY
  // set, where its triangles go, on the error stream.
  void AfterDrawing(glm::ivec2 screen) override {
    const char* path = std::getenv("TOLLMERE_ISLAND_PNG");
    if (path && !shot_) platform::GlRenderer::SavePng(path, screen);
    if (std::getenv("TOLLMERE_TRIANGLE_TALLY") && !shot_) bench::PrintTriangleTally(stderr, TALLY_ROWS);
    shot_ = true;
  }
  void BeforeFrame(engine::Engine& engine, engine::PointerInput& pointers) override {
    switch (phase_) {
      case Phase::Starting:
        if (!WorldSceneManager::Instance().CurrentScene() || Loading()) break;
        if (startedAt_ < 0) startedAt_ = engine::Time::UnscaledNow();
        if (engine::Time::UnscaledNow() - startedAt_ < INTRO_SECONDS) break;
        startedAt_ = -1;
        Load(engine, Phase::Reaching, [] {
            DatabaseCenter::Get<AlphaDragonDatabase>()->ResetLevel();
            DatabaseCenter::Get<PlayerStatusDatabase>()->ForceSetWorld(WORLD);
            WorldSceneManager::Instance().LoadWorldScene(WORLD, true);
          });
        break;
      case Phase::Reaching:
        if (Loaded()) Load(engine, Phase::Filling, [] {
            FillIsland(*Island(WORLD));
            WorldSceneManager::Instance().LoadWorldScene(WORLD, true);
          });
        break;
      case Phase::Filling:
        if (Loaded()) phase_ = Phase::Settling, settleUntil_ = engine::Time::UnscaledNow() + SETTLE_SECONDS;
        break;
      case Phase::Settling:
        Steer(pointers);
        if (engine::Time::UnscaledNow() >= settleUntil_) phase_ = Phase::Playing, setupFrames_ = 0;
        break;
      case Phase::Playing:
        Steer(pointers);
        if (engine::Time::UnscaledNow() >= nextSave_) {
          AutoSaver::Get().SaveAll();
          nextSave_ = engine::Time::UnscaledNow() + SAVE_EVERY_SECONDS;
        }
        // The fed alpha dragon clears the island in time, and the game sails on: the full island is made again.
        if (!Island(WORLD) && !Loading()) {
          phase_ = Phase::Starting;
          Lift(pointers);
          refills++;
          resumed_ = true;
          break;
        }
        if (!play_({engine, simMs_, resumed_})) engine.RequestQuit();
        resumed_ = false;
        break;
    }
    if (phase_ != Phase::Playing && ++setupFrames_ > MOST_SETUP_FRAMES) {
      failed = "the full island was never reached";
      engine.RequestQuit();
    }
    frameStart_ = Clock::now();
  }

  // What the last drawing did.
  platform::FrameStats stats;
  int uiDraws = 0;
  double submitMs = 0;     // from asking to draw until the last call is handed over, waits included
  double submitCpuMs = 0;  // the main thread's own work in that time
  std::string failed;
  int refills = 0;  // times the island was cleared and made again

 private:
  enum class Phase { Starting, Reaching, Filling, Settling, Playing };
  static constexpr int MOST_SETUP_FRAMES = 60 * 600;

  // Waits for a load asked for to begin and end.
  void Load(engine::Engine&, Phase next, const std::function<void()>& ask) {
    ask();
    phase_ = next;
    sawLoading_ = false;
  }
  bool Loaded() {
    if (Loading()) sawLoading_ = true;
    return sawLoading_ && !Loading() && Island(WORLD);
  }
  void Lift(engine::PointerInput& pointers) {
    if (fingerDown_) pointers.events.push_back({.id = 1, .phase = engine::PointerEvent::Up, .position = STICK_REST});
    fingerDown_ = false;
  }
  // The finger holds the stick and turns it slowly. It goes down only while the stick is free and where no
  // widget would take the touch, as a thumb would; a window that holds the stick (the player ran into a
  // treasure box, say) is closed.
  void Steer(engine::PointerInput& pointers) {
    if (Joystick::IsLock()) {
      Lift(pointers);
      if (auto at = CloseButton()) {
        pointers.events.push_back({.id = 2, .phase = engine::PointerEvent::Down, .position = *at});
        pointers.events.push_back({.id = 2, .phase = engine::PointerEvent::Up, .position = *at});
      }
      return;
    }
    if (!fingerDown_) {
      if (engine::UiSystem::Get().HitAt(STICK_REST).graphic) return;
      pointers.events.push_back({.id = 1, .phase = engine::PointerEvent::Down, .position = STICK_REST});
      fingerDown_ = true;
    }
    float a = glm::radians(TURN_DEGREES_PER_S * float(engine::Time::UnscaledNow()));
    glm::vec2 at = STICK_REST + STICK_PUSH * glm::vec2(std::cos(a), std::sin(a));
    pointers.events.push_back({.id = 1, .phase = engine::PointerEvent::Move, .position = at});
  }

  static std::optional<glm::vec2> CloseButton() {
    for (auto& scene : engine::Engine::Current().scenes.Loaded())
      for (engine::Button* button : scene->FindComponents<engine::Button>()) {
        const std::string& name = button->GetObject().Name();
        if (name != "Close" && name != "NoThanks") continue;
        engine::Canvas* canvas = button->GetObject().GetInParent<engine::Canvas>();
        auto* rect = button->GetObject().Get<engine::RectTransform>();
        if (canvas && rect) return (rect->CanvasRect().min + rect->CanvasRect().max) / 2.f * canvas->Scale();
      }
    return std::nullopt;
  }

  bool drawing_;
  float step_;
  std::function<bool(Frame)> play_;
  Phase phase_ = Phase::Starting;
  bool sawLoading_ = false, fingerDown_ = false, shot_ = false, resumed_ = false;
  double settleUntil_ = 0, nextSave_ = 0, startedAt_ = -1;
  int setupFrames_ = 0;
  Clock::time_point frameStart_ = Clock::now(), drawStart_ = Clock::now();
  double drawCpuStart_ = 0;
  double simMs_ = 0;
};

// How busy the island is: workers at work and transporters on a trip.
struct Busy {
  double workers = 0, working = 0, transporters = 0, flying = 0, run = 0, alphaLevel = 0, creatures = 0;
  int samples = 0;
  std::optional<glm::vec3> at;
  void Sample() {
    engine::Scene* island = Island(WORLD);
    if (!island) return;
    samples++;
    alphaLevel = DatabaseCenter::Get<AlphaDragonDatabase>()->CurrentLevel();
    if (Player* player = island->FindComponent<Player>(true)) {
      glm::vec3 now = player->GetObject().Position();
      if (at) run += glm::distance(*at, now);
      at = now;
    }
    for (WorkerDragon* w : island->FindComponents<WorkerDragon>(true)) {
      workers += w->IsActivated();
      working += w->IsActivated() && !w->IsIdle();
    }
    creatures += double(island->FindComponents<Creature>().size());  // invaders out on the island
    for (TransporterDragon* t : island->FindComponents<TransporterDragon>(true)) {
      transporters++;
      flying += t->IsOnTrip();
    }
  }
  void Counters(benchmark::State& state) const {
    double n = std::max(1, samples);
    state.counters["workers"] = workers / n;
    state.counters["workers_busy"] = working / n;
    state.counters["transporters"] = transporters / n;
    state.counters["transporters_flying"] = flying / n;
    state.counters["player_run_m"] = run;  // between samples, so a lower bound
    state.counters["alpha_level"] = alphaLevel;  // at the last sample
    state.counters["invaders"] = creatures / n;
  }
};

int Run(app::FrameDriver& driver, benchmark::State& state) {
  if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
  FreshFolder folder;
  if (folder.path.empty()) {
    state.SkipWithError("no scratch folder");
    return 1;
  }
  app::Options options;
  options.dataDir = folder.path;
  return app::RunGame(options, &driver);
}

constexpr int BUSY_SAMPLE_EVERY = 60;

void TenthIsland(benchmark::State& state, bool drawing) {
  std::vector<double> frames, sims, submits, submitCpus;
  double worst = 0, draws = 0, triangles = 0, meshes = 0, casters = 0;
  Busy busy;
  Clock::time_point last{};
  bool started = false;
  FullIsland island(drawing, FRAME, [&](FullIsland::Frame f) {
    Clock::time_point now = Clock::now();
    if (started && !f.resumed) {
      frames.push_back(Ms(now - last));
      sims.push_back(f.simMs);
      worst = std::max(worst, frames.back());
    }
    last = now;
    if (!state.KeepRunning()) return false;
    state.PauseTiming();
    if (started && drawing) submits.push_back(island.submitMs), submitCpus.push_back(island.submitCpuMs);
    if (started && drawing) {
      draws += island.stats.batches + island.uiDraws;
      triangles += island.stats.triangles;
      meshes += island.stats.meshes;
      casters += island.stats.casters;
    }
    if (frames.size() % BUSY_SAMPLE_EVERY == 0) busy.Sample();
    started = true;
    last = Clock::now();  // the driver's own bookkeeping stays out of the frame
    state.ResumeTiming();
    return true;
  });
  Run(island, state);
  if (!island.failed.empty()) return state.SkipWithError(island.failed.c_str());
  double n = std::max<size_t>(1, submits.size());
  state.counters["frame_median_ms"] = Median(frames);
  state.counters["frame_worst_ms"] = worst;
  state.counters["sim_median_ms"] = Median(sims);
  state.counters["sim_worst_ms"] = sims.empty() ? 0 : *std::max_element(sims.begin(), sims.end());
  if (drawing) {
    state.counters["submit_median_ms"] = Median(submits);
    state.counters["submit_cpu_median_ms"] = Median(submitCpus);
    state.counters["draw_calls"] = draws / n;
    state.counters["triangles"] = triangles / n;
    state.counters["meshes"] = meshes / n;
    state.counters["shadow_casters"] = casters / n;
  }
  state.counters["resident_MiB"] = ResidentMiB();
  state.counters["refills"] = island.refills;
  busy.Counters(state);
}

void BM_TenthIslandFrame(benchmark::State& state) { TenthIsland(state, true); }
void BM_TenthIslandSimulation(benchmark::State& state) { TenthIsland(state, false); }
BENCHMARK(BM_TenthIslandFrame)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();
BENCHMARK(BM_TenthIslandSimulation)->Unit(benchmark::kMicrosecond)->Iterations(3000)->UseRealTime();

constexpr double LONG_PLAY_SECONDS = 2 * 3600, SAMPLE_EVERY_SECONDS = 600;

void BM_TenthIslandLongPlay(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> resident, heap;
    double start = -1, nextSample = 0;
    Busy busy;
    FullIsland island(false, FRAME, [&](FullIsland::Frame f) {
      double now = engine::Time::UnscaledNow();
      if (start < 0) start = now, nextSample = now;
      if (now < nextSample) return true;
      resident.push_back(ResidentMiB());
      heap.push_back(HeapInUseMiB());
      busy.Sample();
      nextSample += SAMPLE_EVERY_SECONDS;
      return now - start < LONG_PLAY_SECONDS;
    });
    Run(island, state);
    if (!island.failed.empty()) return state.SkipWithError(island.failed.c_str());
    if (resident.size() < 2) return state.SkipWithError("too few samples");
    state.counters["resident_first_MiB"] = resident.front();
    state.counters["resident_last_MiB"] = resident.back();
    state.counters["resident_most_MiB"] = *std::max_element(resident.begin(), resident.end());
    state.counters["growth_MiB"] = resident.back() - resident.front();
    state.counters["heap_growth_MiB"] = heap.back() - heap.front();
    state.counters["samples"] = double(resident.size());
    state.counters["refills"] = island.refills;
    busy.Counters(state);
    for (size_t i = 0; i < resident.size(); i++)
      std::fprintf(stderr, "long play: %3zu min %.1f MiB resident, %.1f MiB of heap in use\n", i * 10, resident[i], heap[i]);
  }
}
BENCHMARK(BM_TenthIslandLongPlay)->Unit(benchmark::kSecond)->Iterations(1);

constexpr int ISLAND_CHANGES = 20;
constexpr double STAY_SECONDS = 5;

void BM_IslandChanges(benchmark::State& state) {
  for (auto _ : state) {
    std::vector<double> resident, heap;
    int changes = 0;
    bool asked = false, sawLoading = false;
    double stayUntil = 0;
    FullIsland island(false, FRAME, [&](FullIsland::Frame) {
      double now = engine::Time::UnscaledNow();
      if (!asked) {
        if (now < stayUntil) return true;
        if (changes > 0) {  // after a stay on the island just loaded
          resident.push_back(ResidentMiB());
          heap.push_back(HeapInUseMiB());
        }
        if (changes == ISLAND_CHANGES) return false;
        WorldSceneManager::Instance().LoadWorldScene(changes % 2 ? WORLD : WORLD - 1, true);
        asked = true, sawLoading = false;
        return true;
      }
      if (Loading()) sawLoading = true;
      if (!sawLoading || Loading()) return true;
      asked = false;
      changes++;
      stayUntil = now + STAY_SECONDS;
      return true;
    });
    Run(island, state);
    if (!island.failed.empty()) return state.SkipWithError(island.failed.c_str());
    if (resident.size() < 3) return state.SkipWithError("too few changes");
    state.counters["changes"] = double(resident.size());
    // The first visit of each island warms caches once; growth is counted from the second change on.
    state.counters["resident_second_MiB"] = resident[1];
    state.counters["resident_last_MiB"] = resident.back();
    state.counters["growth_MiB"] = resident.back() - resident[1];
    state.counters["heap_growth_MiB"] = heap.back() - heap[1];
    for (size_t i = 0; i < resident.size(); i++)
      std::fprintf(stderr, "island change %2zu: %.1f MiB resident, %.1f MiB of heap in use\n", i + 1, resident[i], heap[i]);
  }
}
BENCHMARK(BM_IslandChanges)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
