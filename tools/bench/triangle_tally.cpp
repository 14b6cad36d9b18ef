/*
 * Walks the meshes of the render world, keeps those the main camera would see in a portrait frame,
 * and adds up their triangles under one name per object, then prints the shares from largest to
 * smallest. The total covers all the meshes seen, including those in rows that the limit leaves
 * out. Without a main camera it prints nothing.
 */
#include "triangle_tally.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"

namespace bench {

void PrintTriangleTally(std::FILE* out, int rows) {
  auto& world = engine::RenderWorld::Of();
  engine::Camera* camera = world.MainCamera();
  if (!camera) return;
  constexpr float PORTRAIT_ASPECT = 540.f / 960.f;
  engine::Frustum seen(camera->Projection(PORTRAIT_ASPECT) * camera->View());
  struct Share {
    int copies = 0;
    long triangles = 0, each = 0;
  };
  std::map<std::string, Share> shares;
  long total = 0;
  world.Meshes().Each([&](const engine::MeshRenderer& r) {
    if (!r.visible || !r.model || r.model->index.empty() || !camera->Sees(r.GetObject().Layer())) return;
    if (!seen.Sees(r.WorldBounds())) return;
    const engine::Object& o = r.GetObject();
    // The parent's name goes in front, so children of one name under differently named parents get
    // rows of their own.
    std::string name = o.Parent() ? o.Parent()->Name() + "/" + o.Name() : o.Name();
    // Three indices make a triangle: 300 indices give 100, or 200 when outlined.
    long triangles = long(r.model->index.size() / 3) * (r.outlined ? 2 : 1);
    Share& s = shares[name];
    s.copies++, s.triangles += triangles, s.each = std::max(s.each, triangles);
    total += triangles;
  });
  std::vector<std::pair<std::string, Share>> sorted(shares.begin(), shares.end());
  std::sort(sorted.begin(), sorted.end(), [](auto& a, auto& b) { return a.second.triangles > b.second.triangles; });
  std::fprintf(out, "triangles seen: %ld\n%8s %6s %8s  %s\n", total, "total", "copies", "largest", "object");
  for (int i = 0; i < rows && i < int(sorted.size()); i++) {
    auto& [name, s] = sorted[i];
    std::fprintf(out, "%8ld %6d %8ld  %s\n", s.triangles, s.copies, s.each, name.c_str());
  }
}

}  // namespace bench
