/*
 * Plays a burst of goods images that spread in a ring and then fly to one point on the canvas. A
 * world position is first turned into a canvas place, and from there both entry points start the
 * same Burst routine. The images are a fixed set from goodsImages, switched on for the burst and
 * off at its end. The listener starts a burst at each completed gem trade, from the trader to the
 * gem slot.
 */
#include "game/hud/goods_effect_ui.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "game/hud/resources_ui.h"

namespace tollmere {

namespace {

engine::RectTransform* RectOf(engine::Object& o) { return o.Get<engine::RectTransform>(); }

// Flying images are pinned at the canvas's top left, so their offset is their place on the canvas.
glm::vec2 PlaceOf(engine::Object& o) {
  auto* rect = RectOf(o);
  return rect ? rect->settings.position : glm::vec2(0);
}
void Place(engine::Object& o, glm::vec2 at) {
  if (auto* rect = RectOf(o)) rect->settings.position = at;
}

// Moves by a fraction from 0 to 1 between two fixed places; the start is read once, at the call.
// The image is held by Ref and checked at each step, as it may be destroyed before the tween ends.
engine::Tween MovePlace(engine::Lifetime& owner, engine::Object& o, glm::vec2 to, float time) {
  engine::Ref<engine::Object> image = o;
  glm::vec2 from = PlaceOf(o);
  return engine::Tween::Float(owner, 0, 1, time, [image, from, to](float t) {
    if (image) Place(*image, from + (to - from) * t);
  });
}

}  // namespace

glm::vec2 GoodsEffectUI::CanvasCentreOf(const engine::Object& element) {
  auto* rect = element.Get<engine::RectTransform>();
  return rect ? rect->CanvasRect().Centre() : glm::vec2(0);
}

glm::vec2 GoodsEffectUI::GetWorldToView(glm::vec3 world) const {
  auto& ui = engine::UiSystem::Get();
  glm::vec4 clip = ui.screen.camera * glm::vec4(world, 1);
  // A point level with the camera has no projection, and dividing by w would give huge or infinite
  // values.
  if (std::abs(clip.w) < 1e-6f) return glm::vec2(0);
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Height is turned over, since ndc y grows upward and canvas y downward. On a 1920 by 1080
  // screen ndc (0, 0) gives pixel (960, 540), and at canvas scale 2 the place (480, 270).
  glm::vec2 pixels{(ndc.x * .5f + .5f) * ui.screen.size.x, (.5f - ndc.y * .5f) * ui.screen.size.y};
  auto* canvas = GetObject().GetInParent<engine::Canvas>();
  float scale = canvas && canvas->Scale() > 0 ? canvas->Scale() : 1;
  return pixels / scale;
}

void GoodsEffectUI::DoWorldToCanvas(glm::vec3 worldStart, glm::vec2 end, int count) {
  DoCanvasToCanvas(GetWorldToView(worldStart), end, count);
}

void GoodsEffectUI::DoCanvasToCanvas(glm::vec2 start, glm::vec2 end, int count) {
  StartRoutine(Burst(start, end, count));
}

// Both places are taken by value, because the routine goes on in later frames when the caller's
// variables are gone.
engine::Routine GoodsEffectUI::Burst(glm::vec2 start, glm::vec2 end, int count) {
  // Never more than there are images: a count of 10 with 6 images flies 6, and a count of 0 or
  // less ends the routine.
  int n = std::min<int>(count, static_cast<int>(goodsImages.size()));
  if (n <= 0) co_return;
  auto& random = engine::Engine::Current().random;
  for (int i = 0; i < n; i++) {
    auto* image = goodsImages[i].Get();
    if (!image) continue;
    engine::Object& o = image->GetObject();
    o.SetActive(true);
    Place(o, start);
    o.SetLocalEuler({0, 0, 0});
    engine::Tween::LocalRotate(o, {0, 0, random.Range(0.f, BURST_SPIN)}, burstTime);
    // Spaces the images evenly round the circle: with n = 4, image 1 stands a quarter turn on,
    // straight below the start.
    float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(n);
    MovePlace(*this, o, start + BURST_RADIUS * glm::vec2(std::cos(angle), std::sin(angle)), burstTime);
  }
  co_await engine::Seconds(burstTime);
  for (int i = 0; i < n; i++) {
    auto* image = goodsImages[i].Get();
    if (!image) continue;
    // Looked up again after the wait, as an image may have gone meanwhile; the Ref covers the
    // flight as well.
    engine::Ref<engine::Object> o = image->GetObject();
    MovePlace(*this, *o, end, FLY_TIME).OnComplete(*this, [o] {
      if (o) o->SetActive(false);
    });
  }
  co_await engine::Seconds(FLY_TIME);
  // Hides the images even where a flight's own completion has not run.
  for (int i = 0; i < n; i++)
    if (auto* image = goodsImages[i].Get()) image->GetObject().SetActive(false);
}

void GoodsEffectUIListener::Inject(GoodsEffectUI* effect, ResourcesUI* resources, IGemTrader* trader) {
  if (!effect || !resources || !trader) return;
  engine::Ref<GoodsEffectUI> burst = *effect;
  engine::Ref<ResourcesUI> column = *resources;
  // The burst and the column are held by Ref and checked at each trade, but the trader is a plain
  // pointer and must outlive this subscription.
  trader->OnGemMerchantComplete().Subscribe(*this, [burst, column, trader] {
    if (!burst || !column) return;
    engine::Object* gem = column->GemSlotTransform();
    // Without a gem slot the images fly to the canvas's top left corner.
    glm::vec2 end = gem ? GoodsEffectUI::CanvasCentreOf(*gem) : glm::vec2(0);
    burst->DoWorldToCanvas(trader->Position(), end, GEMS_PER_TRADE);
  });
}

}  // namespace tollmere
