#pragma once
// A dragon slot's nest. The values are stored in saves.
namespace tollmere {

enum class HatchState { Empty = 0, Hatching = 1, Hatched = 2 };

}  // namespace tollmere
