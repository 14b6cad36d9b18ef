/*
 * Paints eyes and smiles onto a clay head as stacks of decals. Each function asks the clay for one
 * frame, by direction and size, and lays its decals in that frame, so the parts of a feature stay
 * together wherever it is put.
 */
#include "content/models/recipe_names.h"
#include "content/models/face.h"

#include "engine/mesh/place.h"

namespace content {


// The iris sits towards the nose and is brightest at the bottom; the dark backing shows as a lash line.
void AddEye(Kit& k, const Clay& head, vec3 dir, float size, int iris) {
  mat4 at = head.On(dir, size);
  k.Decal(head, at, {.02f, .07f, .97f, 1.16f}, 0, Glow(0x3A1C3C));
  k.Decal(head, at, {0, -.03f, .9f, 1.06f}, 1, {0xFFFFFF, 0xE4E6FA, -1});
  k.Decal(head, at, {-.12f, 0, .76f, .94f}, 2, {iris, 0x2A1848, -1});
  k.Decal(head, at, {-.14f, .12f, .52f, .64f}, 3, Glow(0x1E1030));
  // The two highlights swap places when the kit is flipped: x is -.36 and .1 for one eye, .1 and
  // -.36 for the other. Both lie .23 from -.13, close to the iris's middle, so the swap undoes the
  // mirroring.
  float lit = k.Flipped() ? .1f : -.36f;
  k.Decal(head, at, {lit, .44f, .28f, .3f}, 4, Glow(0xFFFFFF)).Decal(head, at, {-.26f - lit, -.36f, .12f, .12f}, 4, Glow(0xFFFFFF));
}

void AddBeadEye(Kit& k, const Clay& head, vec3 dir, float size) {
  mat4 at = head.On(dir, size);
  k.Decal(head, at, {0, 0, .8f, 1.05f}, 0, {0x5A3050, 0x1E1030, -1}).Decal(head, at, {k.Flipped() ? .2f : -.2f, .4f, .3f, .32f}, 1, Glow(0xFFFFFF));
}

void AddSmile(Kit& k, const Clay& head, vec3 dir, float width, bool fangs) {
  mat4 at = head.On(dir, width);
  k.Decal(head, at, {0, -.06f, 1, .36f}, 0, {0x9C2044, 0x64142C, -1}, .42f).Decal(head, at, {0, -.22f, .46f, .17f}, 1, Glow(0xFF7C98), .03f);
  if (fangs) k.Both([&] { k.Decal(head, at, {.56f, .24f, .12f, .09f}, 2, Glow(0xFFFFFF), .09f); });
}


}  // namespace content
