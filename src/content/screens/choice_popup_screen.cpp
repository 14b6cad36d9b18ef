/*
 * Builds the choice pop-up's widgets, hidden at first, and connects them to a context that arrives
 * later. AddChoicePopupScreen puts ChoicePopup and ChoiceView on the same root object; ChoiceView
 * asks ChoicePopup for its context on each update until there is one, then binds once. From then
 * on the context sets the texts and the visibility, and the two buttons run its commands.
 */
#include "content/screens/choice_popup_screen.h"

#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/ui/binding.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screens/choice_popup.h"

namespace content {
namespace {

using namespace hud;
using tollmere::ChoicePopupContext;

constexpr int CHOICE_ORDER = 900;  // over the HUD and the offers, under the loading screen
constexpr glm::vec2 WINDOW{860, 760}, RIBBON{620, 130}, BUTTON{330, 140};
constexpr float TITLE_SIZE = 68, BODY_SIZE = 46, BUTTON_SIZE = 52;

// Binds the screen to its context once the container has handed it over.
class ChoiceView : public engine::Component {
 public:
  ChoiceView(engine::Object& body, engine::Text& title, engine::Text& message, engine::Button& yes,
             engine::Text& yesLabel, engine::Button& no, engine::Text& noLabel)
      : body_(body), title_(title), message_(message), yes_(yes), yesLabel_(yesLabel), no_(no), noLabel_(noLabel) {}

  // The system container hands the pop-up its context during start-up; bind as soon as it is there.
  void Update() override {
    // Binding happens a single time; a second pass would add another set of bindings and button
    // commands on top of the first.
    if (bound_) return;
    auto* context = GetObject().Get<tollmere::ChoicePopup>()->Context();
    if (!context) return;
    bound_ = true;
    auto text = [](engine::Text& t, const std::string& words) { t.SetText(words); };
    engine::Bind(*title_, *context, &ChoicePopupContext::Title, text);
    engine::Bind(*message_, *context, &ChoicePopupContext::Message, text);
    engine::Bind(*yesLabel_, *context, &ChoicePopupContext::YesText, text);
    engine::Bind(*noLabel_, *context, &ChoicePopupContext::NoText, text);
    engine::Bind(*body_, *context, &ChoicePopupContext::IsOpen, [](engine::Object& o, bool open) { o.SetActive(open); });
    engine::BindCommand(*yes_, *context, &ChoicePopupContext::yes);
    engine::BindCommand(*no_, *context, &ChoicePopupContext::no);
  }

 private:
  engine::Ref<engine::Object> body_;
  engine::Ref<engine::Text> title_, message_;
  engine::Ref<engine::Button> yes_;
  engine::Ref<engine::Text> yesLabel_;
  engine::Ref<engine::Button> no_;
  engine::Ref<engine::Text> noLabel_;
  bool bound_ = false;
};

}  // namespace

tollmere::ChoicePopup& AddChoicePopupScreen(engine::Scene& scene) {
  engine::Object& root = ScreenCanvas(scene, "ChoicePopup", CHOICE_ORDER);
  engine::Object& body = Stretched(root, "Body");
  Stretched(body, "Dim").Add<engine::Panel>(styles::DIM);
  engine::Object& window = PanelAt(body, CENTRE, {0, 0}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 60;
  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::BLUE, "Ribbon");
  engine::Text& title = Label(ribbon, CENTRE, {0, -6}, "", TITLE_SIZE, styles::TITLE_GOLD);
  engine::Text& message = Ink(Label(window, CENTRE, {0, -60}, "", BODY_SIZE));
  message.settings.wrap = true;
  // Wrapped text needs a fixed width: 720 in a window of 860 leaves 70 on either side.
  message.GetObject().Get<engine::RectTransform>()->settings.size = {720, 300};
  // WideButton fills these in through its label parameter, so they may be read only after the
  // calls below.
  engine::Text *yesLabel = nullptr, *noLabel = nullptr;
  // The buttons sit 190 to either side of the middle and are 330 wide, so their inner edges are 25
  // from it, which leaves a gap of 50.
  engine::Button& no = WideButton(window, {-190, 230}, BUTTON, styles::CREAM, "No", noLabel, "", BUTTON_SIZE);
  Ink(*noLabel);
  engine::Button& yes = WideButton(window, {190, 230}, BUTTON, styles::GREEN, "Yes", yesLabel, "", BUTTON_SIZE);
  // Only the body is hidden. ChoiceView is on the root and must go on updating, or it would not
  // get to bind the context that opens the pop-up.
  body.SetActive(false);
  // ChoiceView finds this component on its own object, so both have to be on the root.
  auto& popup = root.Add<tollmere::ChoicePopup>();
  root.Add<ChoiceView>(body, title, message, yes, *yesLabel, no, *noLabel);
  return popup;
}

}  // namespace content
