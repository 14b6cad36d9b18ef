// Goods in a big bag: a frame while the player walks with 5,000 goods on the back, and collecting or paying one
// good at 50 and at 5,000.
#include <benchmark/benchmark.h>

#include "content/goods/goods_templates.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "game/foundation/data/collectable_database.h"
#include "game/goods/aligned_stock.h"
#include "game/goods/collectable.h"
#include "game/goods/collectable_manager.h"

namespace {

using namespace tollmere;

constexpr float FRAME = 1 / 60.f;
constexpr float WALK_SPEED = 5;

struct Island {
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Bench");
  engine::Object& player = scene.Create("Player");
  AlignedStock* bag = nullptr;

  explicit Island(int goods) {
    content::RegisterGoodTemplates(engine.Service<engine::Resources>());
    CollectableManager::LoadPrefabs("");
    engine::Object& slots = scene.Create("Bag", &player);
    auto& layout = player.Add<PlayerBagLayout>();
    layout.layoutParent = slots;
    bag = &player.Add<AlignedStock>(&layout);
    bag->SetIsInfinite(true);
    for (int i = 0; i < goods; i++) bag->Load(*CollectableManager::Instantiate(i % 2 ? Goods::FRUIT : Goods::FISH));
    engine.Frame(FRAME);
  }
};

void BM_FrameWithFullBag(benchmark::State& state) {
  Island island(int(state.range(0)));
  glm::vec3 at{0};
  for (auto _ : state) {
    at.x += WALK_SPEED * FRAME;
    island.player.SetPosition(at);
    island.engine.Frame(FRAME);
  }
}
BENCHMARK(BM_FrameWithFullBag)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Spawned from its pool and sent flying into the bag.
void BM_CollectOne(benchmark::State& state) {
  Island island(int(state.range(0)));
  for (auto _ : state) {
    island.bag->Stock(*CollectableManager::Instantiate(Goods::FRUIT));
    state.PauseTiming();
    CollectableManager::Destroy(*island.bag->Release(Goods::FRUIT));
    island.engine.Frame(FRAME);  // the scenes close their gaps at the end of a frame, as in play
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CollectOne)->Arg(50)->Arg(5000);

// Taken out of the bag and handed back to its pool, as a payment ends.
void BM_PayOne(benchmark::State& state) {
  Island island(int(state.range(0)));
  for (auto _ : state) {
    CollectableManager::Destroy(*island.bag->Release(Goods::FRUIT));
    state.PauseTiming();
    island.bag->Load(*CollectableManager::Instantiate(Goods::FRUIT));
    island.engine.Frame(FRAME);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PayOne)->Arg(50)->Arg(5000);

}  // namespace
