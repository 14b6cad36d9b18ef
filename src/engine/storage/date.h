#pragma once
// Dates are 64-bit seconds since 1970 (UTC) in the game and ISO 8601 text in documents.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string FormatDate(int64_t seconds);  // "2024-03-01T08:30:00Z"
// Reads "YYYY-MM-DDTHH:MM:SS" with "Z" or an offset such as "+09:00"; a date alone is midnight.
std::optional<int64_t> ParseDate(std::string_view text);

}  // namespace engine
