// The upgrade result pop-ups: a cream window over the dimmed island with a ribbon, the portrait of who got
// stronger, what changed, and a big button to go on; the bag's pop-up also offers a video for more room.
#include <fmt/format.h>

#include <string>

#include "content/models/dragon.h"
#include "content/models/model_library.h"
#include "content/screens/world_screens.h"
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
#include "game/foundation/data/upgrade_merchant_database.h"
#include "game/merchants/upgrade_complete_sequence_player.h"

namespace content {
namespace {

using namespace hud;
using tollmere::UpgradeResultContext;
using tollmere::UpgradeType;

// The order matters in two directions: a lower number could put the pop-up behind the HUD, a
// higher one could cover the choice pop-up.
constexpr int POP_UP_ORDER = 850;  // over the HUD and the stick, under the choice pop-up
constexpr glm::vec2 WINDOW{860, 980}, RIBBON{640, 140}, BUTTON{440, 150}, VIDEO_BUTTON{560, 130};
constexpr float TITLE_SIZE = 72, BODY_SIZE = 54, CAPACITY_SIZE = 96, BUTTON_SIZE = 60, VIDEO_SIZE = 44;
constexpr float PORTRAIT = 380, POP_TIME = .35f;
constexpr glm::vec3 PLAYER_TURN{4, 20, 0}, WORKER_TURN{6, 25, 0};

// One row per pop-up. The name serves twice, as the tail of the template path in
// BuildUpgradeScreens and as the name of the canvas in BuildPopUp, so renaming one also changes
// the path it is loaded by.
struct PopUpKind {
  const char* name;
  UpgradeType type;
  const char* words;
};

constexpr PopUpKind KINDS[] = {
    {"UpgradeResult_Speed", UpgradeType::Speed, "You run faster!"},
    {"UpgradeResult_Inventory", UpgradeType::Inventory, "Your bag holds more!"},
    {"UpgradeResult_Weapon", UpgradeType::Weapon, "A better axe!"},
    {"UpgradeResult_Worker", UpgradeType::Worker, "Your workers work faster!"},
    {"UpgradeResult_Transporter", UpgradeType::Transporter, "Your carriers fly faster!"},
};

// The two helper upgrades share the farmer's portrait, and the other types fall through to the
// player, so a new type shows the player until it is added to the test.
std::shared_ptr<engine::RenderTexture> PortraitOf(UpgradeType type) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  if (type == UpgradeType::Worker || type == UpgradeType::Transporter)
    return engine::Icons::Of().Portrait(models.Worker(WorkerLook::Farmer), WORKER_TURN, 256);
  return engine::Icons::Of().Portrait(models.Player(), PLAYER_TURN, 256);
}

// Binds the window to the context the sequence hands over, and pops it in.
class UpgradeResultView : public engine::Component {
 public:
  // The window and the OK button come as references because every pop-up has them; video and
  // capacity may be null, and are for the kinds other than Inventory.
  UpgradeResultView(engine::Object& window, engine::Button& ok, engine::Button* video, engine::Text* capacity)
      : window_(window), ok_(ok), video_(video), capacity_(capacity) {}

  // The context arrives on the holder some time after the pop-up is built, so this looks for it
  // each frame and returns early until it is there. Once it is found, bound_ keeps the commands
  // from being bound twice and the pop-in from restarting.
  void LateUpdate() override {
    if (bound_) return;
    auto* holder = GetObject().Get<tollmere::UpgradeResultHolder>();
    std::shared_ptr<UpgradeResultContext> context = holder ? holder->Context.Value() : nullptr;
    if (!context) return;
    bound_ = true;
    context_ = context;
    engine::BindCommand(*ok_, *context, &UpgradeResultContext::close);
    if (auto* video = video_.Get()) {
      engine::BindCommand(*video, *context, &UpgradeResultContext::watchVideo);
      engine::Bind(video->GetObject(), *context, &UpgradeResultContext::VideoOffered,
                   [](engine::Object& o, bool offered) { o.SetActive(offered); });
    }
    if (auto* capacity = capacity_.Get())
      engine::Bind(*capacity, *context, &UpgradeResultContext::Capacity,
                   [](engine::Text& t, const std::string& words) { t.SetText(words); });
    // The scale drops to 0 here and not at build time, so the tween starts from nothing in the
    // frame the context is found. OutBack runs a little past full size before it settles at 1. The
    // lambda holds a Ref and tests it, since the window may be destroyed within the .35 seconds.
    if (auto* rect = window_ ? window_->Get<engine::RectTransform>() : nullptr) {
      engine::Ref<engine::RectTransform> r(rect);
      rect->scale = glm::vec2(0);
      engine::Tween::Float(*this, 0, 1, POP_TIME, [r](float s) {
        if (r) r->scale = glm::vec2(s);
      }).Ease(engine::Ease::OutBack);
    }
  }

 private:
  engine::Ref<engine::Object> window_;
  engine::Ref<engine::Button> ok_;
  engine::Ref<engine::Button> video_;
  engine::Ref<engine::Text> capacity_;
  std::shared_ptr<UpgradeResultContext> context_;  // kept while the pop-up shows
  bool bound_ = false;
};

engine::Object& BuildPopUp(const PopUpKind& kind, engine::Object* parent) {
  // Without a parent the pop-up is built in the active scene, so one must be active then.
  engine::Scene& scene = parent ? parent->GetScene() : *engine::Engine::Current().scenes.Active();
  engine::Object& root = ScreenCanvas(scene, kind.name, POP_UP_ORDER, parent);
  Stretched(root, "Dim").Add<engine::Panel>(styles::DIM);
  engine::Object& window = PanelAt(root, CENTRE, {0, 0}, WINDOW, styles::CREAM, "Window");
  window.Get<engine::Panel>()->style.radius = 64;
  engine::Object& ribbon = PanelAt(window, TOP, {0, 0}, RIBBON, styles::BLUE, "Ribbon");
  Label(ribbon, CENTRE, {0, -6}, "Upgrade!", TITLE_SIZE, styles::TITLE_GOLD);
  Portrait(window, TOP, {0, 140 + PORTRAIT / 2}, PORTRAIT, PortraitOf(kind.type));
  engine::Text& words = Ink(Label(window, CENTRE, {0, 120}, kind.words, BODY_SIZE));
  words.settings.wrap = true;
  // 760 of the window's 860 units leaves 50 on either side for the wrapped words.
  words.GetObject().Get<engine::RectTransform>()->settings.size = {760, 140};
  engine::Text* capacity = nullptr;
  engine::Button* video = nullptr;
  if (kind.type == UpgradeType::Inventory) {
    capacity = &Label(window, TOP_RIGHT, {-150, 200}, "", CAPACITY_SIZE, styles::TITLE_GOLD);
    engine::Text* videoLabel = nullptr;
    video = &WideButton(window, {0, 235}, VIDEO_BUTTON, styles::VIOLET, "Video", videoLabel, "Watch a video: +2 more",
                        VIDEO_SIZE);
    // Hidden from the start; the binding to VideoOffered in UpgradeResultView decides whether it
    // shows.
    video->GetObject().SetActive(false);
  }
  engine::Text* okLabel = nullptr;
  // 980 / 2 - 150 / 2 - 30 = 385 keeps 30 units under the button. The video button at 235 is 130
  // tall, so 385 - 75 - 235 - 65 = 10 units remain between the two.
  engine::Button& ok = WideButton(window, {0, WINDOW.y / 2 - BUTTON.y / 2 - 30}, BUTTON, styles::GREEN, "Ok", okLabel,
                                  "Great!", BUTTON_SIZE);
  root.Add<tollmere::UpgradeResultHolder>();
  // This must test the same condition as the block that creates the video button, because video is
  // null for the other kinds and is dereferenced here.
  if (kind.type == UpgradeType::Inventory)
    root.Add<tollmere::InventoryUpgradePopup>().inventoryRVUpgrade = video->GetObject().Add<tollmere::InventoryRVUpgrade>();
  root.Add<UpgradeResultView>(window, ok, video, capacity);
  return root;
}

}  // namespace

void BuildUpgradeScreens(engine::Scene&) {
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  for (const PopUpKind& kind : KINDS) {
    std::string path = std::string(tollmere::UpgradeCompleteSequencePlayer::POP_UP_FOLDER) + kind.name;
    if (resources.LoadTemplate(path)) continue;  // once per run: every island shares them
    // The lambda takes its own copy of the row, whose pointers refer to string literals, so it can
    // run long after this loop has ended.
    resources.AddTemplate(path, [kind](engine::Object* parent) -> engine::Object& { return BuildPopUp(kind, parent); });
  }
}

}  // namespace content
