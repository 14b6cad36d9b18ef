// The traders' stalls. The gem trader: a violet stall heaped with gems, the trader beside it, the ring where the
// player stands to hand over any goods, and the trade panel over it (paid of asked, a bar, the goods he takes).
// The egg merchant: a green stall with a basket of eggs, the ring where an egg is paid for, the price over it, his
// notices when nothing is for sale, and the straw bed beside it where bought eggs land.
#include "content/merchants/trader_places.h"

#include "content/effects/effects.h"
#include "content/island/props.h"
#include "content/merchants/merchant_look.h"
#include "content/merchants/requirements_panel.h"
#include "content/models/goods.h"
#include "content/models/model_library.h"
#include "content/models/palette.h"
#include "content/places/place.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/scene.h"
#include "engine/mesh/kit.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/tween/tween.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/goods/beacon.h"
#include "game/eggs/dragon_egg_stock.h"
#include "game/merchants/egg_merchant.h"
#include "game/merchants/egg_merchant_ad.h"
#include "game/merchants/gem_merchant.h"
#include "game/requirements/requirement_handler.h"
#include "game/requirements/consume_controller.h"

namespace content {
namespace {

using engine::Kit;
using glm::vec3;

constexpr vec3 PANEL_AT{0, 4.6f, 0};
constexpr glm::vec2 PANEL{420, 250};
constexpr float GOOD_ICON = 70, GEM_ICON = 96;
constexpr glm::vec3 ICON_VIEW{-20, 25, 10};
constexpr const char* SOLD_TRIGGER = "sold";

// A counter under a violet awning, a heap of gems on it and a chest at its side.
void AddGemStall(Kit& k) {
  k.Box({0, COUNTER_HALF.y, .45f}, COUNTER_HALF, .08f, palette::Wood);
  k.Box({0, COUNTER_HALF.y * 2 + .05f, .45f}, {COUNTER_HALF.x + .12f, .06f, COUNTER_HALF.z + .1f}, .04f,
        palette::Plank);
  k.Box({0, .55f, .9f}, {1.2f, .3f, .02f}, .02f, {0x9450F0, 0xD08CFF, .4f});
  for (float x : {-1.5f, 1.5f})
    for (float z : {-.7f, 1.1f}) k.Tube({{{x, 0, z}, .09f}, {{x, 2.75f, z}, .08f}}, palette::Wood);
  constexpr int STRIPES = 7;
  for (int i = 0; i < STRIPES; i++) {
    float x = -1.62f + (i + .5f) * (3.24f / STRIPES);
    engine::Paint stripe = i % 2 ? engine::Paint(0xFFF4E0, 0xFFFFFF, .2f) : engine::Paint(0x7A3CE0, 0xB070FF, .2f);
    k.At({x, 2.8f, .2f}, {-16, 0, 0}, 1, [&] { k.Box({0, 0, 0}, {3.24f / STRIPES / 2, .07f, 1.15f}, .05f, stripe); });
    k.Ball({x, 2.62f, 1.36f}, {.23f, .2f, .12f}, stripe);
  }
  constexpr vec3 HEAP[]{{-.8f, 1.32f, .35f}, {-.45f, 1.32f, .6f}, {-.6f, 1.6f, .45f}, {.75f, 1.32f, .4f}};
  for (vec3 at : HEAP) k.At(at, {0, at.x * 40, 0}, .45f, [&] { AddGood(k, Good::Gem); });
  k.At({-2.15f, 0, .6f}, {0, 12, 0}, 1, [&] { AddCrate(k); });
  k.At({-2.15f, 1.05f, .6f}, {0, 30, 0}, .6f, [&] { AddGood(k, Good::Gem); });
  k.At({2.1f, 0, .3f}, {0, -8, 0}, .9f, [&] { AddBarrel(k); });
}

// A completed trade: the trader hops and coins and a chime go up from the counter.
class TradeCheer : public engine::Component {
 public:
  TradeCheer(tollmere::GemMerchant& merchant, engine::Animator& animator, engine::Object& counter)
      : merchant_(merchant), animator_(animator), counter_(counter) {}
  void Start() override {
    if (auto* merchant = merchant_.Get())
      merchant->OnGemMerchantComplete.Subscribe(*this, [this] { Cheer(); });
  }

 private:
  void Cheer() {
    if (auto* a = animator_.Get()) a->SetTrigger(SOLD_TRIGGER);
    glm::vec3 at = counter_ ? counter_->Position() : GetObject().Position();
    tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlayFX(Fx::COINS, at));
    tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlaySFX(Sfx::COIN, at));
  }
  engine::Ref<tollmere::GemMerchant> merchant_;
  engine::Ref<engine::Animator> animator_;
  engine::Ref<engine::Object> counter_;
};

// A row of the goods a trade of n kinds takes, centred.
engine::Object& GoodsRow(engine::Object& parent, int kinds) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& row = hud::Put(parent, hud::CENTRE, {0, 62}, {PANEL.x - 30, GOOD_ICON}, "Goods");
  constexpr Good order[]{Good::Fruit, Good::Piglet, Good::Roast, Good::Fish, Good::FrozenFish};
  float step = GOOD_ICON * .95f, first = -step * (kinds - 1) / 2.f;
  for (int i = 0; i < kinds; i++)
    hud::Portrait(row, hud::CENTRE, {first + step * i, 0}, GOOD_ICON,
                  engine::Icons::Of().Portrait(models.Goods(order[i]), ICON_VIEW));
  row.SetActive(false);
  return row;
}

void BuildPanel(engine::Object& root, tollmere::GemMerchantUI& ui) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& canvas = WorldSign(root, "Trade Panel", PANEL_AT, {PANEL.x, PANEL.y});
  engine::Object& open = hud::PanelAt(canvas, hud::CENTRE, {0, 0}, PANEL, styles::BUBBLE, "Open");
  open.Get<engine::Panel>()->style.radius = 40;
  hud::Portrait(open, hud::CENTRE, {-120, -52}, GEM_ICON, engine::Icons::Of().Portrait(models.Goods(Good::Gem), ICON_VIEW));
  hud::Label(open, hud::CENTRE, {-40, -50}, "x5", 40, styles::TITLE_GOLD);
  engine::Text& paid = hud::Ink(hud::Label(open, hud::CENTRE, {90, -56}, "0/0", 46));

  engine::Object& track = hud::PanelAt(open, hud::CENTRE, {0, 6}, {PANEL.x - 60, 26}, styles::DIM, "Track");
  engine::Object& bar = hud::Put(track, hud::CENTRE, {0, 0}, {PANEL.x - 66, 20}, "Fill");
  auto& fill = bar.Add<engine::Image>(engine::ImageSettings{
      .colour = glm::vec4(0.66f, 0.4f, 1, 1), .fill = engine::FillMethod::Horizontal, .amount = 0});

  ui.gemText = paid;
  ui.leftFillImage = fill;
  ui.threeCollectableImage = GoodsRow(open, 3);
  ui.fourCollectableImage = GoodsRow(open, 4);
  ui.fiveCollectableImage = GoodsRow(open, 5);
  ui.activeObject = open;

  engine::Object& closed = hud::PanelAt(canvas, hud::CENTRE, {0, 0}, {320, 96}, styles::VIOLET, "Closed");
  hud::Label(closed, hud::CENTRE, {0, -3}, "SOLD OUT", 48);
  closed.SetActive(false);
  ui.inactiveObject = closed;
}

bool BuildGemTrader(PlaceBuild& b, const Place& place, std::string&) {
  Stall stall = BuildStall(b, place, {"Gem Trader", "Trader", "Trader Zone", "prop:gem-stall", AddGemStall});
  engine::Object& root = *stall.root;
  engine::Animator& animator = *stall.animator;
  engine::Object& consumePoint = *stall.consumePoint;
  tollmere::Beacon& beacon = *stall.beacon;
  tollmere::ConsumeController& controller = *stall.controller;
  controller.isTrashCan = true;  // he takes any good, the top of the bag first

  auto& merchant = root.Add<tollmere::GemMerchant>();
  merchant.appearVFXId = Fx::SPARKLES;
  merchant.appearSFXId = Sfx::APPEAR;
  auto& ui = root.Add<tollmere::GemMerchantUI>();
  BuildPanel(root, ui);
  root.Add<TradeCheer>(merchant, animator, consumePoint);

  auto& consumer = root.Add<tollmere::GemTraderConsumer>();
  consumer.beacon = beacon;
  consumer.consumeController = controller;
  consumer.consumePoint = consumePoint;
  consumer.gemMerchantUI = ui;
  LetPointersThrough(root);
  return true;
}

// The egg merchant.

constexpr vec3 EGG_BED_AT{-2.6f, 0, 1.6f};
constexpr float EGG_SPACING = 1.1f;
constexpr uint64_t EGG_STOCK_ID = 98000;  // beside the purchase ids: no other container uses it

void AddEggStall(Kit& k) {
  k.Box({0, COUNTER_HALF.y, .45f}, COUNTER_HALF, .08f, palette::Wood);
  k.Box({0, COUNTER_HALF.y * 2 + .05f, .45f}, {COUNTER_HALF.x + .12f, .06f, COUNTER_HALF.z + .1f}, .04f,
        palette::Plank);
  k.Box({0, .55f, .9f}, {1.2f, .3f, .02f}, .02f, {0x48C42C, 0xA4F046, .4f});
  for (float x : {-1.5f, 1.5f})
    for (float z : {-.7f, 1.1f}) k.Tube({{{x, 0, z}, .09f}, {{x, 2.75f, z}, .08f}}, palette::Wood);
  constexpr int STRIPES = 7;
  for (int i = 0; i < STRIPES; i++) {
    float x = -1.62f + (i + .5f) * (3.24f / STRIPES);
    engine::Paint stripe = i % 2 ? engine::Paint(0xFFF4E0, 0xFFFFFF, .2f) : engine::Paint(0x38A82C, 0x7CDC4C, .2f);
    k.At({x, 2.8f, .2f}, {-16, 0, 0}, 1, [&] { k.Box({0, 0, 0}, {3.24f / STRIPES / 2, .07f, 1.15f}, .05f, stripe); });
    k.Ball({x, 2.62f, 1.36f}, {.23f, .2f, .12f}, stripe);
  }
  k.At({-.6f, 1.1f, .45f}, {0, 0, 0}, .7f, [&] { AddNest(k); });
  constexpr vec3 BASKET[]{{-.8f, 1.45f, .4f}, {-.45f, 1.45f, .55f}, {-.62f, 1.72f, .45f}};
  for (vec3 at : BASKET) k.At(at, {0, at.x * 50, 10}, .4f, [&] { AddGood(k, Good::Egg); });
  k.At({2.1f, 0, .3f}, {0, -8, 0}, .9f, [&] { AddBarrel(k); });
}

engine::Object& Notice(engine::Object& root, std::string name, std::string words, engine::PanelStyle style) {
  engine::Object& sign = WorldSign(root, std::move(name), {0, 4.3f, 0}, {460, 110});
  engine::Object& panel = hud::PanelAt(sign, hud::CENTRE, {0, 0}, {440, 96}, style, "Panel");
  hud::Label(panel, hud::CENTRE, {0, -3}, std::move(words), 44);
  sign.SetActive(false);
  return sign;
}

// A notice that shows itself pops up with a sound, so the player sees why nothing is for sale.
class NoticePop : public engine::Component {
 public:
  void OnEnable() override {
    engine::Object& o = GetObject();
    o.SetLocalScale(0.2f);
    engine::Tween::Scale(o, 1, POP_TIME).Ease(engine::Ease::OutBack);
    tollmere::EventBroadcaster::Broadcast(tollmere::Events::PlaySFX(Sfx::WHOOSH, o.Position()));
  }
  static constexpr float POP_TIME = .35f;
};

// keys: "stock_id" (the container id of his egg stock, unique on the island; 98000 unless given); "showcase": true
// for the showcase's endless merchant, with "eggs_per_purchase" (1 unless given).
bool BuildEggMerchant(PlaceBuild& b, const Place& place, std::string& error) {
  uint64_t stockId = place.settings["stock_id"].AsUInt(EGG_STOCK_ID);
  if (stockId == 0) {
    error = "the egg merchant's \"stock_id\" must be above 0 (0 is the player's back)";
    return false;
  }
  Stall stall = BuildStall(b, place, {"Egg Merchant", "Merchant", "Merchant Zone", "prop:egg-stall", AddEggStall});
  engine::Object& root = *stall.root;

  // The straw bed where bought eggs lie ready, three abreast.
  engine::Object& bed = b.scene.Create("Egg Stock", &root);
  bed.SetLocalPosition(EGG_BED_AT);
  bed.SetLocalEuler({0, 90, 0});
  bed.Add<engine::MeshRenderer>(b.models.Cached("prop:egg-bed", [] {
    Kit k(PROP_DETAIL);
    k.Box({0, .06f, 0}, {EGG_SPACING * 1.7f, .06f, .7f}, .05f, {0xD8B048, 0xF4D878, .2f});
    return k.Done();
  }));
  auto& stock = bed.Add<tollmere::DragonEggStock>();
  stock.id = stockId;
  stock.places = {{-EGG_SPACING, .12f, 0}, {0, .12f, 0}, {EGG_SPACING, .12f, 0}};

  if (place.settings["showcase"].AsBool(false)) {
    // The showcase's merchant never runs out, so he has no notices to show.
    auto& endless = root.Add<tollmere::EggMerchant_Ad>();
    endless.eggStock = stock;
    endless.eggPerPurchase = int(place.settings["eggs_per_purchase"].AsInt(1));
    AddMerchantConsumer(stall);
    LetPointersThrough(root);
    return true;
  }
  auto& merchant = root.Add<tollmere::EggMerchant>();
  merchant.eggStock = stock;
  engine::Object& outOfEggs = Notice(root, "Out Of Eggs", "Out of eggs", styles::RED);
  outOfEggs.Add<NoticePop>();
  engine::Object& openMore = Notice(root, "Open More Nests", "Open more nests", styles::BLUE);
  openMore.Add<NoticePop>();
  merchant.uiOutOfEggs = outOfEggs;
  merchant.uiOpenMoreNest = openMore;

  AddMerchantConsumer(stall);
  LetPointersThrough(root);
  return true;
}

}  // namespace

void RegisterTraderPlaces(PlaceBuilders& builders) {
  builders.Add("gem_trader", BuildGemTrader);
  builders.Add("egg_merchant", BuildEggMerchant);
}

}  // namespace content
