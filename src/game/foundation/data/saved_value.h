#pragma once
// Helpers for reading our own save documents back: a value that is out of range falls back to something
// playable, and says so in the log. A document with any such value is set aside (kept in damaged/) before the
// next save replaces it, so that nothing is lost silently.
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

// The earliest date a save holds: "never" (0001-01-01T00:00:00Z).
inline constexpr int64_t MIN_DATE_TIME = -62135596800;

// One saved document as read at load. A missing value reads as its default without a word; a value of the wrong
// type or out of range reads as its default too, and sets the document aside.
class SavedDocument {
 public:
  explicit SavedDocument(std::string_view saveId) : id_(saveId), document_(SaveStore::Load(saveId)) {}
  explicit operator bool() const { return document_.has_value(); }
  const engine::Json& operator*() const { return *document_; }
  const engine::Json* operator->() const { return &*document_; }
  std::string_view Id() const { return id_; }

  void DoesNotFit(std::string_view why) const { SaveStore::SetAside(id_, why); }

  // The value as an object or an array; anything else reads as none of its kind.
  const engine::Json& Object(const engine::Json& value, std::string_view what) const {
    return Kind(value, engine::Json::Type::Object, what, "an object");
  }
  // An object of known members: one it does not know is not ours, and sets the document aside too.
  const engine::Json& Object(const engine::Json& value, std::string_view what,
                             std::initializer_list<std::string_view> members) const {
    const engine::Json& object = Object(value, what);
    for (auto& [name, member] : object.Members())
      if (std::find(members.begin(), members.end(), name) == members.end())
        DoesNotFit(fmt::format("{} has an unknown member '{}'; dropped", what, name));
    return object;
  }
  const engine::Json& Array(const engine::Json& value, std::string_view what) const {
    return Kind(value, engine::Json::Type::Array, what, "a list");
  }
  int64_t Int(const engine::Json& value, int64_t lowest, int64_t highest, int64_t otherwise,
              std::string_view what) const {
    if (value.IsNull()) return otherwise;
    int64_t n = value.AsInt(otherwise);
    bool whole = value.GetType() != engine::Json::Type::Double || static_cast<double>(n) == value.AsDouble();
    if (!value.IsNumber() || !whole || value.AsDouble() < static_cast<double>(lowest) ||
        value.AsDouble() > static_cast<double>(highest) || n < lowest || n > highest) {
      DoesNotFit(fmt::format("{} {} is not a whole number from {} to {}; using {}", what, value.Dump(), lowest, highest,
                             otherwise));
      return otherwise;
    }
    return n;
  }
  int Int(const engine::Json& value, int lowest, int otherwise, std::string_view what) const {
    return static_cast<int>(Int(value, lowest, std::numeric_limits<int>::max(), otherwise, what));
  }
  float Float(const engine::Json& value, float lowest, float highest, float otherwise, std::string_view what) const {
    if (value.IsNull()) return otherwise;
    double x = value.AsDouble(otherwise);
    if (!value.IsNumber() || !(x >= lowest && x <= highest)) {
      DoesNotFit(fmt::format("{} {} is not a number from {} to {}; using {}", what, value.Dump(), lowest, highest,
                             otherwise));
      return otherwise;
    }
    return static_cast<float>(x);
  }
  bool Bool(const engine::Json& value, bool otherwise, std::string_view what) const {
    if (value.IsNull()) return otherwise;
    if (value.GetType() != engine::Json::Type::Bool) {
      DoesNotFit(fmt::format("{} {} is not true or false; using {}", what, value.Dump(), otherwise));
      return otherwise;
    }
    return value.AsBool();
  }
  int64_t Date(const engine::Json& value, int64_t otherwise, std::string_view what) const {
    if (value.IsNull()) return otherwise;
    constexpr int64_t NONE = std::numeric_limits<int64_t>::min();
    int64_t date = value.AsDate(NONE);
    if (date == NONE) {
      DoesNotFit(fmt::format("{} {} is not a date; using none", what, value.Dump()));
      return otherwise;
    }
    return date;
  }
  // An id saved as an object's key, in decimal.
  template <class N>
  std::optional<N> Key(std::string_view key, std::string_view what) const {
    N n{};
    auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), n);
    if (error == std::errc() && end == key.data() + key.size()) return n;
    DoesNotFit(fmt::format("{} '{}' is not an id; dropped", what, key));
    return std::nullopt;
  }
  // An enumeration saved as its integer value. An unknown value gives `fallback`.
  template <class E>
  E Enum(const engine::Json& value, std::initializer_list<E> known, E fallback, std::string_view what) const {
    if (value.IsNumber()) {
      int64_t raw = value.AsInt();
      for (E e : known)
        if (static_cast<int64_t>(e) == raw) return e;
    }
    DoesNotFit(fmt::format("{} {} is unknown; using {}", what, value.Dump(), static_cast<int64_t>(fallback)));
    return fallback;
  }

 private:
  const engine::Json& Kind(const engine::Json& value, engine::Json::Type type, std::string_view what,
                           std::string_view name) const {
    static const engine::Json none;
    if (value.GetType() == type || value.IsNull()) return value;
    DoesNotFit(fmt::format("{} should be {}", what, name));
    return none;
  }

  std::string id_;
  std::optional<engine::Json> document_;
};

}  // namespace tollmere
