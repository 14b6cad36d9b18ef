#pragma once
// A service that someone else ticks: the container does not tick classes derived from this, even when they have
// a Tick method (a manager that ticks its members in its own order, for instance).
namespace engine {

struct ManualTick {};

}  // namespace engine
