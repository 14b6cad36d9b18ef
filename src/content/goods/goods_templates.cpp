/*
 * Turns a table of goods into templates that the collectable manager can find by folder and name.
 * Each entry's model is built once and shared by all copies, and every copy gets a body, a
 * collider and a Collectable carrying its id and sounds. Essence, pigs and fruit get one further
 * component for their own behaviour.
 */
#include "content/goods/goods_templates.h"

#include <memory>
#include <string>
#include <vector>

#include "content/effects/effects.h"
#include "content/models/goods.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/collectable_database.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"

namespace content {

namespace {

constexpr float GOOD_RADIUS = 0.45f;
constexpr float GOOD_MASS = 1;

// The name serves twice, as the resource's file name and as the name of each object made, so
// renaming a good changes the path it is loaded by.
struct Kind {
  const char* name;
  int collectableId;
  Good model;
  std::vector<int> consumedSounds;
};

engine::Template Build(const Kind& kind) {
  auto model = std::make_shared<const engine::Model>(BuildCoarseGood(kind.model));
  // The kind is captured by value, because the table it comes from is gone once registration
  // returns, while the template lives on.
  return [kind, model](engine::Object* parent) -> engine::Object& {
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create(kind.name, parent);
    o.Add<engine::Rigidbody>(engine::BodySettings{.mass = GOOD_MASS});
    o.Add<engine::SphereCollider>(engine::SphereShape{.radius = GOOD_RADIUS});
    engine::Object& look = scene.Create("Model", &o);
    look.Add<engine::MeshRenderer>(model);
    auto& good = o.Add<tollmere::Collectable>();
    good.collectableId = kind.collectableId;
    good.consumedSFXIds = kind.consumedSounds;
    // The essence and pig components get the child that holds the mesh, so they can move the look
    // apart from the physics body.
    if (kind.collectableId == tollmere::Goods::ESSENCE) o.Add<tollmere::CollectableEssence>().rendererTransform = look;
    if (kind.collectableId == tollmere::Goods::PIG) o.Add<tollmere::CollectablePig>().rendererTransform = look;
    if (kind.collectableId == tollmere::Goods::FRUIT) o.Add<tollmere::CollectableFruit>();
    return o;
  };
}

}  // namespace

void RegisterGoodTemplates(engine::Resources& resources) {
  using namespace tollmere::Goods;
  // A good may list several sounds: a pig has both the payment and its squeal.
  const Kind kinds[] = {
      {"Fruit", FRUIT, Good::Fruit, {Sfx::PAY}},
      {"Pig", PIG, Good::Piglet, {Sfx::PAY, Sfx::PIG_SQUEAL}},
      {"Roast", ROAST, Good::Roast, {Sfx::PAY}},
      {"Fish", FISH, Good::Fish, {Sfx::PAY, Sfx::SPLASH}},
      {"FrozenFish", FROZEN_FISH, Good::FrozenFish, {Sfx::PAY}},
      {"Essence", ESSENCE, Good::Essence, {Sfx::PAY}},
      {"Gem", GEM, Good::Gem, {Sfx::COIN}},
  };
  for (const Kind& kind : kinds) {
    auto t = std::make_shared<tollmere::CollectableTemplate>();
    t->collectableId = kind.collectableId;
    t->prefab = Build(kind);
    // Fruit, for example, is stored under the default folder followed by "/Fruit".
    resources.Add(std::string(tollmere::CollectableManager::DEFAULT_FOLDER) + "/" + kind.name, t);
  }
}

}  // namespace content
