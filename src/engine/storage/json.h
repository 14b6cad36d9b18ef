#pragma once
// A JSON value of our own, so that no header needs the JSON library: null, bool, 64-bit integers, double, text,
// arrays and objects that keep their insertion order. Getters take a default for a missing or mistyped value.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Json {
 public:
  enum class Type { Null, Bool, Int, UInt, Double, String, Array, Object };
  using Member = std::pair<std::string, Json>;

  Json() = default;
  Json(std::nullptr_t) {}
  Json(bool b) : value_(b) {}
  template <class I>
    requires std::is_integral_v<I> && std::is_signed_v<I>
  Json(I i) : value_(static_cast<int64_t>(i)) {}
  template <class U>
    requires std::is_integral_v<U> && std::is_unsigned_v<U> && (!std::is_same_v<U, bool>)
  Json(U u) : value_(static_cast<uint64_t>(u)) {}
  Json(float f) : value_(double{f}) {}
  Json(double d) : value_(d) {}
  Json(const char* s) : value_(std::string(s)) {}
  Json(std::string_view s) : value_(std::string(s)) {}
  Json(std::string s) : value_(std::move(s)) {}
  static Json MakeArray();
  static Json MakeObject();
  // A date, kept as seconds since 1970 and written as ISO 8601 text ("2024-03-01T08:30:00Z").
  static Json Date(int64_t seconds);

  Type GetType() const { return static_cast<Type>(value_.index()); }
  bool IsNull() const { return GetType() == Type::Null; }
  bool IsNumber() const { return GetType() == Type::Int || GetType() == Type::UInt || GetType() == Type::Double; }

  // Numbers convert among themselves (a float read from "1" works); anything else gives the default.
  bool AsBool(bool otherwise = false) const;
  int64_t AsInt(int64_t otherwise = 0) const;
  uint64_t AsUInt(uint64_t otherwise = 0) const;
  double AsDouble(double otherwise = 0) const;
  float AsFloat(float otherwise = 0) const { return static_cast<float>(AsDouble(otherwise)); }
  std::string AsString(std::string otherwise = {}) const;
  int64_t AsDate(int64_t otherwise = 0) const;

  // Arrays.
  size_t Size() const;  // elements of an array, members of an object
  const Json& At(size_t index) const;  // null when out of range
  void Push(Json value);  // a null becomes an array
  const std::vector<Json>& Elements() const;

  // Objects. Keys are text; ids are written as their decimal text.
  bool Has(std::string_view key) const;
  const Json& operator[](std::string_view key) const;  // null when missing
  Json& operator[](std::string_view key);  // adds a null member; a null becomes an object
  bool Remove(std::string_view key);
  const std::vector<Member>& Members() const;

  bool operator==(const Json& other) const;

  std::string Dump(bool pretty = false) const;
  static std::optional<Json> Parse(std::string_view text);  // nothing when the text is not JSON

 private:
  std::variant<std::nullptr_t, bool, int64_t, uint64_t, double, std::string, std::vector<Json>, std::vector<Member>>
      value_;
};

}  // namespace engine
