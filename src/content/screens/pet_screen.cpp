/*
 * Builds the pet screen from three pieces: a canvas with the window, a small stage far below the
 * island, and a second canvas for the hatching show. The stage's camera draws into one shared
 * render texture, and the window shows that texture as its preview picture. The builders place the
 * widgets and fill the reference fields of components such as PetSystemUI and PetSystemPreview.
 * The window's body and the hatch canvas start switched off. The stage has to be made before the
 * hatch show, since the show puts its white-out image into the preview.
 */
#include "content/screens/pet_screen.h"

#include <memory>
#include <string>

#include "content/hud/hud_look.h"
#include "content/models/model_library.h"
#include "content/screens/pet_screen_portraits.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/locale/terms.h"
#include "engine/render/camera.h"
#include "engine/render/icons.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/options/back_button_command.h"
#include "game/pets/screen/pet_card.h"
#include "game/pets/screen/pet_egg_buttons.h"
#include "game/pets/screen/pet_egg_info_ui.h"
#include "game/pets/screen/pet_hatch_sequence_player.h"
#include "game/pets/screen/pet_setters.h"
#include "game/pets/screen/pet_system_preview.h"
#include "game/pets/screen/pet_system_ui.h"
#include "game/pets/screen/timer_context.h"

namespace content {
namespace {

using namespace hud;

constexpr int PET_SCREEN_ORDER = 700, HATCH_ORDER = 760;  // over the HUD and the stage's screens, under pop-ups

// The window, top down, in canvas units of the reference screen.
constexpr glm::vec2 WINDOW{1000, 1720}, RIBBON{520, 124}, CLOSE{128, 128};
constexpr glm::vec2 STAGE{920, 430}, STAGE_PICTURE{880, 400};
// The description takes up to four lines above the egg panel.
constexpr float STAGE_Y = 305, NAME_Y = 572, DESCRIPTION_Y = 614, RV_TEXT_Y = 884, EGG_PANEL_Y = 968, LOCK_Y = 1070,
                TABS_Y = 1168, GRID_Y = 1252;
constexpr float DESCRIPTION_WIDTH = 820;
constexpr glm::vec2 DESCRIPTION_MARGIN{40, 40};
constexpr glm::vec2 COUNTDOWN{380, 120}, HATCH_NOW{440, 140}, HATCH{540, 150}, SPECIAL_BUTTON{420, 140};
constexpr glm::vec2 TAB{300, 132}, GRID{944, 420}, CARD{168, 192};
constexpr float CARD_SPACE = 12;
// Five columns take 5 * 168 + 4 * 12 = 888 of the sheet's 944 units and two rows take 2 * 192 + 12
// = 396 of its 420, so ten places fit the sheet.
constexpr int GRID_COLUMNS = 5, CARD_PLACES = 10;
constexpr float TITLE_SIZE = 72, NAME_SIZE = 60, BODY_SIZE = 36, BUTTON_SIZE = 50, SMALL_SIZE = 34;
// 704 / 320 and STAGE_PICTURE's 880 / 400 are both 2.2, so the preview is not stretched; change
// them together.
constexpr glm::ivec2 PICTURE_PIXELS{704, 320};

// The preview stage: far below the island, out of every play camera's reach.
constexpr glm::vec3 STAGE_AT{0, -1000, 0};
// In front of the models, which face +z.
constexpr glm::vec3 CAMERA_AT{0, 1.55f, 4.2f}, LOOK_AT{0, 1, 0};
constexpr glm::vec3 HATCH_CAMERA_AT{0, 2.3f, 9.9f};  // on the same line of sight, further back

const engine::PanelStyle SKY{.top = engine::Hex(0xE4F6FF), .bottom = engine::Hex(0xB8E2FF), .outline = 4.5f};
const engine::PanelStyle PALE{.top = engine::Hex(0xF4F1EA), .bottom = engine::Hex(0xE9E4DA), .outline = 3,
                              .shadow = 0};
const engine::PanelStyle FRAME{.top = engine::Hex(0xFFFFFF, 0), .bottom = engine::Hex(0xFFFFFF, 0),
                               .line = engine::Hex(0xFFB020), .outline = 9, .shadow = 0};
const engine::PanelStyle NIGHT{.top = engine::Hex(0x1C2858), .bottom = engine::Hex(0x5A3CB8), .line = engine::Hex(0, 0),
                               .outline = 0, .shadow = 0};
const engine::PanelStyle TIMER{.top = engine::Hex(0x34488C), .bottom = engine::Hex(0x1C2858), .outline = 4.5f};

// The screen's own words; the pets' names, descriptions and unlock texts come with the pets.
struct Words {
  // The term is the key looked up in the Terms service; the text is what Know stores under it when
  // the key is missing.
  const char* term;
  const char* text;
};
constexpr Words TITLE{"Pet/Title", "Pets"}, TAB_ISLAND{"Pet/Tab/Island", "Island"},
    TAB_SPECIAL{"Pet/Tab/Special", "Special"}, TAB_SHOP{"Pet/Tab/Shop", "Shop"}, HATCH_WORD{"Pet/Hatch", "Hatch!"},
    HATCH_NOW_WORD{"Pet/HatchNow", "Hatch now"}, FREE_WORD{"Pet/Free", "FREE"}, AD_WORD{"Pet/Ad", "AD"},
    WATCH_WORD{"Pet/Watch", "Watch"}, LEFT_RV{"Pet/LeftRV", "Watch {rvcount} more to unlock"},
    LOCKED{"Pet/Locked", "No hatching while monsters invade"}, READY{"Pet/Ready", "READY"},
    UNLOCK_STAGE{"Pet/Unlock/Stage", "Clear island {island} to find this egg"},
    UNLOCK_UPDATE{"Pet/Unlock/Update", "Coming soon"};

// The screen's own words are known in the game's language unless the texts already give them.
void Know(Words words) {
  auto& terms = engine::Engine::Current().Service<engine::Terms>();
  if (!terms.Has(words.term)) terms.Set(words.term, words.text);
}

// Registers the word before adding the component that refers to its term. Labels passed in are
// created with empty text, since what they show comes from the term.
engine::LocalizedText& Say(engine::Text& text, Words words) {
  Know(words);
  return text.GetObject().Add<engine::LocalizedText>(words.term);
}

// Reaches only graphics that exist when it is called, so it has to run after the last label or
// picture is added.
void NotTouched(engine::Object& o) {
  for (auto* graphic : o.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

engine::Button& Faded(engine::Button& button) {
  button.GetObject().Add<engine::CanvasGroup>();
  button.GetObject().Add<FadeWhenOff>();
  return button;
}

// Starts with a fully transparent colour, so nothing is drawn until the owner of the reference
// sets one. It does not take touches.
engine::Image& Picture(engine::Object& parent, glm::vec2 at, glm::vec2 size, std::string name) {
  engine::Object& o = Put(parent, CENTRE, at, size, std::move(name));
  auto& image = o.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0), .keepAspect = true});
  image.hitTarget = false;
  return image;
}

// The radius follows the height, so buttons of different sizes keep the same rounding: 140 high
// gives 50.4. Callers that need the text object pass label; the others leave it null.
engine::Button& Button(engine::Object& parent, glm::vec2 anchor, glm::vec2 at, glm::vec2 size,
                       engine::PanelStyle style, std::string name, Words words, float textSize,
                       engine::Text** label = nullptr) {
  engine::Object& face = PanelAt(parent, anchor, at, size, style, std::move(name));
  face.Get<engine::Panel>()->style.radius = size.y * .36f;
  engine::Text& text = Label(face, CENTRE, {0, -4}, "", textSize);
  Say(text, words);
  if (label) *label = &text;
  return Faded(Pressable(face));
}

engine::Object& Badge(engine::Object& parent, glm::vec2 at, engine::PanelStyle style, Words words, float textSize,
                      std::string name) {
  glm::vec2 size{textSize * 3.2f, textSize * 1.5f};
  engine::Object& badge = PanelAt(parent, CENTRE, at, size, style, std::move(name));
  Say(Label(badge, CENTRE, {0, -2}, "", textSize), words);
  NotTouched(badge);
  return badge;
}

// A card is one button with layers stacked on it: a placeholder, three looks for unknown, egg and
// pet, the egg's timer or ready mark, and the selection marks. PetCardView holds the references
// through which the card is driven; this function only fills them.
tollmere::PetCardView& BuildCard(engine::Object& grid, glm::vec2 at, PetScreenPortraits& portraits) {
  engine::Object& o = PanelAt(grid, TOP_LEFT, at, CARD, styles::CREAM, "Card");
  o.Get<engine::Panel>()->style.radius = 30;
  auto& view = o.Add<tollmere::PetCardView>();
  view.button = Pressable(o);

  engine::Object& dummy = PanelAt(o, CENTRE, {0, 0}, CARD - glm::vec2(20), PALE, "Placeholder");
  dummy.Get<engine::Panel>()->style.radius = 24;
  view.dummyLook = dummy;

  auto& looks = o.Add<tollmere::PetStateGameObjectSetter>();
  engine::Object& unknown = Put(o, CENTRE, {0, 0}, CARD, "Unknown");
  engine::Text& question = Label(unknown, CENTRE, {0, -8}, "?", 110, 0xB4BED8);
  question.settings.line = engine::Hex(0x7C88AC);
  looks.unknownObject = unknown;
  auto& card = o.Add<tollmere::PetCard>();
  // The card keeps a plain pointer, so the portraits must outlive every card; BuildPetScreen holds
  // them in a static.
  card.portraits = &portraits;
  engine::Object& egg = Put(o, CENTRE, {0, 0}, CARD, "Egg");
  card.eggPortrait = Picture(egg, {0, -12}, glm::vec2(142), "EggPortrait");
  looks.eggObject = egg;
  engine::Object& pet = Put(o, CENTRE, {0, 0}, CARD, "Pet");
  card.dragonPortrait = Picture(pet, {0, -6}, glm::vec2(158), "PetPortrait");
  looks.hatchedObject = pet;
  view.card = card;
  view.stateLooks = looks;
  auto& interactable = o.Add<tollmere::PetCardButtonInteractableSetter>();
  interactable.targetButton = *view.button;
  view.interactable = interactable;

  // An island egg's countdown, or its ready mark, at the card's foot.
  auto& info = o.Add<tollmere::PetEggInfoUI>();
  // Its centre is 30 units above the foot. The ready badge further down lands on the same spot, 96
  // - 30 = 66 under the card's middle, so the two would overlap if both were shown.
  engine::Object& counting = PanelAt(o, BOTTOM, {0, -30}, {150, 50}, TIMER, "Counting");
  engine::Text& seconds = Label(counting, CENTRE, {0, -2}, "00:00", SMALL_SIZE);
  auto& holder = counting.Add<tollmere::TimerContextHolder>();
  holder.timeText = seconds;
  info.timeLeftGroup = counting;
  info.timeText = seconds.GetObject();
  info.timerContextHolder = holder;
  engine::Object& ready = Badge(o, {0, CARD.y / 2 - 30}, styles::GREEN, READY, SMALL_SIZE, "Ready");
  info.timesUpGroup = ready;
  view.eggInfo = info;

  // The frame reaches 14 / 2 = 7 units past the card on each side, which stays inside the 12 units
  // between cards.
  engine::Object& frame = PanelAt(o, CENTRE, {0, 0}, CARD + glm::vec2(14), FRAME, "Selected");
  frame.Get<engine::Panel>()->style.radius = 36;
  view.selectedFrame = frame;
  engine::Object& tick = PanelAt(o, CENTRE, {CARD.x / 2 - 18, -CARD.y / 2 + 18}, glm::vec2(56), styles::GREEN, "Following");
  Portrait(tick, CENTRE, {0, 0}, 44, TickPortrait());
  view.petSelectedMark = tick;

  // NotTouched(o) would also clear the card's own panel, the one that takes the tap, so only the
  // children are walked. This comes last, when all of them exist.
  for (engine::Object* child : o.Children())
    for (auto* graphic : child->GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
  return view;
}

void BuildTabs(engine::Object& window, tollmere::PetSystemUI& ui) {
  // The order of the names is the index into ui.tabs, so the two must be kept in step.
  const Words names[] = {TAB_ISLAND, TAB_SPECIAL, TAB_SHOP};
  for (int i = 0; i < 3; i++) {
    glm::vec2 at{(i - 1) * (TAB.x + 14), TABS_Y};
    engine::Object& tab = PanelAt(window, TOP, at, TAB, styles::CREAM, "Tab");
    tab.Get<engine::Panel>()->style.radius = TAB.y * .36f;
    Say(Ink(Label(tab, CENTRE, {0, -4}, "", BUTTON_SIZE)), names[i]);
    // The selected look is a blue copy with its own label that covers the plain tab. It takes no
    // touches, so presses still reach the tab beneath.
    engine::Object& on = PanelAt(tab, CENTRE, {0, 0}, TAB, styles::BLUE, "Selected");
    on.Get<engine::Panel>()->style.radius = TAB.y * .36f;
    Say(Label(on, CENTRE, {0, -4}, "", BUTTON_SIZE), names[i]);
    NotTouched(on);
    ui.tabs[i].button = Pressable(tab);
    ui.tabs[i].selectedLook = on;
    // Just the second tab, Special, gets a video mark; for the other two the field is left unset
    // here.
    if (i == 1) {
      engine::Object& mark = PanelAt(tab, CENTRE, {TAB.x / 2 - 16, -TAB.y / 2 + 10}, glm::vec2(52), styles::RED, "VideoMark");
      Label(mark, CENTRE, {0, -3}, "!", 42);
      NotTouched(mark);
      mark.SetActive(false);
      ui.tabs[i].videoMark = mark;
    }
  }
}

// Builds three groups on the same strip of the window: countdown, hatch button and special egg
// offer. All start off, and PetEggButtons gets the references to them. They are children of
// eggLook, so they also vanish whenever that look is switched off.
void BuildEggPanel(engine::Object& window, tollmere::PetSystemUI& ui, engine::Object& eggLook) {
  auto& panel = eggLook.Add<tollmere::PetEggButtons>();
  ui.eggButtons = panel;

  engine::Object& countdown = Put(eggLook, TOP, {0, EGG_PANEL_Y}, {WINDOW.x, HATCH_NOW.y}, "TimeLeft");
  engine::Object& clock = PanelAt(countdown, CENTRE, {-232, 0}, COUNTDOWN, TIMER, "Countdown");
  auto& fill = Put(clock, CENTRE, {0, 0}, COUNTDOWN - glm::vec2(20), "Fill")
                   .Add<engine::Image>(engine::ImageSettings{.colour = engine::Hex(0x7CE040, .35f),
                                                             .fill = engine::FillMethod::Horizontal, .amount = 0});
  engine::Text& seconds = Label(clock, CENTRE, {0, -4}, "00:00", 58);
  auto& holder = clock.Add<tollmere::TimerContextHolder>();
  holder.timeText = seconds;
  holder.fillImage = fill;
  NotTouched(clock);
  panel.timerContextHolder = holder;
  engine::Text* hatchNowLabel = nullptr;
  ui.hatchNowButton = Button(countdown, CENTRE, {212, 0}, HATCH_NOW, styles::AMBER, "HatchNow", HATCH_NOW_WORD,
                             BUTTON_SIZE, &hatchNowLabel);
  engine::Object& hatchNow = ui.hatchNowButton->GetObject();
  // Both badges sit on one spot at the button's lower right corner, so PetSystemUI, which gets
  // both, has to show one at a time.
  ui.hatchNowFreeLook = Badge(hatchNow, {HATCH_NOW.x / 2 - 30, HATCH_NOW.y / 2 - 4}, styles::GREEN, FREE_WORD, 30, "Free");
  ui.hatchNowVideoLook = Badge(hatchNow, {HATCH_NOW.x / 2 - 30, HATCH_NOW.y / 2 - 4}, styles::VIOLET, AD_WORD, 30, "Video");
  panel.timeLeftGroup = countdown;

  engine::Object& timesUp = Put(eggLook, TOP, {0, EGG_PANEL_Y}, {WINDOW.x, HATCH.y}, "TimesUp");
  ui.hatchButton = Button(timesUp, CENTRE, {0, 0}, HATCH, styles::GREEN, "Hatch", HATCH_WORD, 62);
  panel.timesUpGroup = timesUp;

  engine::Object& special = Put(eggLook, TOP, {0, EGG_PANEL_Y}, {WINDOW.x, SPECIAL_BUTTON.y}, "Special");
  // The group's centre is at EGG_PANEL_Y, so the window height is made relative to it: 884 - 968 =
  // -84, just above the buttons, whose top edge is at -70.
  engine::Text& left = Ink(Label(special, CENTRE, {0, RV_TEXT_Y - EGG_PANEL_Y}, "", SMALL_SIZE + 4));
  panel.leftRVText = Say(left, LEFT_RV);
  ui.videoButton = Button(special, CENTRE, {-226, 0}, SPECIAL_BUTTON, styles::AMBER, "Video", WATCH_WORD, BUTTON_SIZE);
  Badge(ui.videoButton->GetObject(), {SPECIAL_BUTTON.x / 2 - 30, SPECIAL_BUTTON.y / 2 - 4}, styles::VIOLET, AD_WORD,
        30, "Ad");
  // Put together by hand rather than with Button, because it carries a picture and a number
  // instead of a word.
  engine::Object& gem = PanelAt(special, CENTRE, {226, 0}, SPECIAL_BUTTON, styles::BLUE, "Gems");
  gem.Get<engine::Panel>()->style.radius = SPECIAL_BUTTON.y * .36f;
  ui.gemButton = Faded(Pressable(gem));
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  NotTouched(Portrait(gem, CENTRE, {-80, -4}, 96, engine::Icons::Of().Portrait(models.Goods(Good::Gem), {-20, 25, 10})));
  engine::Text& price = Label(gem, CENTRE, {50, -4}, "0", 58);
  price.hitTarget = false;
  auto& gems = gem.Add<tollmere::PetGemButtonSetter>();
  gems.priceText = price;
  gems.gemButton = *ui.gemButton;
  ui.gemButtonSetter = gems;
  panel.specialInfoGroup = special;

  countdown.SetActive(false);
  timesUp.SetActive(false);
  special.SetActive(false);

  // A child of the window, not of eggLook, so it does not depend on that look being on. It fills
  // 1038 to 1102, between the countdown row, which ends at 968 + 70, and the tabs, which begin at
  // 1168 - 66.
  engine::Object& locked = PanelAt(window, TOP, {0, LOCK_Y}, {720, 64}, styles::RED, "Locked");
  Say(Label(locked, CENTRE, {0, -2}, "", SMALL_SIZE), LOCKED);
  NotTouched(locked);
  locked.SetActive(false);
  ui.hatchLockedNote = locked;
}

void BuildDetail(engine::Object& window, tollmere::PetSystemUI& ui, const std::shared_ptr<engine::RenderTexture>& picture) {
  engine::Object& stage = PanelAt(window, TOP, {0, STAGE_Y}, STAGE, SKY, "Stage");
  stage.Get<engine::Panel>()->style.radius = 48;
  content::hud::Picture(stage, CENTRE, {0, 0}, STAGE_PICTURE, picture, "Preview").Get<engine::Image>()->hitTarget = false;

  auto& state = window.Add<tollmere::PetStateGameObjectSetter>();
  ui.detailState = state;
  engine::Object& unknown = Put(window, TOP, {0, 0}, {WINDOW.x, WINDOW.y}, "UnknownLook");
  // The box hangs from its top edge instead of its middle, so it covers the window exactly and
  // heights such as STAGE_Y mean the same inside it.
  unknown.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  engine::Text& question = Label(unknown, TOP, {0, STAGE_Y}, "?", 260, 0xB4BED8);
  question.settings.line = engine::Hex(0x7C88AC);
  engine::Text& condition = Ink(Label(unknown, TOP, {0, DESCRIPTION_Y + 60}, "", BODY_SIZE + 4));
  auto& unlock = window.Add<tollmere::PetUnlcokConditionSetter>();
  unlock.localize = Say(condition, UNLOCK_UPDATE);
  // No label starts with this term, so Say does not register it; without this line the term might
  // be missing when the unlock text is switched to it.
  Know(UNLOCK_STAGE);
  ui.unlockConditionSetter = unlock;
  state.unknownObject = unknown;

  // The name and the description show for a known pet only.
  engine::Object& known = Put(window, TOP, {0, 0}, {WINDOW.x, WINDOW.y}, "KnownLook");
  known.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  engine::Text& name = Ink(Label(known, TOP, {0, NAME_Y}, "", NAME_SIZE));
  auto& nameSetter = window.Add<tollmere::PetNameSetter>();
  nameSetter.targetLocalizeText = name.GetObject().Add<engine::LocalizedText>();
  ui.nameSetter = nameSetter;

  engine::Object& background = PanelAt(known, TOP, {0, DESCRIPTION_Y}, {DESCRIPTION_WIDTH, 100}, styles::SHEET, "Description");
  // The top edge is fixed at DESCRIPTION_Y, so a change of height moves only the lower edge. The
  // description setter is given this rect together with the text and the margin.
  background.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  background.Get<engine::Panel>()->style.radius = 36;
  engine::Text& words = Ink(Label(background, TOP, {0, DESCRIPTION_MARGIN.y / 2}, "", BODY_SIZE));
  auto& rect = *words.GetObject().Get<engine::RectTransform>();
  rect.settings.pivot = {.5f, 0};
  rect.settings.size = {DESCRIPTION_WIDTH - DESCRIPTION_MARGIN.x, 300};
  words.settings.wrap = true;
  words.settings.vertical = engine::Align::Start;
  auto& description = window.Add<tollmere::PetDescriptionSetter>();
  description.targetLocalizeText = words.GetObject().Add<engine::LocalizedText>();
  description.descriptText = words;
  description.backgroundRect = *background.Get<engine::RectTransform>();
  // Only the vertical margin is passed, 20 above the text and 20 below; the text box already has
  // the horizontal margin taken off its width.
  description.backgroundMargin = {0, DESCRIPTION_MARGIN.y};
  ui.descriptionSetter = description;
  state.descriptionObject = known;

  engine::Object& eggLook = Stretched(window, "EggLook");
  state.eggObject = eggLook;
  BuildEggPanel(window, ui, eggLook);
  // Not called on the window as a whole, because the egg look's buttons must keep their touches.
  NotTouched(stage);
  NotTouched(unknown);
  background.Get<engine::Panel>()->hitTarget = false;
}

void BuildWindow(engine::Object& root, tollmere::PetSystemUI& ui, PetScreenPortraits& portraits,
                 const std::shared_ptr<engine::RenderTexture>& picture) {
  engine::Object& body = Stretched(root, "Body");
  Stretched(body, "Dim").Add<engine::Panel>(styles::DIM);  // takes every press: nothing behind is touched
  engine::Object& safe = Stretched(body, "SafeArea");
  safe.Add<engine::SafeArea>();
  engine::Object& window = PanelAt(safe, CENTRE, {0, 16}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 64;

  BuildDetail(window, ui, picture);
  BuildTabs(window, ui);

  const CardGrid layout{.size = GRID, .card = CARD, .columns = GRID_COLUMNS, .space = CARD_SPACE};
  engine::Object& grid = layout.Sheet(window, GRID_Y, styles::SHEET);
  for (int i = 0; i < CARD_PLACES; i++) ui.cardViews.push_back(BuildCard(grid, layout.CardAt(i), portraits));

  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::BLUE, "Ribbon");
  Say(Label(ribbon, CENTRE, {0, -6}, "", TITLE_SIZE, styles::TITLE_GOLD), TITLE);
  NotTouched(ribbon);
  engine::Object& close = PanelAt(window, TOP_RIGHT, {-36, 36}, CLOSE, styles::RED, "Close");
  Label(close, CENTRE, {0, -4}, "X", 64).hitTarget = false;
  ui.closeButton = Pressable(close);

  // Only the body is switched off; PetSystemUI sits on the root, which stays active.
  body.SetActive(false);
  ui.window = body;
}

tollmere::PetSystemPreview& BuildPreviewStage(engine::Scene& scene, const std::shared_ptr<engine::RenderTexture>& picture) {
  engine::Object& stage = scene.Create("PetPreview");
  stage.SetPosition(STAGE_AT);
  // Neither this point nor the next is given a position of its own, so egg and pet stand on the
  // same spot, the stage's origin.
  engine::Object& eggPoint = scene.Create("EggPreviewPoint", &stage);
  engine::Object& petPoint = scene.Create("DragonPreviewPoint", &stage);
  auto& setter = stage.Add<tollmere::PetSystemPreviewObjectSetter>();
  setter.eggPreviewPoint = eggPoint;
  setter.dragonPreviewPoint = petPoint;

  // Films only while the screen is open or a hatch is shown.
  engine::Camera& camera = StageCamera(stage, "PreviewCamera", CAMERA_AT, STAGE_AT + LOOK_AT, picture,
                                       engine::Layers::Get(tollmere::PetSystemPreviewObjectSetter::LAYER));

  auto& preview = stage.Add<tollmere::PetSystemPreview>();
  preview.previewCamera = camera;
  preview.previewObjectSetter = setter;
  // Sparks rise round the egg while it hatches; a burst when the pet comes out. Seen by the preview camera only.
  int layer = engine::Layers::Get(tollmere::PetSystemPreviewObjectSetter::LAYER);
  engine::Object& light = scene.Create("HatchLight", &stage);
  light.SetLocalPosition({0, .5f, 0});
  light.SetLayer(layer);
  // Neither looping nor started on enable, so it has to be played through the preview's reference.
  // It emits 26 sparks a second for DEFAULT_HATCH_TIME, and the positive y gravity makes them
  // rise.
  preview.hatchLightParticle = light.Add<engine::ParticleSystem>(engine::ParticleSettings{
      .duration = tollmere::PetSystemPreview::DEFAULT_HATCH_TIME, .looping = false, .playOnEnable = false,
      .rate = 26, .lifetime = {.6f, 1}, .speed = {.4f, 1.1f}, .size = {.12f, .22f}, .endSize = .3f,
      .startColour = engine::Hex(0xFFE890), .endColour = engine::Hex(0xFFFFFF, 0), .gravity = {0, 1.2f, 0},
      .shape = engine::ParticleShape::Sphere, .radius = .6f, .sprite = engine::ParticleSprite::Spark});
  engine::Object& burst = scene.Create("HatchBurst", &stage);
  burst.SetLocalPosition({0, .7f, 0});
  burst.SetLayer(layer);
  // A rate of 0 leaves only the single burst of 40 at time 0; the drag then slows the sparks down.
  preview.hatchParticle = burst.Add<engine::ParticleSystem>(engine::ParticleSettings{
      .duration = .6f, .looping = false, .playOnEnable = false, .rate = 0, .bursts = {{.time = 0, .count = 40}},
      .lifetime = {.5f, .9f}, .speed = {2.5f, 4.5f}, .size = {.14f, .26f}, .endSize = .2f,
      .startColour = engine::Hex(0xFFFFFF), .endColour = engine::Hex(0xFFD040, 0), .drag = 2.5f,
      .shape = engine::ParticleShape::Sphere, .radius = .3f, .sprite = engine::ParticleSprite::Spark});
  preview.hatchCameraPosition = HATCH_CAMERA_AT;
  return preview;
}

// Stacks a night backdrop, the picture and a white flash, in that order. The backdrop's touches
// are left on, while the two images over it take none. The flash goes to the preview, the picture
// and the canvas group to the player.
tollmere::PetHatchSequencePlayer& BuildHatchShow(engine::Scene& scene, tollmere::PetSystemPreview& preview) {
  engine::Object& root = ScreenCanvas(scene, "PetHatch", HATCH_ORDER);
  root.Add<FitInside>();
  auto& group = root.Add<engine::CanvasGroup>();
  Stretched(root, "Backdrop").Add<engine::Panel>(NIGHT);
  engine::Object& picture = Stretched(root, "Picture");
  auto& raw = picture.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0)});
  raw.hitTarget = false;
  engine::Object& flash = Stretched(root, "WhiteOut");
  auto& white = flash.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0)});
  white.hitTarget = false;
  preview.whiteOutImage = white;
  auto& player = root.Add<tollmere::PetHatchSequencePlayer>();
  player.fullScreenRawImage = raw;
  player.canvasGroup = group;
  root.SetActive(false);
  return player;
}

}  // namespace

void BuildPetScreen(engine::Scene& scene) {
  // Static, because the cards keep pointers to it after this function returns. A second call would
  // share the same portraits.
  static PetScreenPortraits portraits;
  // Held by shared_ptr, as both the stage camera that fills it and the window's image that shows
  // it need it after this function returns.
  auto picture = std::make_shared<engine::RenderTexture>(engine::RenderTexture{.size = PICTURE_PIXELS});
  engine::Object& root = ScreenCanvas(scene, "PetScreen", PET_SCREEN_ORDER);
  root.Add<FitInside>();
  auto& ui = root.Add<tollmere::PetSystemUI>();
  ui.backCommand = root.Add<tollmere::BackButtonCommand>();
  BuildWindow(root, ui, portraits, picture);
  tollmere::PetSystemPreview& preview = BuildPreviewStage(scene, picture);
  ui.petHatchSequencePlayer = BuildHatchShow(scene, preview);
}

}  // namespace content
