/*
 * Turns three JSON assets into settings structs. GameConfig::LoadInstance reads the text, passes
 * it to Parse and stores the result in the running engine, from where Instance serves it. The two
 * smaller assets go through ReadAsset, which insists on a JSON object. Field copies single
 * members, so a struct's own initialisers are the defaults for what is absent. Problems are logged
 * and reading goes on, so callers get a filled struct rather than an error.
 */
#include "game/foundation/data/game_config.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/data/resource_folder.h"

namespace tollmere {
namespace {

// Wraps the config in a type that code outside this file cannot name, so others reach the engine's
// copy through Instance and SetInstance.
struct Held {
  GameConfig config;
};

// The asset's text, the override folder's first when it may be overridden.
std::optional<std::string> ReadAssetText(std::string_view resource, bool overridable) {
  std::optional<std::string> text;
  // With no override folder GetResourcePath returns the path unchanged, and both reads ask for the
  // same resource.
  if (overridable) text = ResourceFolder::ReadText(GameContext::GetResourcePath(resource), ".json");
  if (!text) text = ResourceFolder::ReadText(resource, ".json");
  if (!text) engine::Log::Error("{}: the asset is missing", resource);
  return text;
}

std::optional<engine::Json> ReadAsset(std::string_view resource) {
  // No override here: PathOverrideSetting comes through this call, and its own asset names the
  // override folder.
  auto text = ReadAssetText(resource, false);
  if (!text) return std::nullopt;
  auto json = engine::Json::Parse(*text);
  if (!json || json->GetType() != engine::Json::Type::Object) {
    engine::Log::Error("{}: the asset is not a JSON object", resource);
    return std::nullopt;
  }
  return json;
}

// Reads a member of the expected type; a member of another type is logged and the default stays.
template <class T>
void Field(const engine::Json& json, std::string_view name, std::string_view file, T& into) {
  // An absent member is normal and is not logged.
  if (!json.Has(name)) return;
  const engine::Json& v = json[name];
  bool fits = false;
  if constexpr (std::is_same_v<T, bool>) {
    fits = v.GetType() == engine::Json::Type::Bool;
    if (fits) into = v.AsBool();
  } else if constexpr (std::is_same_v<T, int>) {
    fits = v.GetType() == engine::Json::Type::Int;
    if (fits) into = static_cast<int>(v.AsInt());
  } else if constexpr (std::is_same_v<T, float>) {
    fits = v.IsNumber();
    if (fits) into = v.AsFloat();
  } else if constexpr (std::is_same_v<T, std::string>) {
    fits = v.GetType() == engine::Json::Type::String;
    if (fits) into = v.AsString();
  } else if constexpr (std::is_same_v<T, std::vector<int>>) {
    fits = v.GetType() == engine::Json::Type::Array;
    // The list is chosen once, so clearing fits inside the loop does not end it: [1, "a", 3]
    // leaves 1 and 3 in the result and logs one error. A value that is not an array gives an empty
    // list.
    for (auto& e : fits ? v.Elements() : std::vector<engine::Json>{}) {
      if (e.GetType() != engine::Json::Type::Int) fits = false;
      else into.push_back(static_cast<int>(e.AsInt()));
    }
  }
  if (!fits) engine::Log::Error("{}: '{}' has the wrong type ({})", file, name, v.Dump());
}

}  // namespace

GameConfig GameConfig::Parse(std::string_view text, std::string_view file) {
  GameConfig config;
  auto json = engine::Json::Parse(text);
  if (!json || json->GetType() != engine::Json::Type::Object) {
    engine::Log::Error("{}: not a JSON object", file);
    return config;
  }
  for (auto& kind : (*json)["workPlacesStartWithDragon"].Elements()) {
    // None is a known name but is refused here. A refused entry is logged and skipped while the
    // others are kept.
    if (auto type = DragonWorkPlaceTypeNamed(kind.AsString()); type && *type != DragonWorkPlaceType::None)
      config.workPlacesStartWithDragon.push_back(*type);
    else
      engine::Log::Error("{}: 'workPlacesStartWithDragon' names no work-place kind: {}", file, kind.Dump());
  }
  Field(*json, "dragonSlotHaveOrder", file, config.dragonSlotHaveOrder);
  Field(*json, "rvTriggerObjectSpawnTime", file, config.rvTriggerObjectSpawnTime);
  Field(*json, "repeatLastStage", file, config.repeatLastStage);
  for (auto& info : (*json)["stageParseInfos"].Elements()) {
    StageParseInfo parsed;
    Field(info, "version", file, parsed.version);
    Field(info, "repeatSceneIds", file, parsed.repeatSceneIds);
    Field(info, "lastFixScene", file, parsed.lastFixScene);
    Field(info, "forceRestartSceneIds", file, parsed.forceRestartSceneIds);
    config.stageParseInfos.push_back(std::move(parsed));
  }
  // Parse does not return a value below 1: 0 or -2 becomes 1. SetInstance makes no such check.
  if (config.repeatLastStage < 1) {
    engine::Log::Error("{}: 'repeatLastStage' must be 1 or more, not {}", file, config.repeatLastStage);
    config.repeatLastStage = 1;
  }
  return config;
}

void GameConfig::LoadInstance() {
  auto text = ReadAssetText(RESOURCE, true);
  // When the asset is missing, which the read has already logged, the defaults replace the current
  // config.
  SetInstance(text ? Parse(*text, RESOURCE) : GameConfig{});
}

const GameConfig& GameConfig::Instance() { return engine::Engine::Current().Service<Held>().config; }
void GameConfig::SetInstance(GameConfig config) { engine::Engine::Current().Service<Held>().config = std::move(config); }

PathOverrideSetting PathOverrideSetting::Load() {
  PathOverrideSetting setting;
  if (auto json = ReadAsset(RESOURCE)) {
    Field(*json, "resourceOverridePath", RESOURCE, setting.resourceOverridePath);
    Field(*json, "sceneOverridePath", RESOURCE, setting.sceneOverridePath);
  }
  return setting;
}

TollmereExperiment& TollmereExperiment::Current() { return engine::Engine::Current().Service<TollmereExperiment>(); }

void TollmereExperiment::Initialize() {
  ExperimentData data;
  if (auto json = ReadAsset(ExperimentData::RESOURCE)) {
    Field(*json, "workerEnergyInfinite", ExperimentData::RESOURCE, data.workerEnergyInfinite);
    Field(*json, "eggNotRequireResources", ExperimentData::RESOURCE, data.eggNotRequireResources);
  }
  // Written even when the asset is missing, which sets the switch back to false.
  Current().eggNotRequireResources = data.eggNotRequireResources;
}

}  // namespace tollmere
