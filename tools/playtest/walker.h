#pragma once
// Walks the character to a point as a player would, with the stick only: it plans a way over the ground grid,
// pushes the stick along it, and plans again when something blocks it.
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <vector>

#include "ground_grid.h"

namespace engine {
class Scene;
}

namespace playtest {

struct IslandView;

class Walker {
 public:
  static constexpr float CELL = 0.4f;
  static constexpr float CLEARANCE = 0.42f;         // the character's radius and a little
  static constexpr float CORNER_REACHED = 0.3f;
  static constexpr float STUCK_AFTER = 1.5f;        // game seconds without getting closer
  static constexpr float REGRID_EVERY = 20;         // places change: fences go up, zones open
  static constexpr float ISLAND_HALF = 48;          // the ground searched round the origin

  enum class Step { Walking, Arrived, NoWay };

  // The stick to push this frame (zero when arrived or when no way exists).
  Step Walk(const IslandView& view, glm::vec2 target, float within, float now, glm::vec2& stick);
  void Forget() { route_.clear(); }
  const GroundGrid* Grid() const { return grid_.get(); }
  const std::vector<glm::vec2>& Route() const { return route_; }
  int Replans() const { return replans_; }

  // Whether a body may stand at a point of the scene: ground under it and nothing solid round it.
  static bool Standable(glm::vec2 p, const IslandView& view);

 private:
  void Regrid(const IslandView& view, float now);

  std::unique_ptr<GroundGrid> grid_;
  engine::Scene* gridOf_ = nullptr;
  float griddedAt_ = -1e9f;
  std::vector<glm::vec2> route_;
  glm::vec2 routeTarget_{1e9f};
  float bestDistance_ = 1e9f, bestAt_ = 0;
  int stuckInARow_ = 0;
  int replans_ = 0;
};

}  // namespace playtest
