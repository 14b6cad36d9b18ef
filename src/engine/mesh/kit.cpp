/*
 * Builds a model out of grids of points, placed by a frame that At nests and restores around each
 * callback. Skin appends one grid in the current frame and on the current joint, and remembers
 * where its vertices and indices start. Stain and Facet then rework just that latest skin, so they
 * must follow it before the next one. Done bakes, measures the bounds and hands the model over.
 */
#include "engine/mesh/kit.h"

#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/mesh/place.h"

namespace engine {

namespace {
constexpr float DEGENERATE = 1e-14f;  // squared doubled area below which a triangle is dropped
constexpr float POLE = 1e-4f;         // a row this small is a pole: its points share one normal
constexpr glm::vec3 NUDGE{0, 1e-12f, 0};  // keeps normalize away from zero
}  // namespace

void Kit::At(const glm::mat4& local, Fn f) {
  glm::mat4 outer = frame_;
  frame_ *= local;
  f();
  frame_ = outer;
}

void Kit::At(glm::vec3 pos, glm::vec3 turn, float size, Fn f) { At(Place(pos, turn, size), f); }

void Kit::Both(Fn f) {
  f();
  // Toggled rather than set, so a mirror within a mirror counts as unmirrored again. The negative
  // scale turns triangles inside out, which Skin detects and undoes.
  mirrored_ = !mirrored_;
  At(glm::scale(glm::mat4(1), {-1, 1, 1}), f);
  mirrored_ = !mirrored_;
}

void Kit::Ring(int n, const std::function<void(int)>& f) {
  for (int i = 0; i < n; i++) At({}, {0, 360.f * i / n, 0}, 1, [&] { f(i); });
}

void Kit::OnJoint(Joint j, glm::vec3 pivot, Fn f) {
  // Joints pair up from WingL on: under a mirror WingL + 2 becomes WingL + 3, while joints before
  // WingL stay as they are.
  Joint outer = bone_;
  // Left joints are followed by their right: a mirrored left is the right.
  bone_ = Joint(j + (mirrored_ && j >= WingL && (j - WingL) % 2 == 0));
  // Stored through the outer frame, before At moves the origin to the pivot for f.
  model_.pivot[bone_] = frame_ * glm::vec4(pivot, 1);
  At(Place(pivot), f);
  bone_ = outer;
}

Kit& Kit::Skin(int nu, int nv, Paint c, const SkinPoint& point) {
  auto& verts = model_.verts;
  auto& index = model_.index;
  firstVert_ = verts.size(), firstIndex_ = index.size();
  glm::vec3 middle(0);
  for (int v = 0; v < nv; v++)
    for (int u = 0; u < nu; u++) {
      glm::vec4 p = point(u, v);
      Vertex& out = verts.emplace_back();
      out.pos = frame_ * glm::vec4(glm::vec3(p), 1);
      out.normal = glm::vec3(0);
      out.colour = glm::vec4(glm::mix(c.lo, c.hi, p.w), c.gloss);
      out.joint = float(bone_);
      middle += out.pos / float(nu * nv);
    }
  // The sign of the enclosed volume says whether the grid came out inside out.
  float volume = 0;
  // The cross product is left unnormalised, so larger triangles weigh more in the shared normals.
  auto face = [&](uint32_t a, uint32_t b, uint32_t d) {
    glm::vec3 n = glm::cross(verts[b].pos - verts[a].pos, verts[d].pos - verts[a].pos);
    if (glm::dot(n, n) < DEGENERATE) return;
    volume += glm::dot(n, verts[a].pos - middle);
    for (uint32_t i : {a, b, d}) verts[i].normal += n, index.push_back(i);
  };
  for (int v = 0; v + 1 < nv; v++)
    for (int u = 0; u < nu; u++) {
      // Columns wrap round and rows do not: with nu = 8, column 7 joins column 0.
      uint32_t a = uint32_t(firstVert_ + v * nu + u), b = uint32_t(firstVert_ + v * nu + (u + 1) % nu);
      face(a, b, b + nu), face(a, b + nu, a + nu);
    }
  // Points of a collapsed end row each saw only their own triangles, so their normals are summed
  // and shared to avoid a pinched look.
  for (int v : {0, nv - 1}) {
    Vertex* row = &verts[firstVert_ + v * nu];
    if (glm::distance(row[0].pos, row[nu / 2].pos) > POLE) continue;
    for (int u = 1; u < nu; u++) row[0].normal += row[u].normal;
    for (int u = 1; u < nu; u++) row[u].normal = row[0].normal;
  }
  float outwards = volume < 0 ? -1.f : 1.f;
  for (size_t i = firstVert_; i < verts.size(); i++) verts[i].normal = glm::normalize(verts[i].normal + NUDGE) * outwards;
  // Swapping two corners reverses the winding, to agree with the normals flipped above.
  if (volume < 0)
    for (size_t i = firstIndex_; i < index.size(); i += 3) std::swap(index[i], index[i + 1]);
  return *this;
}

Kit& Kit::Stain(int hex, const std::function<float(glm::vec3)>& edge, float ribs) {
  // Takes positions back to local space, so edge sees the coordinates the skin's points were given
  // in; the frame must still be the one Skin used.
  glm::mat4 back = glm::inverse(frame_);
  for (size_t i = firstVert_; i < model_.verts.size(); i++) {
    glm::vec3 p = back * glm::vec4(model_.verts[i].pos, 1);
    model_.verts[i].stain = glm::vec4(Rgb(hex), edge(p));
    model_.verts[i].rib = p.y * ribs;
  }
  return *this;
}

// Gives each triangle three vertices of its own, so that neighbours no longer share normals.
// Cutting the list back to firstVert_ works because the latest skin is last in it.
Kit& Kit::Facet() {
  auto& verts = model_.verts;
  std::vector<Vertex> loose;
  for (size_t i = firstIndex_; i < model_.index.size(); i++) {
    loose.push_back(verts[model_.index[i]]);
    model_.index[i] = uint32_t(firstVert_ + i - firstIndex_);
  }
  for (size_t i = 0; i < loose.size(); i += 3) {
    glm::vec3 n = glm::normalize(glm::cross(loose[i + 1].pos - loose[i].pos, loose[i + 2].pos - loose[i].pos));
    loose[i].normal = loose[i + 1].normal = loose[i + 2].normal = n;
  }
  verts.resize(firstVert_);
  verts.insert(verts.end(), loose.begin(), loose.end());
  return *this;
}

Model Kit::Done(float occlusion) {
  if (occlusion > 0) Bake(occlusion);
  if (!model_.verts.empty()) {
    model_.boundsMin = model_.boundsMax = model_.verts[0].pos;
    for (auto& v : model_.verts) model_.boundsMin = glm::min(model_.boundsMin, v.pos), model_.boundsMax = glm::max(model_.boundsMax, v.pos);
  }
  blockers_.clear();
  firstVert_ = firstIndex_ = 0;
  // Leaves an empty model behind, so the kit can build another.
  return std::exchange(model_, Model{});
}

}  // namespace engine
