// The pop-up of an opened treasure box: a cream window over the dimmed island with a ribbon, the open chest,
// what the box gave, and a big button to go on.
#include <string>

#include "content/models/model_library.h"
#include "content/treasure_boxes/treasure_box_look.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/render/icons.h"
#include "engine/tween/tween.h"
#include "engine/ui/binding.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/treasure_box_database.h"
#include "game/treasure_boxes/treasure_box_open_handler.h"

namespace content {
namespace {

using namespace hud;
using tollmere::Contexts::PopUpContext;
using tollmere::TreasureBoxRewardType;

constexpr int POP_UP_ORDER = 850;  // over the HUD and the stick, under the choice pop-up
constexpr glm::vec2 WINDOW{860, 980}, RIBBON{640, 140}, BUTTON{440, 150};
constexpr float TITLE_SIZE = 72, BODY_SIZE = 54, BUTTON_SIZE = 60, PORTRAIT = 400, POP_TIME = .35f;
constexpr glm::vec3 CHEST_TURN{18, 25, 0};

// The return after the switch covers a value outside the three cases.
const char* WordsFor(TreasureBoxRewardType type) {
  switch (type) {
    case TreasureBoxRewardType::Inventory: return "Your bag holds more!";
    case TreasureBoxRewardType::Speed: return "You run faster!";
    case TreasureBoxRewardType::Weapon: return "A better axe!";
  }
  return "A treasure!";
}

// Shows the window while the context is open, pops it in, and closes the context with the button.
class TreasureBoxPopUpView : public engine::Component {
 public:
  TreasureBoxPopUpView(engine::Object& body, engine::Object& window, engine::Button& close)
      : body_(body), window_(window), close_(close) {}

  // The context may not be there on the first frames, so this looks again each frame until it is.
  // After that bound_ keeps the bindings from being made a second time.
  void LateUpdate() override {
    if (bound_) return;
    auto* holder = GetObject().Get<tollmere::TreasureBoxPopUp>();
    std::shared_ptr<PopUpContext> context = holder ? holder->Context.Value() : nullptr;
    if (!context) return;
    bound_ = true;
    // The button only closes the context; the window is then hidden by the IsOpen binding below,
    // so closing from elsewhere takes the same path.
    engine::BindCommand(*close_, *context, &PopUpContext::close);
    engine::Ref<engine::RectTransform> rect(*window_->Get<engine::RectTransform>());
    // The body is what gets switched on and off, while this view sits on the root above it, so
    // hiding the window does not switch off the view itself.
    engine::Bind(*body_, *context, &PopUpContext::IsOpen, [this, rect](engine::Object& o, bool open) {
      o.SetActive(open);
      if (!open || !rect) return;
      // Set to zero at once, so the window is not seen at its old scale before the tween's first
      // step.
      rect->scale = glm::vec2(0);
      // OutBack runs a little past 1 before it settles, which makes the pop. The rect is checked
      // at every step because the window may be destroyed while the tween runs.
      engine::Tween::Float(*this, 0, 1, POP_TIME, [rect](float s) {
        if (rect) rect->scale = glm::vec2(s);
      }).Ease(engine::Ease::OutBack);
    });
  }

 private:
  engine::Ref<engine::Object> body_, window_;
  engine::Ref<engine::Button> close_;
  bool bound_ = false;
};

engine::Object& BuildPopUp(const std::string& name, const char* words, ModelLibrary& models, engine::Object* parent) {
  // Without a parent the pop-up goes into the active scene, so there must be one at that moment.
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  engine::Object& root = ScreenCanvas(scene, name, POP_UP_ORDER, parent);
  engine::Object& body = Stretched(root, "Body");
  Stretched(body, "Dim").Add<engine::Panel>(styles::DIM);
  engine::Object& window = PanelAt(body, CENTRE, {0, 0}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 64;
  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::VIOLET, "Ribbon");
  Label(ribbon, CENTRE, {0, -6}, "Treasure!", TITLE_SIZE, styles::TITLE_GOLD);
  auto chest = models.Cached("treasure-box:open", [] { return BuildOpenTreasureChest(PROP_DETAIL); });
  // The offset is to the portrait's centre: 130 + 200 = 330 puts its top edge 130 below the
  // window's top.
  Portrait(window, TOP, {0, 130 + PORTRAIT / 2}, PORTRAIT, engine::Icons::Of().Portrait(chest, CHEST_TURN, 256));
  engine::Text& said = Ink(Label(window, CENTRE, {0, 140}, words, BODY_SIZE));
  said.settings.wrap = true;
  // Wrapping needs a width to break at: 760 leaves 50 free on each side of the 860 window.
  said.GetObject().Get<engine::RectTransform>()->settings.size = {760, 140};
  engine::Text* label = nullptr;
  // Measured from the window's centre: 490 - 75 - 40 = 375, which leaves 40 between the button and
  // the bottom edge.
  engine::Button& close = WideButton(window, {0, WINDOW.y / 2 - BUTTON.y / 2 - 40}, BUTTON, styles::GREEN, "Close",
                                     label, "Great!", BUTTON_SIZE);
  body.SetActive(false);  // until the opening is over
  // The view looks up this component on its own object, so both must be added to the root.
  root.Add<tollmere::TreasureBoxPopUp>();
  root.Add<TreasureBoxPopUpView>(body, window, close);
  return root;
}

void Register(engine::Resources& resources, ModelLibrary& models, int boxId, const char* words) {
  std::string path = tollmere::TreasureBoxOpenHandler::PopUpPath(boxId);
  if (resources.LoadTemplate(path)) return;  // once per run: every island shares them
  // The part after the last slash names the object: "UI/PopUp/TreasureBox/Box01" gives "Box01".
  // With no slash, rfind's npos + 1 wraps to 0 and the whole path is kept.
  std::string name = path.substr(path.rfind('/') + 1);
  // The template can run long after this call, so the name is copied. The words are kept as a bare
  // pointer and must be string literals, and the model library must outlive the template.
  resources.AddTemplate(path, [name, words, &models](engine::Object* parent) -> engine::Object& {
    return BuildPopUp(name, words, models, parent);
  });
}

}  // namespace

void RegisterTreasureBoxPopUps(ModelLibrary& models) {
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  // The fallback comes first, so a box in the table with the same path does not replace its
  // general words. It is also there when the database is missing.
  Register(resources, models, tollmere::TreasureBoxOpenHandler::FALLBACK_POP_UP_ID, "A treasure!");
  if (auto* boxes = tollmere::DatabaseCenter::Get<tollmere::TreasureBoxDatabase>())
    for (auto& [world, box] : boxes->Boxes()) Register(resources, models, box.id, WordsFor(box.rewardType));
}

}  // namespace content
