#pragma once
// Reads the game's data tables: comma-separated text with a header row.
// Every cell remembers where it stood, so that a table that does not fit the game is reported by file, line
// and column.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tollmere {

using CellValue = std::variant<int32_t, uint64_t, float, std::string>;

struct Cell {
  CellValue value;
  int line = 0;    // 1-based line in the table's text
  int column = 0;  // 1-based column
};

struct Row {
  int line = 0;
  std::vector<std::pair<std::string, Cell>> cells;  // header name -> cell, in column order
  const Cell* Find(std::string_view column) const;
};

class CSVReader {
 public:
  // Parses a table's text. Never fails on content: any text gives rows.
  static std::vector<Row> Read(std::string_view text);
  // Rows of the table resource at the path (no extension), or nothing when there is no such resource.
  static std::optional<std::vector<Row>> ReadResource(std::string_view path);
  // The cleaned, typed form of one cell's raw text.
  static CellValue Type(std::string_view raw);
  static std::vector<std::string> SplitLines(std::string_view text);
  static std::vector<std::string> SplitCells(std::string_view line);
};

std::string DescribeCell(const CellValue& value);  // "integer 5", "text 'abc'", for error messages

}  // namespace tollmere
