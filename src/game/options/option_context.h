#pragma once
// The option screen's model, kept for the whole run: the music, sound-effect and vibration switches (stored as
// preferences, 1 on and anything else off, a missing key on), the help page, the privacy pop-up, the credits
// panel and a hidden tap sequence that uncovers the debug button.
#include <map>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "engine/reactive/property.h"
#include "game/debug/debug_gui_loader.h"
#include "game/foundation/audio_fx/sound_managers.h"

namespace tollmere {

namespace Contexts::Option {

class OptionContext : public engine::Lifetime {
 public:
  static constexpr const char* BGM_SAVE_KEY = "bgm_on_state";
  static constexpr const char* SOUND_SAVE_KEY = "sound_on_state";
  static constexpr const char* HAPTIC_SAVE_KEY = "hapric_on_state";  // spelled so in players' saves
  // The hidden spots, in the order that uncovers the debug button.
  enum class Spot { A, B, C };
  static constexpr Spot DEBUG_ORDER[] = {Spot::A, Spot::C, Spot::B, Spot::A};

  engine::Property<bool> IsOpen{false}, IsOnBGM{true}, IsOnSound{true}, IsOnHaptic{true}, IsOpenCredit{false},
      IsShowDebugButton{false};

  OptionContext();  // reads the help page's address from the option setting

  // Where the help button leads (the option setting's helpLink).
  std::string helpLink;

  // Reads the three switches and applies them to the managers and the vibration.
  void SetSoundManager(const std::vector<ISoundManager*>& managers);
  void SetMuteState();
  void SetHapticState();

  void OnOpen() { IsOpen = true; }
  void OnClose() { IsOpen = false; }
  void OnClickBGM();
  void OnClickSound();
  void OnClickHaptic();
  void OnOpenCredit() { IsOpenCredit = !IsOpenCredit.Value(); }
  void OnCloseCredit() { IsOpenCredit = !IsOpenCredit.Value(); }
  void OnClickHelp();
  void OnClcikPrivacy();
  void OnClcikTermURL();
  void OnClickDebugA() { Tap(Spot::A); }
  void OnClickDebugB() { Tap(Spot::B); }
  void OnClickDebugC() { Tap(Spot::C); }
  // The debug panel, when the debug tools are composed.
  void SetDebugLoader(DebugGUILoader* loader);
  // The debug button: opens or closes the debug panel; without one it does nothing.
  void OnClickDebug();

  int DebugCounter() const { return _debugCounter; }
  static bool ReadSwitch(const char* key);

 private:
  void Tap(Spot spot);

  std::map<SoundType, ISoundManager*> managers_;
  int _debugCounter = 0;
  engine::Ref<DebugGUILoader> debugLoader_;
};

}  // namespace Contexts::Option

// The option screen's component in the loading scene: hands the context its managers at start-up, so the stored
// choices hold before the screen is ever opened.
class OptionUI : public engine::Component, public engine::Injectable<OptionUI> {
 public:
  void Inject(Contexts::Option::OptionContext& context, BGMManager& music, SFXManager& effects,
              DebugGUILoader* debug);
  Contexts::Option::OptionContext* Context() const { return context_; }

 private:
  Contexts::Option::OptionContext* context_ = nullptr;
};

}  // namespace tollmere
