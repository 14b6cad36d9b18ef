/*
 * Builds the potion button under the resource column and hands its parts to PotionSlot: button,
 * count, video mark and countdown. Touches are switched off on the pictures and labels, so that a
 * press on them reaches the body. The mark and the countdown start hidden, and showing them is
 * left to PotionSlot.
 */
#include "content/hud/potion_slot_view.h"

#include <memory>

#include "content/efficiency/potion_look.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/render/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/efficiency/potion_slot.h"

namespace content {

namespace {

using namespace hud;

// The rows' measures, so the slot lines up with the goods above it.
constexpr glm::vec2 SLOT_SIZE{220, 76};
constexpr float ICON_SIZE = 96, COUNT_SIZE = 44;
constexpr glm::vec2 BADGE_SIZE{92, 48}, TIMER_SIZE{170, 54};
constexpr glm::vec3 ICON_TURN{-12, 20, 8};

const engine::PanelStyle SLOT_LOOK{.top = engine::Hex(0xE070F0), .bottom = engine::Hex(0x9040D8),
                                   .line = engine::Hex(0xFFFFFF), .radius = SLOT_SIZE.y / 2, .outline = 4,
                                   .lip = 6, .shine = .35f};

void NotTouched(engine::Object& o) {
  for (auto* graphic : o.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

}  // namespace

void BuildPotionSlot(engine::Object& column) {
  engine::Object& slotObject = Put(column, TOP, {0, 0}, SLOT_SIZE, "PotionSlot");
  slotObject.Get<engine::RectTransform>()->settings.pivot = {.5f, 0};
  auto& slot = slotObject.Add<tollmere::PotionSlot>();

  engine::Object& body = PanelAt(slotObject, CENTRE, {0, 0}, SLOT_SIZE, SLOT_LOOK, "Potion");
  slot.body = body;
  slot.button = Pressable(body);

  // Built on the first call and kept for the whole run, so a later scene's slot reuses the same
  // model.
  static const auto potion = std::make_shared<const engine::Model>(BuildPotionModel());
  // The flask is larger than its button on purpose of the offsets: centred at 48 - 18 = 30, it
  // sticks out 18 on the left, and raised by 6 it stands 16 over the top and 4 under the bottom.
  engine::Object& icon = Portrait(body, {0, .5f}, {ICON_SIZE / 2 - 18, -6}, ICON_SIZE, engine::Icons::Of().Portrait(potion, ICON_TURN));
  NotTouched(icon);
  engine::Text& count = Label(body, {1, .5f}, {-70, -2}, "0", COUNT_SIZE);
  count.settings.style.align = engine::Align::End;
  count.GetObject().Get<engine::RectTransform>()->settings.size.x = 130;
  slot.countText = count;
  NotTouched(count.GetObject());

  // At none left, a video mark over the count says what a tap does now.
  engine::Object& badge = PanelAt(body, {1, .5f}, {-52, 0}, BADGE_SIZE, styles::AMBER, "VideoMark");
  badge.Get<engine::Panel>()->style.radius = BADGE_SIZE.y / 2;
  Label(badge, CENTRE, {0, -2}, "+1 AD", 30);
  NotTouched(badge);
  badge.SetActive(false);
  slot.adsBadge = badge;

  // The centre lies 27 + 6 = 33 under the body's bottom edge, which leaves a gap of 6 above the 54
  // high pill.
  engine::Object& timer = PanelAt(body, BOTTOM, {0, TIMER_SIZE.y / 2 + 6}, TIMER_SIZE, styles::GREEN, "BuffTimer");
  timer.Get<engine::Panel>()->style.radius = TIMER_SIZE.y / 2;
  engine::Text& seconds = Label(timer, CENTRE, {0, -2}, "01:00", 38);
  slot.timerText = seconds;
  NotTouched(timer);
  timer.SetActive(false);
  slot.timer = timer;
}

}  // namespace content
