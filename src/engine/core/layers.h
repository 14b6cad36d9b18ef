#pragma once
// Named layers, and which pairs of them meet in physics.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class Layers {
 public:
  static constexpr int DEFAULT = 0;
  static constexpr int COUNT = 32;
  // The layer of a name; a new name takes the next free layer.
  static int Get(std::string_view name);
  static const std::string& Name(int layer);
  static uint32_t Mask(std::initializer_list<std::string_view> names);
  // Whether bodies and zones on the two layers touch. Every pair does unless switched off.
  static void SetCollides(int a, int b, bool collides);
  static bool Collides(int a, int b);
  static void Reset();

 private:
  static Layers& Table();
  std::array<std::string, COUNT> names_{"Default"};
  std::array<uint32_t, COUNT> matrix_{};
  int used_ = 1;
  Layers() { matrix_.fill(~0u); }
};

}  // namespace engine
