/*
 * Drives the debug menu through a real engine, with key presses and taps on whatever the GUI drew
 * in the last frame. ShowMobileDebug only changes state, so a Frame has to follow before the
 * buttons can be seen or tapped. The tests then follow the loader between menu, page and closed,
 * and check how pages come and go, how the buttons are laid out and how the finger gesture opens
 * the menu. A separate test covers the world number typed into the load page.
 */
#include "game/debug/debug_gui_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/gui/gui.h"
#include "engine/input/keys.h"
#include "engine/storage/storage.h"
#include "engine/ui/ui_system.h"
#include "game/debug/i_debug_gui.h"
#include "game/debug/load_world_debugger.h"
#include "game/foundation/data/game_context.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {
namespace {

// A page that draws nothing and only counts its OnGUI calls, so a test can tell that the loader
// really ran it.
struct Page : IDebugGUI {
  Page(std::string n, int key) : name(std::move(n)), key(key) {}
  std::string name;
  int key;
  int drawn = 0;
  std::string Name() const override { return name; }
  int OpenKey() const override { return key; }
  void OnGUI() override { drawn++; }
};

class DebugGUILoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id keep the folder apart from those of other tests and of runs
    // going on at the same time. It is cleared first in case an earlier process with the same id
    // left one behind.
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-debug-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
               std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    SaveStore::Use(storage_.get());
    // The layout test computes its margins from this width of 540.
    engine.Service<engine::UiSystem>().screen.size = {540, 960};
    loader = &scene.Create("DebugGUILoader").Add<DebugGUILoader>();
    loader->SetUp({&load, &collect, &pets, &gems, &skins});
    Frame();
  }
  // The save store lets go of the storage before it is destroyed, so it is not left with a
  // dangling pointer, and the folder is removed only after the storage is gone.
  void TearDown() override {
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }
  // Input given here lasts for exactly one frame. It is cleared afterwards so that a key or tap
  // cannot count again in the next one.
  void Frame(std::vector<int> keys = {}, std::vector<engine::PointerEvent> pointers = {}) {
    engine.Service<engine::KeyInput>().down = std::move(keys);
    engine.Service<engine::PointerInput>().events = std::move(pointers);
    engine.Frame(1 / 30.f);
    engine.Service<engine::KeyInput>().down.clear();
    engine.Service<engine::PointerInput>().events.clear();
  }
  // Taps the control showing this text, as it stood in the last frame.
  void TapOn(const std::string& text) {
    for (auto& shown : engine::Gui::Get().ShownControls())
      if (shown.text == text) {
        // Copied out before the next frame, because drawing can rebuild the list that shown refers
        // into. For the same reason the function returns right after the tap instead of going on
        // with the loop.
        glm::vec2 at = shown.rect.Centre();
        Frame({}, {{.id = 1, .phase = engine::PointerEvent::Down, .position = at}});
        // Press and release go into separate frames, with the same finger id, so that they make up
        // one tap.
        Frame({}, {{.id = 1, .phase = engine::PointerEvent::Up, .position = at}});
        return;
      }
    ADD_FAILURE() << "nothing shows " << text;
  }
  std::vector<std::string> Shown() {
    std::vector<std::string> texts;
    for (auto& shown : engine::Gui::Get().ShownControls()) texts.push_back(shown.text);
    return texts;
  }

  engine::Engine engine;
  // Made from the engine, which must therefore stay declared above it.
  engine::Scene& scene = engine.scenes.CreateEmpty("Loading");
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
  // The first five are handed to SetUp. Upgrade and invasion are left out so that tests can
  // register them as pages that arrive later.
  Page load{"Load World", '1'}, collect{"Collectable", '2'}, pets{"Pet Debugger", '5'}, gems{"Gem Debugger", '6'},
      skins{"Skin Debugger", '7'}, upgrade{"Upgrade", '3'}, invasion{"Invasion Firer", '4'};
  DebugGUILoader* loader = nullptr;
};

TEST_F(DebugGUILoaderTest, TheMenuShowsAPageAndBackLeadsToTheMenuThenCloses) {
  EXPECT_TRUE(Shown().empty());
  loader->ShowMobileDebug();
  Frame();
  EXPECT_EQ(Shown(), (std::vector<std::string>{"Load World", "Collectable", "Pet Debugger", "Gem Debugger",
                                                "Skin Debugger", "Back"}));
  EXPECT_TRUE(GameContext::EnterDebugOnce());
  TapOn("Gem Debugger");
  EXPECT_EQ(loader->Shown(), &gems);
  EXPECT_FALSE(loader->MenuShown());
  // One more frame, so that the page chosen by the tap is certain to have been drawn.
  Frame();
  EXPECT_GT(gems.drawn, 0);
  TapOn("Back");
  EXPECT_EQ(loader->Shown(), nullptr);
  EXPECT_TRUE(loader->MenuShown());
  TapOn("Back");
  EXPECT_FALSE(loader->MenuShown());
  Frame();
  EXPECT_TRUE(Shown().empty());
}

TEST_F(DebugGUILoaderTest, OnlyEscapeOrTheShownPagesKeyClosesAndNoKeyOpens) {
  // Key '4' must belong to a registered page; otherwise the rows in which it does nothing would
  // prove little.
  loader->Register(invasion);
  struct Case {
    const char* what;
    bool menu;
    IDebugGUI* shown;
    int key;
    bool menuAfter;
    bool shownAfter;
  } cases[] = {
      {"the page's own key closes it and the menu", false, &invasion, '4', false, false},
      {"escape closes a page", false, &invasion, engine::KeyCode::ESCAPE, false, false},
      {"escape closes the menu", true, nullptr, engine::KeyCode::ESCAPE, false, false},
      {"another page's key leaves the page", false, &gems, '4', false, true},
      {"a page's key leaves the menu", true, nullptr, '4', true, false},
      {"no key opens anything", false, nullptr, '4', false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Reach the state through the panel itself: the menu, then the page's button.
    if (loader->MenuShown() || loader->Shown()) Frame({engine::KeyCode::ESCAPE});
    // A page can be reached only by way of the menu, so the menu is opened for both kinds of
    // state.
    if (c.menu || c.shown) {
      loader->ShowMobileDebug();
      Frame();
    }
    if (c.shown) TapOn(c.shown->Name());
    Frame({c.key});
    EXPECT_EQ(loader->MenuShown(), c.menuAfter);
    // Where the row expects a page to remain, this checks only that some page is shown, not which
    // one.
    EXPECT_EQ(loader->Shown() != nullptr, c.shownAfter);
  }
}

TEST_F(DebugGUILoaderTest, WorldPagesJoinAtTheEndAndLeaveWithTheirWorld) {
  loader->Register(upgrade);
  loader->Register(invasion);
  loader->Register(upgrade);  // once only
  // Five from SetUp and two registered; the repeated upgrade adds nothing.
  ASSERT_EQ(loader->Pages().size(), 7u);
  EXPECT_EQ(loader->Pages()[5], &upgrade);
  EXPECT_EQ(loader->Pages()[6], &invasion);
  loader->ShowMobileDebug();
  Frame();
  TapOn("Invasion Firer");
  ASSERT_EQ(loader->Shown(), &invasion);
  loader->Unregister(upgrade);
  loader->Unregister(invasion);  // the shown page's world goes: nothing is left pointing at it
  EXPECT_EQ(loader->Shown(), nullptr);
  // Only the world's pages are gone; the five from SetUp remain.
  EXPECT_EQ(loader->Pages().size(), 5u);
  Page nextUpgrade{"Upgrade", '3'};
  loader->Register(nextUpgrade);
  EXPECT_EQ(loader->Pages().back(), &nextUpgrade);
}

TEST_F(DebugGUILoaderTest, FourPagesMakeAFullRowAndARowOfOneBothCentred) {
  // A second SetUp replaces the page list, leaving four pages: a full row of three and one alone
  // in the next.
  loader->SetUp({&load, &collect, &pets, &gems});
  loader->ShowMobileDebug();
  Frame();
  auto shown = engine::Gui::Get().ShownControls();
  ASSERT_EQ(shown.size(), 5u);  // four pages and "Back"
  const float left = 50, right = 540 - 50;
  EXPECT_FLOAT_EQ(shown[0].rect.min.y, shown[2].rect.min.y);
  EXPECT_GT(shown[3].rect.min.y, shown[0].rect.min.y);
  // Centred means that the gap on the left equals the gap on the right, here for the row from its
  // first to its third button.
  EXPECT_NEAR(shown[0].rect.min.x - left, right - shown[2].rect.max.x, 0.5f);
  EXPECT_NEAR(shown[3].rect.min.x - left, right - shown[3].rect.max.x, 0.5f);
  // Of the 540 width 440 remains between the margins. 440 / 3 is a whole-number division and gives
  // 146, less 30 makes a button 116 wide.
  EXPECT_FLOAT_EQ(shown[0].rect.Size().x, 440 / 3 - 30);
}

TEST_F(DebugGUILoaderTest, WithoutAPageListNothingHappensAndAnEmptyListShowsOnlyBack) {
  DebugGUILoader& bare = scene.Create("Bare").Add<DebugGUILoader>();
  bare.ShowMobileDebug();
  Frame({engine::KeyCode::ESCAPE});
  EXPECT_TRUE(bare.MenuShown());  // keys are not read
  EXPECT_TRUE(Shown().empty());   // and it draws nothing
  // An empty list differs from no list at all: the loader now draws, but has only its Back button
  // to show.
  loader->SetUp({});
  loader->ShowMobileDebug();
  Frame();
  EXPECT_EQ(Shown(), std::vector<std::string>{"Back"});
}

TEST_F(DebugGUILoaderTest, TheGestureArmsAfterAHoldAndThenTogglesOnFingersLandingTogether) {
  // Gives each finger its own id from 1 to count, so that a later Up with the same count lifts the
  // same fingers.
  auto fingers = [](engine::PointerEvent::Phase phase, int count) {
    std::vector<engine::PointerEvent> events;
    for (int i = 1; i <= count; i++) events.push_back({.id = i, .phase = phase, .position = {100.f * i, 800}});
    return events;
  };
  // Handed straight to HandleTouches, so time passes only as the calls below say and no engine
  // frame interferes.
  engine::PointerInput input;
  input.events = fingers(engine::PointerEvent::Down, 3);
  loader->HandleTouches(input, 0.1f);
  EXPECT_FALSE(loader->MenuShown());  // not armed yet
  input.events.clear();
  // 25 calls of 0.1 add up to about 2.5 seconds. There are no events during them, so the loader
  // must remember by itself that the three fingers are still down.
  for (int i = 0; i < 25; i++) loader->HandleTouches(input, 0.1f);
  EXPECT_TRUE(loader->GestureArmed());
  // The fingers are lifted between attempts, because only fingers landing count towards the
  // gesture, not ones already resting on the screen.
  input.events = fingers(engine::PointerEvent::Up, 3);
  loader->HandleTouches(input, 0.1f);
  input.events = fingers(engine::PointerEvent::Down, 2);
  loader->HandleTouches(input, 0.1f);
  EXPECT_FALSE(loader->MenuShown());  // two fingers are not enough
  input.events = fingers(engine::PointerEvent::Up, 2);
  loader->HandleTouches(input, 0.1f);
  input.events = fingers(engine::PointerEvent::Down, 3);
  loader->HandleTouches(input, 0.1f);
  EXPECT_TRUE(loader->MenuShown());
}

TEST(LoadWorldDebuggerTest, OnlyWholeNumbersFromOneToTheLastWorldLoad) {
  // An empty world means the text is refused. The rows sit on both sides of the limits, 0 and 1,
  // 979 and 980, and add text that a lenient parser would partly accept, such as "3a", or that
  // overflows an int.
  struct Case {
    const char* text;
    std::optional<int> world;
  } cases[] = {{"1", 1}, {"979", 979}, {"12", 12}, {"0", {}}, {"980", {}}, {"-3", {}}, {"", {}}, {"3.5", {}},
               {"3a", {}}, {" 3", {}}, {"99999999999", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(LoadWorldDebugger::ParseWorld(c.text), c.world);
  }
}

}  // namespace
}  // namespace tollmere
