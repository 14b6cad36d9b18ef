// The kit's shapes; each is a grid handed to Skin.
#include "engine/mesh/kit.h"
#include "engine/mesh/place.h"

namespace engine {

namespace {
constexpr float SIDES_PER_UNIT = 24;  // sides of a unit ball at detail 1
constexpr int FEWEST_SIDES = 5, MOST_SIDES = 40;
constexpr float BALL_ROWS = .55f, CLAY_ROWS = .7f;
constexpr float DISC = .6f;              // a ball this much thinner in z than across is a disc: poles face +z
constexpr float TUBE_SHADE = .85f;       // a tube shades as balls a little smaller than its knots
constexpr float ROUND_TUBE = .8f;        // flatter tubes (fins, feathers) shade nothing
constexpr float TANGENT_STEP = .02f;
constexpr float DECAL_LIFT = 1.018f, LAYER_LIFT = .011f, DECAL_SINK = .5f;
constexpr float PUFF_RIM = .3f;          // puffs are about this thick at the rim for choosing their steps

// A unit sphere's point: u around, v from the bottom pole to the top.
glm::vec3 Globe(float u, float v) { return Around(u * 360, std::sin(v * PI), -std::cos(v * PI)); }
}  // namespace

// Big shapes get more sides than small ones, so the triangles go where the silhouette is.
int Kit::Sides(float r) const {
  return std::clamp(int(SIDES_PER_UNIT * detail_ * std::sqrt(r * glm::length(glm::vec3(frame_[0])))), FEWEST_SIDES, MOST_SIDES);
}

Kit& Kit::Ball(glm::vec3 p, glm::vec3 r, Paint c) {
  int nu = Sides(std::max({r.x, r.y, r.z})), nv = int(nu * BALL_ROWS) + 2;
  bool disc = r.z < DISC * std::min(r.x, r.y);
  Skin(nu, nv, c, [&](int u, int v) {
    glm::vec3 d = Globe(float(u) / nu, v / (nv - 1.f));
    if (disc) d = {d.x, d.z, d.y};
    return glm::vec4(p + d * r, d.y * .5f + .5f);
  });
  Occlude(p, std::min({r.x, r.y, r.z}));
  return *this;
}

Kit& Kit::Sculpt(const Clay& shape, Paint c) {
  int nu = Sides(shape.lumps[0].r.x * 2.2f), nv = int(nu * CLAY_ROWS);
  Skin(nu, nv, c, [&](int u, int v) {
    glm::vec3 d = Globe(float(u) / nu, v / (nv - 1.f));
    d = {d.x, d.z, d.y};
    return glm::vec4(shape.Hit(d), d.y * .5f + .5f);
  });
  Occlude(shape.lumps[0].p, shape.lumps[0].r.y);
  return *this;
}

// Three rows lie on the clay; the fourth closes the decal far inside, so it is a closed, thin solid.
Kit& Kit::Decal(const Clay& shape, const glm::mat4& where, glm::vec4 oval, int layer, Paint c, float smile) {
  int nu = Sides(std::max(oval.z, oval.w) * glm::length(glm::vec3(where[0])) * 4) & ~1;
  return Skin(nu, 4, c, [&](int u, int v) {
    glm::vec3 d = Around(360.f * u / nu, v < 3 ? v / 2.f : 0);
    glm::vec3 p = shape.Hit(where * glm::vec4(oval.x + d.x * oval.z, oval.y + d.z * oval.w + smile * d.x * d.x, 0, 1));
    return glm::vec4(p * (v < 3 ? DECAL_LIFT + layer * LAYER_LIFT : DECAL_SINK), d.z * .5f + .5f);
  });
}

Kit& Kit::Box(glm::vec3 p, glm::vec3 half, float round, Paint c) {
  constexpr int ROUND_CORNER_SIDES = 6;
  int n = Sides(round) > ROUND_CORNER_SIDES ? 3 : 2;
  return Skin(4 * n, 2 * n + 2, c, [&](int u, int v) {
    int quarter = u / n, row = std::clamp(v - 1, 0, 2 * n - 1), top = row / n;
    glm::vec3 corner(quarter < 2 ? 1 : -1, top ? 1 : -1, quarter % 3 ? -1 : 1);
    glm::vec3 q = corner * (half - round) + round * Globe((quarter + u % n / (n - 1.f)) / 4, (top + row % n / (n - 1.f)) / 2);
    if (v == 0 || v == 2 * n + 1) q.x = q.z = 0;
    return glm::vec4(p + q, q.y / half.y * .5f + .5f);
  });
}

Kit& Kit::Tube(const std::vector<Knot>& path, Paint c, float flat) {
  constexpr int FEWEST_ROWS = 2, MOST_ROWS = 5;  // rows between two knots
  float fat = 0;
  for (auto& k : path) fat = std::max(fat, k.r);
  int nu = Sides(fat * 1.2f), cap = 1 + nu / 6;
  int rows = path.size() == 2 ? 2 : int(path.size() - 1) * std::clamp(nu / 3 + (detail_ > 1), FEWEST_ROWS, MOST_ROWS) + 1;
  // The side vector is carried along the path so the tube does not twist.
  glm::vec3 side(1, .001f, .002f), ahead;
  Knot k;
  float t = 0, dome = 0;
  Skin(nu, rows + 2 * cap, c, [&](int u, int v) {
    if (u == 0) {
      int row = std::clamp(v - cap, 0, rows - 1);
      t = row / (rows - 1.f), dome = (v - cap - row) * PI / 2 / cap, k = Along(path, t);
      ahead = glm::normalize(Along(path, std::min(t + TANGENT_STEP, 1.f)).p - Along(path, std::max(t - TANGENT_STEP, 0.f)).p);
      side = glm::normalize(side - ahead * glm::dot(side, ahead));
    }
    float a = 2 * PI * u / nu;
    glm::vec3 out = side * std::cos(a) + glm::cross(ahead, side) * std::sin(a) * flat;
    return glm::vec4(k.p + (out * std::cos(dome) + ahead * std::sin(dome)) * k.r, t);
  });
  if (flat > ROUND_TUBE)
    for (auto& knot : path) Occlude(knot.p, knot.r * TUBE_SHADE);
  return *this;
}

Kit& Kit::Lathe(glm::vec3 p, const std::vector<glm::vec2>& profile, Paint c, int nu) {
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec2 q : profile) lo = glm::min(lo, q), hi = glm::max(hi, q);
  if (!nu) nu = Sides(hi.x * 1.3f);
  float height = std::max(hi.y - lo.y, 1e-6f);
  return Skin(nu, int(profile.size()), c, [&](int u, int v) {
    return glm::vec4(p + Around(360.f * u / nu, profile[v].x, profile[v].y), (profile[v].y - lo.y) / height);
  });
}

Kit& Kit::Hoop(glm::vec3 p, float radius, float thick, Paint c) {
  std::vector<glm::vec2> profile;
  int n = Sides(thick);
  for (int i = 0; i <= n; i++) profile.push_back({radius - thick * std::cos(2 * PI * i / n), thick * std::sin(2 * PI * i / n)});
  return Lathe(p, profile, c);
}

Kit& Kit::Puff(const std::vector<glm::vec2>& outline, glm::vec2 centre, float thick, Paint c) {
  constexpr int FINE_PUFF_SIDES = 11;
  int n = int(outline.size()), steps = Sides(PUFF_RIM) > FINE_PUFF_SIDES ? 3 : 2;
  static const glm::vec2 ROWS[] = {{0, -1}, {.7f, -.85f}, {.96f, -.4f}, {1, 0}, {.96f, .4f}, {.7f, .85f}, {0, 1}};
  return Skin(n * steps, 7, c, [&](int u, int v) {
    int i = u / steps;
    float f = float(u % steps) / steps;
    glm::vec2 a = outline[(i + n - 1) % n], b = outline[i], d = outline[(i + 1) % n];
    glm::vec2 rim = glm::mix(glm::mix((a + b) / 2.f, b, f), glm::mix(b, (b + d) / 2.f, f), f);
    return glm::vec4(glm::mix(centre, rim, ROWS[v].x), ROWS[v].y * thick, ROWS[v].x);
  });
}

}  // namespace engine
