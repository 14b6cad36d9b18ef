/*
 * Converts between seconds and ISO text by way of a day count. FormatDate splits seconds into days
 * and a time of day; ParseDate reads fields by position and puts them together again. Both lean on
 * calendar helpers that count years from March.
 */
#include "engine/storage/date.h"

#include <charconv>

#include <fmt/format.h>

namespace engine {
namespace {
constexpr int64_t SECONDS_PER_DAY = 86400;
constexpr int64_t SECONDS_PER_HOUR = 3600;
constexpr int64_t SECONDS_PER_MINUTE = 60;

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
  // With January and February counted to the year before, the leap day comes last and shifts no
  // month. 2024-03-01 gives era 5, yoe 24, doy 0, doe 8766 and day 19783.
  y -= m <= 2;
  // Division truncates towards zero, so negative years are shifted first to round down: -1 falls
  // in era -1.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int64_t& y, unsigned& m, unsigned& d) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Taking out the leap days leaves 365 to a year; the last term keeps day 146096, the era's last,
  // in year 399.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = doy - (153 * mp + 2) / 5 + 1;
  m = mp < 10 ? mp + 3 : mp - 9;
  y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
}

bool Number(std::string_view text, size_t at, size_t digits, int64_t& out) {
  if (at + digits > text.size()) return false;
  auto [end, error] = std::from_chars(text.data() + at, text.data() + at + digits, out);
  // Parsing must use up the whole field, so "7x" fails.
  return error == std::errc() && end == text.data() + at + digits;
}
}  // namespace

std::string FormatDate(int64_t seconds) {
  int64_t days = seconds / SECONDS_PER_DAY, rest = seconds % SECONDS_PER_DAY;
  // Before 1970 the remainder can be negative: -1 becomes day -1 with 86399 s,
  // 1969-12-31T23:59:59Z.
  if (rest < 0) {
    rest += SECONDS_PER_DAY;
    days--;
  }
  int64_t y;
  unsigned m, d;
  CivilFromDays(days, y, m, d);
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", y, m, d, rest / SECONDS_PER_HOUR,
                     rest % SECONDS_PER_HOUR / SECONDS_PER_MINUTE, rest % SECONDS_PER_MINUTE);
}

std::optional<int64_t> ParseDate(std::string_view text) {
  int64_t y, mo, d, h = 0, mi = 0, s = 0;
  if (!Number(text, 0, 4, y) || text.size() < 10 || text[4] != '-' || !Number(text, 5, 2, mo) || text[7] != '-' ||
      !Number(text, 8, 2, d))
    return std::nullopt;
  if (mo < 1 || mo > 12 || d < 1 || d > 31) return std::nullopt;
  size_t at = 10;
  int64_t offset = 0;
  if (at < text.size()) {
    if ((text[at] != 'T' && text[at] != ' ') || !Number(text, at + 1, 2, h) || text.size() < at + 6 ||
        text[at + 3] != ':' || !Number(text, at + 4, 2, mi))
      return std::nullopt;
    at += 6;
    if (at < text.size() && text[at] == ':') {
      if (!Number(text, at + 1, 2, s)) return std::nullopt;
      at += 3;
    }
    if (at < text.size() && text[at] == '.') {  // fractions of a second are dropped
      at++;
      while (at < text.size() && text[at] >= '0' && text[at] <= '9') at++;
    }
    if (at < text.size() && text[at] == 'Z') {
      at++;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
      int64_t oh, om;
      if (!Number(text, at + 1, 2, oh) || text.size() < at + 6 || text[at + 3] != ':' || !Number(text, at + 4, 2, om))
        return std::nullopt;
      offset = (text[at] == '+' ? 1 : -1) * (oh * SECONDS_PER_HOUR + om * SECONDS_PER_MINUTE);
      at += 6;
    }
    // Second 60 passes as a leap second and counts as the next minute's first.
    if (at != text.size() || h > 23 || mi > 59 || s > 60) return std::nullopt;
  }
  // Text with a positive offset runs ahead of UTC, so 09:00+09:00 is 00:00Z; with no zone the time
  // is taken as UTC.
  return DaysFromCivil(y, static_cast<unsigned>(mo), static_cast<unsigned>(d)) * SECONDS_PER_DAY +
         h * SECONDS_PER_HOUR + mi * SECONDS_PER_MINUTE + s - offset;
}

}  // namespace engine
