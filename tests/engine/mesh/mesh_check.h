#pragma once
// Checks any model must pass: finite, indexed in range, unit normals, inside its bounds, and closed.
#include <glm/glm.hpp>
#include <map>
#include <string>
#include <vector>

#include "engine/mesh/model.h"

namespace meshcheck {

// Empty when the model is sound; otherwise what is wrong with it.
inline std::string Faults(const engine::Model& m) {
  if (m.index.empty() || m.index.size() % 3) return "no whole triangles";
  for (uint32_t i : m.index)
    if (i >= m.verts.size()) return "index out of range";
  for (auto& v : m.verts) {
    for (int i = 0; i < 3; i++)
      if (!std::isfinite(v.pos[i]) || !std::isfinite(v.normal[i])) return "not finite";
    if (std::abs(glm::length(v.normal) - 1) > 1e-3f) return "normal not unit";
    if (glm::any(glm::lessThan(v.pos, m.boundsMin - 1e-5f)) || glm::any(glm::greaterThan(v.pos, m.boundsMax + 1e-5f)))
      return "vertex outside bounds";
    if (v.joint < 0 || v.joint >= float(engine::JOINT_COUNT)) return "no such joint";
  }
  return {};
}

// Welds points closer than `weld` and counts edges: a closed surface uses every edge once each way.
inline int OpenEdges(const engine::Model& m, float weld = 1e-4f) {
  std::vector<uint32_t> id(m.verts.size());
  std::map<std::tuple<long, long, long>, uint32_t> cells;
  for (size_t i = 0; i < m.verts.size(); i++) {
    glm::vec3 q = glm::round(m.verts[i].pos / weld);
    id[i] = cells.emplace(std::tuple{long(q.x), long(q.y), long(q.z)}, uint32_t(i)).first->second;
  }
  std::map<std::pair<uint32_t, uint32_t>, int> edges;
  for (size_t t = 0; t < m.index.size(); t += 3)
    for (int e = 0; e < 3; e++) {
      uint32_t a = id[m.index[t + e]], b = id[m.index[t + (e + 1) % 3]];
      if (a == b) continue;
      edges[{std::min(a, b), std::max(a, b)}] += a < b ? 1 : -1;
    }
  int open = 0;
  for (auto& [edge, balance] : edges) open += balance != 0;
  return open;
}

}  // namespace meshcheck
