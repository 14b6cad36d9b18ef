/*
 * Turns table text into rows in three steps: the text is split into lines, each line into raw
 * cells, and each cell is cleaned and typed. The first line names the columns, and cells are
 * paired with those names by position. Line and column numbers are recorded along the way for
 * error messages, so skipped lines and columns must still be counted.
 */
#include "game/foundation/data/csv_reader.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <fmt/format.h>

#include "game/foundation/data/resource_folder.h"

namespace tollmere {

const Cell* Row::Find(std::string_view column) const {
  // A header that names a column twice: the later cell wins.
  const Cell* found = nullptr;
  for (auto& [name, cell] : cells)
    if (name == column) found = &cell;
  return found;
}

std::vector<std::string> CSVReader::SplitLines(std::string_view text) {
  // Line breaks are CR LF, LF CR, LF or CR, tried in that order at each position.
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); i++) {
    char c = text[i];
    if (c != '\r' && c != '\n') continue;
    lines.emplace_back(text.substr(start, i - start));
    // Steps over the second half of a two-character break. Two equal characters are no pair, so
    // "a\n\nb" gives "a", an empty line and "b".
    if (i + 1 < text.size() && ((c == '\r' && text[i + 1] == '\n') || (c == '\n' && text[i + 1] == '\r'))) i++;
    start = i + 1;
  }
  // Text that ends in a line break yields one last empty line, which Read skips.
  lines.emplace_back(text.substr(start));
  return lines;
}

// In a,"b,c",d the first comma has two quotes after it and splits, the one inside has one and
// stays, and the last has none and splits: three cells. The quotes stay in the cells until Clean
// strips them.
std::vector<std::string> CSVReader::SplitCells(std::string_view line) {
  // A comma splits only where the rest of the line holds an even number of double quotes.
  size_t quotesAfter = std::count(line.begin(), line.end(), '"');
  std::vector<std::string> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); i++) {
    if (line[i] == '"') {
      quotesAfter--;
    } else if (line[i] == ',' && quotesAfter % 2 == 0) {
      cells.emplace_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.emplace_back(line.substr(start));
  return cells;
}

// Strips the outer quotes, drops backslashes, then expands the two marks. A comma written as <c>
// can't split a cell, because splitting is already done by now.
static std::string Clean(std::string_view raw) {
  while (!raw.empty() && raw.front() == '"') raw.remove_prefix(1);
  while (!raw.empty() && raw.back() == '"') raw.remove_suffix(1);
  std::string s;
  for (char c : raw)
    if (c != '\\') s += c;
  auto replaceAll = [&s](std::string_view from, std::string_view to) {
    // The search resumes after the inserted text, so a replacement is never scanned again.
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
      s.replace(at, from.size(), to);
  };
  replaceAll("<br>", "\n");
  replaceAll("<c>", ",");
  return s;
}

static std::string_view Trim(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

// Tries the narrowest type first: "7" is an int32_t, "3000000000" too large for that and so a
// uint64_t, "1.5" a float, and the rest text.
CellValue CSVReader::Type(std::string_view raw) {
  std::string cleaned = Clean(raw);
  std::string_view t = Trim(cleaned);
  // from_chars does not accept a leading plus.
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  if (!t.empty()) {
    int32_t i;
    auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), i);
    // The whole cell must be used up; "2/4" stops after the 2 and remains text.
    if (ec == std::errc() && end == t.data() + t.size()) return i;
    uint64_t u;
    auto [uend, uec] = std::from_chars(t.data(), t.data() + t.size(), u);
    if (uec == std::errc() && uend == t.data() + t.size()) return u;
    // Decimal numbers only: no hexadecimal, infinities or not-a-numbers.
    bool plain = std::all_of(t.begin(), t.end(), [](char c) {
      return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == 'e' || c == 'E' || c == '+';
    });
    if (plain) {
      // strtof needs a terminated string, which a view does not promise.
      std::string z(t);
      char* stop = nullptr;
      // strtof sets errno when out of range but does not clear it on success, so an old error
      // would reject a good number.
      errno = 0;
      float f = std::strtof(z.c_str(), &stop);
      if (stop == z.c_str() + z.size() && errno == 0) return f;
    }
  }
  // Text keeps its outer spaces; the trimmed form served the number tests.
  return cleaned;
}

std::vector<Row> CSVReader::Read(std::string_view text) {
  std::vector<std::string> lines = SplitLines(text);
  std::vector<Row> rows;
  if (lines.size() <= 1) return rows;
  std::vector<std::string> header = SplitCells(lines[0]);
  for (size_t n = 1; n < lines.size(); n++) {
    // n still advances over blank lines, so the line numbers of later rows match the file.
    if (lines[n].empty()) continue;
    std::vector<std::string> cells = SplitCells(lines[n]);
    Row row{.line = static_cast<int>(n + 1)};
    // A short line leaves its last columns out of the row, and Find gives null for them; cells
    // beyond the header are dropped.
    for (size_t j = 0; j < header.size() && j < cells.size(); j++) {
      // A header starting with // turns its column off, though it still counts in the column
      // numbers.
      if (header[j].starts_with("//")) continue;
      row.cells.emplace_back(header[j], Cell{Type(cells[j]), row.line, static_cast<int>(j + 1)});
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

std::optional<std::vector<Row>> CSVReader::ReadResource(std::string_view path) {
  auto text = ResourceFolder::ReadText(path, ".csv");
  if (!text) return std::nullopt;
  return Read(*text);
}

std::string DescribeCell(const CellValue& value) {
  struct Describe {
    std::string operator()(int32_t v) const { return fmt::format("integer {}", v); }
    std::string operator()(uint64_t v) const { return fmt::format("integer {}", v); }
    std::string operator()(float v) const { return fmt::format("number {}", v); }
    std::string operator()(const std::string& v) const { return v.empty() ? "an empty cell" : fmt::format("text '{}'", v); }
  };
  return std::visit(Describe{}, value);
}

}  // namespace tollmere
