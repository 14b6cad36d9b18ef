/*
 * Assembles the island in a scene from its layout: land meshes, props, colliders and flowers, then
 * the ground map for the renderer. BuildLand yields both the meshes and the distance map, and each
 * prop presses its shade into that map. The map is moved to the render world at the very end, so
 * whatever changes it has to run before that. LandShape answers the distance questions for the
 * walls and flowers.
 */
#include "content/island/island_builder.h"

#include <fmt/format.h>

#include "content/island/land.h"
#include "engine/core/random.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/mesh/kit.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_world.h"

namespace content {
namespace {

constexpr float FLOWER_DETAIL = .3f;
constexpr float FLOWER_CLEARANCE = .4f;  // from the cliff, paths and water
constexpr float GROUND_DEPTH = 2, WALL_HEIGHT = 6, WALL_THICKNESS = 1;

// The grass one stands on, and a wall along the cliff top so that nobody walks into the sea.
void AddGround(engine::Scene& scene, engine::Object& land, const LandShape& shape) {
  // The bounds start inside out, so the first outline point replaces both.
  glm::vec2 lo(1e9f), hi(-1e9f);
  for (glm::vec2 c : shape.Outline()) lo = glm::min(lo, c), hi = glm::max(hi, c);
  engine::Object& ground = scene.Create("Ground", &land);
  ground.SetLayer(engine::Layers::Get("Ground"));
  glm::vec2 centre = (lo + hi) * .5f, size = hi - lo;
  // Half the depth down, so the top face lies at y = 0. The box covers the outline's bounding
  // rectangle and so reaches past a curved coast; the walls stop walkers before that.
  ground.SetLocalPosition({centre.x, -GROUND_DEPTH / 2, centre.y});
  ground.Add<engine::BoxCollider>(engine::BoxShape{.size = {size.x, GROUND_DEPTH, size.y}});

  engine::Object& walls = scene.Create("Coast Walls", &land);
  walls.SetLayer(engine::Layers::Get("Wall"));
  const auto& outline = shape.Outline();
  for (size_t i = 0; i < outline.size(); i++) {
    // The last point joins the first, which closes the ring of walls.
    glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    glm::vec2 along = b - a;
    float length = glm::length(along);
    // Two points in the same spot give no direction, and normalizing a zero vector would put NaN
    // into the wall's position.
    if (length < 1e-3f) continue;
    // Outside the outline by half its thickness, so the wall stands on the cliff's edge, not on the grass.
    glm::vec2 out = glm::normalize(glm::vec2(along.y, -along.x));
    // Cliff() is negative inland, so the side with the larger value is the sea. Testing both sides
    // makes the result independent of which way round the outline runs.
    if (shape.Cliff((a + b) * .5f + out) < shape.Cliff((a + b) * .5f - out)) out = -out;
    glm::vec2 mid = (a + b) * .5f + out * (WALL_THICKNESS / 2);
    engine::Object& wall = scene.Create("Wall", &walls);
    wall.SetLayer(walls.Layer());
    wall.SetLocalPosition({mid.x, WALL_HEIGHT / 2, mid.y});
    // Turns the box's z axis along the edge: an edge running towards +x gives atan2(1, 0), or 90
    // degrees.
    wall.SetLocalEuler({0, glm::degrees(std::atan2(along.x, along.y)), 0});
    // Half a thickness extra at each end closes the gaps at outward corners; an edge of 5 gets a
    // wall of 6.
    wall.Add<engine::BoxCollider>(engine::BoxShape{.size = {WALL_THICKNESS, WALL_HEIGHT, length + WALL_THICKNESS}});
  }
}

engine::Object& Put(engine::Scene& scene, engine::Object& parent, std::string name,
                    std::shared_ptr<const engine::Model> model, engine::Material material, bool casts) {
  engine::Object& o = scene.Create(std::move(name), &parent);
  auto& r = o.Add<engine::MeshRenderer>(std::move(model), material);
  r.castsShadows = casts;
  return o;
}

std::shared_ptr<const engine::Model> PropModel(ModelLibrary& models, const PropPlacement& p) {
  // A good takes precedence over the prop kind, and has its own cache keys so that crates of
  // different goods don't share a model.
  if (p.good) {
    Good g = *p.good;
    return models.Cached(fmt::format("crate-of:{}", static_cast<int>(g)), [g] {
      engine::Kit k(PROP_DETAIL);
      AddCrateOf(k, g);
      return k.Done();
    });
  }
  Prop prop = p.prop;
  return models.Cached(fmt::format("prop:{}", Name(prop)), [prop] { return BuildProp(prop, PROP_DETAIL); });
}

// Tufts and flowers over the open grass, one model for all of them.
engine::Model Flowers(const LandShape& shape, const IslandLayout& layout, glm::vec2 lo, glm::vec2 hi) {
  engine::Random dice(layout.seed);
  engine::Kit k(FLOWER_DETAIL);
  // The layout's number counts tries, not plants: a spot too near the cliff, a path or water is
  // dropped without a new roll.
  for (int i = 0; i < layout.flowers; i++) {
    glm::vec2 p(dice.Range(lo.x, hi.x), dice.Range(lo.y, hi.y));
    if (shape.Cliff(p) > -FLOWER_CLEARANCE || shape.Path(p) < FLOWER_CLEARANCE || shape.Water(p) < FLOWER_CLEARANCE)
      continue;
    k.At(glm::vec3(p.x, 0, p.y), {0, dice.Range(-40.f, 40.f), 0}, dice.Range(.8f, 1.25f),
         [&] {
           // Two tries in three make a tuft. Of the rest, every third gets AddBloom's flag: 0, 9
           // and 18 do, 3 and 6 don't.
           if (i % 3)
             AddTuft(k);
           else
             AddBloom(k, i % 9 == 0);
         });
  }
  return k.Done(0);
}

}  // namespace

BuiltIsland BuildIsland(engine::Scene& scene, const IslandLayout& layout, ModelLibrary& models) {
  BuiltIsland built;
  built.root = &scene.Create("Island");
  built.land = &scene.Create("Land", built.root);
  built.props = &scene.Create("Props", built.root);

  Land land = BuildLand(layout.land);
  // The tint's fourth component carries grassHue, not opacity.
  Put(scene, *built.land, "Grass", std::make_shared<engine::Model>(std::move(land.top)),
      {.surface = engine::Surface::Grass, .tint = glm::vec4(layout.land.colours.grass, layout.land.colours.grassHue)}, false);
  Put(scene, *built.land, "Cliff", std::make_shared<engine::Model>(std::move(land.sides)), {}, false);
  Put(scene, *built.land, "Sea", std::make_shared<engine::Model>(std::move(land.sea)),
      {.surface = engine::Surface::Sea, .tint = glm::vec4(layout.land.colours.sea, 1)}, false);

  for (const PropPlacement& p : layout.props) {
    engine::Object& o = Put(scene, *built.props, std::string(Name(p.prop)), PropModel(models, p), {}, true);
    o.SetLocalPosition(p.at);
    // The right-hand rotation applies first: the prop turns about its upright axis, then tilts
    // about the parent's x axis, so the tilt's direction doesn't depend on the turn.
    o.SetLocalRotation(glm::angleAxis(glm::radians(p.tilt), glm::vec3(1, 0, 0)) *
                       glm::angleAxis(glm::radians(p.turn), glm::vec3(0, 1, 0)));
    o.SetLocalScale(p.size);
    // The radius grows with the prop: shade 1.5 at size 2 darkens 3 units around it.
    if (p.shade > 0) land.map.Shade({p.at.x, p.at.z}, p.shade * p.size);
  }
  LandShape shape(layout.land);
  AddGround(scene, *built.land, shape);
  if (layout.flowers > 0) {
    glm::vec2 lo(1e9f), hi(-1e9f);
    for (glm::vec2 c : shape.Outline()) lo = glm::min(lo, c), hi = glm::max(hi, c);
    Put(scene, *built.land, "Flowers", std::make_shared<engine::Model>(Flowers(shape, layout, lo, hi)), {}, false);
  }

  auto ground = std::make_shared<engine::GroundMap>();
  ground->size = land.map.size;
  ground->span = land.map.span;
  // The map's origin is a corner while GroundMap wants the middle, hence the half span.
  ground->centre = land.map.origin + glm::vec2(land.map.span / 2);
  // Leaves the local map without texels, so no Shade() or At() may follow.
  ground->texels = std::move(land.map.texels);
  engine::RenderWorld::Of().ground = ground;
  return built;
}

}  // namespace content
