#pragma once
// The two breaths of the recordings: F brings a frost dragon that freezes the character into a block of ice,
// knocked back; B an ember dragon whose fire leaves it burnt. Each is a timeline on its own object.
namespace engine {
class Object;
class Scene;
}

namespace content {

class ModelLibrary;

inline constexpr int FREEZE_KEY = 'f', BURN_KEY = 'b';

// Both, standing in front of the character where it starts.
void AddBreaths(engine::Scene& scene, ModelLibrary& models, engine::Object& player);

}  // namespace content
