#include "content/island/land.h"

#include <algorithm>
#include <cmath>

#include "engine/mesh/kit.h"
#include "engine/mesh/knot.h"
#include "engine/mesh/place.h"

namespace content {

using glm::vec2;
using glm::vec3;
using glm::vec4;

namespace {
constexpr float OUTLINE_STEP = .3f;        // the smoothed coast has a point about this often
constexpr float COAST_WOBBLE = .22f, BEACH_WOBBLE = .4f;
constexpr float PATH_MELT = .8f, POND_MELT = 1.5f, POND_RIM = .5f, RIM_MELT = .5f;
constexpr float OUTSIDE = 9;               // path distance written where there is no land
constexpr float SEA_DEPTH = 1;
constexpr float WALL_DROP = 1.25f;  // the wall profile below is drawn for this cliff, and reaches under the sea             // the sea slab's half thickness
constexpr int GRASS = 0x68C84C, SEA = 0x1C8FE8;

float Cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }
float Segment(vec2 p, vec2 a, vec2 b) {
  vec2 ab = b - a;
  return glm::distance(p, a + ab * std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-9f), 0.f, 1.f));
}
float RoundBox(vec2 p, vec2 centre, vec2 half, float r) {
  vec2 q = glm::abs(p - centre) - half + r;
  return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// The coast through every plan point, closed, as a dense anticlockwise polygon.
std::vector<vec2> Smooth(const std::vector<vec2>& coast) {
  std::vector<vec2> out;
  size_t n = coast.size();
  for (size_t i = 0; i < n; i++) {
    std::vector<engine::Knot> four;
    for (size_t j = 0; j < 4; j++) four.push_back({vec3(coast[(i + n - 1 + j) % n], 0), 1});
    int steps = std::max(1, int(glm::distance(coast[i], coast[(i + 1) % n]) / OUTLINE_STEP));
    // The middle third of a four-knot curve runs from the second knot to the third.
    for (int s = 0; s < steps; s++) out.push_back(vec2(engine::Along(four, (1 + float(s) / steps) / 3).p));
  }
  float area = 0;
  for (size_t i = 0; i < out.size(); i++) area += Cross(out[i], out[(i + 1) % out.size()]);
  if (area < 0) std::reverse(out.begin(), out.end());
  return out;
}

// Ear clipping: the top of any simple coast, however bent.
std::vector<uint32_t> Triangulate(const std::vector<vec2>& poly) {
  std::vector<uint32_t> left(poly.size()), tris;
  for (size_t i = 0; i < left.size(); i++) left[i] = uint32_t(i);
  auto inside = [&](vec2 p, vec2 a, vec2 b, vec2 c) { return Cross(b - a, p - a) > 0 && Cross(c - b, p - b) > 0 && Cross(a - c, p - c) > 0; };
  size_t guard = 0;
  while (left.size() > 3 && guard < left.size()) {
    bool cut = false;
    for (size_t i = 0; i < left.size() && !cut; i++) {
      uint32_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      if (Cross(poly[b] - poly[a], poly[c] - poly[b]) <= 0) continue;
      bool ear = true;
      for (uint32_t o : left)
        if (o != a && o != b && o != c && inside(poly[o], poly[a], poly[b], poly[c])) ear = false;
      if (!ear) continue;
      tris.insert(tris.end(), {a, b, c});
      left.erase(left.begin() + long(i));
      cut = true;
    }
    guard = cut ? 0 : guard + 1;
  }
  if (left.size() == 3) tris.insert(tris.end(), {left[0], left[1], left[2]});
  return tris;
}
}  // namespace

LandShape::LandShape(const LandPlan& plan) : plan_(plan), outline_(Smooth(plan.coast)) {}

float LandShape::Cliff(vec2 p) const {
  float d = 1e9f;
  bool in = false;
  for (size_t i = 0, j = outline_.size() - 1; i < outline_.size(); j = i++) {
    vec2 a = outline_[j], b = outline_[i];
    d = std::min(d, Segment(p, a, b));
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x)) in = !in;
  }
  return Signed(p, d, in);
}

float LandShape::Signed(vec2 p, float coast, bool in) const {
  return (in ? -coast : coast) + COAST_WOBBLE * std::sin(p.x * .9f + 1) * std::cos(p.y * .7f);
}

float LandShape::Beach(vec2 p) const { return BeachFrom(p, Cliff(p)); }

float LandShape::BeachFrom(vec2 p, float cliff) const {
  return cliff - plan_.beachWidth - BEACH_WOBBLE * std::sin(p.x * .45f + 4);
}

// Texels are taken in square blocks. The coast segment nearest any texel of a block lies within the block's
// nearest distance plus its diagonal of the block's centre, so only those segments are measured; the minimum
// over them is the minimum over all. Inside or out comes from where each row crosses the coast, once a row.
std::vector<float> LandShape::Beaches(const DistanceMap& map) const {
  constexpr int BLOCK = 8;
  const float texel = map.span / float(map.size);
  // Slack for rounding: a segment kept needlessly costs time, one dropped wrongly would change the land.
  const float reach = float(BLOCK) * texel * 1.4143f * 1.01f + 1e-3f;
  const size_t n = outline_.size();
  std::vector<float> out(size_t(map.size) * size_t(map.size));
  std::vector<float> nearest(out.size(), 1e9f);
  std::vector<uint32_t> near;
  std::vector<float> toCentre(n);
  for (int by = 0; by < map.size; by += BLOCK)
    for (int bx = 0; bx < map.size; bx += BLOCK) {
      int ex = std::min(bx + BLOCK, map.size), ey = std::min(by + BLOCK, map.size);
      vec2 centre = map.origin + (vec2(bx + ex, by + ey) * .5f) * texel;
      float closest = 1e9f;
      for (size_t i = 0, j = n - 1; i < n; j = i++) {
        toCentre[i] = Segment(centre, outline_[j], outline_[i]);
        closest = std::min(closest, toCentre[i]);
      }
      near.clear();
      for (size_t i = 0; i < n; i++)
        if (toCentre[i] <= closest + reach) near.push_back(uint32_t(i));
      for (int y = by; y < ey; y++)
        for (int x = bx; x < ex; x++) {
          vec2 p = map.TexelCentre(x, y);
          float d = 1e9f;
          for (uint32_t i : near) d = std::min(d, Segment(p, outline_[(i + n - 1) % n], outline_[i]));
          nearest[size_t(y) * map.size + x] = d;
        }
    }
  std::vector<float> crossings;
  for (int y = 0; y < map.size; y++) {
    float py = map.TexelCentre(0, y).y;
    crossings.clear();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      vec2 a = outline_[j], b = outline_[i];
      if ((a.y > py) != (b.y > py)) crossings.push_back(a.x + (py - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(crossings.begin(), crossings.end());
    size_t passed = 0;  // crossings at or left of the texel; the texel is inside when an odd number lie right of it
    for (int x = 0; x < map.size; x++) {
      vec2 p = map.TexelCentre(x, y);
      while (passed < crossings.size() && !(p.x < crossings[passed])) passed++;
      bool in = (crossings.size() - passed) % 2 == 1;
      size_t at = size_t(y) * map.size + x;
      out[at] = BeachFrom(p, Signed(p, nearest[at], in));
    }
  }
  return out;
}

float LandShape::Water(vec2 p) const {
  float d = 1e9f;
  for (auto& pool : plan_.pond) d = engine::SmoothMin(d, glm::distance(p, pool.centre) - pool.radius, POND_MELT);
  for (auto& wake : plan_.wakes) d = std::min(d, glm::distance(p, wake.centre) - wake.radius);
  return d;
}

float LandShape::Path(vec2 p) const {
  float d = 1e9f;
  for (auto& c : plan_.clearings) d = std::min(d, RoundBox(p, c.centre, c.half, c.round));
  for (auto& path : plan_.paths)
    for (size_t i = 0; i + 1 < path.points.size(); i++)
      d = engine::SmoothMin(d, Segment(p, path.points[i], path.points[i + 1]) - path.width / 2, PATH_MELT);
  float pond = 1e9f;
  for (auto& pool : plan_.pond) pond = engine::SmoothMin(pond, glm::distance(p, pool.centre) - pool.radius, POND_MELT);
  return engine::SmoothMin(d, pond - POND_RIM, RIM_MELT);
}

Land BuildLand(const LandPlan& plan) {
  LandShape shape(plan);
  const auto& ring = shape.Outline();
  Land land;

  vec2 lo(1e9f), hi(-1e9f);
  for (vec2 p : ring) lo = glm::min(lo, p), hi = glm::max(hi, p);
  DistanceMap& map = land.map;
  map.span = std::max(hi.x - lo.x, hi.y - lo.y) + 2 * plan.margin;
  map.size = int(std::ceil(map.span / plan.texel));
  map.origin = (lo + hi) / 2.f - map.span / 2;
  map.texels.reserve(size_t(map.size) * map.size);
  std::vector<float> beaches = shape.Beaches(map);
  for (int y = 0; y < map.size; y++)
    for (int x = 0; x < map.size; x++) {
      vec2 p = map.TexelCentre(x, y);
      float beach = beaches[size_t(y) * map.size + x];
      map.texels.push_back({beach, beach < 0 ? shape.Path(p) : OUTSIDE, shape.Water(p), 0});
    }

  // Grass top: flat, its colour is the shader's.
  for (vec2 p : ring) {
    engine::Vertex& v = land.top.verts.emplace_back();
    v.pos = {p.x, 0, p.y}, v.normal = {0, 1, 0}, v.colour = vec4(engine::Rgb(GRASS), 0);
  }
  land.top.index = Triangulate(ring);
  // Seen from above with z away, anticlockwise in x, z is clockwise: turn the triangles to face up.
  for (size_t i = 0; i < land.top.index.size(); i += 3) std::swap(land.top.index[i], land.top.index[i + 1]);
  land.top.boundsMin = {lo.x, 0, lo.y}, land.top.boundsMax = {hi.x, 0, hi.y};

  // The lip and the cliff hang from the coast, pushed out along its normal.
  int n = int(ring.size());
  std::vector<vec3> outwards(n);
  for (int i = 0; i < n; i++) {
    vec2 d = ring[(i + 1) % n] - ring[(i + n - 1) % n];
    outwards[i] = glm::normalize(vec3(d.y, 0, -d.x) + vec3(0, 0, 1e-9f));
  }
  auto out = [&](int u, float by, float y) { return vec3(ring[u].x, 0, ring[u].y) + outwards[u] * by + vec3(0, y, 0); };
  float cliff = plan.cliffHeight / WALL_DROP;
  engine::Kit sides;
  sides.Skin(n, 4, {plan.colours.lip, plan.colours.lipShade, 0}, [&](int u, int v) {
    static const vec2 LIP[] = {{-.03f, -.01f}, {.16f, -.07f}, {.22f, -.24f}, {0, -.36f}};
    return vec4(out(u, LIP[v].x, LIP[v].y * (1 + .45f * (v > 1) * std::sin(u * engine::PI / 2))), v / 3.f);
  });
  sides.Skin(n, 4, {plan.colours.cliffDark, plan.colours.cliffLight, 0}, [&](int u, int v) {
    static const vec2 WALL[] = {{-.02f, -.15f}, {.08f, -.7f}, {.24f, -.8f}, {.36f, -1.4f}};
    return vec4(out(u, WALL[v].x + .13f * std::sin(u * 1.7f) * std::sin(u * .6f + v / 2) * (v > 0), WALL[v].y * cliff), v == 2 ? 1 : v ? .55f : 0);
  }).Facet();
  land.sides = sides.Done(0);

  engine::Kit sea;
  vec2 middle = map.origin + map.span / 2;
  sea.Box({middle.x, -plan.cliffHeight - SEA_DEPTH, middle.y}, {map.span, SEA_DEPTH, map.span}, .01f, SEA);
  land.sea = sea.Done(0);
  return land;
}

}  // namespace content
