/*
 * Builds the loading screen and binds it to the loading context: one value sets the bar's width
 * and the percentage, another shows or hides the whole screen. The bindings do this work after
 * AddLoadingScreen returns, so callers change the context and not the widgets. The hopping egg
 * runs on its own, from the clock.
 */
#include "content/screens/loading_screen.h"

#include "content/models/model_library.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/core/engine.h"
#include "engine/render/icons.h"
#include "engine/ui/binding.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/screens_common/contexts.h"

namespace content {
namespace {

constexpr int LOADING_ORDER = 1000;  // over every other screen
constexpr glm::vec2 BAR{720, 54};
constexpr float BAR_Y = 1480, EGG_Y = 900, EGG_SIZE = 420, EGG_DETAIL = 1.6f;
constexpr float HOP_HEIGHT = 36, HOP_SPEED = 5;  // the egg hops while it waits, as one about to hatch does

class Hopping : public engine::Component {
 public:
  void Update() override {
    // The absolute value turns each half wave into a hop, so the lift stays within 0 and 36 and a
    // hop takes pi / 5, about .63 seconds. Unscaled time keeps the egg moving when game time is
    // slowed or stopped.
    float up = std::abs(std::sin(static_cast<float>(engine::Time::UnscaledNow()) * HOP_SPEED)) * HOP_HEIGHT;
    // Set from EGG_Y each time and not added to the last position, so no error builds up.
    // Subtracting lifts the egg, as y counts downward.
    GetObject().Get<engine::RectTransform>()->settings.position.y = EGG_Y - up;
  }
};

}  // namespace

void AddLoadingScreen(engine::Scene& scene, tollmere::Contexts::LoadingContext& context) {
  using namespace hud;
  engine::Object& root = ScreenCanvas(scene, "Loading Screen", LOADING_ORDER);
  engine::Object& sky = PanelAt(root, CENTRE, {0, 0}, {0, 0},
                                {.top = engine::Hex(0x8CF2DC), .bottom = engine::Hex(0x1C8FE8), .outline = 0, .shadow = 0},
                                "Sea");
  // Made with no size and then stretched to fill the screen; the zero radius below squares the
  // corners so they reach the screen's edges.
  sky.Get<engine::RectTransform>()->Stretch();
  sky.Get<engine::Panel>()->style.radius = 0;

  Label(root, TOP, {0, 420}, "Tollmere", 150, styles::TITLE_GOLD);
  Label(root, TOP, {0, 560}, "Dragon Islands", 64);

  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  engine::Object& egg = Portrait(root, TOP, {0, EGG_Y}, EGG_SIZE,
                                 engine::Icons::Of().Portrait(models.Goods(Good::Egg, EGG_DETAIL), {-10, 20, 0}, 256));
  egg.Add<Hopping>();

  PanelAt(root, TOP, {0, BAR_Y}, BAR, {.top = engine::Hex(0x1C2858), .bottom = engine::Hex(0x34488C),
                                       .line = engine::Hex(0xFFFFFF)});
  engine::Object& fill = PanelAt(root, TOP, {-BAR.x / 2, BAR_Y}, {BAR.y, BAR.y - 12}, styles::GREEN, "Progress");
  // With the pivot on the left edge a wider bar grows to the right only.
  fill.Get<engine::RectTransform>()->settings.pivot = {0, .5f};
  engine::Text& words = Label(root, TOP, {0, BAR_Y + 90}, "Loading...", 48);

  engine::Bind(*fill.Get<engine::RectTransform>(), context, &tollmere::Contexts::LoadingContext::LoadingProgress,
               [](engine::RectTransform& bar, float progress) {
                 // The width runs from 54, as wide as the frame is tall, to 714, which leaves 3
                 // free at each end of the 720 frame. Half way it is 54 + 660 * .5 = 384. Clamping
                 // keeps a value outside 0 to 1 from leaving the frame.
                 bar.settings.size.x = BAR.y + (BAR.x - BAR.y - 6) * std::clamp(progress, 0.f, 1.f);
                 bar.settings.position.x = -BAR.x / 2 + 3;
               });
  engine::Bind(words, context, &tollmere::Contexts::LoadingContext::LoadingProgress, [](engine::Text& text, float p) {
    // The cast cuts off the fraction, so .999 still reads 99% and 100% shows only at the full
    // value.
    text.SetText(fmt::format("Loading... {}%", static_cast<int>(std::clamp(p, 0.f, 1.f) * 100)));
  });
  engine::Bind(root, context, &tollmere::Contexts::LoadingContext::IsLoading,
               [](engine::Object& screen, bool loading) { screen.SetActive(loading); });
}

}  // namespace content
