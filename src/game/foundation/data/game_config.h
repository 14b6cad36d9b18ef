#pragma once
// The game's tuning asset (resource "Config/GameConfig"). Start-up loads it before the override folder is
// known, so the plain resource is what a first start reads.
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/data/dragon_work_place_type.h"

namespace tollmere {

// A migration of saved world progress made by one application version.
struct StageParseInfo {
  std::string version;
  std::vector<int> repeatSceneIds;  // not read
  int lastFixScene = 0;             // the highest world a player may keep
  std::vector<int> forceRestartSceneIds;
};

struct GameConfig {
  static constexpr std::string_view RESOURCE = "Config/GameConfig";

  std::vector<DragonWorkPlaceType> workPlacesStartWithDragon;
  bool dragonSlotHaveOrder = false;  // only the first empty slot waits for an egg
  float rvTriggerObjectSpawnTime = 60;
  int repeatLastStage = 1;  // how many of the last world scenes repeat past the last one
  std::vector<StageParseInfo> stageParseInfos;

  // Reads the asset, the override folder's first; a field that does not fit is logged and keeps its default.
  static void LoadInstance();
  static const GameConfig& Instance();
  static void SetInstance(GameConfig config);  // tests and tools
  static GameConfig Parse(std::string_view text, std::string_view file);
};

// The resource sub-folder tried first for tables and collectable templates (resource "Config/PathOverrideSetting").
struct PathOverrideSetting {
  static constexpr std::string_view RESOURCE = "Config/PathOverrideSetting";
  std::string resourceOverridePath;
  std::string sceneOverridePath;  // not read
  static PathOverrideSetting Load();
};

// Experiment switches (resource "Config/ExperimentData"). Nothing loads them in play, so hatching always asks
// for its goods.
struct ExperimentData {
  static constexpr std::string_view RESOURCE = "Config/ExperimentData";
  bool workerEnergyInfinite = false;  // not read
  bool eggNotRequireResources = false;
};

struct TollmereExperiment {
  bool eggNotRequireResources = false;
  static TollmereExperiment& Current();
  static void Initialize();
};

}  // namespace tollmere
