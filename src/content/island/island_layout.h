#pragma once
// An island as data: its land, where its props stand and its places. Read from a scene file such as
// assets/Scenes/World001.json; a file that does not fit is refused with a message that says where.
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/island/land_plan.h"
#include "content/island/props.h"
#include "content/places/place.h"

namespace engine {
class Json;
}

namespace content {

struct PropPlacement {
  Prop prop = Prop::Rock;
  std::optional<Good> good;  // crates show three of these on top
  glm::vec3 at{0};           // y lifts it off the grass
  float turn = 0;            // yaw, degrees
  float tilt = 0;            // then a lean about the world's x axis, degrees: the ship leans to the camera
  float size = 1;
  float shade = 1;           // radius of the soft contact shade pressed into the ground, before size; 0 for none
};

struct IslandLayout {
  LandPlan land;
  std::vector<PropPlacement> props;
  std::vector<Place> places;  // what the island is played with; builders check each kind's own settings
  glm::vec3 start{0};  // where the player stands when the island begins
  int flowers = 0;     // tufts and flowers scattered over open grass
  uint64_t seed = 1;
};

struct LayoutResult {
  std::optional<IslandLayout> layout;
  std::string error;  // "World001.json: props[3].prop: unknown prop 'Tre'"
};

LayoutResult ParseIslandLayout(std::string_view text, std::string_view fileName);
LayoutResult ReadIslandLayout(const std::string& path);

std::optional<Prop> PropNamed(std::string_view name);
std::string_view Name(Prop prop);

}  // namespace content
