/*
 * Builds the bubble that lists what is still to be paid and wires it to a RequirementsUI, which
 * gets its layout numbers, a pool of ready rows and two callbacks. One callback makes another row
 * when asked, the other puts a good's portrait on a row. The panel is handed back inactive, for
 * its owner to link and show.
 */
#include "content/merchants/requirements_panel.h"

#include <fmt/format.h>

#include "content/hud/good_icons.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/screens_common/collectable_row.h"
#include "game/hud/world_ui_scaling.h"
#include "game/requirements/requirements_ui.h"

namespace content {
namespace {

using namespace hud;

constexpr float UNITS_PER_PIXEL = 1 / 64.f;
constexpr glm::vec2 BUBBLE{250, 110};
constexpr glm::vec2 ROW{220, 84};
constexpr float ICON = 76, COUNT_SIZE = 54;
// One row needs 84 + 2 * 14 = 112 pixels of height, two need 2 * 84 + 4 + 28 = 200.
constexpr float PADDING = 14, SPACING = 4;
constexpr float POINTER = 24;  // the tip under the bubble, at the point it floats over

// Every row starts at the bubble's centre, and the index just names the object.
tollmere::CollectableRow& AddRow(engine::Object& bubble, int i) {
  engine::Object& o = Put(bubble, CENTRE, {0, 0}, ROW, fmt::format("Row {}", i));
  engine::Object& icon = Put(o, {0, .5f}, {ICON / 2 + 6, 0}, glm::vec2(ICON), "Icon");
  // Fully transparent, so no blank square shows before a portrait is set.
  auto& image = icon.Add<engine::Image>(engine::ImageSettings{.colour = glm::vec4(0), .keepAspect = true});
  engine::Text& count = Ink(Label(o, {1, .5f}, {-66, 0}, "0", COUNT_SIZE));
  auto& row = o.Add<tollmere::CollectableRow>();
  row.iconImage = image;
  row.countText = count;
  return row;
}

}  // namespace

tollmere::RequirementsUI& AddRequirementsPanel(engine::Object& over, RequirementsPanelSettings settings) {
  engine::Scene& scene = over.GetScene();
  engine::Object& root = scene.Create("Requirements", &over);
  root.Add<engine::Canvas>(engine::CanvasSettings{.space = engine::CanvasSpace::World,
                                                  .unitsPerPixel = UNITS_PER_PIXEL * settings.scale,
                                                  .offset = settings.offset})
      .follow = over;
  // Three bubble heights, 330 pixels, leave room for three rows (288). The bottom pivot puts the
  // canvas's lower edge at the offset.
  root.Add<engine::RectTransform>(engine::RectSettings{.pivot = BOTTOM, .size = {BUBBLE.x, BUBBLE.y * 3}});
  root.Add<tollmere::DistanceBaseScaler>();  // the bubble the player stands at reads best
  // The bubble stands on its tip, so a long list grows upwards, away from its owner and what is around it, and
  // the tip says whose list it is.
  engine::PanelStyle style = styles::BUBBLE;
  style.radius = 40;
  style.pointer = POINTER;
  engine::Object& bubble = PanelAt(root, BOTTOM, {0, -POINTER}, BUBBLE, style, "Bubble");
  bubble.Get<engine::RectTransform>()->settings.pivot = BOTTOM;

  auto& panel = root.Add<tollmere::RequirementsUI>();
  panel.panel = bubble.Get<engine::RectTransform>();
  panel.topPadding = panel.bottomPadding = PADDING;
  panel.spacing = SPACING;
  panel.heightMin = BUBBLE.y;
  // These rows wait as unused ones. With rows = 0 none are made here and addRow supplies the
  // first.
  for (int i = 0; i < settings.rows; i++) panel.unusedRequirementRows.emplace_back(AddRow(bubble, i));
  engine::Ref<engine::Object> bubbleRef(bubble);
  // Holds a Ref, so a call after the bubble is gone returns null. The counter lives in the lambda
  // and goes on from the rows already made: with 2 of them, the next is "Row 2".
  panel.addRow = [bubbleRef, next = settings.rows]() mutable -> tollmere::CollectableRow* {
    engine::Object* b = bubbleRef.Get();
    return b ? &AddRow(*b, next++) : nullptr;
  };
  panel.dressRow = [](tollmere::CollectableRow& row) {
    // One set of portraits serves all panels, created when the first row is dressed.
    static GoodPortraits portraits;
    if (engine::Image* image = row.iconImage.Get()) portraits.ShowIcon(*image, row.CollectableId);
  };
  root.SetActive(false);
  return panel;
}

}  // namespace content
