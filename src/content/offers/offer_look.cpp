/*
 * Builds the two supply offers as templates, functions that create a complete offer object when
 * called. Registration makes one template per kind and files it under the offers' folder. The
 * models are prepared once and captured by the template, so the offers it makes share their
 * meshes. An offer starts with its goods hidden and listed on its trigger object, while a hover
 * component moves the goods and the sparks every frame.
 */
#include "content/offers/offer_look.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/models/goods.h"
#include "content/models/model_library.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/mesh/kit.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/collectable_database.h"
#include "game/offers/rv_trigger_object.h"

namespace content {

namespace {

using engine::Glow;
using engine::Kit;
using tollmere::RVType;

// The touch sphere is centred .6 up with radius 1.1, so it reaches from .5 below the offer's
// origin to 1.7 above it.
constexpr float TOUCH_RADIUS = 1.1f, TOUCH_HEIGHT = .6f, RING_SIZE = 1.3f;
constexpr float GOOD_SIZE = 1.8f, FLOAT_HEIGHT = 1.4f, BOB_HEIGHT = .18f, BOB_SPEED = 2.4f;
constexpr float SPIN_DEGREES = 75, SPARKS_DEGREES = -40;
constexpr int SPARKS = 7;

// The goods an offer can show, each under the name of its kind.
struct Look {
  const char* name;
  Good good;
};
// The order matters: templates list their goods in this order and name them by the same index.
constexpr Look LOOKS[] = {{"fruit", Good::Fruit}, {"pig", Good::Piglet},          {"roast", Good::Roast},
                          {"fish", Good::Fish},   {"frozen_fish", Good::FrozenFish}, {"essence", Good::Essence}};

// The two kinds read apart at a glance: gold for what was just harvested, sky blue for what is needed most.
struct Tint {
  int rim, inner, floor, spark;
};
constexpr Tint SUPPLY{0xFFC83C, 0xFFF2A8, 0xFFE27A, 0xFFFFFF};
constexpr Tint PIN_POINT{0x3CC8FF, 0xB8F0FF, 0x7ADCFF, 0xFFFFFF};

// Turns the good and bobs it above its ring, and turns the sparks the other way, so it reads as a prize.
class OfferHover : public engine::Component {
 public:
  OfferHover(engine::Object& looks, engine::Object& sparks) : looks_(looks), sparks_(sparks) {}
  void Update() override {
    float t = static_cast<float>(engine::Time::Now());
    // The turn adds up from zero for each offer, while the bob follows the shared clock, so offers
    // rise and fall together but need not face the same way.
    turn_ += engine::Time::Delta();
    // Either child may be gone by now, so each reference is checked by itself and the other keeps
    // moving.
    if (auto* looks = looks_.Get()) {
      looks->SetLocalPosition({0, FLOAT_HEIGHT + BOB_HEIGHT * std::sin(t * BOB_SPEED), 0});
      looks->SetLocalEuler({0, turn_ * SPIN_DEGREES, 0});
    }
    if (auto* sparks = sparks_.Get()) sparks->SetLocalEuler({0, turn_ * SPARKS_DEGREES, 0});
  }

 private:
  engine::Ref<engine::Object> looks_, sparks_;
  float turn_ = 0;
};

std::shared_ptr<const engine::Model> RingModel(const Tint& tint) {
  Kit k(1);
  k.Lathe({0, 0, 0}, {{.95f, 0}, {.95f, .03f}, {0, .03f}}, Glow(tint.floor));
  k.Hoop({0, .05f, 0}, 1, .08f, Glow(tint.rim));
  k.Hoop({0, .06f, 0}, .7f, .045f, Glow(tint.inner));
  return std::make_shared<const engine::Model>(k.Done());
}

std::shared_ptr<const engine::Model> SparksModel(const Tint& tint) {
  Kit k(1);
  k.Ring(SPARKS, [&](int i) {
    // Heights cycle through .4, .7 and 1, and the smaller ball below sits at 55% of that, for
    // example .22 under .4.
    float high = .4f + .3f * static_cast<float>(i % 3);
    k.Ball({0, high, .9f}, .09f, Glow(tint.spark));
    k.Ball({0, high * .55f, .9f}, .06f, Glow(tint.inner));
  });
  return std::make_shared<const engine::Model>(k.Done());
}

engine::Template OfferTemplate(RVType type, const Tint& tint, ModelLibrary& models) {
  auto ring = RingModel(tint);
  auto sparks = SparksModel(tint);
  std::vector<std::shared_ptr<const engine::Model>> goods;
  for (const Look& look : LOOKS) goods.push_back(models.Goods(look.good));
  // Captures are by value: the template holds its own shares of the models and no reference to the
  // library.
  return [type, ring, sparks, goods](engine::Object* parent) -> engine::Object& {
    // With no parent the offer goes into the active scene, so there must be one at that moment.
    engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
    engine::Object& o = scene.Create(type == RVType::PinPointFreeSupply ? "Pin-point Offer" : "Supply Offer", parent);
    o.SetLayer(engine::Layers::Get("Beacon"));
    o.Add<engine::SphereCollider>(
        engine::SphereShape{.radius = TOUCH_RADIUS, .center = {0, TOUCH_HEIGHT, 0}, .trigger = true});
    // A size up from the goods on the ground, so it reads as a prize from the play camera.
    engine::Object& base = scene.Create("Ring", &o);
    base.SetLocalScale(RING_SIZE);
    base.Add<engine::MeshRenderer>(ring);
    engine::Object& sparkles = scene.Create("Sparks", &o);
    sparkles.SetLocalScale(RING_SIZE);
    sparkles.Add<engine::MeshRenderer>(sparks);
    engine::Object& looks = scene.Create("Looks", &o);
    auto& offer = o.Add<tollmere::RVCollectableTriggerObject>();
    offer.rvType = type;
    for (size_t i = 0; i < goods.size(); i++) {
      engine::Object& look = scene.Create(LOOKS[i].name, &looks);
      look.SetLocalScale(GOOD_SIZE);
      look.Add<engine::MeshRenderer>(goods[i]).outlined = true;
      // No good shows until something switches one on through rendererObjects, whose indices match
      // LOOKS.
      look.SetActive(false);
      offer.rendererObjects.emplace_back(look);
    }
    o.Add<OfferHover>(looks, sparkles);
    return o;
  };
}

}  // namespace

void RegisterOfferTemplates(engine::Resources& resources, ModelLibrary& models) {
  std::string folder = tollmere::RVTriggerObjectSpawner::TEMPLATE_FOLDER;
  // A second call finds the templates of the first in the folder and adds nothing.
  if (!resources.LoadAll<tollmere::RVTriggerObjectTemplate>(folder).empty()) return;
  for (auto [type, name, tint] : {std::tuple{RVType::FreeSupply, "FreeSupply", SUPPLY},
                                  std::tuple{RVType::PinPointFreeSupply, "PinPointFreeSupply", PIN_POINT}}) {
    auto t = std::make_shared<tollmere::RVTriggerObjectTemplate>();
    t->rvType = type;
    t->prefab = OfferTemplate(type, tint, models);
    resources.Add(folder + "/" + name, t);
  }
}

}  // namespace content
