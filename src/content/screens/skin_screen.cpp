/*
 * Builds the canvas of the skin screen and a separate preview stage, then keeps both in step with
 * a SkinUIContext. AddSkinScreen makes one render texture, which the stage's camera fills and the
 * window shows, and the build functions record in Parts what has to change later. SkinView takes
 * the Parts over, waits in Update until SkinUI has its context, and subscribes once in Bind. From
 * then on presses go out as calls on the context, and the results come back through its observable
 * values to ShowCards and ShowPreview.
 */
#include "content/screens/skin_screen.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "content/models/animated_look.h"
#include "content/models/model_library.h"
#include "content/player/player_moves.h"
#include "content/skins/skin_looks.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/options/back_button_command.h"
#include "game/skins/skin_ui.h"
#include "game/skins/skin_ui_context.h"

namespace content {
namespace {

using namespace hud;
using tollmere::SkinData;
using tollmere::SkinTagType;
using tollmere::Contexts::Skin::SkinCardContext;
using tollmere::Contexts::Skin::SkinUIContext;

constexpr int SKIN_ORDER = 720;  // over the HUD and the pet screen's place, under the option screen and pop-ups

// The window, top down, in canvas units of the reference screen.
constexpr glm::vec2 WINDOW{1000, 1700}, RIBBON{520, 124}, CLOSE{128, 128}, GEMS{250, 84};
constexpr glm::vec2 STAGE{920, 560}, STAGE_PICTURE{880, 530};
constexpr glm::vec2 BUY{420, 140}, VIDEO{420, 140}, TAB{290, 124}, GRID{944, 640}, CARD{290, 300};
constexpr float STAGE_Y = 380, NAME_Y = 700, STATUS_Y = 756, BUTTONS_Y = 850, TABS_Y = 1002, GRID_Y = 1072;
constexpr float CARD_SPACE = 20;
// Six places make two rows of three. Three cards and two gaps take 3 * 290 + 2 * 20 = 910 of the
// grid's 944 units across, and two rows take 2 * 300 + 20 = 620 of its 640 down, so a larger card
// or a further column needs a larger GRID.
constexpr int GRID_COLUMNS = 3, CARD_PLACES = 6;
constexpr float TITLE_SIZE = 72, NAME_SIZE = 60, BODY_SIZE = 38, BUTTON_SIZE = 50, CARD_NAME_SIZE = 32;
constexpr glm::ivec2 PICTURE_PIXELS{704, 424};

// The preview stage: far below everything, out of every play camera's reach.
constexpr glm::vec3 STAGE_AT{0, -2600, 0};  // clear of the other screens' stages
constexpr glm::vec3 CAMERA_AT{0, 1.3f, 5.6f}, LOOK_AT{0, 1.05f, 0};
// One full swing to both sides and back takes 2 * pi / .7, about 9 seconds.
constexpr float SWAY_ANGLE = 30, SWAY_SPEED = .7f;  // degrees either way; radians a second

const engine::PanelStyle SKY{.top = engine::Hex(0xE4F6FF), .bottom = engine::Hex(0xB8E2FF), .outline = 4.5f};
// Both fills have zero alpha, so just the thick line shows and the frame can lie over a card
// without hiding it.
const engine::PanelStyle FRAME{.top = engine::Hex(0xFFFFFF, 0), .bottom = engine::Hex(0xFFFFFF, 0),
                               .line = engine::Hex(0xFFB020), .outline = 9, .shadow = 0};
const engine::PanelStyle CHIP{.top = engine::Hex(0x34488C), .bottom = engine::Hex(0x1C2858), .outline = 4.5f};

// One index serves this list, the commands in Bind and the values of SkinTagType, so all three
// must keep the same order.
const char* const TAB_NAMES[] = {"Basic", "Rare", "Store"};

// Takes presses away from every graphic in the tree, hidden ones included. Call it after the
// children are made, as later ones are not reached; a button then turns its own panel's hitTarget
// back on, so that a press on its label or portrait counts as a press on the button.
void NotTouched(engine::Object& o) {
  for (auto* graphic : o.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

std::shared_ptr<engine::RenderTexture> GemPortrait() {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  return engine::Icons::Of().Portrait(models.Goods(Good::Gem), {-20, 25, 10});
}

// A card's portrait: the sprite its context names, in the sprite's colour once the renderer has drawn it.
class SkinSpriteImage : public engine::Component {
 public:
  void Show(const std::string& path) {
    // The context may name the same sprite again; the lookup and the portrait are then skipped.
    if (path == path_) return;
    path_ = path;
    SkinSprite sprite = SkinPreviewSprite(path);
    auto* image = GetObject().Get<engine::Image>();
    if (!image) return;
    image->settings.picture = sprite.picture;
    // Without a picture the image goes fully transparent, so the card shows its plain panel there.
    image->settings.colour = sprite.picture ? sprite.colour : glm::vec4(0);
  }

 private:
  std::string path_;
};

// The figure turns to either side of facing the camera, on real time so that it plays whatever the game's pace.
class Sway : public engine::Component {
 public:
  void LateUpdate() override {
    // The angle is worked out from the clock and not added up frame by frame, so it does not
    // depend on the frame rate: after about 2.24 seconds the sine is 1 and the yaw 30 degrees. It
    // replaces the figure's whole local rotation, so any other turn belongs on a parent or child.
    float yaw = SWAY_ANGLE * std::sin(static_cast<float>(engine::Time::UnscaledNow()) * SWAY_SPEED);
    GetObject().SetLocalEuler({0, yaw, 0});
  }
};

// One fixed place in the grid, not one skin: ShowCards gives the place another card when the tab
// changes, and switches it off when there is none.
struct CardView {
  engine::Ref<engine::Object> root, selected, worn, lock;
  engine::Ref<engine::Button> button;
  engine::Ref<SkinSpriteImage> portrait;
  engine::Ref<engine::Text> name;
};

struct TabView {
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Object> selectedLook;
};

// The parts of the screen that follow the context, bound once the container has handed it over.
struct Parts {
  // The body is what gets hidden, not the canvas root: SkinView sits on the root and must go on
  // running while the screen is closed, to find its context and to hear that the screen opens.
  engine::Ref<engine::Object> body, video;
  engine::Ref<engine::Button> close, buy, watch;
  engine::Ref<engine::Text> name, status, gems;
  engine::Ref<tollmere::SkinPreviewUISetter> price;
  engine::Ref<tollmere::BackButtonCommand> back;  // listed while the screen is open
  engine::Ref<engine::Camera> camera;             // films only while the screen is open
  std::array<TabView, 3> tabs;
  std::array<CardView, CARD_PLACES> cards;
};

class SkinView : public engine::Component {
 public:
  explicit SkinView(Parts parts) : parts_(std::move(parts)) {}

  // The system container hands the screen its context during start-up; bind as soon as it is there.
  void Update() override {
    if (bound_) return;
    auto* ui = GetObject().Get<tollmere::SkinUI>();
    SkinUIContext* context = ui ? ui->Context() : nullptr;
    if (!context) return;
    // Bind must run once. A second run would double the subscriptions, and one press on Buy would
    // call OnBuy twice.
    bound_ = true;
    Bind(*context);
  }

 private:
  // The handlers and context_ keep a reference to the context and do not own it, so it has to
  // outlive this component.
  void Bind(SkinUIContext& c) {
    context_ = &c;
    engine::Ref<engine::Camera> camera = parts_.camera;
    // The camera goes on and off with the body, so the stage is not drawn for a picture nobody
    // sees. It hangs on the stage and not on the canvas, so it may be gone first; hence the Ref
    // and the check.
    engine::Bind(*parts_.body, c, &SkinUIContext::IsOpen, [camera](engine::Object& o, bool open) {
      o.SetActive(open);
      if (auto* eye = camera.Get()) eye->SetEnabled(open);
    });
    engine::Bind(*parts_.video, c, &SkinUIContext::IsActiveGemButton,
                 [](engine::Object& o, bool shown) { o.SetActive(shown); });
    // The back button and the X run the same OnClose. The command is set before the binding below
    // can list it, so a listed entry has something to run.
    parts_.back->command = [&c] { c.OnClose(); };
    engine::Bind(*parts_.back, c, &SkinUIContext::IsOpen,
                 [](tollmere::BackButtonCommand& back, bool open) { back.SetValue(open); });
    parts_.close->OnClick().Subscribe(*this, [&c] { c.OnClose(); });
    parts_.buy->OnClick().Subscribe(*this, [&c] { c.OnBuy(); });
    parts_.watch->OnClick().Subscribe(*this, [&c] { c.OnShowGemRV(); });
    void (SkinUIContext::*tabCommands[])() = {&SkinUIContext::OnBasic, &SkinUIContext::OnRare, &SkinUIContext::OnStore};
    for (int i = 0; i < 3; i++) {
      // Copied into the handler by value, because tabCommands is a local array that is gone when a
      // tab is pressed.
      auto command = tabCommands[i];
      parts_.tabs[i].button->OnClick().Subscribe(*this, [&c, command] { (c.*command)(); });
      engine::Ref<engine::Object> look = parts_.tabs[i].selectedLook;
      // Relies on the context having a tag for each of the values 0, 1 and 2; the result is used
      // without a check.
      c.Tags.Tag(static_cast<SkinTagType>(i))->IsSelect.Subscribe(*this, [look](bool on) {
        if (auto* o = look.Get()) o->SetActive(on);
      });
    }
    // Subscribed once per place, with the card looked up at the moment of the press, so the
    // handlers stay right when the tab changes. With four cards shown, presses for places 4 and 5
    // would do nothing.
    for (int i = 0; i < CARD_PLACES; i++)
      parts_.cards[i].button->OnClick().Subscribe(*this, [this, i] {
        if (i < static_cast<int>(shownCards_.size())) shownCards_[i]->OnClick();
      });
    c.SkinCards.Subscribe(*this, [this](const std::vector<SkinCardContext*>& cards) { ShowCards(cards); });
    c.PreviewSkin.Subscribe(*this, [this](const SkinData* skin) { ShowPreview(skin); });
    if (auto* skins = tollmere::DatabaseCenter::Get<tollmere::SkinDatabase>()) {
      // Getting or wearing a skin changes the status line and the locks while the previewed skin
      // may stay the same, so PreviewSkin alone would not bring a repaint. The skin sent with the
      // event is ignored, since it need not be the one on show.
      skins->OnChangeSkin().Subscribe(*this, [this](const SkinData&) { ShowPreview(context_->PreviewSkin.Value()); });
      skins->OnGetSkin().Subscribe(*this, [this](const SkinData&) { ShowPreview(context_->PreviewSkin.Value()); });
    }
    if (auto* gems = tollmere::DatabaseCenter::Get<tollmere::MetaGoodDatabase>()) {
      // The count at binding is written by hand; the event below supplies the later ones.
      parts_.gems->SetText(std::to_string(gems->MetaGoodCount()));
      gems->OnChangeCount().Subscribe(*this, [this](int count) { parts_.gems->SetText(std::to_string(count)); });
    }
  }

  // Each place of the grid follows the card of the tab shown there, or stays empty.
  void ShowCards(const std::vector<SkinCardContext*>& cards) {
    // Copies the list of pointers, not the cards: the press handlers and ShowPreview use it by
    // place until the next call.
    shownCards_ = cards;
    // Must come before the new subscriptions. Otherwise a card of the previous tab would still
    // write its portrait and worn mark into a place that now shows another card.
    cardWork_.EndWork();
    for (int i = 0; i < CARD_PLACES; i++) {
      CardView& view = parts_.cards[i];
      // Cards beyond the sixth get no place: of eight cards, those at index 6 and 7 are not shown.
      bool used = i < static_cast<int>(cards.size());
      view.root->SetActive(used);
      if (!used) continue;
      SkinCardContext& card = *cards[i];
      engine::Ref<SkinSpriteImage> portrait = view.portrait;
      card.SkinPreviewSprite.Subscribe(cardWork_, [portrait](const std::string& path) {
        if (auto* p = portrait.Get()) p->Show(path);
      });
      engine::Ref<engine::Object> worn = view.worn;
      card.IsEquipment.Subscribe(cardWork_, [worn](bool on) {
        if (auto* o = worn.Get()) o->SetActive(on);
      });
      // The name is read once per call, while the portrait and the worn mark follow the card
      // through their subscriptions.
      const SkinData* skin = card.Skin.Value();
      view.name->SetText(skin ? skin->skinName : "");
    }
    // Frames and locks belong to places, so they must be worked out again for the new cards even
    // when the previewed skin has not changed.
    ShowPreview(context_->PreviewSkin.Value());
  }

  // Repaints everything that depends on the previewed skin, on ownership or on what is worn; it
  // may be called at any time after Bind. A null skin empties the name and status and clears all
  // the frames. The model on the stage is not touched here, as SkinUI holds that.
  void ShowPreview(const SkinData* skin) {
    auto* skins = tollmere::DatabaseCenter::Get<tollmere::SkinDatabase>();
    parts_.price->OnValue(skin);
    parts_.name->SetText(skin ? skin->skinName : "");
    std::string status;
    if (skin && skins) {
      // The worn skin is tested first, since it would otherwise read "Tap to wear" when it is also
      // owned. With skin 3 worn and skin 5 owned, 3 gives "Wearing" and 5 gives "Tap to wear". A
      // skin not owned but priced in gems leaves the line empty.
      if (skins->SaveData().equipmentId == skin->id) status = "Wearing";
      else if (skins->HasSkin(skin->id)) status = "Tap to wear";
      else if (skin->skinPriceType != tollmere::SkinPriceType::Gem) status = "Not for sale yet";
    }
    parts_.status->SetText(status);
    // Runs over all six places, not just the used ones, so that no place keeps a frame or lock
    // from an earlier tab.
    for (int i = 0; i < CARD_PLACES; i++) {
      bool owned = i < static_cast<int>(shownCards_.size()) && shownCards_[i]->Skin.Value() && skins &&
                   skins->HasSkin(shownCards_[i]->Skin.Value()->id);
      bool selected = skin && i < static_cast<int>(shownCards_.size()) && shownCards_[i]->Skin.Value() &&
                      shownCards_[i]->Skin.Value()->id == skin->id;
      parts_.cards[i].selected->SetActive(selected);
      // A used place is locked unless ownership is proven: with no skin database, or a card
      // without a skin, the lock shows.
      parts_.cards[i].lock->SetActive(i < static_cast<int>(shownCards_.size()) && !owned);
    }
  }

  Parts parts_;
  SkinUIContext* context_ = nullptr;
  std::vector<SkinCardContext*> shownCards_;
  engine::Lifetime cardWork_;  // the subscriptions to the cards shown
  bool bound_ = false;
};

engine::Button& Faded(engine::Button& button) {
  button.GetObject().Add<engine::CanvasGroup>();
  button.GetObject().Add<FadeWhenOff>();
  return button;
}

CardView BuildCard(engine::Object& grid, glm::vec2 at) {
  CardView view;
  engine::Object& o = PanelAt(grid, TOP_LEFT, at, CARD, styles::CREAM, "Card");
  o.Get<engine::Panel>()->style.radius = 36;
  view.root = o;
  engine::Object& picture = Put(o, CENTRE, {0, -22}, glm::vec2(220), "Portrait");
  picture.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0), .keepAspect = true});
  view.portrait = picture.Add<SkinSpriteImage>();
  view.name = Ink(Label(o, BOTTOM, {0, -34}, "", CARD_NAME_SIZE));
  engine::Object& lock = PanelAt(o, TOP_LEFT, {40, 40}, glm::vec2(56), CHIP, "Locked");
  Label(lock, CENTRE, {0, -3}, "?", 38);
  view.lock = lock;
  // The frame is 14 units larger than the card, 7 on each side: 304 by 314 around 290 by 300. Its
  // corner radius grows with it, from 36 to 42, to run along the card's corners.
  engine::Object& frame = PanelAt(o, CENTRE, {0, 0}, CARD + glm::vec2(14), FRAME, "Selected");
  frame.Get<engine::Panel>()->style.radius = 42;
  view.selected = frame;
  engine::Object& worn = PanelAt(o, TOP_RIGHT, {-40, 40}, glm::vec2(64), styles::GREEN, "Worn");
  Label(worn, CENTRE, {0, -3}, "OK", 28);
  view.worn = worn;
  NotTouched(o);
  o.Get<engine::Panel>()->hitTarget = true;
  view.button = Pressable(o);
  frame.SetActive(false);
  worn.SetActive(false);
  lock.SetActive(false);
  return view;
}

void BuildTabs(engine::Object& window, Parts& parts) {
  for (int i = 0; i < 3; i++) {
    // Centres lie 290 + 14 = 304 apart, so the tabs stand at -304, 0 and 304 with gaps of 14.
    glm::vec2 at{(i - 1) * (TAB.x + 14), TABS_Y};
    engine::Object& tab = PanelAt(window, TOP, at, TAB, styles::CREAM, std::string(TAB_NAMES[i]) + "Tab");
    tab.Get<engine::Panel>()->style.radius = TAB.y * .36f;
    Ink(Label(tab, CENTRE, {0, -4}, TAB_NAMES[i], BUTTON_SIZE));
    // A second face of the same size, with its own label, covers the plain tab; selecting a tab
    // just switches this object on.
    engine::Object& on = PanelAt(tab, CENTRE, {0, 0}, TAB, styles::BLUE, "Selected");
    on.Get<engine::Panel>()->style.radius = TAB.y * .36f;
    Label(on, CENTRE, {0, -4}, TAB_NAMES[i], BUTTON_SIZE);
    NotTouched(tab);
    tab.Get<engine::Panel>()->hitTarget = true;
    parts.tabs[i].button = Pressable(tab);
    parts.tabs[i].selectedLook = on;
  }
}

void BuildButtons(engine::Object& window, Parts& parts) {
  // The two buttons reach from -436 to -16 and from 16 to 436, which leaves 32 between them.
  engine::Object& buy = PanelAt(window, TOP, {-226, BUTTONS_Y}, BUY, styles::GREEN, "Buy");
  buy.Get<engine::Panel>()->style.radius = BUY.y * .36f;
  Portrait(buy, CENTRE, {-120, -4}, 96, GemPortrait());
  engine::Text& price = Label(buy, CENTRE, {0, -4}, "0", 58);
  Label(buy, CENTRE, {130, -4}, "Buy", 46);
  NotTouched(buy);
  buy.Get<engine::Panel>()->hitTarget = true;
  parts.buy = Faded(Pressable(buy));
  // Sits on the window and not on the button it is given, so it stays active while that button is
  // hidden. ShowPreview hands it each previewed skin.
  auto& setter = window.Add<tollmere::SkinPreviewUISetter>();
  setter.priceText = price;
  setter.buyButton = *parts.buy;
  parts.price = setter;
  buy.SetActive(false);

  engine::Object& video = PanelAt(window, TOP, {226, BUTTONS_Y}, VIDEO, styles::AMBER, "GemVideo");
  video.Get<engine::Panel>()->style.radius = VIDEO.y * .36f;
  Portrait(video, CENTRE, {-120, -4}, 96, GemPortrait());
  // Uses the context's own constant, so the text follows when the reward is changed.
  Label(video, CENTRE, {20, -4}, "+" + std::to_string(SkinUIContext::RV_REWARD_GEMS), 58);
  // Centred at 180, -66 from the button's middle, so the badge sticks out 20 units past the right
  // edge and 22 above the top.
  engine::Object& ad = PanelAt(video, CENTRE, {VIDEO.x / 2 - 30, -VIDEO.y / 2 + 4}, {100, 52}, styles::VIOLET, "Ad");
  Label(ad, CENTRE, {0, -2}, "AD", 32);
  NotTouched(video);
  video.Get<engine::Panel>()->hitTarget = true;
  parts.watch = Pressable(video);
  parts.video = video;
  video.SetActive(false);
}

void BuildWindow(engine::Object& root, Parts& parts, const std::shared_ptr<engine::RenderTexture>& picture) {
  engine::Object& body = Stretched(root, "Body");
  Stretched(body, "Dim").Add<engine::Panel>(styles::DIM);  // takes every press: nothing behind is touched
  // Made beside the dim layer and not around it: the dimming covers the whole screen while the
  // window keeps to the safe area.
  engine::Object& safe = Stretched(body, "SafeArea");
  safe.Add<engine::SafeArea>();
  engine::Object& window = PanelAt(safe, CENTRE, {0, 16}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 64;
  parts.body = body;

  engine::Object& stage = PanelAt(window, TOP, {0, STAGE_Y}, STAGE, SKY, "Stage");
  stage.Get<engine::Panel>()->style.radius = 48;
  Picture(stage, CENTRE, {0, 0}, STAGE_PICTURE, picture, "Preview");
  engine::Object& gems = PanelAt(stage, TOP_LEFT, {GEMS.x / 2 + 24, GEMS.y / 2 + 24}, GEMS, CHIP, "Gems");
  Portrait(gems, CENTRE, {-GEMS.x / 2 + 44, 0}, 72, GemPortrait());
  parts.gems = Label(gems, CENTRE, {30, -3}, "0", 48);
  NotTouched(stage);

  parts.name = Ink(Label(window, TOP, {0, NAME_Y}, "", NAME_SIZE));
  parts.status = Ink(Label(window, TOP, {0, STATUS_Y}, "", BODY_SIZE));
  parts.name->hitTarget = parts.status->hitTarget = false;
  BuildButtons(window, parts);
  BuildTabs(window, parts);

  const CardGrid layout{.size = GRID, .card = CARD, .columns = GRID_COLUMNS, .space = CARD_SPACE};
  engine::Object& grid = layout.Sheet(window, GRID_Y, styles::SHEET);
  for (int i = 0; i < CARD_PLACES; i++) parts.cards[i] = BuildCard(grid, layout.CardAt(i));

  // Placed at 0 from the window's top, so half of its 124 units stand above the edge.
  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::BLUE, "Ribbon");
  Label(ribbon, CENTRE, {0, -6}, "Skins", TITLE_SIZE, styles::TITLE_GOLD);
  NotTouched(ribbon);
  engine::Object& close = PanelAt(window, TOP_RIGHT, {-36, 36}, CLOSE, styles::RED, "Close");
  Label(close, CENTRE, {0, -4}, "X", 64).hitTarget = false;
  parts.close = Pressable(close);
  // Starts closed; the binding to IsOpen shows it.
  body.SetActive(false);
}

// The plain character with its hat point, and the place where whole characters stand, filmed by a camera of
// their own into the window's picture.
tollmere::SkinPreviewModel& BuildPreviewStage(engine::Scene& scene, Parts& parts,
                                              const std::shared_ptr<engine::RenderTexture>& picture) {
  int layer = engine::Layers::Get(tollmere::SkinPreviewModel::LAYER);
  engine::Object& stage = scene.Create("SkinPreview");
  stage.SetPosition(STAGE_AT);
  // Parent of both the plain character and the spawn point, so whichever is shown sways the same
  // way.
  engine::Object& figure = scene.Create("Figure", &stage);
  figure.Add<Sway>();
  engine::Object& plain = scene.Create("DefaultCharacter", &figure);
  auto [look, moves] = AddAnimatedLook(plain, BareHeadedPlayer(), PlayerControllerMoves());
  // Must be a direct child of the character: HeadFollower writes the head's place and turn, given
  // in the character's own space, into this object's local position and rotation.
  engine::Object& hat = scene.Create("Hat", &plain);
  hat.SetLocalPosition(HEAD_CENTRE);
  hat.Add<HeadFollower>().body = look;
  engine::Object& spawn = scene.Create("Spawn", &figure);
  // Comes after the objects above are made, as it reaches what exists at this moment; a character
  // put under Spawn later does not get the layer from this call.
  stage.SetLayerInChildren(layer);

  auto& model = stage.Add<tollmere::SkinPreviewModel>();
  model.defaultCharacter = plain;
  model.hatTransform = hat;
  model.spawnTransform = spawn;

  // The camera's place is given relative to the stage, but the point it looks at has STAGE_AT
  // added.
  parts.camera = StageCamera(stage, "SkinPreviewCamera", CAMERA_AT, STAGE_AT + LOOK_AT, picture, layer);
  return model;
}

}  // namespace

tollmere::SkinUI& AddSkinScreen(engine::Scene& scene) {
  auto picture = std::make_shared<engine::RenderTexture>(engine::RenderTexture{.size = PICTURE_PIXELS});
  engine::Object& root = ScreenCanvas(scene, "SkinScreen", SKIN_ORDER);
  root.Add<FitInside>();
  Parts parts;
  BuildWindow(root, parts, picture);
  tollmere::SkinPreviewModel& model = BuildPreviewStage(scene, parts, picture);
  parts.back = root.Add<tollmere::BackButtonCommand>();
  auto& ui = root.Add<tollmere::SkinUI>();
  ui.previewModel = model;
  // Comes last because it takes the Parts away: the camera and the back command must be filled in
  // by then. It goes on the root beside SkinUI, where Update looks for it.
  root.Add<SkinView>(std::move(parts));
  return ui;
}

}  // namespace content
