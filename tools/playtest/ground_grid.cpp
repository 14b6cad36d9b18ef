/*
 * Samples the ground once into open and closed cells, then answers questions about it from that
 * grid. Route searches the cells for the shortest way with A*, then thins the cell path down to
 * corners with the help of Clear. Points outside the grid count as closed, so the searches stay in
 * bounds. A cell shut with Close changes the routes planned after it, not those already returned.
 */
#include "ground_grid.h"

#include <algorithm>
#include <cmath>
#include <queue>

namespace playtest {

GroundGrid::GroundGrid(glm::vec2 lo, glm::vec2 hi, float cell, const std::function<bool(glm::vec2)>& open)
    : lo_(lo), cell_(std::max(cell, 0.05f)) {
  // At least one cell each way, so the grid is never empty. With cells of 0.5 an extent of 10.2
  // gives 21.
  size_ = glm::max(glm::ivec2(glm::ceil((hi - lo) / cell_)), glm::ivec2(1));
  open_.resize(size_t(size_.x) * size_.y);
  for (int y = 0; y < size_.y; y++)
    for (int x = 0; x < size_.x; x++) open_[y * size_.x + x] = open(CentreOf({x, y}));
}

glm::ivec2 GroundGrid::CellOf(glm::vec2 p) const { return glm::ivec2(glm::floor((p - lo_) / cell_)); }
glm::vec2 GroundGrid::CentreOf(glm::ivec2 c) const { return lo_ + (glm::vec2(c) + 0.5f) * cell_; }
bool GroundGrid::Open(glm::vec2 p) const { return OpenCell(CellOf(p)); }

void GroundGrid::Close(glm::vec2 p) {
  glm::ivec2 c = CellOf(p);
  if (Inside(c)) open_[c.y * size_.x + c.x] = 0;
}

std::optional<glm::vec2> GroundGrid::NearestOpen(glm::vec2 p, float within) const {
  glm::ivec2 c = CellOf(p);
  if (OpenCell(c)) return CentreOf(c);
  int reach = int(std::ceil(within / cell_));
  std::optional<glm::vec2> best;
  float bestDistance = 1e30f;
  // Rings are tried outwards, and the first with an open cell ends the search; within it the
  // distance to p decides.
  for (int r = 1; r <= reach && !best; r++)
    for (int dy = -r; dy <= r; dy++)
      for (int dx = -r; dx <= r; dx++) {
        if (std::max(std::abs(dx), std::abs(dy)) != r) continue;  // the ring only
        glm::ivec2 n = c + glm::ivec2(dx, dy);
        if (!OpenCell(n)) continue;
        float d = glm::length(CentreOf(n) - p);
        if (d < bestDistance) bestDistance = d, best = CentreOf(n);
      }
  return best;
}

bool GroundGrid::Clear(glm::vec2 a, glm::vec2 b) const {
  float length = glm::length(b - a);
  // Four samples to a cell: 2 units over cells of 0.5 give 16 steps. The minimum of one step keeps
  // the division below valid when a equals b.
  int steps = std::max(1, int(std::ceil(length / (cell_ * 0.25f))));
  for (int i = 0; i <= steps; i++)
    if (!Open(glm::mix(a, b, float(i) / steps))) return false;
  return true;
}

std::vector<glm::vec2> GroundGrid::Route(glm::vec2 from, glm::vec2 to) const {
  auto start = NearestOpen(from, 2 * cell_ + 1), goal = NearestOpen(to, 3);
  if (!start || !goal) return {};
  glm::vec2 end = Open(to) ? to : *goal;
  glm::ivec2 s = CellOf(*start), g = CellOf(*goal);
  int count = size_.x * size_.y;
  std::vector<float> cost(count, 1e30f);
  std::vector<int> came(count, -1);
  auto index = [&](glm::ivec2 c) { return c.y * size_.x + c.x; };
  // The straight distance in cells never exceeds the cost of the steps, 1 or about 1.41 each, so
  // the goal has its least cost when it is first taken off the queue.
  auto guess = [&](glm::ivec2 c) { return glm::length(glm::vec2(c - g)); };
  using Entry = std::pair<float, int>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
  cost[index(s)] = 0;
  open.push({guess(s), index(s)});
  static const glm::ivec2 STEPS[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  bool found = false;
  while (!open.empty()) {
    auto [f, i] = open.top();
    open.pop();
    glm::ivec2 c{i % size_.x, i / size_.x};
    if (c == g) {
      found = true;
      break;
    }
    // The queue keeps old entries when a cheaper way to a cell is found; f less the guess is the
    // cost at the time of the push.
    if (f - guess(c) > cost[i] + 1e-4f) continue;  // a stale entry
    for (glm::ivec2 step : STEPS) {
      glm::ivec2 n = c + step;
      if (!OpenCell(n)) continue;
      // No corner cutting: a diagonal needs both sides open.
      if (step.x && step.y && (!OpenCell({c.x + step.x, c.y}) || !OpenCell({c.x, c.y + step.y}))) continue;
      float next = cost[i] + glm::length(glm::vec2(step));
      int j = index(n);
      if (next >= cost[j]) continue;
      cost[j] = next, came[j] = i;
      open.push({next + guess(n), j});
    }
  }
  if (!found) return {};
  std::vector<glm::vec2> cells;
  for (int i = index(g); i != -1; i = came[i]) cells.push_back(CentreOf({i % size_.x, i / size_.x}));
  std::reverse(cells.begin(), cells.end());
  cells.back() = end;
  // Keep only the corners: from each kept point, go as far along as a straight line stays on open ground.
  std::vector<glm::vec2> route;
  glm::vec2 at = from;
  size_t k = 0;
  while (k < cells.size()) {
    // With nothing farther in sight the next cell itself is taken, so k always moves on.
    size_t far = k;
    for (size_t j = cells.size() - 1; j > k; j--)
      if (Clear(at, cells[j])) {
        far = j;
        break;
      }
    route.push_back(cells[far]);
    at = cells[far];
    k = far + 1;
  }
  return route;
}

}  // namespace playtest
