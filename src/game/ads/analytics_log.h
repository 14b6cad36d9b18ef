#pragma once
// Where the stand-in SDK keeps its analytics: one JSON line per event in <data dir>/analytics.jsonl. Lines are
// gathered during the frame and appended once per frame. When the file would pass its cap the oldest lines go,
// so that it stays under half the cap afterwards; nothing is ever sent anywhere.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace tollmere {

struct AnalyticsLogSettings {
  static constexpr size_t MAX_BYTES = 256 * 1024;
  static constexpr size_t RECENT_KEPT = 64;
  std::filesystem::path folder;  // empty: events are only kept in memory
  size_t maxBytes = MAX_BYTES;
};

class AnalyticsLog {
 public:
  static constexpr std::string_view FILE_NAME = "analytics.jsonl";

  explicit AnalyticsLog(AnalyticsLogSettings settings = {}) : settings_(std::move(settings)) {}
  ~AnalyticsLog() { Flush(); }

  void Configure(AnalyticsLogSettings settings);
  void Append(std::string_view event, const std::map<std::string, std::string>& params, int64_t calendarSeconds);
  void Flush();  // writes what was appended since the last flush

  // The last few lines, newest last, whether or not a file is kept.
  const std::deque<std::string>& Recent() const { return recent_; }
  std::filesystem::path FilePath() const;

 private:
  void Trim(std::vector<std::string>& lines, size_t incoming) const;
  AnalyticsLogSettings settings_;
  std::vector<std::string> pending_;
  std::deque<std::string> recent_;
};

}  // namespace tollmere
