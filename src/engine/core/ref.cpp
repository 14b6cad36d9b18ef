#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {
// Generations are odd while a slot is taken; a freed slot's generation moves on, so old handles read false.
struct Slots {
  std::vector<uint32_t> generations{0};
  std::vector<uint32_t> free;
};
Slots& Table() {
  static Slots slots;
  return slots;
}
}  // namespace

Handled::Handled() {
  Slots& t = Table();
  if (t.free.empty()) {
    slot_ = static_cast<uint32_t>(t.generations.size());
    t.generations.push_back(0);
  } else {
    slot_ = t.free.back();
    t.free.pop_back();
  }
  generation_ = ++t.generations[slot_];
}

Handled::~Handled() {
  Slots& t = Table();
  ++t.generations[slot_];
  t.free.push_back(slot_);
}

bool Handled::Alive(uint32_t slot, uint32_t generation) {
  const Slots& t = Table();
  return slot < t.generations.size() && t.generations[slot] == generation;
}

}  // namespace engine
