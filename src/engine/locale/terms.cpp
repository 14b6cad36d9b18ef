/*
 * Turns a comma-separated table into a map from key to text for one language. Load reads the whole
 * file and hands it to Parse, which finds the language's column in the header row and stores that
 * cell of the later rows. Format passes what Get finds through Fill, which puts the parameters in.
 */
#include "engine/locale/terms.h"

#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

// One row of the table. Quotes around a cell are dropped; inside a quoted cell a comma is text and "" is a quote.
// As in the game's data tables, "<br>" is a line break and "<c>" a comma.
std::vector<std::string> Cells(std::string_view row) {
  std::vector<std::string> cells(1);
  bool quoted = false;
  // A quote switches the quoted state and is not kept itself: "a, ""b""" comes out as the single
  // cell a, "b".
  for (size_t i = 0; i < row.size(); i++) {
    char c = row[i];
    if (c == '"') {
      if (quoted && i + 1 < row.size() && row[i + 1] == '"') cells.back() += '"', i++;
      else quoted = !quoted;
    } else if (c == ',' && !quoted) {
      cells.emplace_back();
    } else if (c != '\r') {
      cells.back() += c;
    }
  }
  // Runs after the split, so a comma made from "<c>" stays inside its cell.
  for (auto& cell : cells) {
    for (auto [from, to] : {std::pair{"<br>", "\n"}, {"<c>", ","}})
      for (size_t at; (at = cell.find(from)) != std::string::npos;) cell.replace(at, std::string_view(from).size(), to);
  }
  return cells;
}

}  // namespace

bool Terms::Load(const std::string& path, std::string_view language) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Log::Error("cannot read the terms {}", path);
    return false;
  }
  std::stringstream all;
  all << file.rdbuf();
  return Parse(all.str(), language);
}

bool Terms::Parse(std::string_view table, std::string_view language) {
  std::vector<std::string_view> rows;
  // Rows are cut at each newline before quotes are looked at, so a quoted cell cannot span lines;
  // "<br>" is how a text gets a line break.
  for (size_t start = 0; start < table.size();) {
    size_t end = table.find('\n', start);
    if (end == std::string_view::npos) end = table.size();
    rows.push_back(table.substr(start, end - start));
    start = end + 1;
  }
  if (rows.empty()) {
    Log::Error("the terms table is empty");
    return false;
  }
  auto header = Cells(rows[0]);
  // Cells returns at least one cell, so skipping the key column is valid even for a blank header
  // row.
  auto column = std::find(header.begin() + 1, header.end(), language);
  if (header.empty() || column == header.end()) {
    Log::Error("the terms table has no column {}", language);
    return false;
  }
  size_t index = column - header.begin();
  for (size_t r = 1; r < rows.size(); r++) {
    auto cells = Cells(rows[r]);
    if (cells[0].empty() || cells[0].starts_with("//")) continue;
    // A row too short to reach the column leaves the key's earlier text alone; a repeated key
    // keeps the last text.
    if (index < cells.size()) texts_[cells[0]] = cells[index];
  }
  return true;
}

const std::string& Terms::Get(const std::string& key) const {
  auto found = texts_.find(key);
  if (found != texts_.end()) return found->second;
  if (missing_.insert(key).second) Log::Warning("no text for the term {}", key);
  // Returns the set's own copy of the key, not the argument, so the reference outlives a
  // temporary.
  return *missing_.find(key);
}

std::string Terms::Format(const std::string& key, const TermParams& params) const { return Fill(Get(key), params); }

std::string Terms::Fill(std::string_view text, const TermParams& params) {
  std::string out;
  for (size_t i = 0; i < text.size();) {
    size_t open = text.find('{', i);
    size_t close = open == std::string_view::npos ? open : text.find('}', open);
    if (close == std::string_view::npos) {
      out += text.substr(i);
      break;
    }
    out += text.substr(i, open - i);
    std::string_view name = text.substr(open + 1, close - open - 1);
    auto param = std::find_if(params.begin(), params.end(), [&](auto& p) { return p.first == name; });
    out += param != params.end() ? std::string_view(param->second) : text.substr(open, close - open + 1);
    // Goes on after the brace in the source text, so braces inside a parameter's value are not
    // filled again.
    i = close + 1;
  }
  return out;
}

}  // namespace engine
