#pragma once
// The walkable ground as a grid of cells, and the shortest way across it: the playtester plans its walks on this
// so that it goes round rocks, fences and the coast instead of pushing into them.
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

namespace playtest {

class GroundGrid {
 public:
  // Cells of `cell` world units covering [lo, hi] on the ground plane (x, z); `open` tells whether a body may
  // stand at a cell's centre.
  GroundGrid(glm::vec2 lo, glm::vec2 hi, float cell, const std::function<bool(glm::vec2)>& open);

  bool Open(glm::vec2 p) const;
  void Close(glm::vec2 p);  // seen to block after all
  glm::ivec2 CellOf(glm::vec2 p) const;
  glm::vec2 CentreOf(glm::ivec2 c) const;
  float CellSize() const { return cell_; }
  // The nearest open cell's centre, searched outwards; none when nothing is open nearby.
  std::optional<glm::vec2> NearestOpen(glm::vec2 p, float within) const;
  // Corner points from `from` to `to` (the last is `to` itself, or the open point nearest it), straight lines
  // between them crossing open cells only. Empty when no way exists.
  std::vector<glm::vec2> Route(glm::vec2 from, glm::vec2 to) const;
  // Whether the straight line between the points crosses open cells only.
  bool Clear(glm::vec2 a, glm::vec2 b) const;

 private:
  bool Inside(glm::ivec2 c) const { return c.x >= 0 && c.y >= 0 && c.x < size_.x && c.y < size_.y; }
  bool OpenCell(glm::ivec2 c) const { return Inside(c) && open_[c.y * size_.x + c.x]; }
  glm::vec2 lo_;
  float cell_;
  glm::ivec2 size_;
  std::vector<char> open_;
};

}  // namespace playtest
