/*
 * Turns the typed cells of a table row into the C++ types that the database loaders ask for. A
 * read first goes through Need, which logs an absent column, then tests which type the cell holds
 * and logs a mismatch through Wrong, so an empty optional means the problem is already in the log.
 * Good and GoodList build on these reads and also ask the collectable database, once it is
 * registered, whether an id exists.
 */
#include "game/foundation/data/table_columns.h"

#include "engine/core/log.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"

namespace tollmere::columns {
namespace {

const Cell* Need(const Row& row, std::string_view column, std::string_view file) {
  const Cell* cell = row.Find(column);
  if (!cell) engine::Log::Error("{}: line {}: no column '{}'", file, row.line, column);
  return cell;
}

void Wrong(const Cell& cell, std::string_view column, std::string_view file, std::string_view wanted) {
  engine::Log::Error("{}: line {}, column {}: '{}' should be {}, not {}", file, cell.line, cell.column, column,
                     wanted, DescribeCell(cell.value));
}

}  // namespace

std::optional<int> Int(const Row& row, std::string_view column, std::string_view file) {
  const Cell* cell = Need(row, column, file);
  if (!cell) return std::nullopt;
  // Only int32_t passes: a cell that holds a float is reported, not rounded.
  if (auto* i = std::get_if<int32_t>(&cell->value)) return *i;
  Wrong(*cell, column, file, "a whole number");
  return std::nullopt;
}

std::optional<float> Float(const Row& row, std::string_view column, std::string_view file) {
  const Cell* cell = Need(row, column, file);
  if (!cell) return std::nullopt;
  if (auto* f = std::get_if<float>(&cell->value)) return *f;
  if (auto* i = std::get_if<int32_t>(&cell->value)) return static_cast<float>(*i);  // 1 serves for 1.0
  Wrong(*cell, column, file, "a number");
  return std::nullopt;
}

std::optional<float> ParsedFloat(const Row& row, std::string_view column, std::string_view file) {
  const Cell* cell = Need(row, column, file);
  if (!cell) return std::nullopt;
  if (auto* f = std::get_if<float>(&cell->value)) return *f;
  if (auto* i = std::get_if<int32_t>(&cell->value)) return static_cast<float>(*i);
  // Beyond what Float takes, a uint64_t cell is accepted too. A float keeps about seven digits, so
  // large values come back rounded.
  if (auto* u = std::get_if<uint64_t>(&cell->value)) return static_cast<float>(*u);
  Wrong(*cell, column, file, "a number");
  return std::nullopt;
}

std::optional<std::string> Text(const Row& row, std::string_view column, std::string_view file) {
  const Cell* cell = Need(row, column, file);
  if (!cell) return std::nullopt;
  if (auto* s = std::get_if<std::string>(&cell->value)) return *s;
  Wrong(*cell, column, file, "text");
  return std::nullopt;
}

std::string AnyAsText(const Row& row, std::string_view column, std::string_view file) {
  const Cell* cell = Need(row, column, file);
  if (!cell) return {};
  // std::visit has to find a call for each type a cell can hold, so a type added to CellValue
  // needs an overload here.
  struct AsText {
    std::string operator()(int32_t v) const { return std::to_string(v); }
    std::string operator()(uint64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return v; }
  };
  return std::visit(AsText{}, cell->value);
}

namespace {
bool Known(int good, const Cell& cell, std::string_view column, std::string_view file) {
  if (!DatabaseCenter::IsRegistered(typeid(CollectableDatabase))) return true;  // nothing to check against yet
  if (DatabaseCenter::Get<CollectableDatabase>()->Has(good)) return true;
  engine::Log::Error("{}: line {}, column {}: '{}' names good {}, which does not exist", file, cell.line, cell.column,
                     column, good);
  return false;
}
}  // namespace

std::optional<int> Good(const Row& row, std::string_view column, std::string_view file) {
  auto id = Int(row, column, file);
  // A value from Int proves that the column exists, and || stops at the first failure, so the
  // result of row.Find is dereferenced only when there is a cell.
  if (!id || !Known(*id, *row.Find(column), column, file)) return std::nullopt;
  return id;
}

std::vector<int> GoodList(const Row& row, std::string_view column, std::string_view file, bool lenient) {
  std::vector<int> goods;
  const Cell* cell = Need(row, column, file);
  if (!cell) return goods;
  // When lenient, a cell of another type is not refused here but turned into text, and its parts
  // are judged one by one below.
  if (!lenient && !std::holds_alternative<std::string>(cell->value) && !std::holds_alternative<int32_t>(cell->value)) {
    Wrong(*cell, column, file, "good ids separated by '/'");
    return goods;
  }
  std::string text = AnyAsText(row, column, file);
  size_t start = 0;
  // With "3/4" the first pass takes 3 and moves start to 2; the second finds no slash, takes 4 and
  // sets start to 4, past the size of 3, which ends the loop. The <= makes a trailing slash yield
  // one last empty part.
  while (start <= text.size()) {
    size_t slash = text.find('/', start);
    if (slash == std::string::npos) slash = text.size();
    std::string_view part = std::string_view(text).substr(start, slash - start);
    CellValue typed = CSVReader::Type(part);
    if (auto* good = std::get_if<int32_t>(&typed)) {
      // An unknown good is logged by Known and left out even when lenient; the rest of the list is
      // still read.
      if (Known(*good, *cell, column, file)) goods.push_back(*good);
    } else if (!lenient) {
      engine::Log::Error("{}: line {}, column {}: '{}' should hold good ids separated by '/', not '{}'", file,
                         cell->line, cell->column, column, part);
    }
    start = slash + 1;
  }
  return goods;
}

std::vector<Row> Load(std::string_view path) { return Database::ReadResource(path); }

}  // namespace tollmere::columns
