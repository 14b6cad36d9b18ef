/*
 * Builds the shop as one canvas of four tabbed pages, plus a distant stage where the chosen skin
 * or pet is filmed into its page's picture. AddShopScreen makes the stage first, then the widgets,
 * and gathers references to them in Parts, which moves into ShopView. ShopView waits until
 * ShopPopup has a context, then binds the widgets to it, sends taps back to it and fills the lists
 * from the databases. Tapping a list row swaps the model on a Turntable, whose camera runs only
 * while its page is enabled.
 */
#include "content/screens/shop_screen.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <memory>
#include <string>
#include <vector>

#include "content/models/model_library.h"
#include "content/pets/pet_models.h"
#include "content/pets/pet_templates.h"
#include "content/screens/pet_screen_portraits.h"
#include "content/shop/gem_video_look.h"
#include "content/skins/skin_looks.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/resources.h"
#include "engine/locale/terms.h"
#include "engine/render/camera.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/skin_database.h"
#include "game/gems/rv_gem_button.h"
#include "game/options/back_button_command.h"
#include "game/shop/shop_popup.h"
#include "game/skins/skin_ui_context.h"

namespace content {
namespace {

using namespace hud;
using tollmere::Contexts::Shop::ShopPopupContext;
using tollmere::Contexts::Shop::ShopTapType;

constexpr int SHOP_ORDER = 780;  // over the pet screen and its hatch, under the pop-ups and the option screen

// The window, top down, in canvas units of the reference screen.
constexpr glm::vec2 WINDOW{1000, 1700}, RIBBON{480, 124}, CLOSE{128, 128}, GEM_PILL{250, 84};
// The sizes hang together: four tabs of 224 with three gaps of 10 take 926 of the window's 1000,
// and pages that start at 306 and are 1360 tall end at 1666 of its 1700.
constexpr glm::vec2 TAB{224, 128}, PAGES{940, 1360};
constexpr float TABS_Y = 218, PAGES_Y = 306, TAB_SPACE = 10;
constexpr glm::vec2 CARD{900, 300}, CARD_BUTTON{230, 128}, GEM_VIDEO_BUTTON{600, 150};
constexpr float CARD_SPACE = 24, CARD_PORTRAIT = 220;
constexpr glm::vec2 SHOWCASE{900, 560}, SHOWCASE_PICTURE{860, 540}, ROW{900, 128};
constexpr float ROW_SPACE = 12, ROW_PORTRAIT = 100;
constexpr float TITLE_SIZE = 72, TAB_SIZE = 48, HEAD_SIZE = 56, BODY_SIZE = 40, BUTTON_SIZE = 50;
// The same shape as SHOWCASE_PICTURE, at .8 of its size (860 x .8 = 688, 540 x .8 = 432), so the
// filmed model is not stretched. Change both together.
constexpr glm::ivec2 PICTURE_PIXELS{688, 432};
constexpr glm::vec2 BACKGROUND_DRIFT{.05f, -.03f};  // tiles a second

// The showcase stage: far below every island and the pet screen's stage, out of every other camera's reach. Each
// page films its own turntable, far enough from the other that neither camera sees both.
constexpr glm::vec3 STAGE_AT{0, -2000, 0}, SKIN_TABLE{0, 0, 0}, PET_TABLE{200, 0, 0};
constexpr glm::vec3 SKIN_CAMERA{0, 1.3f, 6.6f}, SKIN_LOOK{0, .8f, 0}, PET_CAMERA{0, 1.6f, 7.5f}, PET_LOOK{0, 1.1f, 0};
// The cameras stand 6.6 and 7.5 from their tables, so 30 takes in the model with room to spare,
// while the other table is 200 away.
constexpr float SHOWCASE_FAR = 30;

constexpr glm::vec3 GEM_TURN{-20, 25, 10}, HERO_TURN{0, 20, 0};
constexpr int CARD_PET = 1;  // the Main page's pet card wears the first pet's face

const engine::PanelStyle SKY{.top = engine::Hex(0xE4F6FF), .bottom = engine::Hex(0xB8E2FF), .radius = 48, .outline = 4.5f};
const engine::PanelStyle SHEET{.top = engine::Hex(0xFFFFFF), .bottom = engine::Hex(0xF2F6FF), .radius = 40,
                               .outline = 3, .lip = 5};
const engine::PanelStyle PALE{.top = engine::Hex(0xF4F1EA), .bottom = engine::Hex(0xE9E4DA), .radius = 30, .outline = 3,
                              .shadow = 0};
const engine::PanelStyle OWNED{.top = engine::Hex(0xDFF7C8), .bottom = engine::Hex(0xC2EC9C), .radius = 30,
                               .outline = 3, .shadow = 0};

// Reaches only the graphics that exist when it is called, the object's own among them. What is
// added later keeps its hit target, so the place of this call among the building steps matters.
void NotTouched(engine::Object& o) {
  for (auto* graphic : o.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

ModelLibrary& Models() { return engine::Engine::Current().Service<ModelLibrary>(); }

std::shared_ptr<engine::RenderTexture> GemPortrait() {
  return engine::Icons::Of().Portrait(Models().Goods(Good::Gem), GEM_TURN);
}

// Staggered rounded gems of light over a violet-to-blue sky, drawn from the background's tiling: its size is how
// many tiles fit across and down, its position how far they have drifted.
class TiledBackground : public engine::Graphic {
 public:
  void Draw(engine::DrawContext& context) override {
    // Added before the dots so that they lie over it, and before the tiling is looked up, so the
    // sky is there even without one.
    context.Add(engine::DrawItem::Panel).panel = BASE;
    auto* tiling = GetObject().Get<tollmere::ShopBackgroundTexture>();
    if (!tiling) return;
    engine::Rect area = context.rect.CanvasRect();
    glm::vec2 size = tiling->Size(), drift = tiling->Position();
    glm::vec2 tile = area.Size() / size;
    // Only the fraction of the drift counts, so the shift stays under one tile however long the
    // shop is open. Floor keeps it positive for the negative vertical drift too: -0.25 gives -0.25
    // - (-1) = 0.75 of a tile.
    glm::vec2 phase = (drift - glm::floor(drift)) * tile;
    // The spare tiles cover the edges that the shift and the half-tile stagger lay bare. A size of
    // 4 gives 6 here, so the loops run from -1 to 5: seven tiles for a width of four.
    int across = static_cast<int>(std::ceil(size.x)) + 2, down = static_cast<int>(std::ceil(size.y)) + 2;
    for (int row = -1; row < down; row++)
      for (int column = -1; column < across; column++) {
        glm::vec2 centre = area.min - phase + (glm::vec2(column, row) + .5f) * tile;
        // For row -1 the remainder is -1, which still counts as true, so the row above the top is
        // staggered like row 1.
        if (row % 2) centre.x += tile.x / 2;  // every other row half a tile along
        glm::vec2 half = tile * DOT / 2.f;
        engine::DrawItem& dot = context.Add(engine::DrawItem::Panel);
        dot.rect = {centre - half, centre + half};
        // One dot in three along a row is a GLOW, and its column steps back by one with each row,
        // as at row 0 column 3, row 1 column 2 and row 2 column 1, so the glows run in diagonals.
        dot.panel = (row + column) % 3 ? SPARK : GLOW;
        dot.panel.radius = half.x * .6f;
      }
  }

 private:
  static constexpr float DOT = .34f;  // of a tile
  static inline const engine::PanelStyle BASE{.top = engine::Hex(0x8C6CF0), .bottom = engine::Hex(0x46A8F8),
                                              .line = engine::Hex(0, 0), .outline = 0, .shadow = 0};
  static inline const engine::PanelStyle SPARK{.top = engine::Hex(0xFFFFFF, .16f), .bottom = engine::Hex(0xFFFFFF, .10f),
                                               .line = engine::Hex(0, 0), .outline = 0, .shadow = 0};
  static inline const engine::PanelStyle GLOW{.top = engine::Hex(0xFFE890, .22f), .bottom = engine::Hex(0xFFE890, .14f),
                                              .line = engine::Hex(0, 0), .outline = 0, .shadow = 0};
};

// Films a showcase while its page shows, and not a frame longer.
class FilmWhileShown : public engine::Component {
 public:
  explicit FilmWhileShown(engine::Camera& camera) : camera_(camera) {}
  // This component sits on the page, while the camera belongs to the stage, a separate tree. Hence
  // the Ref, checked in both hooks in case the camera has gone first.
  void OnEnable() override {
    if (auto* c = camera_.Get()) c->SetEnabled(true);
  }
  void OnDisable() override {
    if (auto* c = camera_.Get()) c->SetEnabled(false);
  }

 private:
  engine::Ref<engine::Camera> camera_;
};

// What a turntable carries: one model at a time, on the showcase layer.
class Turntable : public engine::Component {
 public:
  static constexpr const char* LAYER = "Preview";

  // A whole character on the player's moves, or a hat on the bare-headed hero; the hero as he is for a skin
  // without a look. Returns the figure's animator, if it has one.
  engine::Animator* ShowSkin(const tollmere::SkinData& skin) {
    Clear();
    engine::Object& shown = GetObject().GetScene().Create("Skin", &GetObject());
    auto& resources = engine::Engine::Current().Service<engine::Resources>();
    const engine::Template* look = resources.LoadTemplate("Skin/" + skin.skinPrefab);
    if (look && IsSkinHat(skin.skinPrefab)) {
      shown.Add<engine::MeshRenderer>(BareHeadedPlayer()).outlined = true;
      // The hat is a child of the bare-headed body, moved up to the head, so the two turn and are
      // cleared away as one.
      engine::Instantiate(*look, &shown).SetLocalPosition(HEAD_CENTRE);
    } else if (look) {
      engine::Instantiate(*look, &shown);
    } else {
      shown.Add<engine::MeshRenderer>(Models().Player()).outlined = true;
    }
    // Placing comes after the figure is complete, because the layer is set on the children present
    // at that moment. A hat added later would stay off the layer the showcase camera films.
    Place(shown);
    return shown.GetInChildren<engine::Animator>(true);
  }
  void ShowPet(int petId) {
    Clear();
    engine::Object& shown = GetObject().GetScene().Create("Pet", &GetObject());
    shown.Add<engine::MeshRenderer>(PetModel(petId)).outlined = true;
    Place(shown);
  }

 private:
  // Both Show methods begin here, so a table carries one model at a time. An empty table is fine:
  // the Ref gives null and there is nothing to remove.
  void Clear() {
    if (auto* old = shown_.Get()) {
      old->SetActive(false);  // gone at the end of the frame, out of the picture at once
      old->Destroy();
    }
    shown_ = {};
  }
  // The model itself gets no turn (glm's quaternion takes w first, so this is the identity). The
  // movement components are given the table, not the model, so a new model takes on whatever turn
  // the table has.
  void Place(engine::Object& o) {
    o.SetLocalPosition(glm::vec3(0));
    o.SetLocalRotation(glm::quat(1, 0, 0, 0));
    o.SetLayerInChildren(engine::Layers::Get(LAYER));
    shown_ = o;
  }
  engine::Ref<engine::Object> shown_;
};

// What one page needs to show a model. The picture is shared between the camera that fills it and
// the page's image; camera and table are references to objects that belong to the stage.
struct Showcase {
  std::shared_ptr<engine::RenderTexture> picture;
  engine::Ref<engine::Camera> camera;
  engine::Ref<Turntable> table;
};

// Leaves the table empty and returns what the page builders and ShopView need to use it. The stage
// must already stand at STAGE_AT, since the aim point below is worked out from that constant.
Showcase BuildTurntable(engine::Object& stage, glm::vec3 at, glm::vec3 eye, glm::vec3 look, std::string name) {
  engine::Scene& scene = stage.GetScene();
  Showcase s;
  s.picture = std::make_shared<engine::RenderTexture>(engine::RenderTexture{.size = PICTURE_PIXELS});
  engine::Object& table = scene.Create(name + "Table", &stage);
  table.SetLocalPosition(at);
  s.table = table.Add<Turntable>();
  // The eye is given relative to the stage, the point looked at in world space, so STAGE_AT is
  // added only to the second. For the pet table that makes an eye of (200, 1.6, 7.5) and an aim of
  // (200, -1998.9, 0).
  s.camera = StageCamera(stage, name + "Camera", at + eye, STAGE_AT + at + look, s.picture,
                         engine::Layers::Get(Turntable::LAYER), SHOWCASE_FAR);
  return s;
}

// The parts of the screen that follow the context, bound once the container has handed it over.
struct Parts {
  // These are references, not owners. The builders must have set them before AddShopScreen moves
  // the struct into ShopView, because the binding there uses many of them without a null check.
  engine::Ref<engine::Object> body, window;
  engine::Ref<engine::Button> close;
  engine::Ref<tollmere::BackButtonCommand> back;
  engine::Ref<engine::Text> gems;
  engine::Ref<tollmere::ShopTapButton> tabs[tollmere::Contexts::Shop::SHOP_TAP_COUNT];
  engine::Ref<tollmere::ShopPageSetter> pages;
  engine::Ref<tollmere::ShopScrollSetter> mainScroll, gemScroll;
  engine::Ref<engine::Button> toGem, toSkin, toPet, openSkins;
  engine::Ref<engine::Text> mainLeftText, skinCount, petCount;
  engine::Ref<tollmere::RVGemButton> gemVideo;
  engine::Ref<engine::Object> skinList, petList;  // filled from the databases at the first binding
  engine::Ref<engine::ScrollView> skinScroll, petScroll;
  engine::Ref<engine::Text> skinName, petName;
  engine::Ref<tollmere::ShopSkinMovement> skinSpin;
  Showcase skinShow, petShow;
};

// Here y is the card's top edge, counted down from the top of the content. The panel is placed by
// its centre, so half the height is added: a second card with y = 324 is centred at 474.
engine::Object& Card(engine::Object& content, float y, std::string name) {
  engine::Object& card = PanelAt(content, TOP, {0, y + CARD.y / 2}, CARD, SHEET, std::move(name));
  return card;
}

engine::Button& CardButton(engine::Object& card, engine::PanelStyle style, std::string name, const char* words) {
  engine::Text* label = nullptr;
  // Measured from the card's centre, leaving a margin of 30 at the right and bottom edges: 450 -
  // 115 - 30 = 305 across and 150 - 64 - 30 = 56 down.
  engine::Button& b = WideButton(card, {CARD.x / 2 - CARD_BUTTON.x / 2 - 30, CARD.y / 2 - CARD_BUTTON.y / 2 - 30},
                                 CARD_BUTTON, style, std::move(name), label, words, BUTTON_SIZE);
  label->hitTarget = false;
  return b;
}

engine::Text& Head(engine::Object& card, glm::vec2 at, const char* words) {
  engine::Text& t = Ink(Label(card, TOP_LEFT, at, words, HEAD_SIZE));
  t.settings.style.align = engine::Align::Start;
  // With the pivot at the left edge and half height, the given point is where the words begin, and
  // longer headings grow to the right.
  t.GetObject().Get<engine::RectTransform>()->settings.pivot = {0, .5f};
  return t;
}

engine::Text& Body(engine::Object& card, glm::vec2 at, std::string words, float width = 560) {
  engine::Text& t = Ink(Label(card, TOP_LEFT, at, std::move(words), BODY_SIZE));
  t.settings.style.align = engine::Align::Start;
  t.settings.vertical = engine::Align::Start;
  t.settings.wrap = true;
  auto& rect = *t.GetObject().Get<engine::RectTransform>();
  // Unlike in Head, the point is the box's top left corner, so wrapped lines run downwards from it
  // and do not shift the first line.
  rect.settings.pivot = {0, 0};
  rect.settings.size = {width, 130};
  return t;
}

// A page whose content is taller than the page scrolls; the content is handed back to be filled.
engine::Object& ScrollPage(engine::Object& page, float height, engine::Ref<engine::ScrollView>* view = nullptr) {
  engine::Object& viewport = Stretched(page, "Viewport");
  auto& scroll = viewport.Add<engine::ScrollView>();
  // Made directly under the viewport, and the page builders count on that: they reach the
  // ScrollView through the content's Parent().
  engine::Object& content = viewport.GetScene().Create("Content", &viewport);
  // The height may be a mere start. The skin and pet lists pass 0, and ShopView::Fit sets the real
  // one when the rows are known.
  content.Add<engine::RectTransform>(engine::RectSettings{.size = {PAGES.x, height}});
  scroll.SetContent(*content.Get<engine::RectTransform>());
  if (view) *view = scroll;
  return content;
}

void BuildMainPage(engine::Object& page, Parts& parts) {
  // Four cards, each followed by a gap, come to 4 x 324 = 1296. A further card needs this factor
  // raised as well, or it would lie outside the content.
  engine::Object& content = ScrollPage(page, 4 * (CARD.y + CARD_SPACE));
  parts.mainScroll = page.Add<tollmere::ShopScrollSetter>();
  parts.mainScroll->scrollRect = *content.Parent()->Get<engine::ScrollView>();
  float y = 0;
  {
    engine::Object& card = Card(content, y, "GemCard");
    // The centre at 40 + 110 = 150 puts the picture between 40 and 260, clear of the text, which
    // starts at 300. The other cards use the same columns.
    Portrait(card, {0, .5f}, {40 + CARD_PORTRAIT / 2, 0}, CARD_PORTRAIT, GemPortrait());
    Head(card, {300, 60}, "Free gems");
    Body(card, {300, 100}, fmt::format("{} gems a video.", GEMS_PER_VIDEO));
    // Empty until ShopView::ShowLeft writes how many videos are left today.
    engine::Text& left = Body(card, {300, 150}, "", 320);
    parts.mainLeftText = left;
    // Has to come before CardButton. The other way round, the new button's own face would lose its
    // hit target along with the rest of the card and take no presses.
    NotTouched(card);
    parts.toGem = CardButton(card, styles::GREEN, "ToGems", "Get");
    y += CARD.y + CARD_SPACE;
  }
  {
    engine::Object& card = Card(content, y, "SkinCard");
    Portrait(card, {0, .5f}, {40 + CARD_PORTRAIT / 2, 0}, CARD_PORTRAIT,
             engine::Icons::Of().Portrait(Models().Player(), HERO_TURN));
    Head(card, {300, 60}, "Skins");
    parts.skinCount = Body(card, {300, 100}, "New looks for your hero.");
    NotTouched(card);
    parts.toSkin = CardButton(card, styles::BLUE, "ToSkins", "See");
    y += CARD.y + CARD_SPACE;
  }
  {
    static PetScreenPortraits portraits;
    engine::Object& card = Card(content, y, "PetCard");
    Portrait(card, {0, .5f}, {40 + CARD_PORTRAIT / 2, 0}, CARD_PORTRAIT, portraits.PetPortrait(CARD_PET));
    Head(card, {300, 60}, "Pets");
    parts.petCount = Body(card, {300, 100}, "Little dragons that help you.");
    NotTouched(card);
    parts.toPet = CardButton(card, styles::VIOLET, "ToPets", "See");
    y += CARD.y + CARD_SPACE;
  }
  {
    engine::Object& card = Card(content, y, "TraderCard");
    Portrait(card, {0, .5f}, {40 + CARD_PORTRAIT / 2, 0}, CARD_PORTRAIT,
             engine::Icons::Of().Portrait(Models().Merchant(), HERO_TURN));
    Head(card, {300, 60}, "Gem trader");
    Body(card, {300, 100}, "From island 3 on, trade your goods for gems at his stall.");
    // No button follows on this card: it only informs, and none of its graphics takes a press.
    NotTouched(card);
  }
}

void BuildGemPage(engine::Object& page, Parts& parts) {
  constexpr glm::vec2 big{CARD.x, 660};
  engine::Object& content = ScrollPage(page, big.y + CARD_SPACE + CARD.y);
  parts.gemScroll = page.Add<tollmere::ShopScrollSetter>();
  parts.gemScroll->scrollRect = *content.Parent()->Get<engine::ScrollView>();

  engine::Object& card = PanelAt(content, TOP, {0, big.y / 2}, big, SKY, "GemVideo");
  Portrait(card, TOP, {0, 40 + 130}, 260, engine::Icons::Of().Portrait(Models().Goods(Good::Gem), GEM_TURN, 256));
  engine::Text& title = Ink(Label(card, TOP, {0, 340}, "Free gems", HEAD_SIZE + 8));
  title.hitTarget = false;
  // The 6 is part of the sentence, not read from the count behind the button, so a new daily limit
  // has to be written here too. The gems per video come from the shared constant.
  engine::Text& said =
      Ink(Label(card, TOP, {0, 410}, fmt::format("Watch a video for {} gems, up to 6 a day.", GEMS_PER_VIDEO), BODY_SIZE));
  said.hitTarget = false;
  NotTouched(card);

  // The component is made for the card and then wired by hand below: the button to press, the
  // offer, the waiting panel and the text for the videos left. ShopView and ShopPopup both get
  // this same component.
  auto& gem = AddGemVideo(card);
  engine::Object& face = PanelAt(card, TOP, {0, 520}, GEM_VIDEO_BUTTON, styles::GREEN, "GemVideoButton");
  face.Get<engine::Panel>()->style.radius = GEM_VIDEO_BUTTON.y * .36f;
  gem.button = Pressable(face);
  engine::Object& video = Stretched(face, "Video");
  PanelAt(video, {0, .5f}, {80, 0}, {110, 70}, styles::VIOLET, "AdBadge");
  Label(video, {0, .5f}, {80, -2}, "AD", 40);
  Label(video, CENTRE, {40, -4}, fmt::format("Watch  +{}", GEMS_PER_VIDEO), BUTTON_SIZE + 6);
  gem.rvObject = video;
  // As large as the face and added after the offer, so it covers the offer while it is active.
  engine::Object& waiting = PanelAt(face, CENTRE, {0, 0}, GEM_VIDEO_BUTTON, GEM_WAITING, "Waiting");
  waiting.Get<engine::Panel>()->style.radius = GEM_VIDEO_BUTTON.y * .36f;
  Label(waiting, CENTRE, {0, -4}, "Back tomorrow", BUTTON_SIZE);
  gem.timerObject = waiting;
  NotTouched(face);
  // The sweep above also reached the face itself, so its panel is switched back on. A press on the
  // badge or the words then falls through to this one graphic, and so to the button.
  face.Get<engine::Panel>()->hitTarget = true;
  engine::Text& left = Ink(Label(card, TOP, {0, 620}, "", BODY_SIZE));
  // This text is added after the card was swept, so it has to be switched off by itself.
  left.hitTarget = false;
  gem.leftRVText = left;
  parts.gemVideo = gem;

  float y = big.y + CARD_SPACE;
  engine::Object& uses = Card(content, y, "GemUses");
  Portrait(uses, {0, .5f}, {40 + CARD_PORTRAIT / 2, 0}, CARD_PORTRAIT,
           engine::Icons::Of().Portrait(Models().Player(), HERO_TURN));
  Head(uses, {300, 60}, "What gems buy");
  Body(uses, {300, 100}, "New skins for your hero, and the special pets' eggs.");
  NotTouched(uses);
}

// Keeps a portrait in a colour of its own (a skin not owned shows dark) once the picture is drawn.
class Tint : public engine::Component {
 public:
  explicit Tint(glm::vec4 colour) : colour_(colour) {}
  void LateUpdate() override {
    auto* image = GetObject().Get<engine::Image>();
    // An alpha of 0 stands for a picture not drawn yet, and the image is then left as it is.
    // Afterwards the colour is written again each frame, and in LateUpdate, so that it wins over
    // one set during Update.
    if (image && image->settings.colour.a > 0) image->settings.colour = colour_;
  }

 private:
  glm::vec4 colour_;
};

// One line of a list: a picture, a name, and what it costs or that it is had.
engine::Object& ListRow(engine::Object& list, int index, std::shared_ptr<engine::RenderTexture> picture,
                        const std::string& name, const std::string& price, bool had, glm::vec4 tint = glm::vec4(1)) {
  // Rows are 140 apart and placed by their centres: row 0 at 64, row 2 at 2 x 140 + 64 = 344. Fit
  // uses the same step for the height of the list, so the two must change together.
  engine::Object& row = PanelAt(list, TOP, {0, index * (ROW.y + ROW_SPACE) + ROW.y / 2}, ROW, had ? OWNED : PALE, "Row");
  float nameX = 40;
  // A picture fills 20 to 120 and pushes the name to 150. Without one the row is still made, with
  // the name moved left to 40 and no gap.
  if (picture) {
    engine::Object& shown = Portrait(row, {0, .5f}, {20 + ROW_PORTRAIT / 2, 0}, ROW_PORTRAIT, std::move(picture));
    shown.Add<Tint>(tint);
    nameX = 150;
  }
  engine::Text& n = Ink(Label(row, {0, .5f}, {nameX, -2}, name, BODY_SIZE + 4));
  n.settings.style.align = engine::Align::Start;
  n.GetObject().Get<engine::RectTransform>()->settings.pivot = {0, .5f};
  engine::Text& p = Ink(Label(row, {1, .5f}, {-30, -2}, price, BODY_SIZE));
  p.settings.style.align = engine::Align::End;
  p.GetObject().Get<engine::RectTransform>()->settings.pivot = {1, .5f};
  // Leaves the row's own panel as the one thing that takes presses, so a tap on the name, price or
  // picture reaches the button that the Fill methods put on the row.
  for (auto* graphic : row.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = &graphic->GetObject() == &row;
  return row;
}

// Owning is tested first, so a gem skin already had shows no price. The amount is cut to a whole
// number, not rounded: 99.9 would read "99 gems".
std::string PriceOf(const tollmere::SkinData& skin, bool owned) {
  if (owned) return "Owned";
  if (skin.skinPriceType == tollmere::SkinPriceType::Gem) return fmt::format("{} gems", static_cast<int>(skin.priceCount));
  return "Free";
}

// The translated name wins. A pet with an empty key, or with a key the terms do not have, falls
// back to the name in its look, so the row is not left showing a raw key.
std::string PetName(const tollmere::PetData& pet) {
  auto& terms = engine::Engine::Current().Service<engine::Terms>();
  if (!pet.nameKey.empty() && terms.Has(pet.nameKey)) return terms.Get(pet.nameKey);
  return std::string(PetLookOf(pet.id).name);
}

// The showcase must have been built already, since its picture and camera are used here. Name,
// scroll view and list are handed back through the reference parameters; name and list stay empty
// until ShopView fills them.
void BuildShowcasePage(engine::Object& page, Showcase& show, engine::Ref<engine::Text>& name,
                                  engine::Ref<engine::ScrollView>& scroll, engine::Ref<engine::Object>& list,
                                  const char* note) {
  engine::Object& stage = PanelAt(page, TOP, {0, SHOWCASE.y / 2}, SHOWCASE, SKY, "Showcase");
  Picture(stage, CENTRE, {0, 0}, SHOWCASE_PICTURE, show.picture, "Model");
  engine::Text& shownName = Label(stage, TOP, {0, 56}, "", HEAD_SIZE);
  name = shownName;
  NotTouched(stage);
  engine::Text& said = Ink(Label(page, TOP, {0, SHOWCASE.y + 50}, note, BODY_SIZE - 2));
  said.hitTarget = false;
  // The showcase takes 560 and the note 100, so the list starts at 660 and gets the remaining 700
  // of the page.
  engine::Object& rest = Put(page, TOP, {0, SHOWCASE.y + 100}, {PAGES.x, PAGES.y - SHOWCASE.y - 100}, "List");
  rest.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  engine::Object& content = ScrollPage(rest, 0, &scroll);
  list = content;
  // Added to the page itself, so switching pages starts and stops the camera with no call from the
  // tabs.
  page.Add<FilmWhileShown>(*show.camera);
}

// Follows the context once the container has handed it over, and fills the Skin and Pet pages' lists from the
// databases, which start-up has loaded by then.
class ShopView : public engine::Component {
 public:
  explicit ShopView(Parts parts) : parts_(std::move(parts)) {}

  // The system container hands the screen its context during start-up; bind as soon as it is there.
  void Update() override {
    // Until the context is there, each frame returns below and tries again. The flag goes up just
    // before the binding, so nothing is subscribed or filled twice.
    if (bound_) return;
    auto* context = GetObject().Get<tollmere::ShopPopup>()->Context();
    if (!context) return;
    bound_ = true;
    // The actions and bindings below hold the context by reference, so it must live as long as the
    // widgets that use it.
    ShopPopupContext& c = *context;
    // Opening switches the body, not the root. This component lives on the root and has to go on
    // updating while the shop is closed, or it would never get to bind.
    engine::Bind(*parts_.body, c, &ShopPopupContext::IsOpen, [](engine::Object& o, bool open) { o.SetActive(open); });
    // Set before the binding beneath it, so the command is in place whenever the open state
    // switches the back button on.
    parts_.back->command = [&c] { c.OnClose(); };
    engine::Bind(*parts_.back, c, &ShopPopupContext::IsOpen,
                 [](tollmere::BackButtonCommand& back, bool open) { back.SetValue(open); });
    // Tabs and pages follow the same ShopTap value. A tap changes only the context, and the
    // bindings carry the change back, so the marked tab and the page shown cannot drift apart.
    for (auto& tab : parts_.tabs)
      engine::Bind(*tab, c, &ShopPopupContext::ShopTap, [](tollmere::ShopTapButton& t, ShopTapType v) { t.SetValue(v); });
    engine::Bind(*parts_.pages, c, &ShopPopupContext::ShopTap,
                 [](tollmere::ShopPageSetter& p, ShopTapType v) { p.SetValue(static_cast<int>(v)); });
    engine::Bind(*parts_.mainScroll, c, &ShopPopupContext::MainScrollVertical,
                 [](tollmere::ShopScrollSetter& s, float v) { s.SetValue(v); });
    engine::Bind(*parts_.gemScroll, c, &ShopPopupContext::GemScrollVertical,
                 [](tollmere::ShopScrollSetter& s, float v) { s.SetValue(v); });
    Tap(*parts_.close, [&c] { c.OnClose(); });
    Tap(*parts_.toGem, [&c] { c.SetGem(); });
    Tap(*parts_.toSkin, [&c] { c.SetSkin(); });
    Tap(*parts_.toPet, [&c] { c.SetPet(); });
    // Read once, at binding, so the skin screen's context has to be set by then. Without it the
    // "Wear one" button is hidden; with it a tap closes the shop first and then opens the skins.
    if (auto* skins = GetObject().Get<tollmere::ShopPopup>()->Skins())
      Tap(*parts_.openSkins, [&c, skins] {
        c.OnClose();
        skins->OnOpen();
      });
    else
      parts_.openSkins->GetObject().SetActive(false);
    for (auto& tab : parts_.tabs) {
      ShopTapType type = tab->shopTapType;
      Tap(*tab->GetObject().Get<engine::Button>(), [&c, type] { c.SetTap(type); });
    }
    if (auto* metaGoods = tollmere::DatabaseCenter::Get<tollmere::MetaGoodDatabase>()) {
      // Written once by hand, then again at each change. Without this line the pill would keep the
      // "0" it was built with until the first change.
      parts_.gems->SetText(std::to_string(metaGoods->MetaGoodCount()));
      metaGoods->OnChangeCount().Subscribe(*this, [this](int n) {
        if (auto* t = parts_.gems.Get()) t->SetText(std::to_string(n));
      });
      metaGoods->OnChangeRVCount().Subscribe(*this, [this] { ShowLeft(); });
    }
    ShowLeft();
    FillSkins();
    FillPets();
  }

 private:
  static void Tap(engine::Button& button, std::function<void()> action) {
    button.OnClick().Subscribe(button, std::move(action));
  }

  // Asks the gem video button for the count, so this card and the Gems page speak from one source.
  // A count of 0 or less reads "None left today". Runs at binding and again when the video count
  // changes.
  void ShowLeft() {
    auto* gem = parts_.gemVideo.Get();
    if (auto* t = parts_.mainLeftText.Get(); t && gem)
      t->SetText(gem->LeftRVCount() > 0 ? gem->LeftRVText() + " left today" : "None left today");
  }

  void FillSkins() {
    auto* skins = tollmere::DatabaseCenter::Get<tollmere::SkinDatabase>();
    if (!skins) return;
    std::vector<tollmere::SkinData> all;
    // Each tag's skins are sorted among themselves and then appended, so the tag outranks
    // listOrder: Basic skins 1 and 3 and a Rare skin 2 come out as 1, 3, 2.
    for (auto tag : {tollmere::SkinTagType::Basic, tollmere::SkinTagType::Rare, tollmere::SkinTagType::Store}) {
      auto some = skins->GetDataToTag(tag);
      std::sort(some.begin(), some.end(), [](auto& a, auto& b) { return a.listOrder < b.listOrder; });
      all.insert(all.end(), some.begin(), some.end());
    }
    if (auto* t = parts_.skinCount.Get()) t->SetText(fmt::format("{} looks for your hero.", all.size()));
    engine::Object& list = *parts_.skinList;
    int index = 0;
    const tollmere::SkinData* first = nullptr;
    for (const tollmere::SkinData& skin : all) {
      bool owned = skins->HasSkin(skin.id);
      // The tap action runs long after the local copies in "all" are gone, so it keeps the
      // database's own record, which must stay where it is while the rows exist. A skin that Find
      // does not know gets no row and uses up no index.
      const tollmere::SkinData* row = skins->Find(skin.id);
      if (!row) continue;
      // The showcase opens on the first skin the player does not own yet.
      if (!first && !owned) first = row;
      // The sprite brings a colour along with the picture; passed on as the row's tint, it is what
      // shows a skin not owned as dark.
      SkinSprite look = SkinPreviewSprite(owned ? tollmere::SkinDatabase::GetPreivew(skin.id)
                                                : tollmere::SkinDatabase::GetBlackPreview(skin.id));
      engine::Object& o =
          ListRow(list, index++, look.picture, skin.skinName, PriceOf(skin, owned), owned, look.colour);
      engine::Button& b = Pressable(o);
      b.OnClick().Subscribe(b, [this, row] { ShowSkin(*row); });
    }
    Fit(list, index);
    // With every skin owned, the first of the list is shown instead. With no skins at all, the
    // table stays empty and the name blank.
    if (!first && !all.empty()) first = skins->Find(all.front().id);
    if (first) ShowSkin(*first);
  }

  void FillPets() {
    auto* pets = tollmere::DatabaseCenter::Get<tollmere::PetDatabase>();
    if (!pets) return;
    static PetScreenPortraits portraits;
    engine::Object& list = *parts_.petList;
    // -1 means no pet has been listed yet. The first one listed replaces it and is shown when the
    // rows are done.
    int index = 0, first = -1;
    size_t total = pets->PetIds().size();
    for (tollmere::PetTag tag : {tollmere::PetTag::Shop, tollmere::PetTag::Special})
      for (tollmere::PetData* pet : pets->GetPetDataToTag(tag)) {
        bool had = pet->state == tollmere::PetState::Hatched;
        // unlockRVCount is used as a gem price: 30 reads "30 gems", 0 or less "Free egg". Only the
        // Hatched state counts as had, so an egg still waiting to hatch keeps its price.
        std::string price = had                      ? "Yours"
                            : pet->unlockRVCount <= 0 ? "Free egg"
                                                      : fmt::format("{} gems", pet->unlockRVCount);
        engine::Object& o = ListRow(list, index++, portraits.PetPortrait(pet->id), PetName(*pet), price, had);
        engine::Button& b = Pressable(o);
        // Copies of the id and name go into the action, so a tap needs nothing from the pet's
        // record.
        int id = pet->id;
        std::string name = PetName(*pet);
        b.OnClick().Subscribe(b, [this, id, name] { ShowPet(id, name); });
        if (first < 0) first = id;
      }
    Fit(list, index);
    if (auto* t = parts_.petCount.Get()) t->SetText(fmt::format("{} little dragons to hatch.", total));
    if (first >= 0) ShowPet(first, PetName(*pets->GetPetData(first)));
  }

  // Gives the content its true height, without which the list could not scroll properly. The list
  // area is 700 tall, so five rows (5 x 140) just fill it and a sixth makes it scroll.
  static void Fit(engine::Object& list, int rows) {
    list.Get<engine::RectTransform>()->settings.size.y = rows * (ROW.y + ROW_SPACE);
  }

  void ShowSkin(const tollmere::SkinData& skin) {
    if (auto* t = parts_.skinName.Get()) t->SetText(skin.skinName);
    auto* table = parts_.skinShow.table.Get();
    if (!table) return;
    engine::Animator* animator = table->ShowSkin(skin);
    // The old figure's animator goes away with the old figure, so the new one is handed over each
    // time. Null is passed on too, for a figure without an animator.
    if (auto* spin = parts_.skinSpin.Get()) spin->targetAnimator = animator;
  }

  void ShowPet(int id, const std::string& name) {
    if (auto* t = parts_.petName.Get()) t->SetText(name);
    if (auto* table = parts_.petShow.table.Get()) table->ShowPet(id);
  }

  Parts parts_;
  bool bound_ = false;
};

void BuildTabs(engine::Object& window, Parts& parts) {
  const char* names[] = {"Main", "Gems", "Skins", "Pets"};
  for (int i = 0; i < tollmere::Contexts::Shop::SHOP_TAP_COUNT; i++) {
    // Spreads four tabs evenly about the window's middle, at -351, -117, 117 and 351. The 1.5 is
    // half of the last index, 3, so it has to change with the number of tabs.
    glm::vec2 at{(i - 1.5f) * (TAB.x + TAB_SPACE), TABS_Y};
    engine::Object& tab = PanelAt(window, TOP, at, TAB, styles::CREAM, std::string("Tab") + names[i]);
    tab.Get<engine::Panel>()->style.radius = TAB.y * .36f;
    Ink(Label(tab, CENTRE, {0, -4}, names[i], TAB_SIZE)).hitTarget = false;
    // A tab has two faces of one size: the cream one below and this blue one, which hides it while
    // active. ShopTapButton gets it as its selectedLook.
    engine::Object& on = PanelAt(tab, CENTRE, {0, 0}, TAB, styles::BLUE, "Selected");
    on.Get<engine::Panel>()->style.radius = TAB.y * .36f;
    Label(on, CENTRE, {0, -4}, names[i], TAB_SIZE);
    // Otherwise the blue face would catch the press meant for the tab underneath.
    NotTouched(on);
    // The button must be on the same object as the ShopTapButton, because ShopView looks it up
    // there to connect the tap.
    Pressable(tab);
    auto& button = tab.Add<tollmere::ShopTapButton>();
    button.shopTapType = static_cast<ShopTapType>(i);
    button.selectedLook = on;
    parts.tabs[i] = button;
  }
}

void BuildPages(engine::Object& window, Parts& parts) {
  engine::Object& area = Put(window, TOP, {0, PAGES_Y}, PAGES, "Pages");
  area.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  auto& setter = area.Add<tollmere::ShopPageSetter>();
  parts.pages = setter;
  // This order, the names in BuildTabs and the values of ShopTapType have to agree: the type is
  // cast to an int for the page setter, and the tabs get their type from their index.
  const char* names[] = {"MainPage", "GemPage", "SkinPage", "PetPage"};
  std::vector<engine::Object*> pages;
  for (const char* name : names) {
    engine::Object& page = Stretched(area, name);
    setter.pages.push_back(page);
    pages.push_back(&page);
  }
  BuildMainPage(*pages[0], parts);
  BuildGemPage(*pages[1], parts);
  BuildShowcasePage(*pages[2], parts.skinShow, parts.skinName, parts.skinScroll,
                                                parts.skinList, "Tap a skin to see it turn.");
  engine::Text* label = nullptr;
  // Counted from the page's middle: -680 + 560 - 80 = -200, which is 480 below the top. The button
  // thus spans 416 to 544, inside the showcase, and is added after the picture so that it lies
  // over it.
  engine::Button& open = WideButton(*pages[2], {0, -PAGES.y / 2 + SHOWCASE.y - 80}, {330, 128}, styles::GREEN,
                                    "OpenSkins", label, "Wear one", BUTTON_SIZE);
  label->hitTarget = false;
  parts.openSkins = open;
  auto& skinSpin = pages[2]->Add<tollmere::ShopSkinMovement>();
  skinSpin.rotateTransform = parts.skinShow.table->GetObject();
  parts.skinSpin = skinSpin;
  BuildShowcasePage(*pages[3], parts.petShow, parts.petName, parts.petScroll,
                                               parts.petList, "Hatch them on the pet screen.");
  // No reference is kept in Parts, unlike for the skins: ShowPet puts up a plain mesh and has no
  // animator to hand on.
  pages[3]->Add<tollmere::ShopPetMovement>().rotateTransform = parts.petShow.table->GetObject();
  // The pages share one area, so only Main is left on until the binding sets the page. Done last,
  // after the builders have added everything to them.
  for (size_t i = 1; i < pages.size(); i++) pages[i]->SetActive(false);
}

}  // namespace

// Returns the popup still closed and without a context; the screen comes to life when ShopView
// finds one. The order inside matters: stage, turntables, pages, and the view last.
tollmere::ShopPopup& AddShopScreen(engine::Scene& scene) {
  RegisterGemVideoPopUp(engine::Engine::Current().Service<engine::Resources>());
  Parts parts;
  engine::Object& stage = scene.Create("ShopShowcase");
  // Must be the same STAGE_AT that BuildTurntable adds to its aim points, or the cameras would
  // look past the models.
  stage.SetPosition(STAGE_AT);
  // Both turntables come before BuildPages, which takes their pictures, cameras and tables as it
  // goes.
  parts.skinShow = BuildTurntable(stage, SKIN_TABLE, SKIN_CAMERA, SKIN_LOOK, "Skin");
  parts.petShow = BuildTurntable(stage, PET_TABLE, PET_CAMERA, PET_LOOK, "Pet");

  engine::Object& root = ScreenCanvas(scene, "ShopScreen", SHOP_ORDER);
  root.Add<FitInside>();
  engine::Object& body = Stretched(root, "Body");
  parts.body = body;
  engine::Object& background = Stretched(body, "Background");  // takes every press: nothing behind is touched
  background.Add<tollmere::ShopBackgroundTexture>().velocity = BACKGROUND_DRIFT;
  background.Add<TiledBackground>();
  engine::Object& safe = Stretched(body, "SafeArea");
  safe.Add<engine::SafeArea>();
  engine::Object& window = PanelAt(safe, CENTRE, {0, 10}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 64;
  parts.window = window;

  BuildTabs(window, parts);
  BuildPages(window, parts);

  engine::Object& pill = PanelAt(window, TOP_LEFT, {40 + GEM_PILL.x / 2, 110}, GEM_PILL, styles::GLASS, "Gems");
  Portrait(pill, {0, .5f}, {50, 0}, 92, GemPortrait());
  engine::Text& count = Label(pill, CENTRE, {34, -2}, "0", 50);
  parts.gems = count;
  NotTouched(pill);

  // Centred on the window's top edge, so half of its 124 stands out above the window.
  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::AMBER, "Ribbon");
  Label(ribbon, CENTRE, {0, -6}, "Shop", TITLE_SIZE, styles::TITLE_GOLD);
  NotTouched(ribbon);
  // The centre is 36 inside the corner and half the button is 64, so it sticks out by 28 at the
  // top and at the right.
  engine::Object& close = PanelAt(window, TOP_RIGHT, {-36, 36}, CLOSE, styles::RED, "Close");
  Label(close, CENTRE, {0, -4}, "X", 64).hitTarget = false;
  parts.close = Pressable(close);

  parts.back = root.Add<tollmere::BackButtonCommand>();
  // The shop starts closed. Only the body is switched off, after it has been filled, and the root
  // stays active for ShopView.
  body.SetActive(false);
  auto& shop = root.Add<tollmere::ShopPopup>();
  // Has to be read before the next line, which moves Parts away into the view.
  shop.rvGemButton = parts.gemVideo;
  root.Add<ShopView>(std::move(parts));
  return shop;
}

}  // namespace content
