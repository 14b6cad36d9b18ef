/*
 * Holds a tagged value tree that the engine can use without touching the JSON library, which stays
 * inside the two converters at the top. Parse hands text to the library and copies the result into
 * the tree with FromLibrary; Dump goes the other way through ToLibrary. Reads do not fail on a
 * mismatch: a wrong type, an absent key or an index out of range yields the caller's default, a
 * shared null or an empty list, so lookups can be chained. Objects are plain vectors of pairs,
 * which keeps insertion order and makes each key lookup a linear scan.
 */
#include "engine/storage/json.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/storage/date.h"

namespace engine {
namespace {
// Failed lookups return a reference to this one null; being static, it outlives the call.
const Json& Null() {
  static const Json null;
  return null;
}

using Library = nlohmann::ordered_json;

Json FromLibrary(const Library& j) {
  switch (j.type()) {
    case Library::value_t::boolean: return Json(j.get<bool>());
    case Library::value_t::number_integer: return Json(j.get<int64_t>());
    case Library::value_t::number_unsigned: {  // the library reads every positive integer as unsigned
      uint64_t u = j.get<uint64_t>();
      // 9223372036854775807 still fits and becomes Int; 9223372036854775808 is one too many for
      // int64 and stays UInt.
      return u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? Json(static_cast<int64_t>(u)) : Json(u);
    }
    case Library::value_t::number_float: return Json(j.get<double>());
    case Library::value_t::string: return Json(j.get_ref<const std::string&>());
    case Library::value_t::array: {
      Json a = Json::MakeArray();
      for (auto& e : j) a.Push(FromLibrary(e));
      return a;
    }
    case Library::value_t::object: {
      Json o = Json::MakeObject();
      // A new key is appended, so the members keep the order they have in the text.
      for (auto& [k, v] : j.items()) o[k] = FromLibrary(v);
      return o;
    }
    // Null lands here, as does any library type with no counterpart in Json.
    default: return Json();
  }
}

Library ToLibrary(const Json& j) {
  switch (j.GetType()) {
    case Json::Type::Null: return nullptr;
    case Json::Type::Bool: return j.AsBool();
    case Json::Type::Int: return j.AsInt();
    case Json::Type::UInt: return j.AsUInt();
    case Json::Type::Double: return j.AsDouble();
    case Json::Type::String: return j.AsString();
    case Json::Type::Array: {
      Library a = Library::array();
      for (auto& e : j.Elements()) a.push_back(ToLibrary(e));
      return a;
    }
    case Json::Type::Object: {
      Library o = Library::object();
      for (auto& [k, v] : j.Members()) o[k] = ToLibrary(v);
      return o;
    }
  }
  return nullptr;
}
}  // namespace

Json Json::MakeArray() {
  Json j;
  j.value_ = std::vector<Json>{};
  return j;
}

Json Json::MakeObject() {
  Json j;
  j.value_ = std::vector<Member>{};
  return j;
}

Json Json::Date(int64_t seconds) { return Json(FormatDate(seconds)); }

bool Json::AsBool(bool otherwise) const {
  if (auto* b = std::get_if<bool>(&value_)) return *b;
  return otherwise;
}

// A double is cut toward zero, so 2.9 gives 2 and -2.9 gives -2. NaN, infinity and values beyond
// the range give the default instead of an undefined cast.
int64_t Json::AsInt(int64_t otherwise) const {
  if (auto* i = std::get_if<int64_t>(&value_)) return *i;
  if (auto* u = std::get_if<uint64_t>(&value_))
    return *u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? static_cast<int64_t>(*u) : otherwise;
  if (auto* d = std::get_if<double>(&value_)) {
    constexpr double LIMIT = 9.2e18;  // inside int64's range, so the cast is defined
    return std::isfinite(*d) && std::fabs(*d) < LIMIT ? static_cast<int64_t>(*d) : otherwise;
  }
  return otherwise;
}

uint64_t Json::AsUInt(uint64_t otherwise) const {
  if (auto* u = std::get_if<uint64_t>(&value_)) return *u;
  if (auto* i = std::get_if<int64_t>(&value_)) return *i >= 0 ? static_cast<uint64_t>(*i) : otherwise;
  if (auto* d = std::get_if<double>(&value_)) {
    // Just under 2^64, about 1.845e19, so the cast below is defined. Negative fractions such as
    // -0.5 fail the check for zero and give the default.
    constexpr double LIMIT = 1.8e19;
    return std::isfinite(*d) && *d >= 0 && *d < LIMIT ? static_cast<uint64_t>(*d) : otherwise;
  }
  return otherwise;
}

double Json::AsDouble(double otherwise) const {
  if (auto* d = std::get_if<double>(&value_)) return *d;
  if (auto* i = std::get_if<int64_t>(&value_)) return static_cast<double>(*i);
  if (auto* u = std::get_if<uint64_t>(&value_)) return static_cast<double>(*u);
  return otherwise;
}

std::string Json::AsString(std::string otherwise) const {
  if (auto* s = std::get_if<std::string>(&value_)) return *s;
  return otherwise;
}

// Only text is parsed as a date; a number is not taken as seconds and gives the default, as does
// text that ParseDate rejects.
int64_t Json::AsDate(int64_t otherwise) const {
  if (auto* s = std::get_if<std::string>(&value_)) return ParseDate(*s).value_or(otherwise);
  return otherwise;
}

size_t Json::Size() const {
  if (auto* a = std::get_if<std::vector<Json>>(&value_)) return a->size();
  if (auto* o = std::get_if<std::vector<Member>>(&value_)) return o->size();
  return 0;
}

const Json& Json::At(size_t index) const {
  auto* a = std::get_if<std::vector<Json>>(&value_);
  return a && index < a->size() ? (*a)[index] : Null();
}

// On anything but a null or an array the value is dropped and the target stays as it was.
void Json::Push(Json value) {
  if (IsNull()) value_ = std::vector<Json>{};
  if (auto* a = std::get_if<std::vector<Json>>(&value_)) a->push_back(std::move(value));
}

const std::vector<Json>& Json::Elements() const {
  static const std::vector<Json> none;
  auto* a = std::get_if<std::vector<Json>>(&value_);
  return a ? *a : none;
}

// A member whose value is null counts as present, which operator[] alone cannot tell from a
// missing one.
bool Json::Has(std::string_view key) const {
  for (auto& [k, v] : Members())
    if (k == key) return true;
  return false;
}

const Json& Json::operator[](std::string_view key) const {
  for (auto& [k, v] : Members())
    if (k == key) return v;
  return Null();
}

// The reference points into the member vector, so adding another member to the same object may
// invalidate it.
Json& Json::operator[](std::string_view key) {
  if (IsNull()) value_ = std::vector<Member>{};
  auto* o = std::get_if<std::vector<Member>>(&value_);
  if (!o) {  // a scalar or an array asked for a member becomes an object, as a document being built expects
    value_ = std::vector<Member>{};
    o = std::get_if<std::vector<Member>>(&value_);
  }
  for (auto& [k, v] : *o)
    if (k == key) return v;
  o->emplace_back(std::string(key), Json());
  return o->back().second;
}

bool Json::Remove(std::string_view key) {
  auto* o = std::get_if<std::vector<Member>>(&value_);
  return o && std::erase_if(*o, [&](const Member& m) { return m.first == key; }) > 0;
}

const std::vector<Json::Member>& Json::Members() const {
  static const std::vector<Member> none;
  auto* o = std::get_if<std::vector<Member>>(&value_);
  return o ? *o : none;
}

bool Json::operator==(const Json& other) const {
  // 1 is 1 whether it was made signed or unsigned.
  bool integral = (GetType() == Type::Int || GetType() == Type::UInt);
  bool otherIntegral = (other.GetType() == Type::Int || other.GetType() == Type::UInt);
  if (integral && otherIntegral && GetType() != other.GetType()) {
    const Json& s = GetType() == Type::Int ? *this : other;
    const Json& u = GetType() == Type::Int ? other : *this;
    return s.AsInt() >= 0 && static_cast<uint64_t>(s.AsInt()) == u.AsUInt();
  }
  // Same types compare by content. Int and Double never match, so 1 differs from 1.0, and objects
  // with equal members in another order differ too.
  return value_ == other.value_;
}

std::string Json::Dump(bool pretty) const {
  constexpr int INDENT = 2;
  // Broken UTF-8 in a text is replaced rather than losing the whole document.
  return ToLibrary(*this).dump(pretty ? INDENT : -1, ' ', false, Library::error_handler_t::replace);
}

std::optional<Json> Json::Parse(std::string_view text) {
  // The last argument turns exceptions off: bad text comes back as a discarded value, which
  // becomes nothing here.
  Library parsed = Library::parse(text.begin(), text.end(), nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return FromLibrary(parsed);
}

}  // namespace engine
