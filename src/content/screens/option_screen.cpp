/*
 * Builds the options window hidden and ties it to its context later. AddOptionScreen makes the
 * widgets, gathers references to those that matter in a Parts, and gives it to an OptionView on
 * the same root as the OptionUI. The view's Update asks the OptionUI for a context until there is
 * one, then binds once. From then on the context's properties decide what is shown, while taps and
 * the back command only call its methods, so the screen keeps no copy of any setting.
 */
#include "content/screens/option_screen.h"

#include <functional>
#include <string>

#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/safe_area.h"
#include "engine/ui/text.h"
#include "game/options/back_button_command.h"
#include "game/options/option_context.h"

namespace content {
namespace {

using namespace hud;
using tollmere::Contexts::Option::OptionContext;

constexpr int OPTION_ORDER = 880;  // over the HUD and the pet screen, under the choice pop-up
constexpr glm::vec2 WINDOW{900, 1200}, RIBBON{520, 124}, CLOSE{128, 128};
constexpr glm::vec2 SWITCH_ROW{780, 150}, SWITCH{230, 128}, LINK{360, 128}, SPOT{128, 128}, DEBUG{300, 128};
constexpr glm::vec2 CREDITS_SHEET{WINDOW.x - 80, WINDOW.y - 180};  // covers every control but the close button
// The sheet's centre is 30 units below the window's, so it runs from 600 + 30 - 510 = 120 to 1140
// of the window's 1200 and stays clear of the close button, which ends 36 + 64 = 100 below the
// top.
constexpr float CREDITS_Y = 30;
// Heights count from the window's top: the switch rows sit at 200, 350 and 500, the link rows at
// 690 and 830. Links are 360 wide and 190 off the middle, which leaves 20 units between the two
// columns.
constexpr float FIRST_SWITCH_Y = 200, SWITCH_STEP = 150, LINKS_Y = 690, LINK_STEP = 140, LINK_X = 190;
constexpr float TITLE_SIZE = 72, ROW_SIZE = 54, BUTTON_SIZE = 48, CREDIT_SIZE = 34, VERSION_SIZE = 30;

const engine::PanelStyle OFF{.top = engine::Hex(0xD8DCE6), .bottom = engine::Hex(0xAEB4C4), .outline = 4.5f};
const engine::PanelStyle SHEET{.top = engine::Hex(0xFFFFFF), .bottom = engine::Hex(0xF2F6FF), .outline = 3, .shadow = 0};
// Each colour has alpha 0, so the panel draws nothing, yet it is still there to be hit.
const engine::PanelStyle UNSEEN{.top = engine::Hex(0xFFFFFF, 0), .bottom = engine::Hex(0xFFFFFF, 0),
                                .line = engine::Hex(0, 0), .outline = 0, .shadow = 0};

// The credits: who made the game, and the open-source work it stands on, each with its licence.
constexpr const char* CREDITS =
    "Tollmere\n"
    "Made by the Tollmere team:\n"
    "design, code, art, music and sound\n"
    "\n"
    "Built with open-source software\n"
    "SDL2 - zlib License\n"
    "Bullet Physics - zlib License\n"
    "FreeType - FreeType License\n"
    "GLM - MIT License\n"
    "nlohmann/json - MIT License\n"
    "fmt - MIT License\n"
    "CLI11 - BSD 3-Clause License\n"
    "Dear ImGui - MIT License\n"
    "stb - MIT License / public domain\n"
    "Quicksand font - SIL Open Font License 1.1\n"
    "\n"
    "Thank you for playing!";

// Clears the object's own graphic as well as those below it, but only the ones that exist at the
// time of the call. A button added afterwards stays touchable, which SwitchRow and BuildCredits
// rely on.
void NotTouched(engine::Object& o) {
  for (auto* graphic : o.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
}

// The handler keeps the context by reference, so the context has to live as long as taps can
// arrive.
void OnTap(engine::Button& button, OptionContext& context, void (OptionContext::*action)()) {
  button.OnClick().Subscribe(button, [&context, action] { (context.*action)(); });
}

struct Switch {
  engine::Ref<engine::Button> button;
  engine::Ref<engine::Panel> face;
  engine::Ref<engine::Text> label;
};

// The parts of the screen that follow the context, bound once the container has handed it over.
struct Parts {
  engine::Ref<engine::Object> body, credits, debug;
  Switch music, sound, vibration;
  engine::Ref<engine::Button> close, help, privacy, terms, openCredits, closeCredits, debugButton;
  engine::Ref<engine::Button> spotA, spotB, spotC;
  engine::Ref<tollmere::BackButtonCommand> back;  // listed while the screen is open
};

// Sits on the root, which stays active while the body is switched off, so waiting for the context
// does not depend on the screen being open.
class OptionView : public engine::Component {
 public:
  explicit OptionView(Parts parts) : parts_(std::move(parts)) {}

  // The system container hands the screen its context during start-up; bind as soon as it is there.
  void Update() override {
    // A second binding would subscribe each button again, and one tap would then call its action
    // twice.
    if (bound_) return;
    auto* context = GetObject().Get<tollmere::OptionUI>()->Context();
    if (!context) return;
    bound_ = true;
    OptionContext& c = *context;
    auto shown = [](engine::Object& o, bool on) { o.SetActive(on); };
    engine::Bind(*parts_.body, c, &OptionContext::IsOpen, shown);
    engine::Bind(*parts_.credits, c, &OptionContext::IsOpenCredit, shown);
    engine::Bind(*parts_.debug, c, &OptionContext::IsShowDebugButton, shown);
    // Back runs the same OnClose as the X button, also while the credits are up.
    parts_.back->command = [&c] { c.OnClose(); };
    engine::Bind(*parts_.back, c, &OptionContext::IsOpen,
                 [](tollmere::BackButtonCommand& back, bool open) { back.SetValue(open); });
    BindSwitch(parts_.music, c, &OptionContext::IsOnBGM, &OptionContext::OnClickBGM);
    BindSwitch(parts_.sound, c, &OptionContext::IsOnSound, &OptionContext::OnClickSound);
    BindSwitch(parts_.vibration, c, &OptionContext::IsOnHaptic, &OptionContext::OnClickHaptic);
    OnTap(*parts_.close, c, &OptionContext::OnClose);
    OnTap(*parts_.help, c, &OptionContext::OnClickHelp);
    OnTap(*parts_.privacy, c, &OptionContext::OnClcikPrivacy);
    OnTap(*parts_.terms, c, &OptionContext::OnClcikTermURL);
    OnTap(*parts_.openCredits, c, &OptionContext::OnOpenCredit);
    OnTap(*parts_.closeCredits, c, &OptionContext::OnCloseCredit);
    OnTap(*parts_.debugButton, c, &OptionContext::OnClickDebug);
    OnTap(*parts_.spotA, c, &OptionContext::OnClickDebugA);
    OnTap(*parts_.spotB, c, &OptionContext::OnClickDebugB);
    OnTap(*parts_.spotC, c, &OptionContext::OnClickDebugC);
  }

 private:
  static void BindSwitch(Switch& s, OptionContext& c, engine::Property<bool> OptionContext::*on,
                         void (OptionContext::*flip)()) {
    engine::Ref<engine::Text> label = s.label;
    engine::Bind(*s.face, c, on, [label](engine::Panel& face, bool isOn) {
      // Assigning a whole style replaces the radius too, so the radius the button was built with
      // is saved and put back.
      float radius = face.style.radius;
      face.style = isOn ? styles::GREEN : OFF;
      face.style.radius = radius;
      if (auto* t = label.Get()) t->SetText(isOn ? "On" : "Off");
    });
    OnTap(*s.button, c, flip);
  }

  Parts parts_;
  bool bound_ = false;
};

Switch SwitchRow(engine::Object& window, float y, const char* words, std::string name) {
  engine::Object& row = Put(window, TOP, {0, y}, SWITCH_ROW, name + "Row");
  Ink(Label(row, {0, .5f}, {ROW_SIZE * 6, -4}, words, ROW_SIZE)).settings.style.align = engine::Align::Start;
  NotTouched(row);
  engine::Text* label = nullptr;
  // Made after NotTouched so that it keeps taking taps. Its x is 390 - 115 = 275, which lines its
  // right edge up with the row's. Green and "On" are only the look until the context is bound.
  engine::Button& button = WideButton(row, {SWITCH_ROW.x / 2 - SWITCH.x / 2, 0}, SWITCH, styles::GREEN, name, label,
                                      "On", BUTTON_SIZE);
  label->hitTarget = false;
  return {button, *button.GetObject().Get<engine::Panel>(), *label};
}

engine::Button& LinkButton(engine::Object& window, glm::vec2 at, engine::PanelStyle style, std::string name,
                           const char* words, bool ink) {
  engine::Text* label = nullptr;
  engine::Button& button = WideButton(window, at, LINK, style, std::move(name), label, words, BUTTON_SIZE);
  label->hitTarget = false;
  if (ink) Ink(*label);
  return button;
}

// A spot that takes taps and shows nothing.
engine::Button& HiddenSpot(engine::Object& window, glm::vec2 anchor, glm::vec2 at, std::string name) {
  engine::Object& spot = PanelAt(window, anchor, at, SPOT, UNSEEN, std::move(name));
  return spot.Add<engine::Button>();
}

engine::Object& BuildCredits(engine::Object& window, Parts& parts) {
  engine::Object& credits = PanelAt(window, CENTRE, {0, CREDITS_Y}, CREDITS_SHEET, SHEET, "Credits");
  credits.Get<engine::Panel>()->style.radius = 44;
  engine::Text& text = Ink(Label(credits, TOP, {0, 420}, CREDITS, CREDIT_SIZE));
  text.settings.wrap = true;
  // The box is 760 by 760 around y 420, so the text may fill 40 to 800 of the sheet; the Back
  // button begins at 510 + 410 - 64 = 856.
  text.GetObject().Get<engine::RectTransform>()->settings.size = {WINDOW.x - 140, 760};
  NotTouched(credits);
  credits.Get<engine::Panel>()->hitTarget = true;  // the sheet takes the presses meant for what lies under it
  engine::Text* label = nullptr;
  engine::Button& back =
      WideButton(credits, {0, CREDITS_SHEET.y / 2 - 100}, LINK, styles::BLUE, "CreditsBack", label, "Back", BUTTON_SIZE);
  label->hitTarget = false;
  parts.closeCredits = back;
  credits.SetActive(false);
  return credits;
}

}  // namespace

tollmere::OptionUI& AddOptionScreen(engine::Scene& scene) {
  engine::Object& root = ScreenCanvas(scene, "OptionScreen", OPTION_ORDER);
  engine::Object& body = Stretched(root, "Body");
  Stretched(body, "Dim").Add<engine::Panel>(styles::DIM);  // takes every press: nothing behind is touched
  engine::Object& safe = Stretched(body, "SafeArea");
  safe.Add<engine::SafeArea>();
  engine::Object& window = PanelAt(safe, CENTRE, {0, 0}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 64;
  Parts parts;
  parts.body = body;

  // The hidden spots lie where nothing else is: two corners at the top, one at the bottom.
  parts.spotA = HiddenSpot(window, TOP_LEFT, {SPOT.x / 2 + 20, SPOT.y / 2 + 20}, "SpotA");
  // Offsets run from the named corner, hence the minus signs at the bottom and right. 64 + 20 = 84
  // leaves a gap of 20 to both edges.
  parts.spotB = HiddenSpot(window, BOTTOM_LEFT, {SPOT.x / 2 + 20, -SPOT.y / 2 - 20}, "SpotB");
  parts.spotC = HiddenSpot(window, BOTTOM_RIGHT, {-SPOT.x / 2 - 20, -SPOT.y / 2 - 20}, "SpotC");

  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::BLUE, "Ribbon");
  Label(ribbon, CENTRE, {0, -6}, "Options", TITLE_SIZE, styles::TITLE_GOLD);
  NotTouched(ribbon);

  parts.music = SwitchRow(window, FIRST_SWITCH_Y, "Music", "MusicSwitch");
  parts.sound = SwitchRow(window, FIRST_SWITCH_Y + SWITCH_STEP, "Sound", "SoundSwitch");
  parts.vibration = SwitchRow(window, FIRST_SWITCH_Y + 2 * SWITCH_STEP, "Vibration", "VibrationSwitch");

  // WideButton and the CENTRE anchor count from the window's middle, so heights measured from the
  // top are shifted by -600: the first link row lands at -600 + 690 = 90 below the middle.
  float top = -WINDOW.y / 2;
  parts.help = LinkButton(window, {-LINK_X, top + LINKS_Y}, styles::BLUE, "Help", "Help", false);
  parts.openCredits = LinkButton(window, {LINK_X, top + LINKS_Y}, styles::AMBER, "OpenCredits", "Credits", false);
  parts.privacy = LinkButton(window, {-LINK_X, top + LINKS_Y + LINK_STEP}, styles::CREAM, "Privacy", "Privacy", true);
  parts.terms = LinkButton(window, {LINK_X, top + LINKS_Y + LINK_STEP}, styles::CREAM, "Terms", "Terms", true);
  engine::Text& note = Ink(Label(window, CENTRE, {0, top + LINKS_Y + LINK_STEP + 100},
                                 "Your choices stay on this device.", VERSION_SIZE));
  note.hitTarget = false;

  engine::Text* debugLabel = nullptr;
  engine::Button& debug = WideButton(window, {0, top + LINKS_Y + LINK_STEP + 200}, DEBUG, styles::VIOLET, "Debug",
                                     debugLabel, "Debug", BUTTON_SIZE);
  debugLabel->hitTarget = false;
  parts.debugButton = debug;
  // The same object is kept twice: as a button for its tap, and as an object that
  // IsShowDebugButton switches on and off.
  parts.debug = debug.GetObject();
  parts.debug->SetActive(false);

  parts.credits = BuildCredits(window, parts);

  engine::Object& close = PanelAt(window, TOP_RIGHT, {-36, 36}, CLOSE, styles::RED, "Close");
  Label(close, CENTRE, {0, -4}, "X", 64).hitTarget = false;
  parts.close = Pressable(close);

  parts.back = root.Add<tollmere::BackButtonCommand>();
  body.SetActive(false);
  // The OptionView looks for the OptionUI on its own object, so both go on the root. The parts are
  // moved into the view, and must be complete by then.
  auto& ui = root.Add<tollmere::OptionUI>();
  root.Add<OptionView>(std::move(parts));
  return ui;
}

}  // namespace content
