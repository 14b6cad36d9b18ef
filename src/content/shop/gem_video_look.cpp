/*
 * Supplies the gem video's components and the notice that opens at the day's cap. AddGemVideo puts
 * the button's parts on an object and joins them up. RegisterGemVideoPopUp stores BuildPopUp as a
 * template, so the notice is built when the template is used, not at registration. The built
 * notice stays hidden until GemVideoPopUpView sees its context open.
 */
#include "content/shop/gem_video_look.h"

#include "content/models/model_library.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/icons.h"
#include "engine/tween/tween.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/ads/rv_buttons.h"
#include "game/gems/rv_gem_button.h"

namespace content {
namespace {

using namespace hud;
using tollmere::Contexts::PopUpContext;

constexpr int POP_UP_ORDER = 890;  // over the shop and the option screen, under the choice pop-up
constexpr glm::vec2 WINDOW{820, 760}, RIBBON{560, 130}, BUTTON{360, 130};
constexpr float TITLE_SIZE = 64, BODY_SIZE = 48, BUTTON_SIZE = 56, PORTRAIT = 240, POP_TIME = .3f;
constexpr glm::vec3 GEM_TURN{-20, 25, 10};

// Shown while its context is open; pops in on real time, as it may open over the paused shop.
class GemVideoPopUpView : public engine::Component {
 public:
  GemVideoPopUpView(engine::Object& body, engine::Object& window, engine::Button& ok)
      : body_(body), window_(window), ok_(ok) {}

  // Needs GemRVDonePopUp on the same object, with its context set. Without them nothing is bound
  // and the body stays hidden.
  void Awake() override {
    auto* holder = GetObject().Get<tollmere::GemRVDonePopUp>();
    if (!holder || !holder->Context) return;
    PopUpContext& context = *holder->Context;
    // The press runs the close command, the subscription below turns that into Close(), and the
    // IsOpen binding then hides the body.
    engine::BindCommand(*ok_, context, &PopUpContext::close);
    context.close.Subscribe(*this, [&context] { context.Close(); });
    engine::Ref<engine::RectTransform> rect(*window_->Get<engine::RectTransform>());
    engine::Bind(*body_, context, &PopUpContext::IsOpen, [this, rect](engine::Object& o, bool open) {
      o.SetActive(open);
      if (!open || !rect) return;
      // Set at once, so that the window is not seen at full size before the tween's first step.
      rect->scale = glm::vec2(0);
      // OutBack runs a little past 1 before settling there, which gives the pop. The Ref is
      // checked on each step because the window may go while the tween runs.
      engine::Tween::Float(*this, 0, 1, POP_TIME, [rect](float s) {
        if (rect) rect->scale = glm::vec2(s);
      }).Ease(engine::Ease::OutBack).Unscaled();
    });
  }

 private:
  engine::Ref<engine::Object> body_, window_;
  engine::Ref<engine::Button> ok_;
};

engine::Object& BuildPopUp(engine::Object* parent) {
  // Without a parent the notice goes into the active scene, so there must be one.
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& root = ScreenCanvas(scene, "GemVideoDone", POP_UP_ORDER, parent);
  engine::Object& body = Stretched(root, "Body");
  Stretched(body, "Dim").Add<engine::Panel>(styles::DIM);  // takes every press
  engine::Object& window = PanelAt(body, CENTRE, {0, 0}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 64;
  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::BLUE, "Ribbon");
  Label(ribbon, CENTRE, {0, -6}, "All watched!", TITLE_SIZE, styles::TITLE_GOLD);
  // Half the portrait is added to 110, as positions are centres: it spans 110 to 350 below the
  // window's top, clear of the ribbon, which ends at 65.
  Portrait(window, TOP, {0, 110 + PORTRAIT / 2}, PORTRAIT,
           engine::Icons::Of().Portrait(models.Goods(Good::Gem), GEM_TURN, 256));
  engine::Text& said = Ink(Label(window, CENTRE, {0, 110}, "No more gem videos today.\nCome back tomorrow!", BODY_SIZE));
  said.settings.wrap = true;
  // Wrapping needs a width to break at: 820 - 80 = 740.
  said.GetObject().Get<engine::RectTransform>()->settings.size = {WINDOW.x - 80, 140};
  engine::Text* label = nullptr;
  // The centre lies at 380 - 65 - 40 = 275 below the middle, which leaves 40 under the button.
  engine::Button& ok = WideButton(window, {0, WINDOW.y / 2 - BUTTON.y / 2 - 40}, BUTTON, styles::GREEN, "Close", label,
                                  "OK", BUTTON_SIZE);
  label->hitTarget = false;
  // This clears the OK button too, so its panel is turned back on afterwards. Presses beside the
  // button end at the dim layer.
  for (auto* graphic : window.GetAllInChildren<engine::Graphic>(true)) graphic->hitTarget = false;
  ok.GetObject().Get<engine::Panel>()->hitTarget = true;
  body.SetActive(false);
  // Must be added before the view, whose Awake looks for it.
  root.Add<tollmere::GemRVDonePopUp>();
  root.Add<GemVideoPopUpView>(body, window, ok);
  return root;
}

}  // namespace

tollmere::RVGemButton& AddGemVideo(engine::Object& o) {
  auto& gem = o.Add<tollmere::RVGemButton>();
  gem.rvButton = o.Add<tollmere::RVButton>();
  gem.rvGemTimer = o.Add<tollmere::RVGemTimer>();
  gem.addGemCount = GEMS_PER_VIDEO;
  return gem;
}

void RegisterGemVideoPopUp(engine::Resources& resources) {
  // A second call finds the template and leaves it as it is.
  if (!resources.LoadTemplate(tollmere::RVGemButton::POP_UP_PATH))
    resources.AddTemplate(tollmere::RVGemButton::POP_UP_PATH, BuildPopUp);
}

}  // namespace content
