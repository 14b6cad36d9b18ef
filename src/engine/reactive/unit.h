#pragma once
// The value of a stream that only says "now".
namespace engine {
struct Unit {
  bool operator==(const Unit&) const = default;
};
}  // namespace engine
