#pragma once
// The island's props, each standing on the origin at the size the camera was tuned for: work places about
// 6-8 wide, trees 3 tall, markers 2-2.5 across. Build them with BuildProp, or add them into a larger model.
#include <glm/glm.hpp>
#include <vector>

#include "content/models/goods.h"
#include "engine/mesh/kit.h"

namespace content {

enum class Prop : uint8_t {
  FruitTree, Pine, Bush, Rock, Crate, Barrel, Nest, Hatchery, Pen, Barn, Grill, Jetty, Ship, Marker, Flowers, PondDressing,
  FruitBed, Heart
};
constexpr int PROP_COUNT = 18;

void AddFruitTree(engine::Kit& k);  // a trunk under a star of leaves, fruit hanging: read as a tree, not a bush
void AddPine(engine::Kit& k);
void AddBush(engine::Kit& k);
void AddRock(engine::Kit& k);
void AddFence(engine::Kit& k, const std::vector<glm::vec3>& posts);  // rails run from post to post
void AddCrate(engine::Kit& k);
void AddCrateOf(engine::Kit& k, Good g);  // a crate with three goods on top
void AddBarrel(engine::Kit& k);
void AddNest(engine::Kit& k);
void AddHatchery(engine::Kit& k);
void AddPen(engine::Kit& k);  // the trodden floor, troughs, straw and a fence round it
void AddBarn(engine::Kit& k);
void AddGrill(engine::Kit& k);
void AddJetty(engine::Kit& k);  // runs towards -z from the shore
void AddShip(engine::Kit& k);   // floats with its deck at y = 1
void AddMarker(engine::Kit& k, float size);  // a ring on the ground where a work place is bought
void AddFlowers(engine::Kit& k, int count, glm::vec2 half);  // tufts and flowers over a patch of grass
void AddTuft(engine::Kit& k);                                // three blades of grass
void AddBloom(engine::Kit& k, bool pink);                    // one flower, white or pink
void AddPondDressing(engine::Kit& k);  // lily pads, reeds and ripples
void AddFruitBed(engine::Kit& k);
void AddHeart(engine::Kit& k);

engine::Model BuildProp(Prop p, float detail);
engine::Model BuildFence(const std::vector<glm::vec3>& posts, float detail);

}  // namespace content
