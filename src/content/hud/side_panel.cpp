/*
 * Builds the column of buttons at the left edge on its own canvas and wires its parts to
 * GamePlaySideUI, which is returned to the caller. Each row builder stores its buttons, marks and
 * texts in that component, and a vertical layout group stacks the rows. Parts that only decorate
 * have touches switched off, so that presses reach the button faces. A helper component reports
 * the space taken by the column and the top row to the UI system in each late update. The overlay
 * of the button tutorial is registered apart from this, as a template built on demand.
 */
#include "content/hud/side_panel.h"

#include <memory>

#include "content/efficiency/potion_look.h"
#include "content/models/model_library.h"
#include "content/shop/gem_video_look.h"
#include "content/screens/pet_screen_portraits.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/render/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/efficiency/efficiency_buff_controller.h"
#include "game/gems/rv_gem_button.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/ui/cut_out.h"
#include "game/hud/game_play_side_ui.h"
#include "game/tutorials/ui_tutorial_manager.h"

namespace content {
namespace {

using namespace hud;

constexpr int SIDE_PANEL_ORDER = 20;  // over the HUD's display, under every screen
// The column down the left edge; each button a row of the same size: options and shop above the pet button, skin
// and gem video below the buff.
constexpr float COLUMN_X = 100, HIDDEN_X = -200, COLUMN_TOP = 40;
// A row of 178 leaves 42 under the button of 136, enough for a label of size 40.
constexpr glm::vec2 ROW{180, 178}, BUTTON{136, 136}, BUFF_ROW{180, 96}, BUFF_PILL{172, 74};
constexpr float LABEL_SIZE = 40, MARK_SIZE = 54, BUFF_ICON = 70, BUFF_TEXT = 36;
constexpr int SHOWN_PET = 1;  // the button wears the first pet's face
constexpr glm::vec3 POTION_TURN{-12, 20, 8}, GEM_TURN{-20, 25, 10}, HERO_TURN{0, 20, 0};
constexpr float BADGE_SIZE = 30;

void NotTouched(engine::Object& o) {
  for (auto* graphic : o.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

engine::Object& Row(engine::Object& column, glm::vec2 size, std::string name) {
  engine::Object& row = Put(column, TOP, {0, 0}, size, std::move(name));
  // The pivot on the top edge makes a row grow downward from its place.
  row.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  return row;
}

void BuildPetButton(engine::Object& column, tollmere::GamePlaySideUI& side) {
  // One set of portraits serves every panel built during the run.
  static PetScreenPortraits portraits;
  engine::Object& row = Row(column, ROW, "PetRow");
  // The game gets the whole row, so switching it off takes the label and the mark along with the
  // button.
  side.petButtonObject = row;
  // The face and the mark hang under this holder and the label does not, so a pulse played on it
  // leaves the word still.
  engine::Object& pulse = Put(row, TOP, {0, BUTTON.y / 2}, BUTTON, "Pulse");
  side.petButtonPulse = pulse;
  engine::Object& face = PanelAt(pulse, CENTRE, {0, 0}, BUTTON, styles::VIOLET, "PetButton");
  side.petButton = Pressable(face);
  // Touches are switched off part by part here, not on the whole row, so the face keeps its own.
  NotTouched(Portrait(face, CENTRE, {0, -4}, BUTTON.x * .86f, portraits.PetPortrait(SHOWN_PET)));
  engine::Text& label = Label(row, BOTTOM, {0, -LABEL_SIZE * .55f}, "Pet", LABEL_SIZE);
  NotTouched(label.GetObject());
  // The mark's centre is 136 x .38, about 52, to the right and up; with its half size of 27 it
  // reaches some 11 past the face's corner edges.
  engine::Object& mark = PanelAt(pulse, CENTRE, {BUTTON.x * .38f, -BUTTON.y * .38f}, glm::vec2(MARK_SIZE), styles::RED,
                                 "ReadyMark");
  Label(mark, CENTRE, {0, -3}, "!", MARK_SIZE * .8f);
  NotTouched(mark);
  mark.SetActive(false);
  side.petReadyMark = mark;
}

// Three slider marks on a blue face: the settings.
void BuildOptionButton(engine::Object& column, tollmere::GamePlaySideUI& side) {
  engine::Object& row = Row(column, ROW, "OptionRow");
  engine::Object& face = PanelAt(row, TOP, {0, BUTTON.y / 2}, BUTTON, styles::BLUE, "OptionButton");
  side.optionButton = Pressable(face);
  for (int i = 0; i < 3; i++) {
    // The three tracks lie at about -30, 0 and 30; the middle knob stands 19 to the right and the
    // other two 19 to the left.
    float y = (i - 1) * BUTTON.y * .22f;
    PanelAt(face, CENTRE, {0, y}, {BUTTON.x * .56f, BUTTON.y * .08f}, styles::CREAM, "Track");
    float x = (i == 1 ? .14f : -.14f) * BUTTON.x;
    PanelAt(face, CENTRE, {x, y}, glm::vec2(BUTTON.y * .18f), styles::AMBER, "Knob");
  }
  Label(row, BOTTOM, {0, -LABEL_SIZE * .55f}, "Options", LABEL_SIZE);
  NotTouched(row);
  // The sweep over the row has just switched off the face as well. It must be switched on again
  // after that, or the button would get no touches.
  face.Get<engine::Panel>()->hitTarget = true;
}

void BuildBuffStatus(engine::Object& column, tollmere::GamePlaySideUI& side) {
  engine::Object& row = Row(column, BUFF_ROW, "BuffStatus");
  engine::Object& pill = PanelAt(row, CENTRE, {0, 0}, BUFF_PILL, styles::GREEN, "Pill");
  engine::Object& icon = Put(pill, {0, .5f}, {BUFF_ICON / 2, -4}, glm::vec2(BUFF_ICON), "Icon");
  // Transparent until a buff's picture is set, so an empty icon doesn't show as a plain square.
  side.buffIcon = icon.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0), .keepAspect = true});
  engine::Text& time = Label(pill, {1, .5f}, {-50, -2}, "00:00", BUFF_TEXT);
  time.settings.style.align = engine::Align::End;
  time.GetObject().Get<engine::RectTransform>()->settings.size.x = 110;
  side.buffTimeText = time;
  // Nothing in this row is a button, so the sweep needs no exception.
  NotTouched(row);
  row.SetActive(false);
  side.buffStatus = row;
  // Only the efficiency buff runs on a timer; any other shows the same flask.
  static const auto potion = std::make_shared<const engine::Model>(BuildPotionModel());
  // The flask is static and needs no capture, so the function stays valid after this builder
  // returns. The id it is given is ignored.
  side.buffIcons = [](int) { return engine::Icons::Of().Portrait(potion, POTION_TURN); };
}

engine::Object& Face(engine::Object& row, engine::PanelStyle style, std::string name, const char* words) {
  // Placed by its centre, the face needs y = 68, half its height, to sit flush with the row's top.
  // The words are the row's child, not the face's; their centre is 22 above the row's bottom, at
  // 156, clear of the face that ends at 136.
  engine::Object& face = PanelAt(row, TOP, {0, BUTTON.y / 2}, BUTTON, style, std::move(name));
  Label(row, BOTTOM, {0, -LABEL_SIZE * .55f}, words, LABEL_SIZE);
  return face;
}

// A market stall: a striped awning over a counter.
void BuildShopButton(engine::Object& column, tollmere::GamePlaySideUI& side) {
  engine::Object& row = Row(column, ROW, "ShopRow");
  engine::Object& face = Face(row, styles::AMBER, "ShopButton", "Shop");
  side.shopButton = Pressable(face);
  const engine::PanelStyle stripe{.top = engine::Hex(0xFF6A5A), .bottom = engine::Hex(0xE83A48), .radius = 10,
                                  .outline = 3, .shadow = 0};
  const engine::PanelStyle white{.top = engine::Hex(0xFFFFFF), .bottom = engine::Hex(0xF2ECE0), .radius = 10,
                                 .outline = 3, .shadow = 0};
  PanelAt(face, CENTRE, {0, 22}, {BUTTON.x * .62f, BUTTON.y * .34f}, styles::CREAM, "Counter");
  // The stripes are centred at about -35, -12, 12 and 35, red and white in turn. Each is 25.8 wide
  // at a step of 23.1, so neighbours overlap by 2.7 and no gap shows.
  for (int i = 0; i < 4; i++)
    PanelAt(face, CENTRE, {(i - 1.5f) * BUTTON.x * .17f, -22}, {BUTTON.x * .19f, BUTTON.y * .3f},
            i % 2 ? white : stripe, "Awning");
  NotTouched(row);
  face.Get<engine::Panel>()->hitTarget = true;
}

// The hero's face; a red mark while a new skin can be had.
void BuildSkinButton(engine::Object& column, tollmere::GamePlaySideUI& side) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& row = Row(column, ROW, "SkinRow");
  side.skinButtonObject = row;
  engine::Object& face = Face(row, styles::GREEN, "SkinButton", "Skins");
  side.skinButton = Pressable(face);
  Portrait(face, CENTRE, {0, -2}, BUTTON.x * .86f, engine::Icons::Of().Portrait(models.Player(), HERO_TURN));
  engine::Object& mark = PanelAt(face, CENTRE, {BUTTON.x * .38f, -BUTTON.y * .38f}, glm::vec2(MARK_SIZE), styles::RED,
                                 "NewMark");
  Label(mark, CENTRE, {0, -3}, "!", MARK_SIZE * .8f);
  mark.SetActive(false);
  side.skinNewMark = mark;
  NotTouched(row);
  // Has to follow the sweep, as in the option button; the mark and the portrait stay switched off.
  face.Get<engine::Panel>()->hitTarget = true;
}

// A gem with the videos left today below it; at the cap the face greys and a moon says to come back.
void BuildGemButton(engine::Object& column, tollmere::GamePlaySideUI& side) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& row = Row(column, ROW, "GemVideoRow");
  engine::Object& face = PanelAt(row, TOP, {0, BUTTON.y / 2}, BUTTON, styles::BLUE, "GemVideoButton");
  auto& gem = AddGemVideo(row);
  gem.button = Pressable(face);
  Portrait(face, CENTRE, {0, -4}, BUTTON.x * .74f, engine::Icons::Of().Portrait(models.Goods(Good::Gem), GEM_TURN));
  engine::Object& video = PanelAt(face, CENTRE, {BUTTON.x * .34f, BUTTON.y * .38f}, {BADGE_SIZE * 2.4f, BADGE_SIZE * 1.4f},
                                  styles::VIOLET, "AdBadge");
  Label(video, CENTRE, {0, -2}, "AD", BADGE_SIZE);
  gem.rvObject = video;
  // Covers the whole face and is made after the gem and the badge, so it lies over both. Neither
  // it nor the badge is hidden here: which of them shows is left to the gem component.
  engine::Object& waiting = PanelAt(face, CENTRE, {0, 0}, BUTTON, GEM_WAITING, "Waiting");
  Label(waiting, CENTRE, {0, -4}, "Zzz", LABEL_SIZE);
  gem.timerObject = waiting;
  // Empty until the game writes the count.
  gem.leftRVText = Label(row, BOTTOM, {0, -LABEL_SIZE * .55f}, "", LABEL_SIZE);
  NotTouched(row);
  face.Get<engine::Panel>()->hitTarget = true;
  side.rvGemButton = gem;
}

// Over the whole canvas it is made under; the hole follows the button.
engine::Object& ButtonTutorialOverlay(engine::Object* parent) {
  // Without a parent the overlay goes into the active scene, so there must be one at that time.
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  engine::Object& o = scene.Create("UITutorial_Button", parent);
  // Stretched over its parent, the overlay is as large as whatever it is made under.
  o.Add<engine::RectTransform>().Stretch();
  auto& group = o.Add<engine::CanvasGroup>();
  auto& cut = o.Add<engine::CutOut>();
  auto& tutorial = o.Add<tollmere::UITutorial_Button>();
  tutorial.canvasGroup = group;
  tutorial.unmask = cut;
  return o;
}

// Tells the UI where the column and the top row stand, so that the island's bubbles and notices keep out of them
// rather than slide under a button or run into a label.
class HudKeepOut : public engine::Component {
 public:
  HudKeepOut(engine::Canvas& canvas, engine::RectTransform& column, engine::RectTransform& topRow)
      : canvas_(canvas), column_(column), topRow_(topRow) {}
  void LateUpdate() override {
    auto& ui = engine::UiSystem::Get();
    // The list is emptied first, so the early return below leaves no stale areas. It is rebuilt
    // whole each time, so an entry put there by other code would not last.
    ui.screen.keepOut.clear();
    if (!canvas_ || !column_ || !topRow_) return;
    // The rects are in canvas units and the areas in the screen's: at a scale of .5, a column from
    // 10 to 190 is reported as 5 to 95.
    const float scale = canvas_->Scale();
    engine::Rect column = column_->CanvasRect();
    ui.screen.keepOut.push_back({column.min * scale, column.max * scale});
    // The island's name and progress share the top row with the options button, across the screen.
    ui.screen.keepOut.push_back({{0, 0}, {ui.screen.size.x, topRow_->CanvasRect().max.y * scale}});
  }
  // No late update follows once this is disabled, so the areas have to be withdrawn here or
  // notices would go on avoiding an absent column.
  void OnDisable() override { engine::UiSystem::Get().screen.keepOut.clear(); }

 private:
  engine::Ref<engine::Canvas> canvas_;
  engine::Ref<engine::RectTransform> column_, topRow_;
};

}  // namespace

void RegisterButtonTutorialTemplate(engine::Resources& resources) {
  // A template already found under the path is kept, so a second call changes nothing.
  if (!resources.LoadTemplate(tollmere::UITutorialManager::TEMPLATE_PATH))
    resources.AddTemplate(tollmere::UITutorialManager::TEMPLATE_PATH, ButtonTutorialOverlay);
}

tollmere::GamePlaySideUI& BuildSidePanel(engine::Scene& scene) {
  engine::Object& root = ScreenCanvas(scene, "SidePanel", SIDE_PANEL_ORDER);
  engine::Object& safe = Stretched(root, "SafeArea");
  safe.Add<engine::SafeArea>();
  // The column starts out of sight: centred at -200 and 180 wide, it ends 110 left of the safe
  // area. At COLUMN_X it runs from 10 to 190.
  engine::Object& column = Put(safe, TOP_LEFT, {HIDDEN_X, COLUMN_TOP}, {ROW.x, 0}, "Column");
  column.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  // With a gap of 12, a row of 178 puts the next one 190 further down.
  column.Add<engine::LayoutGroup>(engine::LayoutSettings{.kind = engine::LayoutSettings::Vertical,
                                                         .spacing = {0, 12},
                                                         .align = engine::Align::Centre,
                                                         .fit = true});
  auto& group = column.Add<engine::CanvasGroup>();
  auto& side = root.Add<tollmere::GamePlaySideUI>();
  side.slideRect = *column.Get<engine::RectTransform>();
  side.shownX = COLUMN_X;
  side.hiddenX = HIDDEN_X;
  side.canvasGroup = group;
  // The order of these calls is the order of the rows from top to bottom.
  BuildOptionButton(column, side);
  BuildShopButton(column, side);
  BuildPetButton(column, side);
  BuildBuffStatus(column, side);
  BuildSkinButton(column, side);
  BuildGemButton(column, side);
  // The row is found by the name BuildOptionButton gives it. If the two names differ, no areas are
  // reported and nothing warns of it.
  if (engine::Object* top = column.Find("OptionRow"))
    root.Add<HudKeepOut>(*root.Get<engine::Canvas>(), *column.Get<engine::RectTransform>(),
                         *top->Get<engine::RectTransform>());
  return side;
}

}  // namespace content
