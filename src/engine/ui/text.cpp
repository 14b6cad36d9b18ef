/*
 * Lays the text out when something it depends on has changed, then turns the pieces into draw
 * items. Layout works in the element's own units; Draw scales and aligns the result inside the
 * canvas rect. Glyphs share one item, while inline sprites become images of their own.
 */
#include "engine/ui/text.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
float AlignOffset(Align a, float slack) { return a == Align::Start ? 0 : a == Align::Centre ? slack / 2 : slack; }
}  // namespace

const TextLayout* Text::Layout() {
  UiSystem& ui = UiSystem::Get();
  Font* font = ui.TextFont();
  const RectTransform* rect = Transform();
  if (!font || !rect) return nullptr;
  TextStyle style = settings.style;
  // A width of 0 stands for no wrapping, and it keeps the key unchanged when the rect of an
  // unwrapped text is resized.
  style.maxWidth = settings.wrap ? rect->LocalRect().Size().x : 0;
  Key key{settings.text, style.size, style.maxWidth, style.lineSpacing, style.spriteScale, style.align, font};
  if (!laidOut_ || !(key == key_)) {
    layout_ = LayOut(*font, settings.text, style, [&ui](std::string_view name) {
      const Sprite* s = ui.FindSprite(name);
      return s ? s->Aspect() : 0.f;
    });
    key_ = std::move(key);
    laidOut_ = true;
  }
  return &layout_;
}

void Text::Draw(DrawContext& context) {
  const TextLayout* layout = Layout();
  if (!layout) return;
  const Rect box = context.rect.CanvasRect();
  glm::vec2 scale = context.rect.ToCanvas().scale;
  glm::vec2 slack = box.Size() - layout->size * scale;
  glm::vec2 origin = box.min + glm::vec2(AlignOffset(settings.style.align, slack.x), AlignOffset(settings.vertical, slack.y));

  DrawItem& item = context.Add(DrawItem::Text);
  item.textTop = settings.top;
  item.textBottom = settings.bottom;
  item.textLine = settings.line;
  item.outlined = settings.outlined;
  item.drop = settings.drop * settings.style.size * scale.y;
  std::vector<std::pair<int, Rect>> sprites;
  for (const TextPiece& p : layout->pieces) {
    Rect at{origin + p.at * scale, origin + (p.at + p.size) * scale};
    if (p.sprite >= 0) {
      // Held back until the glyphs are done, so item is no longer used once the next Add is made.
      sprites.push_back({p.sprite, at});
      continue;
    }
    const TextLine& line = layout->lines[p.line];
    // The band spans the whole line and not the glyph, so tall and short letters share one blend.
    item.glyphs.push_back({.at = at, .atlas = p.atlas, .atlasSize = p.atlasSize,
                           .band = origin.y + glm::vec2(line.top, line.top + layout->lineHeight) * scale.y});
  }
  // Inline sprites go over the lettering, each as an icon with the lettering's outline.
  for (auto& [index, at] : sprites) {
    const Sprite* sprite = context.ui.FindSprite(layout->sprites[index]);
    if (!sprite) continue;
    DrawItem& image = context.Add(DrawItem::Image);
    image.rect = at;
    image.sprite = *sprite;
    image.outlineColour = settings.outlined ? settings.line : glm::vec4(0);
  }
}

}  // namespace engine
