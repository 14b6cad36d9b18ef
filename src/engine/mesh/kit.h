#pragma once
// The mesh kit: every model in the game is a few calls to these shapes, each placed in the current frame.
// Models face +z and stand on y = 0; angles are degrees.
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/random.h"
#include "engine/mesh/clay.h"
#include "engine/mesh/knot.h"
#include "engine/mesh/model.h"
#include "engine/mesh/paint.h"

namespace engine {

class Kit {
 public:
  using Fn = const std::function<void()>&;
  // What a point of a skin is: its position and its place on the paint's ramp.
  using SkinPoint = std::function<glm::vec4(int u, int v)>;

  // Detail scales how many sides round shapes get; 1 is the close-up line-up.
  explicit Kit(float detail = 1, uint64_t seed = 1) : detail_(detail), dice_(seed) {}

  // Frames: shapes made inside `f` are placed by `m` within the current frame.
  void At(const glm::mat4& m, Fn f);
  void At(glm::vec3 pos, glm::vec3 turn, float size, Fn f);
  // Makes `f` and its mirror image across x = 0; mirrored left joints become right joints.
  void Both(Fn f);
  bool Flipped() const { return mirrored_; }
  void Ring(int n, const std::function<void(int)>& f);  // `f` n times, turned evenly about y
  // Shapes made inside `f` move with joint `j`, which turns about `pivot`.
  void OnJoint(Joint j, glm::vec3 pivot, Fn f);
  float Chance(float lo, float hi) { return dice_.Range(lo, hi); }  // the same every build of a recipe
  float Detail() const { return detail_; }

  Kit& Ball(glm::vec3 p, glm::vec3 r, Paint c);
  Kit& Ball(glm::vec3 p, float r, Paint c) { return Ball(p, glm::vec3(r), c); }
  Kit& Box(glm::vec3 p, glm::vec3 half, float round, Paint c);
  Kit& Tube(const std::vector<Knot>& path, Paint c, float flat = 1);  // flat < 1 squashes it sideways
  Kit& Lathe(glm::vec3 p, const std::vector<glm::vec2>& profile, Paint c, int sides = 0);  // profile: radius, height
  Kit& Hoop(glm::vec3 p, float radius, float thick, Paint c);
  // A cushion in the xy plane; repeat a point of the outline for a corner.
  Kit& Puff(const std::vector<glm::vec2>& outline, glm::vec2 centre, float thick, Paint c);
  Kit& Sculpt(const Clay& shape, Paint c);
  // An oval (x, y, radii) wrapped onto clay at `where`; each layer sits a hair above the last.
  // `smile` bends the oval's bottom up at the sides.
  Kit& Decal(const Clay& shape, const glm::mat4& where, glm::vec4 oval, int layer, Paint c, float smile = 0);
  // The one mesher: nv rows of nu points, closed around u. Winding and normals come out right by themselves.
  Kit& Skin(int nu, int nv, Paint c, const SkinPoint& point);

  // These two alter the shape just made. `edge(p)` below zero shows the stain; p is in the shape's frame.
  Kit& Stain(int hex, const std::function<float(glm::vec3)>& edge, float ribs = 0);
  Kit& Facet();  // flat-shaded, for crystals and ice

  // Bakes occlusion (0 for none) and hands the model over; the kit is empty afterwards.
  Model Done(float occlusion = 1);

 private:
  struct Blocker {
    glm::vec3 p;
    float r;
    size_t from, to;  // its own vertices, which it does not darken
  };
  int Sides(float r) const;
  void Occlude(glm::vec3 p, float r);
  void Bake(float occlusion);

  Model model_;
  std::vector<Blocker> blockers_;
  glm::mat4 frame_{1};
  float detail_;
  Random dice_;
  Joint bone_ = Root;
  bool mirrored_ = false;
  size_t firstVert_ = 0, firstIndex_ = 0;
};

}  // namespace engine
