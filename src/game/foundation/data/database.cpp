/*
 * Reads a table from the path the game context gives for it, falls back to the plain path, and
 * logs an error and returns no rows when neither exists.
 */
#include "game/foundation/data/database.h"

#include "game/foundation/data/game_context.h"

namespace tollmere {

std::vector<Row> Database::ReadResource(std::string_view path) {
  if (auto rows = CSVReader::ReadResource(GameContext::GetResourcePath(path))) return std::move(*rows);
  if (auto rows = CSVReader::ReadResource(path)) return std::move(*rows);
  engine::Log::Error("{}: the table is missing", path);
  return {};
}

}  // namespace tollmere
