#pragma once
// Builds an island's objects from its layout: the land, the sea and every prop, each with its model, and hands the
// ground map to the renderer.
#include "content/island/island_layout.h"
#include "content/models/model_library.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace content {

struct BuiltIsland {
  engine::Object* root = nullptr;
  engine::Object* land = nullptr;
  engine::Object* props = nullptr;
};

BuiltIsland BuildIsland(engine::Scene& scene, const IslandLayout& layout, ModelLibrary& models);

}  // namespace content
