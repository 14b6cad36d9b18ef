/*
 * Lays out the showcase's display once and then keeps it up to date from a Feeder component on the
 * feed button. AddShowcaseHud makes the progress bar, the stage panels, the fruit count and the
 * button, and gives the Feeder references to those that change. A press runs Feed, which spends a
 * fruit, sets off the effects, may raise the level and redraws the progress. The counters live in
 * the Feeder alone; layout and counters both start from START_FRUIT and START_LEVEL, so they agree
 * before the first press.
 */
#include "content/scenes/showcase_hud.h"

#include <fmt/format.h>

#include "content/models/model_library.h"
#include "content/scenes/cast_animation.h"
#include "content/sounds/sound_bank.h"
#include "content/ui/hud_kit.h"
#include "content/ui/styles.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/render/emitters.h"
#include "engine/render/icons.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "content/island/props.h"
#include "engine/ui/button.h"
#include "engine/ui/panel.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace content {
namespace {

constexpr int LEVELS = 4, START_LEVEL = 3, FEEDS_PER_LEVEL = 5, START_FRUIT = 128;
constexpr int HEARTS_PER_FEED = 5, SPARKLES_PER_LEVEL = 40;
// Hearts rise beside the dragon's head, on the camera's side of it, at the size the camera reads.
constexpr glm::vec3 HEARTS_AT{2.7f, 6, -2};
constexpr float HEART_SIZE = 3;
constexpr float HEART_SCALE = .9f, HEART_POP = .35f, HEART_RISE = 1.8f, HEART_LIFE = 1.4f;
constexpr float HEART_FACING_CAMERA = 50;  // tipped as the camera looks down, so the heart shows its face
// The row is centred: four stages have three steps between them, and half of 3 * 164 is 246. A
// change to PROGRESS_STEP or LEVELS needs a new PROGRESS_LEFT.
constexpr float PROGRESS_LEFT = -246, PROGRESS_STEP = 164, PROGRESS_Y = 147, BAR_HEIGHT = 33;
constexpr glm::vec3 GOOD_TURN{-20, 25, 10}, HEAD_TURN{6, 14, 0};

// Spreads the levels evenly over 0 to 1, so of four levels the third gives 2 / 3. LEVELS must stay
// above 1 or the divisor is zero.
float AgeOf(int level) { return (level - 1) / float(LEVELS - 1); }

// Stages passed are green, the current one amber, those to come cream.
engine::PanelStyle StageStyle(int stage, int level) {
  return stage < level ? styles::GREEN : stage == level ? styles::AMBER : styles::CREAM;
}

std::shared_ptr<engine::RenderTexture> HeadPortrait(int level) {
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  // The level is part of the key because the head's age and its shell depend on it; with a shared
  // key the stages could not have different heads.
  auto head = models.Cached(fmt::format("alpha-head/{}", level), [level] {
    return BuildDragonHead(DragonKind::Ember, AgeOf(level), level == 1 ? Outfit::Shell : Outfit::None, 1);
  });
  return engine::Icons::Of().Portrait(head, HEAD_TURN);
}

// Feeds the dragon when the button is pressed: it roars, hearts rise, the fruit count falls, and every few
// feeds the dragon grows a level.
class Feeder : public engine::Component {
 public:
  Feeder(engine::Object& alpha, engine::Button& button, engine::Text& fruit, engine::Object& bar,
         std::vector<engine::Ref<engine::Panel>> stages)
      : alpha_(alpha), button_(button), fruit_(fruit), bar_(bar), stages_(std::move(stages)) {}

  void Start() override {
    // Both emitters are children of the dragon, so they follow it.
    auto& hearts = engine::Engine::Current().scenes.Active()->Create("Hearts", alpha_.Get());
    hearts.SetPosition(alpha_->Position() + HEARTS_AT);
    auto burst = engine::Emitters::Hearts();
    // With looping, play on enable and rate all off, particles come only from the Emit calls in
    // Feed and LevelUp.
    burst.looping = false, burst.playOnEnable = false, burst.rate = 0;
    // Size and speed grow by the same factor, so the burst keeps its proportions while it gets
    // larger.
    burst.size.lo *= HEART_SIZE, burst.size.hi *= HEART_SIZE, burst.speed.lo *= HEART_SIZE, burst.speed.hi *= HEART_SIZE;
    hearts_ = hearts.Add<engine::ParticleSystem>(burst);
    auto& sparkles = engine::Engine::Current().scenes.Active()->Create("Sparkles", alpha_.Get());
    sparkles.SetPosition(hearts.Position());
    auto glints = engine::Emitters::Sparkles();
    glints.looping = false, glints.playOnEnable = false, glints.rate = 0;
    glints.size.lo *= HEART_SIZE, glints.size.hi *= HEART_SIZE, glints.speed.lo *= HEART_SIZE, glints.speed.hi *= HEART_SIZE;
    sparkles_ = sparkles.Add<engine::ParticleSystem>(glints);
    button_->OnClick().Subscribe(*this, [this](engine::Unit) { Feed(); });
    Mixer().PlayMusic(Sounds().Get(Music::Island));
    // Draws the starting level now, as the next redraw comes only with a press that finds fruit.
    ShowProgress();
  }

 private:
  static engine::Mixer& Mixer() { return *engine::Engine::Current().Service<engine::Audio>().mixer; }
  static SoundBank& Sounds() { return engine::Engine::Current().Service<SoundBank>(); }

  void Feed() {
    // Out of fruit, a press gives only the error sound and leaves the counters, the dragon and the
    // display alone.
    if (fruit_left_ == 0) {
      Mixer().Play(Sounds().Get(Sound::Error));
      return;
    }
    fruit_left_--;
    fed_++;
    fruit_->SetText(std::to_string(fruit_left_));
    Mixer().Play(Sounds().Get(Sound::Pay));
    Mixer().Play(Sounds().Get(Sound::Roar), {.volume = .8f});
    alpha_->Get<engine::Animator>()->SetTrigger(FEED_TRIGGER);
    hearts_->Emit(HEARTS_PER_FEED);
    FloatHeart();
    // The feed count runs on across levels and is not reset, so the remainder tells the feeds
    // within a level. From level 3 the fifth feed brings level 4, and later feeds no longer raise
    // it. This comes before ShowProgress so that the bar is drawn with the new level.
    if (level_ < LEVELS && fed_ % FEEDS_PER_LEVEL == 0) LevelUp();
    ShowProgress();
  }

  // A big outlined heart floats up from the dragon's head and fades away, as in the look.
  void FloatHeart() {
    auto& models = engine::Engine::Current().Service<ModelLibrary>();
    auto model = models.Cached("prop:Heart", [] { return BuildProp(Prop::Heart, 1); });
    // Made at the scene's root, not under the dragon, so its path and scale are its own.
    engine::Object& heart = engine::Engine::Current().scenes.Active()->Create("Heart");
    // One random number sets the start, the tilt and the drift, so they agree. At .5 the heart
    // starts .5 to the side, tilts by -7 degrees and moves .5 further out as it rises.
    float side = engine::Engine::Current().random.Range(-1.f, 1.f);
    heart.SetPosition(alpha_->Position() + HEARTS_AT + glm::vec3(side, 0, 0));
    heart.SetEuler({HEART_FACING_CAMERA, 0, -14 * side});
    // Starts at nothing so that the first tween can pop it up; OutBack overshoots the final size a
    // little before settling.
    heart.SetLocalScale(0);
    auto& look = heart.Add<engine::MeshRenderer>(model);
    look.outlined = true;
    look.castsShadows = false;
    engine::Tween::Scale(heart, HEART_SCALE, HEART_POP).Ease(engine::Ease::OutBack);
    // The end of the rise is what removes the heart, so without this callback one would stay in
    // the scene for each feed.
    engine::Tween::Move(heart, heart.Position() + glm::vec3(side, HEART_RISE, 0), HEART_LIFE)
        .Ease(engine::Ease::OutSine)
        .OnComplete(heart, [&heart] { heart.Destroy(); });
  }

  void LevelUp() {
    level_++;
    auto& models = engine::Engine::Current().Service<ModelLibrary>();
    // Only the model is exchanged. The object, its animator and the emitters under it stay, so the
    // references held here remain good.
    alpha_->Get<engine::MeshRenderer>()->model = models.Alpha(DragonKind::Ember, level_);
    sparkles_->Emit(SPARKLES_PER_LEVEL);
    Mixer().Play(Sounds().Get(Sound::LevelUp));
  }

  void ShowProgress() {
    // The bar runs from the first level's stage to the last, filling a stage per level and a part per feed.
    float done = level_ - 1 + (level_ < LEVELS ? float(fed_ % FEEDS_PER_LEVEL) / FEEDS_PER_LEVEL : 0);
    auto* rect = bar_->Get<engine::RectTransform>();
    // At level 3 with two of five feeds, done is 2.4 and the width 2.4 * 164 + 16.5 = 410.1. At
    // level 1 without feeds it would be 16.5, so the bar's height is the least width and the bar
    // never gets narrower than it is tall.
    rect->settings.size.x = std::max(BAR_HEIGHT, done * PROGRESS_STEP + BAR_HEIGHT / 2);
    // The position is that of the bar's middle, so half the width is added to hold the left end at
    // PROGRESS_LEFT - 8.25 while the bar grows.
    rect->settings.position.x = PROGRESS_LEFT + rect->settings.size.x / 2 - BAR_HEIGHT / 4;
    for (size_t i = 0; i < stages_.size(); i++)
      if (auto* stage = stages_[i].Get()) {
        // StageStyle gives a whole style, so the panel's own corner radius is saved and put back
        // to keep its shape.
        float round = stage->style.radius;
        stage->style = StageStyle(static_cast<int>(i) + 1, level_);
        stage->style.radius = round;
      }
  }

  engine::Ref<engine::Object> alpha_;
  engine::Ref<engine::Button> button_;
  engine::Ref<engine::Text> fruit_;
  engine::Ref<engine::Object> bar_;
  std::vector<engine::Ref<engine::Panel>> stages_;
  engine::Ref<engine::ParticleSystem> hearts_, sparkles_;
  int fruit_left_ = START_FRUIT, fed_ = 0, level_ = START_LEVEL;
};

}  // namespace

void AddShowcaseHud(engine::Scene& scene, engine::Object& alpha) {
  using namespace hud;
  auto& models = engine::Engine::Current().Service<ModelLibrary>();
  auto& icons = engine::Icons::Of();
  engine::Object& root = ScreenCanvas(scene, "Hud");

  Label(root, TOP, {0, 54}, "Island 1", 60, styles::TITLE_GOLD);
  PanelAt(root, TOP, {0, PROGRESS_Y}, {3 * PROGRESS_STEP + 30, 45},
          {.top = engine::Hex(0x1C2858), .bottom = engine::Hex(0x34488C), .line = engine::Hex(0xFFFFFF)});
  engine::Object& bar =
      PanelAt(root, TOP, {PROGRESS_LEFT, PROGRESS_Y}, {BAR_HEIGHT, BAR_HEIGHT},
              {.top = engine::Hex(0xB4F84C), .bottom = engine::Hex(0x48C42C), .line = engine::Hex(0x48C42C),
               .outline = 0, .shadow = 0},
              "Progress");
  std::vector<engine::Ref<engine::Panel>> stages;
  for (int level = 1; level <= LEVELS; level++) {
    glm::vec2 at(PROGRESS_LEFT + (level - 1) * PROGRESS_STEP, PROGRESS_Y);
    float size = level == START_LEVEL ? 105 : 87;
    stages.push_back(PanelAt(root, TOP, at, glm::vec2(size), StageStyle(level, START_LEVEL)).Get<engine::Panel>());
    // Heads grow and rise with the level: level 1 is drawn at 87 * 1.15, about 100, and 8 up,
    // level 4 at 87 * 1.45, about 126, and 20 up. Subtracting moves up because y counts downward
    // from the top edge.
    Portrait(root, TOP, at - glm::vec2(0, 4 + 4 * level), size * (1.05f + .1f * level), HeadPortrait(level));
  }

  // The fruit carried, in the goods column down the right.
  PanelAt(root, TOP_RIGHT, {-84, 246}, {138, 54}, styles::GLASS);
  Portrait(root, TOP_RIGHT, {-138, 244}, 78, icons.Portrait(models.Goods(Good::Fruit), GOOD_TURN));
  engine::Text& fruit = Label(root, TOP_RIGHT, {-68, 246}, std::to_string(START_FRUIT), 36);

  // The feed button, low on the left where a thumb rests, clear of the ship.
  engine::Object& feed = PanelAt(root, BOTTOM_LEFT, {190, -150}, {260, 120}, styles::GREEN, "Feed");
  feed.Get<engine::Panel>()->style.radius = 42;
  auto& button = feed.Add<engine::Button>();
  Portrait(feed, {0, .5f}, {62, -4}, 96, icons.Portrait(models.Goods(Good::Fruit), GOOD_TURN));
  Label(feed, CENTRE, {38, -2}, "Feed", 48);

  // Added last, when the pieces it refers to exist. The stage list is moved into it and must not
  // be used afterwards.
  feed.Add<Feeder>(alpha, button, fruit, bar, std::move(stages));
}

}  // namespace content
