#pragma once
// Where the game's resources lie: the assets folder given at start (the source tree's by default).
// A resource path has no extension ("Tables/egg_data" is the file Tables/egg_data.csv in that folder).
#include <optional>
#include <string>
#include <string_view>

namespace tollmere::ResourceFolder {

void Use(std::string folder);  // for the running engine
const std::string& Current();
// The text of "<folder>/<path><extension>", or nothing when there is no such file.
std::optional<std::string> ReadText(std::string_view path, std::string_view extension);

}  // namespace tollmere::ResourceFolder
