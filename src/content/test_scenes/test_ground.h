#pragma once
// What the test scenes stand on: a round patch of grass under the play camera, and a title over the screen.
#include <string>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content {

engine::Object& AddTestGround(engine::Scene& scene, float radius);
// A screen canvas under every game screen, with the scene's title at the top.
engine::Object& AddTestCanvas(engine::Scene& scene, const std::string& title);

}  // namespace content
