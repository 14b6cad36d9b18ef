/*
 * Drives the button highlight with pointer taps through a running engine: the overlay takes
 * presses outside its hole, fades in, and ends on a press or once its button cannot be pressed.
 * SetUp registers the template first, because Start depends on it, then counts presses and end
 * events from both buttons. Taps, fading and removal show up only as frames run.
 */
#include "game/tutorials/ui_tutorial_button.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "game/tutorials/ui_tutorial_fixture.h"

namespace tollmere::testing {
namespace {

// Buttons are 200 by 200, so these cover x 440 to 640, y 860 to 1060 and x 100 to 300, y 200 to
// 400: a tap at one centre cannot land on the other.
constexpr glm::vec2 HIGHLIGHTED{540, 960}, OTHER{200, 300};

class ButtonHighlightTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::UiSystem::Get().screen.size = SCREEN;
    AddButtonHighlightTemplate(engine);
    engine::Object& canvas = ScreenCanvas(scene);
    // The button sits deeper in the screen: the overlay still covers the whole canvas.
    engine::Object& group = scene.Create("Group", &canvas);
    group.Add<engine::RectTransform>().Stretch();
    button = &ButtonAt(group, HIGHLIGHTED);
    other = &ButtonAt(canvas, OTHER, "Other");
    button->OnClick().Subscribe(*button, [this] { presses++; });
    other->OnClick().Subscribe(*other, [this] { otherPresses++; });
    engine.Frame(1 / 60.f);
  }
  // Gives null when no highlight was started. The single frame at the end leaves the fade barely
  // begun, which the fade test relies on.
  UITutorial_Button* Start() {
    UITutorial_Button* h = UITutorialManager::StartButtonTutorial(*button);
    if (!h) return nullptr;
    h->OnTutorialComplete.Subscribe(*h, [this] { completes++; });
    h->OnTutorialEnd.Subscribe(*h, [this] { ends++; });
    engine.Frame(1 / 60.f);
    return h;
  }
  bool Shown() { return scene.FindComponent<UITutorial_Button>() != nullptr; }

  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("World002");
  engine::Button* button = nullptr;
  engine::Button* other = nullptr;
  int presses = 0, otherPresses = 0, completes = 0, ends = 0;
};

TEST_F(ButtonHighlightTest, ThePressThroughTheHoleWorksTheButtonAndEndsTheHighlight) {
  ASSERT_TRUE(Start());
  Tap(engine, OTHER);
  EXPECT_EQ(otherPresses, 0) << "the overlay takes every press outside the hole";
  Tap(engine, HIGHLIGHTED);
  EXPECT_EQ(presses, 1) << "the button does what it does";
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(ends, 1);
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(Shown());
  Tap(engine, OTHER);
  EXPECT_EQ(otherPresses, 1) << "and the screen is free again";
}

TEST_F(ButtonHighlightTest, FadesInOverASecond) {
  UITutorial_Button* h = Start();
  ASSERT_TRUE(h);
  EXPECT_LT(h->canvasGroup->alpha, .1f);
  // 66 frames of 1/60 s make 1.1 s, a little past the second, so rounding cannot leave alpha short
  // of 1.
  for (int i = 0; i < 66; i++) engine.Frame(1 / 60.f);
  EXPECT_FLOAT_EQ(h->canvasGroup->alpha, 1);
}

// A highlight whose button goes away, or cannot be pressed, could never be pressed away: it ends by itself,
// without counting as pressed.
TEST_F(ButtonHighlightTest, EndsWhenItsButtonCanNoLongerBePressed) {
  struct Case {
    const char* what;
    std::function<void(engine::Button&)> take;
  };
  for (const Case& c : {Case{"hidden", [](engine::Button& b) { b.GetObject().SetActive(false); }},
                        Case{"its parent hidden", [](engine::Button& b) { b.GetObject().Parent()->SetActive(false); }},
                        Case{"switched off", [](engine::Button& b) { b.interactable = false; }}}) {
    // The case before has already raised its end, so the counts start afresh.
    completes = ends = 0;
    ASSERT_TRUE(Start()) << c.what;
    c.take(*button);
    engine.Frame(1 / 60.f);
    engine.Frame(1 / 60.f);
    EXPECT_EQ(ends, 1) << c.what;
    EXPECT_EQ(completes, 0) << c.what;
    EXPECT_FALSE(Shown()) << c.what;
    Tap(engine, OTHER);
    EXPECT_GT(otherPresses, 0) << c.what << ": nothing is left over the screen";
    otherPresses = 0;
    // Restores whatever the case took away, since the next one highlights the same button.
    button->GetObject().SetActive(true);
    button->GetObject().Parent()->SetActive(true);
    button->interactable = true;
  }
}

TEST_F(ButtonHighlightTest, NoHighlightOnAButtonThatIsNotShown) {
  button->GetObject().SetActive(false);
  EXPECT_EQ(UITutorialManager::StartButtonTutorial(*button), nullptr);
  engine.Frame(1 / 60.f);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace tollmere::testing
