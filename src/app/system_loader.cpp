/*
 * Runs start-up in two parts. Start first does what needs no database: graphics, configuration,
 * the session record and the version; then it queues tasks that load the databases, load the
 * prefabs, run the system container, open the start world and pause briefly. The order matters, as
 * the later tasks read what the earlier ones loaded. When the data has problems, DatabaseTask
 * stores them for the engine's owner, asks the game to quit and returns without calling Done.
 */
#include "app/system_loader.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/device/device.h"
#include "engine/render/render_world.h"
#include "engine/storage/date.h"
#include "game/ads/review.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database_loader.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/egg_merchant_database.h"
#include "game/foundation/data/free_supply_database.h"
#include "game/foundation/data/game_config.h"
#include "game/foundation/data/game_context.h"
#include "game/goods/collectable_manager.h"
#include "game/foundation/data/invasion_database.h"
#include "game/foundation/data/inventory_database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/player_payment_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/foundation/loading/scene_context.h"
#include "game/foundation/loading/version_manager.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/save/save_store.h"

namespace app {
using namespace tollmere;

namespace {

constexpr int64_t DAY = 24 * 60 * 60;
constexpr const char* FIRST_WORLD_APPLY_VERSION = "1.0.0";

// The start of the current day in seconds: the division drops the time of day, so 200000 becomes 2
// * 86400 = 172800.
int64_t Today() { return engine::Time::CalendarSeconds() / DAY * DAY; }

// A stored date that does not parse counts as today, so a difference taken from it is zero days.
int64_t ReadDate(const char* key) {
  return engine::ParseDate(Prefs::GetString(key)).value_or(Today());
}

// Registers the databases and runs what must see them all: the migration, then the new-day check.
class DatabaseTask : public ILoadingTask {
 public:
  // The work is done in one go inside StartTask, so there is no partial progress to report.
  float Progress() const override { return 0; }
  void StartTask() override {
    auto problems = SystemLoader::LoadDatabases();
    if (!problems.empty()) {
      // Nothing more may run: the game stops, and leaves the saves as they were.
      SaveStore::Abandon();
      // The problems are handed over before the quit is requested, so they are in place when the
      // game stops.
      engine::Engine::Current().Service<StartupProblems>().problems = std::move(problems);
      engine::Engine::Current().RequestQuit();
      return;
    }
    LoadPlayerWorldInfoThenNewDay();
    Done();
  }

 private:
  static void LoadPlayerWorldInfoThenNewDay() {
    SystemLoader::LoadPlayerWorldInfo(TOLLMERE_VERSION);
    SystemLoader::NewDayCheck();
  }
};

}  // namespace

// Databases go to the saver only after a load without problems, so data that failed to load is not
// written back through it. The cast picks out the writable ones and skips the rest.
std::vector<std::string> SystemLoader::LoadDatabases() {
  auto problems = DatabaseLoader::Game().Load();
  if (problems.empty())
    for (Database* db : DatabaseCenter::GetAll())
      if (auto* saveable = dynamic_cast<WritableDatabase*>(db)) AutoSaver::Get().Register(*saveable);
  return problems;
}

void SystemLoader::SetGraphicSetting(int64_t memoryMegabytes, bool softwareGraphics) {
  auto& settings = engine::RenderWorld::Of().settings;
  // Exactly 2048 MB is not roomy. With 4096 MB and software graphics the target stays at 60
  // frames, but quality is medium and the scale .6.
  bool roomy = memoryMegabytes > LOW_MEMORY_MEGABYTES, best = roomy && !softwareGraphics;
  settings.targetFrameRate = roomy ? 60 : 30;
  settings.SetQuality(best ? engine::RenderSettings::BEST_QUALITY : engine::RenderSettings::MEDIUM_QUALITY);
  settings.renderScale = best ? .8f : .6f;
}

void SystemLoader::SetUpGameContext() {
  auto& context = GameContext::Current();
  // Has to be read before the last line of this method sets the key, or no session would count as
  // the first.
  context.IsFirstSession = !Prefs::HasKey(KEY_FIRST_SESSION);
  if (!Prefs::HasKey(KEY_FIRST_DATE)) Prefs::SetString(KEY_FIRST_DATE, engine::FormatDate(Today()));
  context.SessionCount = Prefs::GetInt(KEY_SESSION_COUNT) + 1;
  Prefs::SetInt(KEY_SESSION_COUNT, context.SessionCount);
  // The first date was written above if it was missing, so the first day counts as 0 and three
  // days later as 3.
  context.DayCount = static_cast<int>((Today() - ReadDate(KEY_FIRST_DATE)) / DAY);
  context.ResourceOverridePath = PathOverrideSetting::Load().resourceOverridePath;
  Prefs::SetInt(KEY_FIRST_SESSION, 1);
}

void SystemLoader::LoadPlayerWorldInfo(std::string_view applicationVersion) {
  auto& context = GameContext::Current();
  context.WorldApplyVersion = Prefs::GetString(KEY_WORLD_APPLY_VERSION, FIRST_WORLD_APPLY_VERSION);
  auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
  bool changed = false;
  // Versions compare as text, character by character, as they always have in saved progress.
  for (const StageParseInfo& info : GameConfig::Instance().stageParseInfos) {
    // An entry applies when the application has reached its version and the save has not. A save
    // at 1.2.0 opened by 1.4.0 takes the entries for 1.3.0 and 1.4.0 but not 1.2.0. The context's
    // version is not raised inside the loop, so one launch can pass through several entries.
    if (!(applicationVersion >= info.version && context.WorldApplyVersion < info.version)) continue;
    // Caps the world: with a last fixed scene of 5, a player on world 8 goes back to 5 and one on
    // world 3 stays.
    if (status->GetWorld() >= info.lastFixScene) status->ForceSetWorld(info.lastFixScene);
    int world = status->GetWorld();
    // The world tested is the one left after the cap. If it is not listed for a restart, the
    // player keeps all other progress and only the save is requested.
    if (std::find(info.forceRestartSceneIds.begin(), info.forceRestartSceneIds.end(), world) ==
        info.forceRestartSceneIds.end()) {
      changed = true;
      continue;
    }
    status->ForceSetWorld(world);
    DatabaseCenter::Get<DragonSlotDatabase>()->Reset();
    DatabaseCenter::Get<InventoryDatabase>()->ClearInventory();
    DatabaseCenter::Get<AlphaDragonDatabase>()->ResetLevel();
    DatabaseCenter::Get<FreeSupplyDatabase>()->ResetFreeSupplyCount();
    DatabaseCenter::Get<EggMerchantDatabase>()->ResetCount();
    DatabaseCenter::Get<PlayerPaymentDatabase>()->Reset();
    DatabaseCenter::Get<InvasionDatabase>()->ResetInvasionCount();
    // The restarted world's eggs go too, or its nests would keep eggs of a world begun again.
    SaveStore::Save(fmt::format("egg_manager_{}", world), engine::Json());
    changed = true;
  }
  // Written even when no entry applied, so the next launch compares against this version.
  Prefs::SetString(KEY_WORLD_APPLY_VERSION, std::string(applicationVersion));
  // A migration is saved together with its version marker: both land in this frame's commit.
  if (changed) AutoSaver::Get().SaveNow();
}

void SystemLoader::NewDayCheck() {
  // On the first run this stores today, so the check below finds no day passed.
  if (!Prefs::HasKey(KEY_LAST_DATE)) Prefs::SetString(KEY_LAST_DATE, engine::FormatDate(Today()));
  // The stored date is the start of a day, so the difference reaches a full day at the next
  // midnight, not 24 hours after the last session.
  if (engine::Time::CalendarSeconds() - ReadDate(KEY_LAST_DATE) < DAY) return;
  Prefs::SetString(KEY_LAST_DATE, engine::FormatDate(Today()));
  DatabaseCenter::Get<MetaGoodDatabase>()->SetShowRVCount(0);
}

void SystemLoader::Start() {
  SetGraphicSetting(engine::CurrentDevice().MemoryMegabytes(), engine::CurrentDevice().SoftwareGraphics());
  GameConfig::LoadInstance();
  SetUpGameContext();
  BriselPushNotification::Initialize();
  VersionManager::Initialize(TOLLMERE_VERSION);

  // May be null when the scene has no container; the task below then does nothing.
  auto* context = GetObject().GetScene().FindComponent<SceneContext>(true);
  LoadingManager::Instance().PushLoadingSequence({
      std::make_shared<DatabaseTask>(),
      std::make_shared<ActionLoadingTask>([] { CollectableManager::LoadPrefabs(); }),
      std::make_shared<ActionLoadingTask>([context] {
        if (context) context->Run();
      }),
      std::make_shared<ActionLoadingTask>([] {
        // A quit requested earlier in the sequence must not open a world.
        if (engine::Engine::Current().QuitRequested()) return;
        auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
        WorldSceneManager::Instance().LoadWorldScene(status->SelectStartWorld(), GameContext::EnterDebugOnce());
      }),
      std::make_shared<DelayLoader>(*this, START_PAUSE),
  });
}

}  // namespace app
