// Every round shape darkens its neighbours as a sphere would: this is what makes the parts look like one toy.
#include "engine/mesh/kit.h"

namespace engine {

namespace {
constexpr float SMALLEST_BLOCKER = .11f;  // smaller shapes shade too little to be worth the time
constexpr float STRENGTH = .6f;
constexpr float TOUCHING = 1e-6f;
}  // namespace

void Kit::Occlude(glm::vec3 p, float r) {
  r *= glm::length(glm::vec3(frame_[0]));
  if (r > SMALLEST_BLOCKER) blockers_.push_back({frame_ * glm::vec4(p, 1), r, firstVert_, model_.verts.size()});
}

void Kit::Bake(float occlusion) {
  for (auto& b : blockers_)
    for (size_t i = 0; i < model_.verts.size(); i++) {
      if (i >= b.from && i < b.to) continue;
      Vertex& v = model_.verts[i];
      glm::vec3 d = b.p - v.pos;
      float far2 = glm::dot(d, d) + TOUCHING, facing = glm::dot(d, v.normal);
      if (facing > 0) v.open *= 1 - occlusion * STRENGTH * facing / std::sqrt(far2) * std::min(b.r * b.r / far2, 1.f);
    }
}

}  // namespace engine
