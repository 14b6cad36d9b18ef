/*
 * Turns a text into placed glyphs and sprites in three steps that must keep their order. LayOut
 * decodes the text into items and records the sprite names, Wrap splits the items into lines, and
 * Place positions each line. Measuring looks sprites up by name in layout.sprites, so the names
 * have to be there before Wrap runs. Width and Place must count kerning, advances and sprite gaps
 * alike, or lines would wrap and align by a width they do not have.
 */
#include "engine/text/text_layout.h"

#include <optional>

namespace engine {
namespace {
constexpr float SPRITE_GAP = 0.08f;     // ems of room each side of an inline sprite
constexpr float SPRITE_CENTRE = 0.36f;  // ems above the baseline where a sprite's middle sits
constexpr char32_t REPLACEMENT = 0xFFFD;

// One thing on a line: a code point, or an inline sprite.
struct Item {
  char32_t code = 0;
  int sprite = -1;
};

// Decodes one UTF-8 sequence and moves `i` past it; `i` must be inside the text. The lead byte
// tells how many bytes follow: C3 A9 has one, so 3 from C3 and 0x29 from A9 give 0xE9.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  unsigned char c = s[i++];
  int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
  if (extra < 0) return REPLACEMENT;
  char32_t code = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 0; k < extra; k++) {
    // The offending byte is not consumed, so decoding resumes with it and a cut-off sequence does
    // not swallow the next character.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) >> 6) != 0x2) return REPLACEMENT;
    code = (code << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return code;
}

// Reads <sprite name="x"> (quotes optional) at `i`; moves `i` past it.
std::optional<std::string> SpriteTag(std::string_view s, size_t& i) {
  constexpr std::string_view OPEN = "<sprite name=";
  // Every failure leaves `i` alone, and the caller then reads the '<' as an ordinary character.
  if (s.substr(i, OPEN.size()) != OPEN) return std::nullopt;
  size_t close = s.find('>', i);
  if (close == std::string_view::npos) return std::nullopt;
  std::string_view name = s.substr(i + OPEN.size(), close - i - OPEN.size());
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
  i = close + 1;
  return std::string(name);
}

class Builder {
 public:
  Builder(Font& font, const TextStyle& style, const SpriteAspect& aspect)
      : font_(font), style_(style), aspect_(aspect), scale_(style.size / font.Settings().pixelSize) {}

  // How far an item moves the pen, in canvas units. A sprite of aspect 2 at size 32 and
  // spriteScale 1.5 is 96 wide and takes 101.12 with its gaps; one of width 0 takes no gaps
  // either. Kerning applies only between two code points.
  float Advance(const Item& item, const Item* before) {
    if (item.sprite >= 0) {
      float w = SpriteWidth(item);
      return w > 0 ? w + 2 * SPRITE_GAP * style_.size : 0;
    }
    float kern = before && before->sprite < 0 ? font_.Kerning(before->code, item.code) : 0;
    return (font_.Get(item.code).advance + kern) * scale_;
  }
  float SpriteWidth(const Item& item) const {
    float a = aspect_ ? aspect_(layout.sprites[item.sprite]) : 0;
    return a * style_.size * style_.spriteScale;
  }
  float Width(const std::vector<Item>& line) {
    float w = 0;
    for (size_t k = 0; k < line.size(); k++) w += Advance(line[k], k ? &line[k - 1] : nullptr);
    if (!line.empty() && line.back().sprite < 0) w -= font_.Settings().tracking * scale_;  // none after the last
    return std::max(w, 0.f);
  }
  // Trailing spaces would count in the width and push centred or end-aligned text off. An empty
  // line is still kept, so blank lines take up height.
  void Emit(std::vector<Item> line) {
    while (!line.empty() && line.back().sprite < 0 && line.back().code == ' ') line.pop_back();
    lines_.push_back(std::move(line));
  }

  // Splits the items into lines at new lines and, past the wrap width, at the last space.
  void Wrap(const std::vector<Item>& items) {
    std::vector<Item> line;
    for (const Item& item : items) {
      if (item.sprite < 0 && item.code == '\n') {
        Emit(std::move(line));
        // A moved-from vector has no promised content, so it is cleared before reuse.
        line.clear();
        continue;
      }
      if (line.empty() && item.sprite < 0 && item.code == ' ' && !lines_.empty()) continue;  // no space opens a wrapped line
      line.push_back(item);
      // The whole line is measured again after each item, because kerning depends on the
      // neighbour.
      if (style_.maxWidth <= 0 || Width(line) <= style_.maxWidth) continue;
      auto space = std::find_if(line.rbegin(), line.rend(), [](const Item& i) { return i.sprite < 0 && i.code == ' '; });
      if (space == line.rend()) continue;  // one long word: it overflows rather than breaking inside
      // Turns the reverse iterator into an index: in "ab cd" the space is 2 from the back, so 5 -
      // 2 - 1 = 2. That space is dropped, and what follows it opens the next line.
      size_t at = line.rend() - space - 1;
      std::vector<Item> rest(line.begin() + at + 1, line.end());
      line.resize(at);
      Emit(std::move(line));
      line = std::move(rest);
    }
    Emit(std::move(line));
  }

  void Place() {
    float lineHeight = font_.LineHeight() * scale_ * style_.lineSpacing;
    float widest = 0;
    // All lines are measured first, since alignment needs the widest one when no wrap width is
    // set.
    for (auto& line : lines_) {
      layout.lines.push_back({.width = Width(line)});
      widest = std::max(widest, layout.lines.back().width);
    }
    float blockWidth = style_.maxWidth > 0 ? style_.maxWidth : widest;
    // Line spacing is shared above and below the text: a 40 unit line at spacing 1.5 is 60 high,
    // with 10 of the extra 20 on top.
    float ascent = font_.Ascender() * scale_ + (lineHeight - font_.LineHeight() * scale_) / 2;
    for (size_t l = 0; l < lines_.size(); l++) {
      TextLine& info = layout.lines[l];
      info.top = l * lineHeight;
      info.baseline = info.top + ascent;
      // A line wider than the block starts left of it: 240 in a block of 200 starts at -20 when
      // centred.
      float pen = style_.align == Align::Start ? 0
                  : style_.align == Align::Centre ? (blockWidth - info.width) / 2
                                                  : blockWidth - info.width;
      const auto& line = lines_[l];
      for (size_t k = 0; k < line.size(); k++) {
        const Item& item = line[k];
        if (item.sprite >= 0) {
          float w = SpriteWidth(item), h = style_.size * style_.spriteScale;
          if (w > 0)
            layout.pieces.push_back({.at = {pen + SPRITE_GAP * style_.size, info.baseline - SPRITE_CENTRE * style_.size - h / 2},
                                     .size = {w, h}, .sprite = item.sprite, .line = int(l)});
          pen += Advance(item, nullptr);
          continue;
        }
        if (k && line[k - 1].sprite < 0) pen += font_.Kerning(line[k - 1].code, item.code) * scale_;
        const Glyph& g = font_.Get(item.code);
        // A glyph without a cell, such as a space, gets no piece but still moves the pen.
        if (g.size.x > 0)
          layout.pieces.push_back({.at = {pen + g.offset.x * scale_, info.baseline + g.offset.y * scale_},
                                   .size = glm::vec2(g.size) * scale_, .atlas = g.atlas, .atlasSize = g.size, .line = int(l)});
        pen += g.advance * scale_;
      }
    }
    layout.lineHeight = lineHeight;
    layout.size = {blockWidth, lines_.size() * lineHeight};
  }

  TextLayout layout;

 private:
  Font& font_;
  const TextStyle& style_;
  const SpriteAspect& aspect_;
  float scale_;
  std::vector<std::vector<Item>> lines_;
};
}  // namespace

TextLayout LayOut(Font& font, std::string_view text, const TextStyle& style, const SpriteAspect& aspect) {
  Builder b(font, style, aspect);
  std::vector<Item> items;
  for (size_t i = 0; i < text.size();) {
    if (text[i] == '<') {
      if (auto name = SpriteTag(text, i)) {
        auto& names = b.layout.sprites;
        // Each name is stored once, and repeated sprites share its index.
        auto known = std::find(names.begin(), names.end(), *name);
        if (known == names.end()) known = names.insert(names.end(), *name);
        items.push_back({.sprite = int(known - names.begin())});
        continue;
      }
    }
    items.push_back({.code = NextCodePoint(text, i)});
  }
  b.Wrap(items);
  b.Place();
  // A member is not moved implicitly on return, so without std::move the layout would be copied.
  return std::move(b.layout);
}

}  // namespace engine
