/*
 * Draws a sprite or a picture as one item, shrinking its rect when the aspect is kept.
 */
#include "engine/ui/image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void Image::Draw(DrawContext& context) {
  Sprite sprite = settings.sprite;
  if (settings.picture) {
    // A picture not yet drawn adds no item at all.
    if (!settings.picture->drawn) return;
    sprite = PictureSprite(*settings.picture);
  }
  DrawItem& item = context.Add(DrawItem::Image);
  item.sprite = sprite;
  item.colour = settings.colour;
  item.fill = settings.fill;
  item.fillAmount = glm::clamp(settings.amount, 0.f, 1.f);
  item.fillReversed = settings.reversed;
  item.outlineColour = settings.outline;
  float aspect = sprite.Aspect();
  if (settings.keepAspect && aspect > 0) {
    glm::vec2 size = item.rect.Size(), centre = item.rect.Centre();
    // The tighter side decides: a 200 by 100 rect with aspect 1 has ratio 2, so the image becomes
    // 100 by 100, centred.
    glm::vec2 fitted = size.x / size.y > aspect ? glm::vec2(size.y * aspect, size.y) : glm::vec2(size.x, size.x / aspect);
    item.rect = {centre - fitted * 0.5f, centre + fitted * 0.5f};
  }
}

}  // namespace engine
