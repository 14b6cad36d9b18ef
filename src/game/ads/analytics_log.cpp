/*
 * Turns analytics events into JSON lines and keeps them in a size-capped file. Append only touches
 * memory: it adds each line to a short recent list and, when a folder is set, to the pending list.
 * Flush moves the pending lines to disk, either by appending or, when the cap would be passed, by
 * rewriting the file without its oldest lines.
 */
#include "game/ads/analytics_log.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/storage/date.h"
#include "engine/storage/json.h"

namespace tollmere {

void AnalyticsLog::Configure(AnalyticsLogSettings settings) {
  // Must come before the settings change, so that lines already gathered go to the folder they
  // were meant for.
  Flush();
  settings_ = std::move(settings);
}

std::filesystem::path AnalyticsLog::FilePath() const {
  return settings_.folder.empty() ? std::filesystem::path{} : settings_.folder / FILE_NAME;
}

void AnalyticsLog::Append(std::string_view event, const std::map<std::string, std::string>& params,
                          int64_t calendarSeconds) {
  engine::Json line = engine::Json::MakeObject();
  line["time"] = engine::FormatDate(calendarSeconds);
  line["event"] = std::string(event);
  if (!params.empty()) {
    engine::Json values = engine::Json::MakeObject();
    for (auto& [key, value] : params) values[key] = value;
    line["params"] = std::move(values);
  }
  std::string text = line.Dump();
  recent_.push_back(text);
  // The 65th line pushes out the first.
  if (recent_.size() > AnalyticsLogSettings::RECENT_KEPT) recent_.pop_front();
  if (!settings_.folder.empty()) pending_.push_back(std::move(text));
}

// Sizes count one extra byte per line for its newline. With a cap of 100, three stored lines of 40
// bytes and 10 incoming make 130; dropping two brings that to 50, so the newest one stays.
void AnalyticsLog::Trim(std::vector<std::string>& lines, size_t incoming) const {
  size_t total = incoming;
  for (auto& l : lines) total += l.size() + 1;
  if (total <= settings_.maxBytes) return;
  // Drop the oldest until half the cap is free, so a full file is not rewritten at every frame.
  size_t drop = 0;
  while (drop < lines.size() && total > settings_.maxBytes / 2) total -= lines[drop++].size() + 1;
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(drop));
}

void AnalyticsLog::Flush() {
  if (pending_.empty() || settings_.folder.empty()) return;
  std::error_code error;
  std::filesystem::create_directories(settings_.folder, error);
  auto path = FilePath();
  size_t incoming = 0;
  for (auto& l : pending_) incoming += l.size() + 1;
  // A single line larger than the cap is not kept.
  std::erase_if(pending_, [this](const std::string& l) { return l.size() + 1 > settings_.maxBytes / 2; });
  auto size = std::filesystem::file_size(path, error);
  // A file that doesn't exist yet also ends up here and counts as empty.
  if (error) size = 0;
  if (size + incoming <= settings_.maxBytes) {
    std::ofstream out(path, std::ios::app | std::ios::binary);
    for (auto& l : pending_) out << l << '\n';
    if (!out) engine::Log::Warning("analytics: could not append to {}", path.string());
  } else {
    std::vector<std::string> lines;
    {
      std::ifstream in(path, std::ios::binary);
      for (std::string l; std::getline(in, l);)
        if (!l.empty()) lines.push_back(std::move(l));
    }
    incoming = 0;
    for (auto& l : pending_) incoming += l.size() + 1;
    Trim(lines, incoming);
    // The new content goes to a side file that then replaces the old one, so an interrupted write
    // leaves the old file whole. The inner blocks close both streams before the rename.
    auto fresh = path;
    fresh += ".new";
    {
      std::ofstream out(fresh, std::ios::trunc | std::ios::binary);
      for (auto& l : lines) out << l << '\n';
      for (auto& l : pending_) out << l << '\n';
      if (!out) engine::Log::Warning("analytics: could not write {}", fresh.string());
    }
    std::filesystem::rename(fresh, path, error);
    if (error) engine::Log::Warning("analytics: could not replace {}: {}", path.string(), error.message());
  }
  // Cleared even after a failed write, so a folder that can't be written to doesn't make the list
  // grow without end.
  pending_.clear();
}

}  // namespace tollmere
