/*
 * Checks how text is measured, wrapped, aligned and mixed with sprites, and how glyphs are packed
 * into the atlas. The layout tests share one font loaded for the whole suite, so its atlas keeps
 * filling from test to test. Width and Lines reduce a layout to a number or to strings, which
 * keeps the expectations readable. The atlas test at the end needs no font and runs without one.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr const char* QUICKSAND = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";

class TextLayoutTest : public ::testing::Test {
 protected:
  // Takes ownership as a raw pointer, which the suite's teardown deletes. If the file is missing
  // the pointer is null, SetUp skips each test, and deleting null does nothing.
  static void SetUpTestSuite() { font = Font::Load(QUICKSAND).release(); }
  static void TearDownTestSuite() { delete font; }
  void SetUp() override {
    if (!font) GTEST_SKIP() << "the game's font is not installed";
  }
  static Font* font;
  float Width(std::string_view text, float size = 32) { return LayOut(*font, text, {.size = size}).size.x; }
  std::vector<std::string> Lines(std::string_view text, float maxWidth) {
    TextLayout t = LayOut(*font, text, {.size = 32, .maxWidth = maxWidth});
    std::vector<std::string> lines(t.lines.size());
    // Rebuild each line's text from the glyph count per line, walking the source without spaces.
    std::string letters;
    for (char c : text)
      if (c != ' ' && c != '\n') letters += c;
    size_t next = 0;
    // Pairs the n-th piece with the n-th letter. This holds only while spaces and line breaks make
    // no piece and each letter is a single byte, so callers pass plain ASCII without sprites.
    for (auto& p : t.pieces) lines[p.line] += letters[next++];
    return lines;
  }
};
Font* TextLayoutTest::font = nullptr;

TEST_F(TextLayoutTest, WidthGrowsWithTextAndSize) {
  EXPECT_GT(Width("Island 3"), Width("Island"));
  EXPECT_NEAR(Width("Island", 64), 2 * Width("Island", 32), 0.5f);
  EXPECT_EQ(Width(""), 0);
  // Empty text still has one line, though its width is 0.
  EXPECT_EQ(LayOut(*font, "", {}).lines.size(), 1u);
}

TEST_F(TextLayoutTest, WrapsAtTheLastSpaceThatFits) {
  // Limits are measured from the font instead of written as numbers. One extra unit keeps a
  // fitting line clear of rounding, and a width of 0 turns wrapping off.
  float one = Width("apple"), two = Width("apple pear");
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  } cases[] = {
      {"apple pear plum", 0, {"applepearplum"}},
      {"apple pear plum", two + 1, {"applepear", "plum"}},
      {"apple pear plum", one + 1, {"apple", "pear", "plum"}},
      {"apple\npear plum", 0, {"apple", "pearplum"}},
      {"applepearplum", one, {"applepearplum"}},  // a word longer than the width overflows whole
  };
  for (auto& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " in " << c.width;
}

TEST_F(TextLayoutTest, LinesAlignInsideTheWrapWidth) {
  for (auto [align, expected] : {std::pair{Align::Start, 0.f}, {Align::Centre, 0.5f}, {Align::End, 1.f}}) {
    TextLayout t = LayOut(*font, "ab", {.size = 32, .maxWidth = 300, .align = align});
    float slack = 300 - t.lines[0].width;
    float left = t.pieces[0].at.x - font->Get('a').offset.x * 32 / 64;
    EXPECT_NEAR(left, slack * expected, 0.01f);
    // With a wrap width set, the layout reports that width and not the width of the text.
    EXPECT_EQ(t.size.x, 300);
  }
}

TEST_F(TextLayoutTest, InlineSpritesTakeRoomByTheirAspect) {
  // Gives width over height for a sprite name. An unknown name gives 0, and its tag must then take
  // no room at all.
  auto aspect = [](std::string_view name) { return name == "fruit" ? 1.f : name == "wide" ? 2.f : 0.f; };
  TextStyle style{.size = 40};
  TextLayout plain = LayOut(*font, " x 3", style, aspect);
  TextLayout fruit = LayOut(*font, "<sprite name=\"fruit\"> x 3", style, aspect);
  TextLayout wide = LayOut(*font, "<sprite name=wide> x 3", style, aspect);
  TextLayout unknown = LayOut(*font, "<sprite name=\"nut\"> x 3", style, aspect);
  ASSERT_EQ(fruit.sprites, std::vector<std::string>{"fruit"});
  EXPECT_EQ(fruit.pieces[0].sprite, 0);
  EXPECT_FLOAT_EQ(fruit.pieces[0].size.y, 40 * style.spriteScale);
  EXPECT_FLOAT_EQ(wide.pieces[0].size.x, 2 * fruit.pieces[0].size.x);
  EXPECT_GT(fruit.size.x, plain.size.x + fruit.pieces[0].size.x - 0.5f);
  EXPECT_NEAR(unknown.size.x, plain.size.x, 0.01f);
}

TEST_F(TextLayoutTest, GlyphsGoIntoTheAtlasOnce) {
  LayOut(*font, "Qq", {});
  // Both letters are in the atlas by now, so any later change of version would mean that one was
  // added again.
  uint64_t version = font->Atlas().Version();
  Glyph q = font->Get('Q');
  LayOut(*font, "QqQq", {});
  EXPECT_EQ(font->Atlas().Version(), version);
  EXPECT_EQ(font->Get('Q').atlas, q.atlas);
  // The outline channel covers more of the cell than the fattened letter.
  int fill = 0, outline = 0;
  // Counts the pixels of the cell above half strength in each channel.
  for (int y = 0; y < q.size.y; y++)
    for (int x = 0; x < q.size.x; x++) {
      fill += font->Atlas().At(q.atlas + glm::ivec2(x, y), GlyphAtlas::FILL) > 128;
      outline += font->Atlas().At(q.atlas + glm::ivec2(x, y), GlyphAtlas::OUTLINE) > 128;
    }
  EXPECT_GT(fill, 0);
  EXPECT_GT(outline, fill);
}

TEST(FontTest, MissingFileIsNull) { EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr); }

TEST(GlyphAtlasTest, GrowsDownwardsKeepingCells) {
  // Two cells of 30 fit in a width of 64, but a third would end at 90. It goes to a new shelf,
  // which takes the height from 16 to 32, within the limit of 64.
  GlyphAtlas atlas({64, 16}, 64);
  auto a = atlas.Reserve({30, 14});
  auto b = atlas.Reserve({30, 14});
  auto c = atlas.Reserve({30, 14});  // needs a second shelf, so the atlas doubles
  ASSERT_TRUE(a && b && c);
  EXPECT_EQ(atlas.Size(), glm::ivec2(64, 32));
  EXPECT_NE(*a, *b);
  EXPECT_GT(c->y, a->y + 14);
  EXPECT_FALSE(atlas.Reserve({70, 4}));   // wider than the atlas
  EXPECT_FALSE(atlas.Reserve({10, 60}));  // would grow past the limit
}

}  // namespace
