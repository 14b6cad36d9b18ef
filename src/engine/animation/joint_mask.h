#pragma once
// Which joints of a model a layer of animation touches.
#include <cstdint>
#include <initializer_list>

#include "engine/mesh/model.h"

namespace engine {

class JointMask {
 public:
  constexpr JointMask() = default;  // every joint
  constexpr JointMask(std::initializer_list<Joint> joints) : bits_(0) {
    for (Joint j : joints) bits_ |= uint16_t(1u << j);
  }
  constexpr bool Has(int joint) const { return bits_ & (1u << joint); }

 private:
  uint16_t bits_ = (1u << JOINT_COUNT) - 1;
};

}  // namespace engine
