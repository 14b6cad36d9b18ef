#pragma once
// Helpers for reading our own save documents back: a value that is out of range falls back to something
// playable, and says so in the log.
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/json.h"

namespace tollmere {

// The earliest date a save holds: "never" (0001-01-01T00:00:00Z).
inline constexpr int64_t MIN_DATE_TIME = -62135596800;

// An enumeration saved as its integer value. An unknown value gives `fallback`.
template <class E>
E SavedEnum(const engine::Json& value, std::initializer_list<E> known, E fallback, std::string_view what) {
  if (value.IsNumber()) {
    int64_t raw = value.AsInt();
    for (E e : known)
      if (static_cast<int64_t>(e) == raw) return e;
  }
  engine::Log::Warning("{}: saved value {} is unknown, using {}", what, value.Dump(), static_cast<int64_t>(fallback));
  return fallback;
}

}  // namespace tollmere
