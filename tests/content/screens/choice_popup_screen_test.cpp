/*
 * Puts questions through a ChoicePopupContext and answers them with simulated taps on the built
 * screen. Ask hands over the words and a callback, the next frame shows the window, and a tap on a
 * button runs the callback and closes it.
 */
#include "content/screens/choice_popup_screen.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/screens/choice_popup.h"

namespace content {
namespace {

// Tap points in pixels of the 1080 by 1920 screen; the buttons lie 190 to either side of its
// middle, x 540.
constexpr glm::vec2 SCREEN{1080, 1920}, YES{730, 1190}, NO{350, 1190};

class ChoicePopupScreenTest : public ::testing::Test {
 protected:
  engine::Engine engine;
  engine::Scene& scene = engine.scenes.CreateEmpty("Loading");
  tollmere::ChoicePopupContext context;
  engine::Lifetime asker;
  void SetUp() override {
    // Set before the screen is added, because the tap points hold only at this size.
    engine::UiSystem::Get().screen.size = SCREEN;
    AddChoicePopupScreen(scene).Inject(context);
    Frame();
  }
  // Replaces the whole event list, so a call without arguments also clears the last tap.
  void Frame(std::vector<engine::PointerEvent> events = {}) {
    engine.Service<engine::PointerInput>().events = std::move(events);
    engine.Frame(1 / 60.f);
  }
  // Press and release come in separate frames with one id, as a real finger would give them.
  void Tap(glm::vec2 at) {
    Frame({{.id = 1, .phase = engine::PointerEvent::Down, .position = at}});
    Frame({{.id = 1, .phase = engine::PointerEvent::Up, .position = at}});
  }
};

TEST_F(ChoicePopupScreenTest, ShowsTheQuestionAndTheTappedAnswerGoesBack) {
  std::optional<bool> answer;
  context.Ask(asker, {.title = "Skin", .message = "Wear the straw hat?", .yes = "Wear", .no = "Later"},
              [&](bool yes) { answer = yes; });
  Frame();
  auto texts = scene.FindComponents<engine::Text>();
  auto shows = [&](const char* words) {
    return std::any_of(texts.begin(), texts.end(), [&](engine::Text* t) { return t->Get() == words; });
  };
  EXPECT_TRUE(shows("Wear the straw hat?"));
  EXPECT_TRUE(shows("Wear"));
  EXPECT_TRUE(shows("Later"));
  Tap(NO);
  ASSERT_TRUE(answer);
  EXPECT_FALSE(*answer);
  EXPECT_TRUE(scene.FindComponents<engine::Text>().empty()) << "the window closes with the answer";

  // The answer still holds false from the first question, so only the second callback can make it
  // true.
  context.Ask(asker, {.title = "Again"}, [&](bool yes) { answer = yes; });
  Frame();
  Tap(YES);
  EXPECT_TRUE(*answer);
}

}  // namespace
}  // namespace content
