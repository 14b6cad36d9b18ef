#pragma once
// The island being played. `sceneId` differs from `id` when the world has no scene of its own and repeats
// an earlier one.
namespace tollmere {

struct World {
  int id = 1;
  int sceneId = 1;
};

}  // namespace tollmere
