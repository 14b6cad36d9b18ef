/*
 * Shapes the treasure chest out of boxes and balls. AddChest and AddLid write into a kit the
 * caller owns, so the separate chest and lid models and the open chest share the same shapes.
 */
#include "content/models/palette.h"
#include "content/treasure_boxes/treasure_box_look.h"
#include "engine/mesh/kit.h"
#include "engine/mesh/place.h"

namespace content {
namespace {

using engine::Kit;
using engine::Paint;

const Paint CHEST_WOOD{0x8C3C9C, 0xC878E0, .2f};  // violet, so it reads apart from the invasion's crates
const Paint JEWEL{0x18B0E0, 0x90F0FF, .9f};
// The width and depth are half sizes, the height is a full one. The island's box template sets its
// lid hinge at {0, .56, -.36}, so a change to the height or depth here has to be made there too.
constexpr float HALF_WIDTH = .5f, HALF_DEPTH = .36f, BODY_HEIGHT = .56f;

void AddChest(Kit& k) {
  k.Box({0, BODY_HEIGHT / 2, 0}, {HALF_WIDTH, BODY_HEIGHT / 2, HALF_DEPTH}, .07f, CHEST_WOOD);
  // The bands stand .02 out of the wood in front and behind and .01 above and below, so their
  // faces do not coincide with the wood's and flicker.
  for (float x : {-.34f, .34f}) k.Box({x, BODY_HEIGHT / 2, 0}, {.06f, BODY_HEIGHT / 2 + .01f, HALF_DEPTH + .02f}, .02f, palette::Gold);
  k.Box({0, BODY_HEIGHT - .03f, 0}, {HALF_WIDTH + .02f, .04f, HALF_DEPTH + .02f}, .02f, palette::Gold);
  k.Box({0, .43f, HALF_DEPTH + .02f}, {.09f, .1f, .03f}, .02f, palette::Gold);  // the lock
  k.Ball({0, .43f, HALF_DEPTH + .05f}, {.04f, .05f, .02f}, palette::Ink);
}

// Rounded on top; its hinge is the origin, the lid reaching forward along +z.
void AddLid(Kit& k) {
  // Moved forward by half the depth, so the hinge line falls at the back of the lid and a turn
  // about the origin swings it open.
  k.At(engine::Place({0, 0, HALF_DEPTH}), [&] {
    k.Box({0, .09f, 0}, {HALF_WIDTH + .02f, .09f, HALF_DEPTH + .02f}, .07f, CHEST_WOOD);
    k.Ball({0, .16f, 0}, {HALF_WIDTH, .12f, HALF_DEPTH}, CHEST_WOOD);
    for (float x : {-.34f, .34f}) k.Ball({x, .16f, 0}, {.07f, .13f, HALF_DEPTH + .03f}, palette::Gold);
    k.Ball({0, .25f, 0}, {.1f, .07f, .1f}, JEWEL);
  });
}

}  // namespace

engine::Model BuildTreasureChest(float detail) {
  Kit k(detail);
  AddChest(k);
  return k.Done();
}

engine::Model BuildTreasureLid(float detail) {
  Kit k(detail);
  AddLid(k);
  return k.Done();
}

engine::Model BuildTreasureGlow(float detail) {
  Kit k(detail);
  k.Ball({0, 0, 0}, {.42f, .12f, .3f}, engine::Glow(0xFFE878));
  k.Ball({0, .35f, 0}, {.18f, .35f, .18f}, engine::Glow(0xFFF6C0));
  return k.Done();
}

engine::Model BuildOpenTreasureChest(float detail) {
  Kit k(detail);
  AddChest(k);
  k.Ball({0, BODY_HEIGHT, 0}, {.42f, .1f, .3f}, engine::Glow(0xFFE878));
  for (float x : {-.22f, 0.f, .22f}) k.Ball({x, BODY_HEIGHT + .05f, .05f}, .09f, palette::Gold);  // coins heaped up
  // The hinge goes to the top of the chest's back edge; -105 degrees lifts the lid's front and
  // leans it 15 degrees past upright.
  k.At(engine::Place({0, BODY_HEIGHT, -HALF_DEPTH}, {-105, 0, 0}), [&] { AddLid(k); });
  return k.Done();
}

}  // namespace content
