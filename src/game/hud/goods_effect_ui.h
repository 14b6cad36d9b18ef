#pragma once
// Goods flying on screen: a few images burst out around a point and then fly into a counter. A completed gem
// trade sends five gems from the trader into the gem counter.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/reactive/subject.h"

namespace tollmere {

class ResourcesUI;

// Marks one flying image; hidden while idle.
class GoodsImage : public engine::Component {};

class GoodsEffectUI : public engine::Component {
 public:
  static constexpr float BURST_RADIUS = 150, BURST_SPIN = 100, FLY_TIME = 0.5f;

  // Set on the scene object: at least as many as a burst uses.
  std::vector<engine::Ref<GoodsImage>> goodsImages;
  float burstTime = 0.6f;

  // Points are in the canvas's units, from its top left.
  void DoWorldToCanvas(glm::vec3 worldStart, glm::vec2 end, int count);
  void DoCanvasToCanvas(glm::vec2 start, glm::vec2 end, int count);
  glm::vec2 GetWorldToView(glm::vec3 world) const;
  // Where a UI element's centre stands on this effect's canvas.
  static glm::vec2 CanvasCentreOf(const engine::Object& element);

 private:
  engine::Routine Burst(glm::vec2 start, glm::vec2 end, int count);
};

// The gem trader as the effect sees it; a world may have none.
class IGemTrader {
 public:
  virtual ~IGemTrader() = default;
  virtual engine::Observable<> OnGemMerchantComplete() const = 0;
  virtual glm::vec3 Position() const = 0;
};

class GoodsEffectUIListener : public engine::Lifetime {
 public:
  static constexpr int GEMS_PER_TRADE = 5;
  void Inject(GoodsEffectUI* effect, ResourcesUI* resources, IGemTrader* trader);
  void Dispose() { EndWork(); }
};

}  // namespace tollmere
