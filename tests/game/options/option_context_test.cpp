/*
 * Tests the options screen's model against a real store in a temporary folder. Each switch is read
 * from its preference, shown as a property and applied to its output, and a flip writes the new
 * state back. The credit panel, the hidden tap order and the links are checked on the same model.
 * The fixture installs the store and a fake phone globally, so both have to be taken out again
 * after each test.
 */
#include "game/options/option_context.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/device/device.h"
#include "engine/storage/storage.h"
#include "game/ads/zqx_sdk_manager.h"
#include "game/foundation/save/save_store.h"
#include "game/options/option_setting.h"

namespace tollmere {
namespace {

using Contexts::Option::OptionContext;

// Counts the buzzes that get past the vibration switch, and the links opened.
struct Phone : engine::Device {
  // Counts calls that reach the hardware step. Vibrate on a muted device must leave it unchanged.
  int buzzes = 0;
  std::vector<std::string> opened;
  bool OpenLink(std::string_view url) override {
    opened.emplace_back(url);
    return true;
  }

 protected:
  void Buzz(int) override { buzzes++; }
};

class OptionContextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name and the process id keep runs side by side from sharing a folder.
    folder_ = std::filesystem::temp_directory_path() /
              ("tollmere-options-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    storage_ = std::make_unique<engine::Storage>(engine::StorageSettings{.dataFolder = folder_});
    ASSERT_TRUE(storage_->Open());
    // The store is opened first, since preferences go through whatever is installed here.
    SaveStore::Use(storage_.get());
    engine::SetCurrentDevice(&phone);
  }
  void TearDown() override {
    // The global pointers are cleared before the objects behind them go, and the folder is deleted
    // after the storage that uses it is closed.
    engine::SetCurrentDevice(nullptr);
    // The mute is global and outlives the fixture; left on, it would silence the buzzes of the
    // next test.
    engine::MuteVibration(false);
    SaveStore::Use(nullptr);
    storage_.reset();
    std::filesystem::remove_all(folder_);
  }
  // The screen's start-up: the context reads the stored switches and applies them.
  std::unique_ptr<OptionContext> Started() {
    auto options = std::make_unique<OptionContext>();
    // The stored sound switches can only reach the two managers once these are handed over, so a
    // start includes this call.
    options->SetSoundManager({&music, &effects});
    return options;
  }

  engine::Engine engine;
  Phone phone;
  BGMManager music;
  SFXManager effects;
  std::filesystem::path folder_;
  std::unique_ptr<engine::Storage> storage_;
};

TEST_F(OptionContextTest, EachSwitchReadsItsPreferenceAndAFlipStoresTheOtherState) {
  struct Case {
    const char* key;
    std::optional<int> stored;
    bool readsOn;
    int storedAfterFlip;
    // Member pointers to the shown property and its flip let one loop run the same steps for the
    // three switches.
    engine::Property<bool> OptionContext::*shown;
    void (OptionContext::*flip)();
  };
  // A switch reads on for a stored 1 or for nothing stored, and off for 0 or 2. A flip writes 0 or
  // 1, so an old 2 becomes 1 and never 0.
  const Case cases[] = {
      {OptionContext::BGM_SAVE_KEY, std::nullopt, true, 0, &OptionContext::IsOnBGM, &OptionContext::OnClickBGM},
      {OptionContext::BGM_SAVE_KEY, 2, false, 1, &OptionContext::IsOnBGM, &OptionContext::OnClickBGM},
      {OptionContext::SOUND_SAVE_KEY, std::nullopt, true, 0, &OptionContext::IsOnSound, &OptionContext::OnClickSound},
      {OptionContext::SOUND_SAVE_KEY, 0, false, 1, &OptionContext::IsOnSound, &OptionContext::OnClickSound},
      {OptionContext::HAPTIC_SAVE_KEY, 1, true, 0, &OptionContext::IsOnHaptic, &OptionContext::OnClickHaptic},
      {OptionContext::HAPTIC_SAVE_KEY, 2, false, 1, &OptionContext::IsOnHaptic, &OptionContext::OnClickHaptic},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " stored " + (c.stored ? std::to_string(*c.stored) : "nothing"));
    // Removes what the case before stored under the same key, so that "nothing stored" is really
    // tested.
    Prefs::DeleteKey(c.key);
    if (c.stored) Prefs::SetInt(c.key, *c.stored);
    auto options = Started();
    EXPECT_EQ(((*options).*c.shown).Value(), c.readsOn);
    ((*options).*c.flip)();
    EXPECT_EQ(((*options).*c.shown).Value(), !c.readsOn);
    // The fallback of -1 shows up a flip that stored nothing, which a fallback of 0 could hide.
    EXPECT_EQ(Prefs::GetInt(c.key, -1), c.storedAfterFlip);
  }
}

TEST_F(OptionContextTest, AFirstStartHasEverythingOnAndTheStoredChoicesHoldAtStartUp) {
  auto first = Started();
  EXPECT_FALSE(music.IsMute());
  EXPECT_FALSE(effects.IsMute());
  engine::CurrentDevice().Vibrate(40);
  EXPECT_EQ(phone.buzzes, 1);
  // Music and vibration are switched off and sound is left on, so the next start has both states
  // to restore.
  first->OnClickBGM();
  first->OnClickHaptic();
  first.reset();

  BGMManager otherMusic;  // a new run: the switches come from the stored preferences alone
  SFXManager otherEffects;
  music.SetMuteState(false);
  // Lifts the global mute, so that the new context has to set it again from the stored preference.
  engine::MuteVibration(false);
  OptionContext next;
  // The managers come in the other order than in Started: each is matched to its switch by its
  // kind and not by its position.
  next.SetSoundManager({&otherEffects, &otherMusic});
  EXPECT_TRUE(otherMusic.IsMute());
  EXPECT_FALSE(otherEffects.IsMute());
  engine::CurrentDevice().Vibrate(40);
  EXPECT_EQ(phone.buzzes, 1) << "vibration stays still while switched off";
}

TEST_F(OptionContextTest, FlippingASwitchMutesAndUnmutesItsOwnOutputOnly) {
  auto options = Started();
  options->OnClickSound();
  EXPECT_TRUE(effects.IsMute());
  EXPECT_FALSE(music.IsMute());
  options->OnClickBGM();
  EXPECT_TRUE(music.IsMute());
  options->OnClickSound();
  EXPECT_FALSE(effects.IsMute());
  EXPECT_TRUE(music.IsMute());

  options->OnClickHaptic();
  engine::CurrentDevice().Vibrate(40);
  EXPECT_EQ(phone.buzzes, 0);
  options->OnClickHaptic();
  engine::CurrentDevice().Vibrate(40);
  EXPECT_EQ(phone.buzzes, 1);
}

TEST_F(OptionContextTest, BothCreditControlsFlipThePanel) {
  OptionContext options;
  // The open and the close control do the same thing: each turns the flag over, whatever it was.
  options.OnOpenCredit();
  EXPECT_TRUE(options.IsOpenCredit.Value());
  options.OnOpenCredit();
  EXPECT_FALSE(options.IsOpenCredit.Value()) << "the open control hides a panel already shown";
  options.OnCloseCredit();
  EXPECT_TRUE(options.IsOpenCredit.Value());
  options.OnCloseCredit();
  EXPECT_FALSE(options.IsOpenCredit.Value());
}

// Turns a spot from the order into the matching click, so that the loops below can walk the order.
void Tap(OptionContext& options, OptionContext::Spot spot) {
  switch (spot) {
    case OptionContext::Spot::A: options.OnClickDebugA(); break;
    case OptionContext::Spot::B: options.OnClickDebugB(); break;
    case OptionContext::Spot::C: options.OnClickDebugC(); break;
  }
}

TEST_F(OptionContextTest, TheHiddenOrderShowsTheDebugButtonAndAWrongTapStartsItOver) {
  OptionContext options;
  const auto& order = OptionContext::DEBUG_ORDER;
  // Every wrong tap after a correct beginning of each length.
  for (size_t done = 1; done < std::size(order); done++)
    for (auto wrong : {OptionContext::Spot::A, OptionContext::Spot::B, OptionContext::Spot::C}) {
      // The right spot for this step is no mistake, so it is skipped.
      if (wrong == order[done]) continue;
      SCOPED_TRACE("wrong tap after " + std::to_string(done) + " right ones");
      for (size_t i = 0; i < done; i++) Tap(options, order[i]);
      Tap(options, wrong);
      EXPECT_EQ(options.DebugCounter(), 0);
      // The counter is back at 0, so finishing the order from the middle must not show the button.
      for (size_t i = done; i < std::size(order); i++) Tap(options, order[i]);  // the rest of the order
      EXPECT_FALSE(options.IsShowDebugButton.Value());
      // These taps may have begun a new partial order. Tapping a spot that is not the expected
      // one, B where A is due and A otherwise, brings the counter to 0 for the next case.
      while (options.DebugCounter() != 0) Tap(options, order[options.DebugCounter()] == OptionContext::Spot::A
                                                           ? OptionContext::Spot::B
                                                           : OptionContext::Spot::A);
    }
  for (auto spot : order) Tap(options, spot);
  EXPECT_TRUE(options.IsShowDebugButton.Value());
  // A tap after the order is complete must not hide the button again.
  Tap(options, order[1]);
  EXPECT_TRUE(options.IsShowDebugButton.Value()) << "the button stays for the run";
}

TEST_F(OptionContextTest, HelpOpensTheConfiguredPageAndPrivacyAndTermsOpenThePublishersPolicy) {
  auto& sdk = ZQXSDKManager::Instance();
  OptionContext options;
  EXPECT_FALSE(options.helpLink.empty()) << "the game's own setting names a help page";
  options.helpLink = "https://help.test/tollmere";
  options.OnClickHelp();
  options.OnClcikPrivacy();
  options.OnClcikTermURL();
  // The policy address stands twice because privacy and terms both open it, in the order of the
  // clicks.
  std::vector<std::string> expected = {"https://help.test/tollmere", sdk.Settings().privacyPolicyUrl,
                                       sdk.Settings().privacyPolicyUrl};
  EXPECT_EQ(phone.opened, expected);
}

TEST(OptionSettingTest, TheHelpLinkIsReadAndAWrongKindLeavesItEmpty) {
  engine::Engine engine;
  EXPECT_EQ(OptionSetting::Parse(R"({"helpLink": "https://a.test/help"})").helpLink, "https://a.test/help");
  // A number in place of the text gives an empty link instead of an error, and so does input that
  // is not JSON.
  EXPECT_EQ(OptionSetting::Parse(R"({"helpLink": 3})").helpLink, "");
  EXPECT_EQ(OptionSetting::Parse("not json").helpLink, "");
}

}  // namespace
}  // namespace tollmere
