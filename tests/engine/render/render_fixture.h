#pragma once
// An engine with one active scene, and ways to make objects that carry render components.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/render_world.h"

namespace rendertest {

class WorldTest : public ::testing::Test {
 protected:
  static constexpr float STEP = .02f;

  WorldTest() {
    scene = &engine.scenes.CreateEmpty("test");
    engine.scenes.SetActive(*scene);
  }
  engine::Object& Make(glm::vec3 at = {}, engine::Object* parent = nullptr) {
    engine::Object& o = scene->Create("thing", parent);
    o.SetPosition(at);
    return o;
  }
  void Run(float seconds) {
    for (int i = 0, n = int(std::lround(seconds / STEP)); i < n; i++) engine.Frame(STEP);
  }
  engine::RenderWorld& World() { return engine::RenderWorld::Of(); }

  engine::Engine engine{{.seed = 1, .calendarStart = 1}};
  engine::Scene* scene = nullptr;
};

}  // namespace rendertest
