#pragma once
// The showcase's heads-up display: the island's title, the dragon's progress, the fruit carried, and the button
// that feeds the dragon.
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content {

void AddShowcaseHud(engine::Scene& scene, engine::Object& alpha);

}  // namespace content
