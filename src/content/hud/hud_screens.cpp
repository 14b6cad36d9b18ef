/*
 * Builds the play screen's display and wires it to the game's components. The builders make the
 * title and progress bar, the goods column and a set of hidden gem images, and store references to
 * them in ProgressUI, ResourcesUI and GoodsEffectUI, which drive them from then on. Check points
 * and goods rows are also handed over as functions, so that more can be made later in the same
 * look. The canvas is made untouchable in one sweep, so anything that takes touches has to be
 * added after it. A second entry point builds the goods column alone.
 */
#include <fmt/format.h>

#include "content/alpha/alpha_look.h"
#include "content/effects/effects.h"
#include "content/hud/hud_look.h"
#include "content/hud/potion_slot_view.h"
#include "content/hud/side_panel.h"
#include "content/models/dragon.h"
#include "content/models/model_library.h"
#include "content/screens/pet_screen.h"
#include "content/screens/world_screens.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/locale/terms.h"
#include "engine/render/icons.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/hud/goods_effect_ui.h"
#include "game/hud/progress_ui.h"
#include "game/hud/resources_ui.h"

namespace content {
namespace {

using namespace hud;

constexpr int HUD_ORDER = 10;
constexpr const char* STAGE_NAME_TERM = "stage_name";
constexpr const char* STAGE_NAME_TEXT = "Island {island}";

// The bar: the title above, the check points on the gauge below it.
constexpr float TITLE_Y = 58, TITLE_SIZE = 66;
constexpr float BAR_Y = 150, POINT_SIZE = 112, FACE_SIZE = 96, GAUGE_HEIGHT = 34, GAUGE_INSET = 6;
constexpr float MARK_SIZE = 44;
constexpr glm::vec3 HEAD_TURN{6, 14, 0};

// The column: rows of goods under the gem counter, down the right edge.
constexpr glm::vec2 COLUMN_AT{-146, 64}, ROW_SIZE{220, 68};
constexpr int ROW_SPACE = 84, POOLED_ROWS = 3;
constexpr float ICON_SIZE = 84, COUNT_SIZE = 44;
constexpr int GEM_IMAGES = 5;

const engine::PanelStyle GAUGE_LOOK{.top = engine::Hex(0x1C2858), .bottom = engine::Hex(0x34488C),
                                    .line = engine::Hex(0xFFFFFF), .outline = 4.5f};
// Top and bottom share one colour, so the row is flat; a radius of half its height, 34 of 68,
// rounds the ends fully.
const engine::PanelStyle ROW_LOOK{.top = engine::Hex(0x1E3468, .62f), .bottom = engine::Hex(0x1E3468, .62f),
                                  .line = engine::Hex(0xFFFFFF, 0), .radius = ROW_SIZE.y / 2, .outline = 0,
                                  .shadow = 0};

// The display is read, never touched: touches go through to the stick.
void Untouchable(engine::Object& o) {
  // Reaches only the graphics that exist at the time of the call; a part added later needs its own
  // call, as the check points' heads do.
  for (auto* graphic : o.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

// The island's own dragon at a level: the game's levels start at 0, the dragon's looks at 1, in its shell.
std::shared_ptr<engine::RenderTexture> HeadPortrait(int level) {
  // Type 1 stands in while either database is missing, so there is still a head to show.
  int type = 1;
  if (auto* status = tollmere::DatabaseCenter::Get<tollmere::PlayerStatusDatabase>())
    if (auto* alpha = tollmere::DatabaseCenter::Get<tollmere::AlphaDragonDatabase>())
      type = alpha->GetWorldAlphaDragonData(status->GetWorld()).type;
  return engine::Icons::Of().Portrait(AlphaHead(type, level + 1), HEAD_TURN);
}

// A head's model takes milliseconds to build the first time: the check points of a new island take turns, one
// head a frame, so that the island's first frame is not held up by all of them at once.
struct HeadTurns {
  // The start value is one no real frame count reaches, so the first check point to ask gets its
  // turn at once.
  uint64_t frame = ~0ull;  // the last frame a check point changed its head
};

// Shows its check point's level: that level's head, a green ring once reached.
class CheckPointLook : public engine::Component {
 public:
  CheckPointLook(tollmere::ProgressCheckPoint& point, engine::Panel& ring, engine::Object& face)
      : point_(point), ring_(ring), face_(face) {}
  void LateUpdate() override {
    // The parts belong to other objects and may be gone before this one, so the look does nothing
    // unless all three are there.
    if (!point_ || !ring_ || !face_) return;
    auto& turns = engine::Engine::Current().Service<HeadTurns>();
    // The service is shared by all check points. If two need a head in frame 100, the first writes
    // 100 and builds; the second finds its turn taken, keeps its old shown_ and tries again in
    // frame 101. As shown_ starts at -1, level 0 counts as a change too.
    if (point_->level != shown_ && turns.frame != engine::Time::Frame()) {
      turns.frame = engine::Time::Frame();
      shown_ = point_->level;
      for (engine::Object* child : face_->Children()) child->Destroy();
      // The old head was dropped just above, so heads don't pile up. The new one comes after the
      // canvas was made untouchable and must be switched off by itself.
      Untouchable(Portrait(*face_, CENTRE, {0, -6}, FACE_SIZE * 1.18f, HeadPortrait(shown_)));
    }
    // Assigning a whole style replaces the radius as well, so the ring's own is kept aside and put
    // back.
    float radius = ring_->style.radius;
    ring_->style = point_->IsChecked() ? styles::GREEN : styles::CREAM;
    ring_->style.radius = radius;
  }

 private:
  engine::Ref<tollmere::ProgressCheckPoint> point_;
  engine::Ref<engine::Panel> ring_;
  engine::Ref<engine::Object> face_;
  int shown_ = -1;
};

// Parts made later lie over earlier ones: ring, then face, then tick. The face starts empty, and
// CheckPointLook fills it on a later frame.
tollmere::ProgressCheckPoint& MakeCheckPoint(engine::Object& parent) {
  engine::Object& o = Put(parent, CENTRE, {0, 0}, glm::vec2(POINT_SIZE), "CheckPoint");
  engine::Object& ring = PanelAt(o, CENTRE, {0, 0}, glm::vec2(FACE_SIZE), styles::CREAM, "Ring");
  engine::Object& face = Put(o, CENTRE, {0, 0}, glm::vec2(FACE_SIZE), "Face");
  // The tick sits on the ring's lower right, as on a sticker.
  engine::Object& mark = PanelAt(o, CENTRE, {FACE_SIZE * .36f, FACE_SIZE * .36f}, glm::vec2(MARK_SIZE), styles::GREEN,
                                 "CheckMark");
  mark.Get<engine::Panel>()->style.line = engine::Hex(0xFFFFFF);
  Portrait(mark, CENTRE, {0, 0}, MARK_SIZE * .8f, TickPortrait());
  auto& point = o.Add<tollmere::ProgressCheckPoint>();
  point.checkMark = mark;
  point.checkSFXId = Sfx::APPEAR;
  o.Add<CheckPointLook>(point, *ring.Get<engine::Panel>(), face);
  // Needed here as well as in BuildHudScreens, since copyCheckPoint makes points long after that
  // sweep has run.
  Untouchable(o);
  return point;
}

void BuildProgressBar(engine::Object& root) {
  auto& terms = engine::Engine::Current().Service<engine::Terms>();
  // A term that is already there, such as a loaded translation, is kept; the built-in wording only
  // fills a gap.
  if (!terms.Has(STAGE_NAME_TERM)) terms.Set(STAGE_NAME_TERM, STAGE_NAME_TEXT);
  engine::Text& title = Label(root, TOP, {0, TITLE_Y}, "", TITLE_SIZE, styles::TITLE_GOLD);
  auto& name = title.GetObject().Add<engine::LocalizedText>(STAGE_NAME_TERM);

  engine::Object& bar = Put(root, TOP, {0, BAR_Y}, {900, POINT_SIZE}, "ProgressUI");
  auto& progress = bar.Add<tollmere::ProgressUI>();
  progress.stageNameParamsManager = name;

  // The gauge lies under the points, drawn first; its width follows the island's levels.
  engine::Object& gauge = PanelAt(bar, CENTRE, {0, 0}, {0, GAUGE_HEIGHT}, GAUGE_LOOK, "Gauge");
  engine::Object& fill = gauge.GetScene().Create("Fill", &gauge);
  // The inset of 6 on each side leaves a fill 22 high in the gauge of 34, and stretching makes it
  // follow the gauge's width, which starts at 0.
  fill.Add<engine::RectTransform>().Stretch(glm::vec4(GAUGE_INSET));
  auto& fillImage = fill.Add<engine::Image>(engine::ImageSettings{
      .colour = engine::Hex(0x7CE040), .fill = engine::FillMethod::Horizontal, .amount = 0});
  progress.gaugeRect = *gauge.Get<engine::RectTransform>();
  progress.gaugeImage = fillImage;

  engine::Object& points = Put(bar, CENTRE, {0, 0}, {0, POINT_SIZE}, "CheckPoints");
  // The spacing is ProgressUI's own constant, not a local copy, so the row of points and the
  // game's code keep to one measure.
  points.Add<engine::LayoutGroup>(engine::LayoutSettings{.kind = engine::LayoutSettings::Horizontal,
                                                         .spacing = {tollmere::ProgressUI::GAUGE_SPACING, 0},
                                                         .align = engine::Align::Centre,
                                                         .fit = true});
  MakeCheckPoint(points);
  progress.checkPointsParent = points;
  progress.copyCheckPoint = [](engine::Object& parent) -> tollmere::ProgressCheckPoint& { return MakeCheckPoint(parent); };

  // The invasion's panel takes the same place while an invasion runs.
  engine::Object& invasion = Put(bar, CENTRE, {0, 0}, {900, POINT_SIZE}, "InvasionUI");
  invasion.SetActive(false);
  progress.invasionUIParent = invasion;
}

engine::Object& Row(engine::Object& column, std::string name) {
  engine::Object& row = PanelAt(column, TOP, {0, 0}, ROW_SIZE, ROW_LOOK, std::move(name));
  // With the pivot on the top edge, a row's y is where it begins, not its middle.
  row.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  return row;
}

tollmere::ResourceSlot& MakeResourceSlot(engine::Object& column) {
  engine::Object& row = Row(column, "ResourceSlot");
  auto& slot = row.Add<tollmere::ResourceSlot>();
  // The centre at 42 - 14 = 28 lets the icon stick out 14 past the row's left end; being 84 high
  // on a row of 68, it also stands 8 over the top and bottom.
  engine::Object& icon = Put(row, {0, .5f}, {ICON_SIZE / 2 - 14, 0}, glm::vec2(ICON_SIZE), "Icon");
  // Fully transparent at first, since the image only holds the place: an icon such as
  // GoodPortraits' is laid on it as a child.
  slot.resourceIconImage = icon.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0), .keepAspect = true});
  engine::Text& count = Label(row, {1, .5f}, {-70, -2}, "0", COUNT_SIZE);
  // End alignment in a box of fixed width keeps the last digit in place while a growing number
  // spreads to the left.
  count.settings.style.align = engine::Align::End;
  count.GetObject().Get<engine::RectTransform>()->settings.size.x = 130;
  slot.countText = count;
  Untouchable(row);
  return slot;
}

tollmere::ResourcesUI& BuildResourceColumn(engine::Object& root) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  // The column is 220 wide and centred 146 in from the right, so its right edge stands 36 from the
  // safe area's. Its pivot is on top, so its height of 8 x 84 = 672 runs downward.
  engine::Object& column = Put(root, TOP_RIGHT, COLUMN_AT, {ROW_SIZE.x, ROW_SPACE * 8.f}, "ResourcesUI");
  column.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  auto& resources = column.Add<tollmere::ResourcesUI>();
  resources.space = ROW_SPACE;
  resources.slotTemplate = [](engine::Object& parent) -> tollmere::ResourceSlot& { return MakeResourceSlot(parent); };

  engine::Object& gemRow = Row(column, "GemSlot");
  auto& gem = gemRow.Add<tollmere::GemSlot>();
  Portrait(gemRow, {0, .5f}, {ICON_SIZE / 2 - 14, 0}, ICON_SIZE,
           engine::Icons::Of().Portrait(models.Goods(Good::Gem), {-20, 25, 10}));
  engine::Text& gems = Label(gemRow, {1, .5f}, {-70, -2}, "0", COUNT_SIZE);
  gems.settings.style.align = engine::Align::End;
  gems.GetObject().Get<engine::RectTransform>()->settings.size.x = 130;
  gem.countText = gems;

  // All rows are made at the column's top, with no layout group; ResourcesUI is given the spacing
  // instead. These three are ready before any good comes in, and slotTemplate can make more.
  for (int i = 0; i < POOLED_ROWS; i++) MakeResourceSlot(column);
  return resources;
}

void BuildGoodsEffect(engine::Object& root) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& layer = Stretched(root, "GoodsEffectUI");
  auto& effect = layer.Add<tollmere::GoodsEffectUI>();
  // One picture is taken and shared by all the gem images.
  auto picture = engine::Icons::Of().Portrait(models.Goods(Good::Gem), {-20, 25, 10});
  for (int i = 0; i < GEM_IMAGES; i++) {
    engine::Object& gem = Portrait(layer, TOP_LEFT, {0, 0}, ICON_SIZE, picture);
    gem.Get<engine::Image>()->hitTarget = false;
    effect.goodsImages.push_back(gem.Add<tollmere::GoodsImage>());
    // The images wait switched off, in goodsImages, until the effect needs them.
    gem.SetActive(false);
  }
}

}  // namespace

void BuildHudScreens(engine::Scene& scene) {
  engine::Object& root = ScreenCanvas(scene, "Hud", HUD_ORDER);
  engine::Object& safe = Stretched(root, "SafeArea");
  safe.Add<engine::SafeArea>();
  BuildProgressBar(safe);
  auto& resources = BuildResourceColumn(safe);
  BuildGoodsEffect(safe);
  // Covers what stands under this canvas so far. The side panel is built on a canvas of its own,
  // so its buttons are not affected.
  Untouchable(root);
  BuildPotionSlot(resources.GetObject());  // after the rest: its button takes touches
  BuildNavigatorArrow(scene);
  BuildSidePanel(scene);
  BuildPetScreen(scene);
}

// Uses the same canvas name and order as BuildHudScreens but only the goods column: no progress
// bar, gem effect, potion slot, arrow or side panel.
void BuildResourceScreen(engine::Scene& scene) {
  engine::Object& root = ScreenCanvas(scene, "Hud", HUD_ORDER);
  engine::Object& safe = Stretched(root, "SafeArea");
  safe.Add<engine::SafeArea>();
  BuildResourceColumn(safe);
  Untouchable(root);
}

}  // namespace content
