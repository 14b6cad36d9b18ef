// A farm's or a barn's transporter: the worker of its last slot, dressed to carry a stack of the work place's good
// to the alpha dragon on its back, sleeping at its slot while nothing is needed.
#include "content/effects/effects.h"
#include "content/workplaces/work_place_parts.h"
#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/render/emitters.h"
#include "engine/render/particle_system.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/aligned_stock_layout.h"
#include "game/workers/worker_dragon.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/transport.h"

namespace content {
namespace {

constexpr glm::vec3 BAG_AT{0, 1.3f, -.35f};
constexpr glm::vec3 SLEEP_AT{0, 1.6f, .3f};

engine::ParticleSettings Snooze() {
  // Slow pale puffs rising from a sleeping dragon.
  engine::ParticleSettings s = engine::Emitters::Smoke();
  s.looping = true;
  s.rate = 1.5f;
  s.bursts = {};
  s.startColour = {.85f, .9f, 1, .8f};
  s.endColour = {.9f, .95f, 1, 0};
  s.gravity = {0, .6f, 0};
  return s;
}

}  // namespace

void DressTransporter(PlaceBuild& b, engine::Object& workPlace, int good) {
  auto slots = workPlace.GetAllInChildren<tollmere::DragonSlot>(true);
  if (slots.empty()) return;
  engine::Object& slot = slots.back()->GetObject();
  auto* worker = slot.GetInChildren<tollmere::WorkerDragon>(true);
  if (!worker) return;
  engine::Object& root = worker->GetObject();
  engine::Object* model = root.Find("Model");
  auto& t = root.Add<tollmere::TransporterDragon>();
  t.transportingCollectableId = good;
  t.workerDragon = *worker;
  t.rendererTransform = model ? model : &root;
  if (auto* animator = root.GetInChildren<engine::Animator>(true)) t.animator = *animator;
  t.slotPoint = slot;
  t.feedSFXId = Sfx::PAY;
  if (engine::Object* face = root.FindInChildren("Sleeping Face")) t.sleepingFace = *face;
  if (engine::Object* face = root.FindInChildren("Normal Face")) t.awakeFace = *face;
  engine::Object& snooze = b.scene.Create("Snooze", model ? model : &root);
  snooze.SetLocalPosition(SLEEP_AT);
  snooze.Add<engine::ParticleSystem>(Snooze());
  snooze.SetActive(false);
  t.sleepParticle = snooze;
  // The stack rides on its back.
  engine::Object& bag = b.scene.Create("Bag", model ? model : &root);
  bag.SetLocalPosition(BAG_AT);
  auto& layout = bag.Add<tollmere::WorkPlaceStockLayout>();
  layout.size = {1, 1, 1};  // one column, as high as the load
  layout.itemSize = {.6f, .45f, .6f};
  layout.layoutParent = bag;
  auto& stock = bag.Add<tollmere::AlignedStock>(&layout);
  stock.stockSFXIds = {Sfx::COLLECT};
  stock.SetCapacity(tollmere::TransporterDragon::DEFAULT_BAG);
  t.bag = stock;
}

}  // namespace content
