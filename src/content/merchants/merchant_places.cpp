// The upgrade merchant's place: his stall with its awning, the merchant behind the counter, the ring on the ground
// where the player stands to pay, the panel of what the offer still wants, the offer's name and the sold-out sign.
#include <fmt/format.h>

#include <map>
#include <string>

#include "content/clips/clips.h"
#include "content/effects/effects.h"
#include "content/island/props.h"
#include "content/merchants/merchant_look.h"
#include "content/merchants/requirements_panel.h"
#include "content/merchants/trader_places.h"
#include "content/models/animated_look.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/places/place.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/animation/controller.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/binding.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/goods/beacon.h"
#include "game/merchants/merchant.h"
#include "game/merchants/upgrade_merchant.h"
#include "game/player/pop_signs.h"
#include "game/requirements/consume_controller.h"
#include "game/requirements/requirement_handler.h"

namespace content {
namespace {

using engine::Kit;
using glm::vec3;

// The trigger's radius is half the drawn ring's size, 1.2 against 2.4, so the area that counts
// matches the marker on the ground. Change the two together.
constexpr float ZONE_RADIUS = 1.2f, MARKER_SIZE = 2.4f;
// The ring's near edge lies at z = 3.1 - 1.2 = 1.9, and the counter's collider ends at z = .97, so
// the counter blocks no part of the ring.
constexpr vec3 ZONE_AT{-.4f, 0, 3.1f};          // in front of the counter, on the player's side
// Beside his counter on the player's side: behind it the awning would hide him from the camera above.
constexpr vec3 MERCHANT_AT{1.05f, 0, 1.5f};
constexpr float MERCHANT_TURN = -15;
// The slab's top is at 1 + .05 + .06 = 1.11, which leaves this point .24 above it.
constexpr vec3 CONSUME_AT{0, 1.35f, .45f};   // on the counter, where paid goods land
constexpr float MERCHANT_SCALE = 1.15f;
// 64 sign pixels make one world unit: a sign of 320 by 110 is 5 units wide and about 1.7 high.
constexpr float SIGN_UNITS = 1 / 64.f;
constexpr const char* SOLD_STATE = "Sold";

// A wooden counter under a striped awning on four posts, with a crate of fruit at its side.
void AddStall(Kit& k) {
  // Box takes half sizes, so a centre at COUNTER_HALF.y puts the counter's foot on the ground and
  // its top at y = 1.
  k.Box({0, COUNTER_HALF.y, .45f}, COUNTER_HALF, .08f, palette::Wood);
  k.Box({0, COUNTER_HALF.y * 2 + .05f, .45f}, {COUNTER_HALF.x + .12f, .06f, COUNTER_HALF.z + .1f}, .04f, palette::Plank);
  // The counter's face is at z = .45 + .42 = .87 and the board reaches .92, so it stands out from
  // the wood instead of being buried in it.
  k.Box({0, .55f, .9f}, {1.2f, .3f, .02f}, .02f, {0xFFA01E, 0xFFE04C, .4f});  // the gold board on the front
  for (float x : {-1.5f, 1.5f})
    for (float z : {-.7f, 1.1f}) k.Tube({{{x, 0, z}, .09f}, {{x, 2.75f, z}, .08f}}, palette::Wood);
  constexpr int STRIPES = 7;
  // The stripes share a width of 3.24 centred on the stall: each is about .463 wide, with centres
  // running from x = -1.39 to 1.39. Even ones are red, so an odd count gives the awning red on
  // both outer edges.
  for (int i = 0; i < STRIPES; i++) {
    float x = -1.62f + (i + .5f) * (3.24f / STRIPES);
    engine::Paint stripe = i % 2 ? engine::Paint(0xFFF4E0, 0xFFFFFF, .2f) : engine::Paint(0xD82C40, 0xFF5A50, .2f);
    // The stripe is built round its own origin inside At, so the tilt turns it about its centre.
    // Its half width is half the step, which makes neighbours meet without a gap.
    k.At({x, 2.8f, .2f}, {-16, 0, 0}, 1, [&] { k.Box({0, 0, 0}, {3.24f / STRIPES / 2, .07f, 1.15f}, .05f, stripe); });
    k.Ball({x, 2.62f, 1.36f}, {.23f, .2f, .12f}, stripe);  // the scalloped edge
  }
  k.At({-2.15f, 0, .6f}, {0, 12, 0}, 1, [&] { AddCrateOf(k, Good::Fruit); });
  k.At({2.1f, 0, .3f}, {0, -8, 0}, .9f, [&] { AddBarrel(k); });
}

// What each offer is called on the stall's sign.
std::string OfferWords(const std::string& key) {
  // Built on the first call and kept. A new offer needs its description key here, or its sign
  // falls back to the plain "Upgrade" below.
  static const std::map<std::string, std::string, std::less<>> words{
      {"upgrade_speed_desc", "Run faster"},
      {"upgrade_inventory_desc", "Bigger bag"},
      {"upgrade_weapon_desc", "Better axe"},
      {"upgrade_worker_dragonfruitfarm_desc", "Faster fruit farmers"},
      {"upgrade_worker_pigbarn_desc", "Faster pig herders"},
      {"upgrade_worker_grill_desc", "Faster cooks"},
      {"upgrade_worker_pond_desc", "Faster fishers"},
      {"upgrade_worker_freezer_desc", "Faster freezers"},
      {"upgrade_transporter_dragonfruitfarm_desc", "Faster fruit carriers"},
      {"upgrade_transporter_pigbarn_desc", "Faster pig carriers"},
  };
  auto found = words.find(key);
  return found != words.end() ? found->second : "Upgrade";
}

// Names the offer over the panel while something is for sale.
class OfferSign : public engine::Component {
 public:
  OfferSign(tollmere::UpgradeMerchant& merchant, engine::Object& sign, engine::Text& words)
      : merchant_(merchant), sign_(sign), words_(words) {}
  // Connects the sign to the merchant. If he is already gone nothing is bound, and the sign stays
  // hidden as it was built.
  void Start() override {
    auto* merchant = merchant_.Get();
    if (!merchant) return;
    engine::Bind(*words_, *merchant, &tollmere::UpgradeMerchant::OfferDescriptionKey,
                 [](engine::Text& t, const std::string& key) { t.SetText(OfferWords(key)); });
    // This component sits on the stall's root and not on the sign, so hiding the sign leaves the
    // component's own object active and able to show it again for the next offer.
    merchant->RequirementId().Subscribe(*this, [this](int id) {
      if (auto* sign = sign_.Get()) sign->SetActive(id != tollmere::IMerchant::SOLD_OUT);
    });
  }

 private:
  engine::Ref<tollmere::UpgradeMerchant> merchant_;
  engine::Ref<engine::Object> sign_;
  engine::Ref<engine::Text> words_;
};

// Adds the upgrade merchant's own parts to the common stall: his logic, the two signs and the
// paying side. It has no settings to check, so it leaves the error text alone and returns true.
bool BuildUpgradeMerchant(PlaceBuild& b, const Place& place, std::string&) {
  Stall stall = BuildStall(b, place, {"Upgrade Merchant", "Merchant", "Merchant Zone", "prop:merchant-stall", AddStall});
  engine::Object& root = *stall.root;

  auto& merchant = root.Add<tollmere::UpgradeMerchant>();
  merchant.appearVFXId = Fx::SPARKLES;
  merchant.appearSFXId = Sfx::APPEAR;

  // Shares the space over the counter with the requirements panel, whose tip is at 3.6. It starts
  // hidden and is handed to the consumer below as its sold-out sign.
  engine::Object& soldOut = WorldSign(root, "Sold Out", {0, 4.2f, 0}, {320, 110});
  engine::Object& soldPanel = hud::PanelAt(soldOut, hud::CENTRE, {0, 0}, {300, 96}, styles::RED, "Panel");
  hud::Label(soldPanel, hud::CENTRE, {0, -3}, "SOLD OUT", 48);
  auto& soldSign = soldOut.Add<tollmere::WorldPopUI>();
  soldOut.SetActive(false);

  // The ribbon's lower edge is at 6.35 - 36 / 64 = 5.79. A bubble of the least height, 110 pixels
  // on a 24 pixel tip, reaches from 3.6 to about 5.69 at scale 1, just under it.
  engine::Object& offer = WorldSign(root, "Offer", {0, 6.35f, 0}, {420, 80});
  engine::Object& ribbon = hud::PanelAt(offer, hud::CENTRE, {0, 0}, {400, 72}, styles::AMBER, "Ribbon");
  engine::Text& words = hud::Label(ribbon, hud::CENTRE, {0, -3}, "", 40);
  offer.SetActive(false);
  root.Add<OfferSign>(merchant, offer, words);

  AddMerchantConsumer(stall).soldOutUI = soldSign;
  // Comes after the signs and the requirements panel are built, since it changes just the graphics
  // that exist when it runs.
  LetPointersThrough(root);
  return true;
}

}  // namespace

// Expects a stall filled in by BuildStall: every pointer in it is dereferenced without a check. It
// adds new components to the root, so call it once per stall. The consumer is returned for what
// differs between stalls, such as the sold-out sign.
tollmere::MerchantConsumer& AddMerchantConsumer(const Stall& stall) {
  engine::Object& root = *stall.root;
  auto& handler = root.Add<tollmere::RequirementHandler>();
  auto& consumer = root.Add<tollmere::MerchantConsumer>();
  consumer.beacon = *stall.beacon;
  consumer.consumeController = *stall.controller;
  consumer.requirementHandler = handler;
  consumer.requirementsUI = AddRequirementsPanel(root, {.offset = {0, 3.6f, 0}});
  consumer.consumePoint = *stall.consumePoint;
  // This animator must run MerchantMoves, or a controller with the same trigger, for a sale to
  // show as a hop.
  consumer.animator = *stall.animator;
  consumer.soldVFXId = Fx::COINS;
  consumer.soldSFXId = Sfx::CONFETTI;
  return consumer;
}

// Places the root from the place's position and turn and hangs everything else under it in local
// coordinates, so the whole stall moves and turns as one. The returned pointers refer to objects
// in the scene; the Stall doesn't own them.
Stall BuildStall(PlaceBuild& b, const Place& place, const StallLook& look) {
  engine::Object& root = b.scene.Create(look.name);
  root.SetLocalPosition(place.at);
  root.SetLocalEuler({0, place.turn, 0});

  engine::Object& stall = b.scene.Create("Stall", &root);
  // The key stands for the finished model, so each counter shape needs its own. The lambda copies
  // the function pointer and keeps no reference to look, which callers pass as a temporary.
  stall.Add<engine::MeshRenderer>(b.models.Cached(look.counterKey, [build = look.counter] {
    Kit k(PROP_DETAIL);
    build(k);
    return k.Done();
  }));
  // Full sizes here, not halves: 3.2 by 1 by 1.04. The extra .3 and .2 take in the overhanging
  // slab, which is 3.14 wide and 1.04 deep.
  stall.Add<engine::BoxCollider>(engine::BoxShape{.size = COUNTER_HALF * 2.f + vec3(.3f, 0, .2f),
                                                  .center = {0, COUNTER_HALF.y, .45f}});

  engine::Object& figure = b.scene.Create(look.figure, &root);
  figure.SetLocalPosition(MERCHANT_AT);
  figure.SetLocalEuler({0, MERCHANT_TURN, 0});
  figure.SetLocalScale(MERCHANT_SCALE);
  auto [body, animator] = AddAnimatedLook(figure, b.models.Merchant(), MerchantMoves());
  // A random starting point in the idle loop keeps neighbouring merchants from swaying in step.
  animator.Play("Idle", 0, engine::Engine::Current().random.Value());

  engine::Object& consumePoint = b.scene.Create("Consume Point", &root);
  consumePoint.SetLocalPosition(CONSUME_AT);

  PayingRing ring = AddPayingRing(b, root, look.zone, ZONE_AT);
  // Filled by position, so the order must follow the fields of Stall.
  return {&root, &animator, &consumePoint, ring.beacon, ring.controller};
}

// Puts the trigger, the beacon and the paying loop on one zone object, with the drawn marker as
// its child. The position is local to the parent.
PayingRing AddPayingRing(PlaceBuild& b, engine::Object& parent, const char* name, glm::vec3 at) {
  engine::Object& zone = b.scene.Create(name, &parent);
  zone.SetLocalPosition(at);
  zone.SetLayer(engine::Layers::Get("Beacon"));
  // A trigger, so the player can walk into the ring instead of bumping against it.
  zone.Add<engine::SphereCollider>(engine::SphereShape{.radius = ZONE_RADIUS, .trigger = true});
  engine::Object& ring = b.scene.Create("Marker", &zone);
  // All rings share this model, which works because the size is a constant. A ring of another size
  // would need another key.
  ring.Add<engine::MeshRenderer>(b.models.Cached("prop:marker-merchant", [] {
    Kit k(PROP_DETAIL);
    AddMarker(k, MARKER_SIZE);
    return k.Done();
  }));
  auto& beacon = zone.Add<tollmere::Beacon>();
  // Get finds the renderer added above, so the marker has to be dressed before the beacon is
  // wired.
  beacon.marker = ring.Get<engine::MeshRenderer>();
  beacon.emphasizeObject = ring;
  return {&beacon, &zone.Add<tollmere::ConsumeController>()};
}

// Builds the controller on the first call and hands the same one to every later caller, so a
// change here reaches each merchant that uses it.
std::shared_ptr<const engine::AnimatorController> MerchantMoves() {
  static const auto moves = [] {
    // Both clips tip the head by the same .7 of HEAD_TIP after the base move, so its angle carries
    // over when one blends into the other.
    auto looped = engine::Clip::FromFunction(clips::IDLE_SECONDS, true, [](float t, engine::Pose& p) {
      clips::Idle(t, p);
      clips::TipHead(p, clips::HEAD_TIP * .7f);
    });
    auto hop = engine::Clip::FromFunction(clips::HOP_SECONDS, false, [](float t, engine::Pose& p) {
      clips::Hop(t, p);
      clips::TipHead(p, clips::HEAD_TIP * .7f);
    });
    auto c = std::make_shared<engine::AnimatorController>();
    c->parameters.push_back({.name = tollmere::MerchantConsumer::SOLD_TRIGGER, .type = engine::ParameterType::Trigger});
    engine::Layer base{.name = "Base"};
    base.states.push_back({.name = "Idle", .clip = looped});
    base.states.push_back({.name = SOLD_STATE, .clip = hop});
    // Starting from any state means the hop doesn't depend on Idle being the current one.
    base.transitions.push_back({.from = engine::ANY_STATE,
                                .to = SOLD_STATE,
                                .when = {{.parameter = tollmere::MerchantConsumer::SOLD_TRIGGER}},
                                .duration = .1f});
    // No condition is set: the hop plays to its end, then blends back to Idle over .2 seconds.
    base.transitions.push_back({.from = SOLD_STATE, .to = "Idle", .exitTime = 1, .duration = .2f});
    c->layers.push_back(std::move(base));
    return c;
  }();
  return moves;
}

// The size is in pixels and the offset in world units. The sign is a child of the object it
// follows and is returned active, so a caller that wants it hidden at first must switch it off.
engine::Object& WorldSign(engine::Object& over, std::string name, vec3 offset, glm::vec2 size) {
  engine::Object& o = over.GetScene().Create(std::move(name), &over);
  o.Add<engine::Canvas>(engine::CanvasSettings{.space = engine::CanvasSpace::World,
                                               .unitsPerPixel = SIGN_UNITS,
                                               .offset = offset})
      .follow = over;
  o.Add<engine::RectTransform>(engine::RectSettings{.size = size});
  return o;
}

void LetPointersThrough(engine::Object& stall) {
  // The argument true takes in inactive children too; the signs and the requirements panel are
  // still hidden when this runs.
  for (auto* graphic : stall.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

void RegisterMerchantPlaces(PlaceBuilders& builders) {
  builders.Add("upgrade_merchant", BuildUpgradeMerchant);
  RegisterTraderPlaces(builders);
}

}  // namespace content
