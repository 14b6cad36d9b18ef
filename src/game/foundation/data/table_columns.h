#pragma once
// Typed reads of a table row's cells. A cell that is missing or of the wrong type is reported with the file,
// line and column, and the read gives `otherwise`.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/data/csv_reader.h"

namespace tollmere::columns {

std::optional<int> Int(const Row& row, std::string_view column, std::string_view file);
std::optional<float> Float(const Row& row, std::string_view column, std::string_view file);  // 1 serves for 1.0
std::optional<float> ParsedFloat(const Row& row, std::string_view column, std::string_view file);
std::optional<std::string> Text(const Row& row, std::string_view column, std::string_view file);
std::string AnyAsText(const Row& row, std::string_view column, std::string_view file);
// A good's id. When the goods are registered, an id with no definition is reported too.
std::optional<int> Good(const Row& row, std::string_view column, std::string_view file);
// Good ids separated by "/". A part that is not a whole number is reported, or dropped quietly when `lenient`
// (a single id may also stand as a plain number).
std::vector<int> GoodList(const Row& row, std::string_view column, std::string_view file, bool lenient = false);
// Rows of the table at the resource path (the override folder first), with an error when it is missing.
std::vector<Row> Load(std::string_view path);

}  // namespace tollmere::columns
