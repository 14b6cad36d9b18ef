/*
 * Models the skins in code and hands them out by prefab name. Looks is the table that ties each
 * name to a build function and says whether it is a hat or a whole character. SkinModel finds a
 * name there and gets the model through the ModelLibrary's cache; the templates and the portraits
 * both go through it, so they show the same model. RegisterSkinLooks must run before game code
 * loads a skin by its path, while HeadFollower keeps a separate hat on a moving head.
 */
#include "content/skins/skin_looks.h"

#include <charconv>
#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <map>

#include "content/models/animated_look.h"
#include "content/models/cast.h"
#include "content/models/face.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/player/player_moves.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/mesh/place.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "game/foundation/data/skin_database.h"
#include "game/player/player_mesh_control.h"

namespace content {
namespace {

using engine::Kit;
using engine::Paint;
using glm::vec2;
using glm::vec3;

constexpr float DETAIL = 1;  // the preview stands close: the characters get the line-up's detail
constexpr vec3 HAT_TURN{8, 28, 0}, MODEL_TURN{4, 22, 0};  // portraits: a little from the side and above
constexpr glm::vec4 DARK{.26f, .3f, .48f, 1};  // the dark look of a skin not owned: a night-blue shape
constexpr float ORIGIN_TO_HEAD = 1;  // the head joint's pivot above the ground

const Paint STRAW{0xD8A640, 0xFFE08A, .1f}, WOOL{0xC8283C, 0xFF5A64, .05f}, SNOW{0xE8ECF4, 0xFFFFFF, .1f},
    LEAF{0x3E9A2C, 0x8CDC48, .2f}, PETAL{0xF060A0, 0xFFA8D0, .3f}, INK{0x1A1C2C, 0x3A3C54, .5f},
    NIGHT{0x2C3C9C, 0x5A78F0, .4f}, CANDY{0xF0508C, 0xFFA0C0, .4f}, SKY{0x38B8E8, 0x9CE8FF, .3f},
    RUBY{0xC0142C, 0xFF4A60, .9f}, EMERALD{0x10A060, 0x50F0A0, .9f}, FUR{0xE0641C, 0xFFA048, .1f},
    SCALE{0x3C9C3C, 0x8CE060, .3f}, GLASS{0x90D8FF, 0xE0F8FF, 1}, BLACK{0x20202C, 0x404058, .3f},
    SCARF{0xF08020, 0xFFC040, .2f};

// ---- Hats, about the centre of the head (radius about .47, its top at .44) ----

void Helmet(Kit& k) { AddPlayerHelmet(k); }

void StrawHat(Kit& k) {
  k.At({0, .26f, -.02f}, {-10, 0, 0}, 1, [&] {
    // Each pair is a radius and a height, from the edge of the brim up to a last point at radius
    // 0, which closes the top. The band's hoop reaches .4 + .05 = .45, just outside the crown's
    // wall of about .41.
    k.Lathe({}, {{.82f, 0}, {.78f, .05f}, {.42f, .07f}, {.38f, .3f}, {.3f, .36f}, {0, .38f}}, STRAW);
    k.Hoop({0, .1f, 0}, .4f, .05f, 0xD02C30);
  });
}

void Beanie(Kit& k) {
  // Below zero between heights .18 and .26, which marks out one band .08 tall.
  k.At({0, .12f, -.02f}, {-12, 0, 0}, 1, [&] {
    k.Lathe({}, {{.5f, 0}, {.5f, .12f}, {.46f, .3f}, {.32f, .46f}, {0, .52f}}, WOOL)
        .Stain(0xFFFFFF, [](vec3 p) { return std::abs(p.y - .22f) - .04f; });
    k.Hoop({0, .02f, 0}, .5f, .07f, SNOW).Ball({0, .58f, 0}, .13f, SNOW);
  });
}

void FlowerCrown(Kit& k) {
  k.At({0, .3f, -.02f}, {-12, 0, 0}, 1, [&] {
    k.Hoop({}, .42f, .05f, LEAF);
    // Places are laid out once at the front and turned around the head: odd ones are leaves and
    // even ones flowers, five of each.
    k.Ring(10, [&](int i) {
      if (i % 2) k.Ball({0, .02f, .42f}, {.09f, .05f, .12f}, LEAF);
      else k.Ball({0, .05f, .43f}, .09f, PETAL).Ball({0, .06f, .5f}, .04f, palette::Gold);
    });
  });
}

void Crown(Kit& k) {
  k.At({0, .3f, -.02f}, {-8, 0, 0}, 1, [&] {
    // The profile goes up the outside and back down the inside, so the crown is an open ring with
    // a thin wall and not a closed cap.
    k.Lathe({}, {{.4f, 0}, {.42f, .2f}, {.38f, .2f}, {.36f, .02f}}, palette::Gold);
    k.Ring(6, [&](int i) { k.Ball({0, .28f, .41f}, .06f, palette::Gold).Ball({0, .1f, .42f}, .055f, i % 2 ? RUBY : EMERALD); });
  });
}

void TopHat(Kit& k) {
  k.At({0, .28f, -.02f}, {-10, 0, 0}, 1, [&] {
    k.Lathe({}, {{.62f, 0}, {.6f, .05f}, {.34f, .06f}, {.36f, .62f}, {.3f, .66f}, {0, .66f}}, INK);
    k.Hoop({0, .12f, 0}, .35f, .06f, 0xB02840);
  });
}

void WizardHat(Kit& k) {
  k.At({0, .26f, -.02f}, {-12, 0, 0}, 1, [&] {
    k.Lathe({}, {{.7f, 0}, {.68f, .05f}, {.4f, .07f}, {.26f, .45f}, {.12f, .85f}, {0, 1}}, NIGHT);
    // Each point must lie near the cone's surface or the ball is lost inside: the first is about
    // .31 from the axis, where the cone is about .30 wide.
    for (vec3 at : {vec3(.2f, .35f, .24f), vec3(-.16f, .55f, .14f), vec3(.05f, .75f, .09f)}) k.Ball(at, .055f, palette::Gold);
    k.Hoop({0, .1f, 0}, .38f, .05f, palette::Gold);
  });
}

void PartyHat(Kit& k) {
  k.At({.08f, .3f, -.02f}, {-8, 0, -12}, 1, [&] {
    // Repeats every .2 of height and is below zero within .035 of each middle, for example from
    // .065 to .135. The 10 keeps fmod's argument positive, as fmod keeps the sign of a negative
    // one.
    k.Lathe({}, {{.3f, 0}, {.2f, .3f}, {.08f, .58f}, {0, .66f}}, CANDY)
        .Stain(0xFFF040, [](vec3 p) { return std::abs(std::fmod(p.y + 10, .2f) - .1f) - .035f; });
    k.Ball({0, .7f, 0}, .1f, SKY);
  });
}

// ---- Whole characters, on the player's joints ----

struct Figure {
  Paint tunic, sleeves, legs, boots, hands;
  float girth = .33f;
};

// The body of a character on the player's joints; `head` dresses the head about its centre, `back` adds what
// hangs behind.
void AddFigure(Kit& k, const Figure& f, Kit::Fn head, Kit::Fn back) {
  // Heights count from the ground here, while shapes inside OnJoint count from the joint's pivot.
  k.Tube({{{0, .52f, 0}, f.girth}, {{0, .8f, 0}, f.girth * .82f}}, f.tunic);
  k.Hoop({0, .5f, 0}, f.girth - .02f, .06f, palette::Leather);
  // The limbs are written for the left side and mirrored to the right.
  k.Both([&] {
    k.OnJoint(engine::LegL, {.16f, .4f, 0}, [&] {
      // The boot's lowest point is .4 - .31 - .11 = -.02, so the feet just meet the ground.
      k.Tube({{{0, 0, 0}, .11f}, {{0, -.26f, 0}, .11f}}, f.legs).Ball({0, -.31f, .06f}, {.14f, .11f, .2f}, f.boots);
    });
    // The shoulder moves out with the girth, .264 at .33 and .288 at .36, so that arms do not sink
    // into a stouter body.
    k.OnJoint(engine::ArmL, {f.girth * .8f, .86f, 0}, [&] {
      k.Tube({{{0, 0, 0}, .11f}, {{.18f, -.16f, .06f}, .1f}}, f.sleeves).Ball({.25f, -.23f, .1f}, .12f, f.hands);
    });
  });
  // Shapes on a joint are placed from its pivot.
  k.OnJoint(engine::Head, {0, ORIGIN_TO_HEAD, 0}, [&] { k.At(engine::Place(HEAD_CENTRE - vec3(0, ORIGIN_TO_HEAD, 0)), head); });
  // Runs outside any joint, so plain shapes stay with the trunk; a part that moves by itself opens
  // its own joint, as the tails and wings do.
  back();
}

// A round face with bead eyes and a smile.
engine::Clay Face(Kit& k, Paint skin) {
  // Two ellipsoids, the head and lower, flatter cheeks, blended into one surface. The shape is
  // returned so that a caller can place more on it, as Pirate does with the eye patch.
  engine::Clay face{{{{0, 0, 0}, {.47f, .44f, .43f}}, {{0, -.15f, .05f}, {.46f, .27f, .37f}}}, .08f};
  k.Sculpt(face, skin);
  k.Both([&] { AddBeadEye(k, face, {.42f, -.04f, .9f}, .1f); });
  AddSmile(k, face, {0, -.54f, .9f}, .12f, false);
  return face;
}

engine::Model Knight() {
  Kit k(DETAIL);
  AddFigure(k, {palette::Steel, palette::Steel, palette::Steel, palette::Steel, palette::Steel, .35f}, [&] {
    Face(k, palette::Skin);
    // The helmet's wall is .52 from its axis against the face's .47, so the face stays inside.
    k.Lathe({0, -.1f, -.02f}, {{.52f, 0}, {.52f, .35f}, {.42f, .52f}, {0, .58f}}, palette::Steel);
    k.Box({0, .08f, .46f}, {.34f, .05f, .05f}, .02f, INK);  // the visor's slit
    k.Tube({{{0, .5f, -.05f}, .08f}, {{0, .68f, -.25f}, .12f}, {{0, .5f, -.55f}, .05f}}, RUBY);
  }, [&] {
    // The second function is not just for the back: +z is the front, so these two sit on the
    // chest.
    k.Box({0, .7f, .34f}, {.2f, .22f, .04f}, .05f, 0x2C5CC8).Ball({0, .72f, .39f}, .07f, palette::Gold);
    k.Box({0, .8f, -.34f}, {.3f, .34f, .04f}, .04f, RUBY);  // a cape
  });
  return k.Done();
}

engine::Model Astronaut() {
  Kit k(DETAIL);
  AddFigure(k, {SNOW, SNOW, SNOW, 0x8C94A8, SNOW, .36f}, [&] {
    Face(k, palette::Skin);
    k.Ball({}, .62f, {0x70C0F0, 0xE0F8FF, 1}).Stain(0xFFFFFF, [](vec3 p) { return -p.z - .1f; });
    k.Hoop({0, -.5f, 0}, .42f, .08f, SNOW);
  }, [&] {
    k.Box({0, .78f, -.4f}, {.26f, .28f, .12f}, .08f, SNOW).Ball({0, .92f, -.5f}, .06f, RUBY);
    k.Box({0, .72f, .33f}, {.14f, .1f, .03f}, .03f, SKY);
  });
  return k.Done();
}

engine::Model Pirate() {
  Kit k(DETAIL);
  AddFigure(k, {0xB01C28, 0xF4F0E8, BLACK, palette::Leather, palette::Skin}, [&] {
    engine::Clay face = Face(k, palette::Skin);
    // Points almost the same way as the bead eye, to cover it, and stands outside Both so that one
    // eye stays free.
    k.Decal(face, face.On({.42f, -.02f, .9f}), {0, 0, .13f, .11f}, 1, INK);  // the eye patch
    k.Ball({0, -.3f, .22f}, {.36f, .2f, .24f}, INK);  // the beard
    k.At({0, .28f, 0}, {-6, 0, 0}, 1, [&] {
      k.Lathe({}, {{.66f, 0}, {.6f, .08f}, {.4f, .12f}, {.36f, .34f}, {0, .4f}}, INK);
      k.Ball({0, .24f, .38f}, .08f, SNOW);
    });
  }, [&] { k.Hoop({0, .62f, 0}, .34f, .05f, palette::Gold); });
  return k.Done();
}

engine::Model Rider() {
  Kit k(DETAIL);
  AddFigure(k, {0x2C8C4C, 0x2C8C4C, palette::Leather, palette::Leather, palette::Leather, .34f}, [&] {
    Face(k, palette::Skin);
    k.Lathe({0, .02f, -.03f}, {{.5f, 0}, {.48f, .2f}, {.34f, .38f}, {0, .46f}}, palette::Leather);
    k.Both([&] { k.Ball({.2f, .22f, .36f}, {.13f, .11f, .06f}, GLASS); });
    k.Hoop({0, .22f, 0}, .48f, .04f, palette::Gold);
  }, [&] {
    k.Hoop({0, .86f, 0}, .3f, .08f, SCARF);
    k.Tube({{{.1f, .86f, -.3f}, .08f}, {{.3f, .7f, -.55f}, .06f}}, SCARF);
    k.Both([&] {
      k.OnJoint(engine::WingL, {.2f, .9f, -.3f}, [&] {
        k.Puff({{0, 0}, {.4f, .2f}, {.7f, .1f}, {.5f, -.15f}, {.2f, -.25f}}, {.35f, 0}, .04f, {0xE05818, 0xFF9A40});
      });
    });
  });
  return k.Done();
}

engine::Model Fox() {
  Kit k(DETAIL);
  AddFigure(k, {FUR, FUR, FUR, BLACK, BLACK, .34f}, [&] {
    engine::Clay head{{{{0, 0, 0}, {.46f, .4f, .42f}}, {{0, -.12f, .3f}, {.22f, .18f, .26f}}}, .08f};
    k.Sculpt(head, FUR).Stain(0xFFFFFF, [](vec3 p) { return -p.y - .12f; });
    k.Both([&] {
      AddBeadEye(k, head, {.42f, .05f, .9f}, .09f);
      k.Tube({{{.26f, .3f, 0}, .14f}, {{.34f, .68f, -.02f}, .02f}}, FUR);
    });
    k.Ball({0, -.12f, .58f}, .07f, INK);
  }, [&] {
    k.Ball({0, .74f, .28f}, {.2f, .22f, .08f}, SNOW);
    k.OnJoint(engine::Tail, {0, .5f, -.3f}, [&] {
      k.Tube({{{0, 0, 0}, .1f}, {{0, .15f, -.35f}, .2f}, {{0, .45f, -.55f}, .04f}}, FUR)
          .Stain(0xFFFFFF, [](vec3 p) { return .28f - p.y; });
    });
  });
  return k.Done();
}

engine::Model Dino() {
  Kit k(DETAIL);
  AddFigure(k, {SCALE, SCALE, SCALE, SCALE, SCALE, .36f}, [&] {
    engine::Clay head{{{{0, 0, 0}, {.44f, .4f, .42f}}, {{0, -.1f, .36f}, {.34f, .24f, .3f}}}, .1f};
    k.Sculpt(head, SCALE);
    k.Both([&] { AddBeadEye(k, head, {.4f, .2f, .8f}, .1f); });
    AddSmile(k, head, {0, -.45f, .95f}, .2f, true);
    // The spikes drop by .3 of their distance from the middle to follow the skull: heights .36,
    // .39 and .30.
    for (float z : {.2f, -.1f, -.4f}) k.Ball({0, .42f - std::abs(z) * .3f, z}, {.05f, .12f, .1f}, 0xF0C040);
  }, [&] {
    k.Ball({0, .66f, .3f}, {.22f, .24f, .08f}, 0xF0E0A0);
    k.OnJoint(engine::Tail, {0, .5f, -.3f}, [&] {
      // The tip ends .3 below the pivot at .5, so it hangs .2 above the ground.
      k.Tube({{{0, .05f, .05f}, .22f}, {{0, -.15f, -.4f}, .12f}, {{0, -.3f, -.75f}, .03f}}, SCALE);
    });
    for (float y : {.7f, .95f}) k.Ball({0, y, -.36f}, {.05f, .1f, .1f}, 0xF0C040);
  });
  return k.Done();
}

// The prefab name must equal the skinPrefab of the skin's data and is also the end of its template
// path. Adding a skin's look takes one row in Looks.
struct Look {
  const char* prefab;
  bool hat;
  std::function<engine::Model()> build;
};

engine::Model Hat(void (*add)(Kit&)) {
  Kit k(DETAIL);
  add(k);
  return k.Done();
}

const std::vector<Look>& Looks() {
  // Built on first use and never changed, so the pointers that Find returns stay valid.
  static const std::vector<Look> looks{
      {"HatHelmet", true, [] { return Hat(Helmet); }},       {"HatStraw", true, [] { return Hat(StrawHat); }},
      {"HatBeanie", true, [] { return Hat(Beanie); }},       {"HatFlowers", true, [] { return Hat(FlowerCrown); }},
      {"HatCrown", true, [] { return Hat(Crown); }},         {"HatTop", true, [] { return Hat(TopHat); }},
      {"HatWizard", true, [] { return Hat(WizardHat); }},    {"HatParty", true, [] { return Hat(PartyHat); }},
      {"SkinKnight", false, Knight},                         {"SkinAstronaut", false, Astronaut},
      {"SkinPirate", false, Pirate},                         {"SkinRider", false, Rider},
      {"SkinFox", false, Fox},                               {"SkinDino", false, Dino},
  };
  return looks;
}

// Matches the exact name, case included; null when there is no such look.
const Look* Find(std::string_view prefab) {
  for (const Look& look : Looks())
    if (look.prefab == prefab) return &look;
  return nullptr;
}

ModelLibrary& Models() { return engine::Engine::Current().Service<ModelLibrary>(); }

engine::Object& Make(engine::Object* parent, const std::string& name) {
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  return scene.Create(name, parent);
}

engine::Template HatTemplate(std::string prefab) {
  // The name is captured as a string of its own, since the template runs long after this function
  // returns.
  return [prefab](engine::Object* parent) -> engine::Object& {
    engine::Object& hat = Make(parent, prefab);
    // The model is fetched when the hat is made, so registering the templates builds no models.
    hat.Add<engine::MeshRenderer>(SkinModel(prefab)).outlined = true;
    return hat;
  };
}

// A character has an animator of its own on the player's moves; the player's look hands it the moves' state.
engine::Template ModelTemplate(std::string prefab) {
  return [prefab](engine::Object* parent) -> engine::Object& {
    engine::Object& root = Make(parent, prefab);
    // The animated look sits on a child, which leaves the root's transform free for placing the
    // character.
    engine::Object& body = Make(&root, "Body");
    AddAnimatedLook(body, SkinModel(prefab), PlayerControllerMoves());
    return root;
  };
}

}  // namespace

std::shared_ptr<const engine::Model> SkinModel(std::string_view prefab) {
  const Look* look = Find(prefab);
  if (!look) return nullptr;
  // The library is shared, so the prefix keeps skins apart from other entries: SkinFox is stored
  // as "skin-SkinFox".
  return Models().Cached("skin-" + std::string(prefab), look->build);
}

// Also false for an unknown name, so false alone does not mean a whole character.
bool IsSkinHat(std::string_view prefab) {
  const Look* look = Find(prefab);
  return look && look->hat;
}

std::shared_ptr<const engine::Model> BareHeadedPlayer() {
  return Models().Cached("player-bare-headed", [] { return BuildPlayer(PLAY_DETAIL, false, false); });
}

void HeadFollower::LateUpdate() {
  auto* renderer = body.Get();
  if (!renderer) return;
  // The joint's matrix takes a point of the resting model to its posed place; with an identity
  // matrix the hat sits exactly at HEAD_CENTRE. It is read in LateUpdate so that this frame's pose
  // is already set. The rotation is taken straight from the matrix, which expects a joint without
  // scaling.
  glm::mat4 head = renderer->JointMatrices()[engine::Head];
  GetObject().SetLocalPosition(glm::vec3(head * glm::vec4(HEAD_CENTRE, 1)));
  GetObject().SetLocalRotation(glm::quat_cast(glm::mat3(head)));
}

void RegisterSkinLooks(engine::Resources& resources) {
  for (const Look& look : Looks()) {
    // The path is the folder PlayerMeshControl names plus the prefab, so both sides agree on it.
    std::string path = std::string(tollmere::PlayerMeshControl::SKIN_FOLDER) + look.prefab;
    resources.AddTemplate(path, look.hat ? HatTemplate(look.prefab) : ModelTemplate(look.prefab));
  }
}

SkinSprite SkinPreviewSprite(std::string_view path) {
  // Takes "a/skin_B12" apart as "skin_B12", then "B12", which is dark, then id 12; "a/skin_12"
  // gives the same id undimmed. Without a slash, npos + 1 wraps to 0 and the whole path is the
  // name.
  std::string_view name = path.substr(path.find_last_of('/') + 1);
  constexpr std::string_view PLAIN = "skin_", DARK_MARK = "B";
  if (!name.starts_with(PLAIN)) return {};
  name.remove_prefix(PLAIN.size());
  bool dark = name.starts_with(DARK_MARK);
  if (dark) name.remove_prefix(DARK_MARK.size());
  int id = 0;
  // Fails when no digit leads or the number is too large for an int; characters after the digits
  // are ignored.
  if (std::from_chars(name.data(), name.data() + name.size(), id).ec != std::errc{}) return {};
  auto* skins = tollmere::DatabaseCenter::Get<tollmere::SkinDatabase>();
  const tollmere::SkinData* skin = skins ? skins->Find(id) : nullptr;
  auto model = skin ? SkinModel(skin->skinPrefab) : nullptr;
  // Reached with null when there is no database, no skin of that id, or no look for its prefab;
  // the caller gets a sprite without a picture.
  if (!model) return {};
  bool hat = IsSkinHat(skin->skinPrefab);
  // Both versions use the same portrait, and the dark one differs in the tint alone.
  return {engine::Icons::Of().Portrait(model, hat ? HAT_TURN : MODEL_TURN), dark ? DARK : glm::vec4(1)};
}

}  // namespace content
