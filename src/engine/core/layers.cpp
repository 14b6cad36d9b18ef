/*
 * Gives layer numbers to names in order of first use, and keeps a symmetric bit matrix of the
 * pairs that collide. All of it sits in one table shared by the whole process.
 */
#include "engine/core/layers.h"

namespace engine {

Layers& Layers::Table() {
  static Layers table;
  return table;
}

int Layers::Get(std::string_view name) {
  Layers& t = Table();
  for (int i = 0; i < t.used_; i++)
    if (t.names_[i] == name) return i;
  // Once all 32 are taken, a further name shares layer 0 and is not stored.
  if (t.used_ == COUNT) return DEFAULT;
  t.names_[t.used_] = std::string(name);
  return t.used_++;
}

const std::string& Layers::Name(int layer) { return Table().names_[static_cast<size_t>(layer) % COUNT]; }

uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  // Layers 0 and 3 give 1 | 8 = 9. A name not seen before takes a layer here too.
  for (auto n : names) mask |= 1u << Get(n);
  return mask;
}

void Layers::SetCollides(int a, int b, bool collides) {
  Layers& t = Table();
  if (collides) {
    t.matrix_[a] |= 1u << b;
    t.matrix_[b] |= 1u << a;
  } else {
    t.matrix_[a] &= ~(1u << b);
    t.matrix_[b] &= ~(1u << a);
  }
}

bool Layers::Collides(int a, int b) { return (Table().matrix_[a] >> b) & 1u; }

void Layers::Reset() { Table() = Layers(); }

}  // namespace engine
