/*
 * Builds the pig offer on a canvas of its own: a cream window with a ribbon, a pig's portrait, one
 * line of text and two buttons. The widgets are made first and the MorePigsPopUp component last,
 * because it is handed references to both buttons. No press is wired here, and no sheet is laid
 * behind the window to catch touches.
 */
#include "content/screens/more_pigs_popup.h"

#include "content/models/model_library.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/object.h"
#include "engine/render/icons.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "game/ads/rv_buttons.h"
#include "game/workplaces/pig_regenerator.h"

namespace content {
namespace {

using namespace hud;

constexpr int ORDER = 840;  // over the HUD, under the upgrade pop-ups
constexpr glm::vec2 WINDOW{780, 640}, RIBBON{560, 120}, VIDEO{560, 130}, NO_THANKS{340, 90};
constexpr float TITLE_SIZE = 64, BODY_SIZE = 46, BUTTON_SIZE = 50, SMALL_SIZE = 40, PORTRAIT = 220;
constexpr glm::vec3 PIG_TURN{6, 30, 0};

}  // namespace

tollmere::MorePigsPopUp& AddMorePigsPopUp(engine::Scene& scene, ModelLibrary& models) {
  engine::Object& root = ScreenCanvas(scene, "More Pigs", ORDER);
  // Offsets grow downwards, so the window's centre lies 360 + 640 / 2 = 680 units below the top
  // and its upper edge at 360.
  engine::Object& window = PanelAt(root, TOP, {0, 360 + WINDOW.y / 2}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 56;
  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::BLUE, "Ribbon");
  Label(ribbon, CENTRE, {0, -6}, "More pigs?", TITLE_SIZE, styles::TITLE_GOLD);
  Portrait(window, TOP, {0, 90 + PORTRAIT / 2}, PORTRAIT, engine::Icons::Of().Portrait(models.Pig(), PIG_TURN, 256));
  Ink(Label(window, CENTRE, {0, 70}, "Fill the pen again", BODY_SIZE));

  engine::Text* words = nullptr;
  // The button's own text stays empty: the badge at its left edge and the word, 45 units right of
  // centre, are set as separate labels.
  engine::Button& video = WideButton(window, {0, 185}, VIDEO, styles::GREEN, "Sure", words, "", BUTTON_SIZE);
  PanelAt(video.GetObject(), {0, .5f}, {80, 0}, {110, 70}, styles::VIOLET, "AdBadge");
  Label(video.GetObject(), {0, .5f}, {80, -2}, "AD", 40);
  Label(video.GetObject(), CENTRE, {45, -4}, "Sure!", BUTTON_SIZE);
  auto& sure = video.GetObject().Add<tollmere::RewardedAdButton>();

  engine::Text* noWords = nullptr;
  engine::Button& no = WideButton(window, {0, WINDOW.y / 2 + 10}, NO_THANKS, styles::GLASS, "No Thanks", noWords,
                                  "No thanks", SMALL_SIZE);

  auto& popUp = root.Add<tollmere::MorePigsPopUp>();
  popUp.sureButton = sure;
  popUp.noThanksButton = no;
  return popUp;
}

}  // namespace content
