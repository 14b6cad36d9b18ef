#pragma once
// The game's words by key, in one language, with named parameters: "{count} left" with count = 3 reads "3 left".
// A key with no text is logged once and shows as the key itself, so a missing word is seen but never fatal.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

using TermParams = std::vector<std::pair<std::string, std::string>>;

class Terms {
 public:
  // Reads a table file: a header row "key,<language>,...", then one term a row. Returns false (and logs) when the
  // file or the language cannot be read; what was loaded before stays.
  bool Load(const std::string& path, std::string_view language = "english");
  bool Parse(std::string_view table, std::string_view language = "english");
  void Set(std::string key, std::string text) { texts_[std::move(key)] = std::move(text); }

  bool Has(std::string_view key) const { return texts_.contains(std::string(key)); }
  // The text of a key, or the key itself (logged the first time).
  const std::string& Get(const std::string& key) const;
  // The text with each "{name}" replaced by its parameter; a name without a parameter stays as written.
  std::string Format(const std::string& key, const TermParams& params) const;
  static std::string Fill(std::string_view text, const TermParams& params);

 private:
  std::unordered_map<std::string, std::string> texts_;
  mutable std::unordered_set<std::string> missing_;
};

}  // namespace engine
