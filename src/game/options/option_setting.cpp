/*
 * Reads the option setting from its JSON asset, and falls back to an empty help link with a logged
 * warning when the asset or its content is unusable.
 */
#include "game/options/option_setting.h"

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "game/foundation/data/resource_folder.h"

namespace tollmere {

OptionSetting OptionSetting::Parse(std::string_view text) {
  OptionSetting setting;
  auto json = engine::Json::Parse(text);
  if (!json || json->GetType() != engine::Json::Type::Object) {
    engine::Log::Warning("{}: not a JSON object", RESOURCE);
    return setting;
  }
  // A missing member is accepted silently; only one that is present but not a string gets a
  // warning.
  if (!json->Has("helpLink")) return setting;
  const engine::Json& link = (*json)["helpLink"];
  if (link.GetType() == engine::Json::Type::String)
    setting.helpLink = link.AsString();
  else
    engine::Log::Warning("{}: helpLink is not a string", RESOURCE);
  return setting;
}

OptionSetting OptionSetting::Load() {
  auto text = ResourceFolder::ReadText(RESOURCE, ".json");
  if (!text) {
    engine::Log::Warning("{}: the asset is missing", RESOURCE);
    return {};
  }
  return Parse(*text);
}

}  // namespace tollmere
