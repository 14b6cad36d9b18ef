/*
 * Keeps the option switches, their stored values and the things they control in step. OptionUI
 * hands over the sound managers at injection, which loads the stored switches and applies them;
 * after that each click flips a property, stores it and applies it, in that order. The debug
 * button is uncovered by a run of taps and reaches its panel through a reference that may be
 * empty.
 */
#include "game/options/option_context.h"

#include <iterator>

#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/di/container.h"
#include "game/ads/zqx_sdk_manager.h"
#include "game/debug/debug_gui_loader.h"
#include "game/foundation/save/save_store.h"
#include "game/options/option_setting.h"

namespace tollmere {
namespace Contexts::Option {

OptionContext::OptionContext() : helpLink(OptionSetting::Load().helpLink) {}

// The default of 1 makes a missing key read as on; a stored 0 or 2 reads as off.
bool OptionContext::ReadSwitch(const char* key) { return Prefs::GetInt(key, 1) == 1; }

namespace {
void Store(const char* key, bool on) { Prefs::SetInt(key, on ? 1 : 0); }
}  // namespace

void OptionContext::SetSoundManager(const std::vector<ISoundManager*>& managers) {
  IsOnBGM = ReadSwitch(BGM_SAVE_KEY);
  IsOnSound = ReadSwitch(SOUND_SAVE_KEY);
  IsOnHaptic = ReadSwitch(HAPTIC_SAVE_KEY);
  // Cleared first, so a repeated call leaves no old manager behind. Null entries are skipped, and
  // of two managers of one kind the later wins.
  managers_.clear();
  for (ISoundManager* manager : managers)
    if (manager) managers_[manager->GetSoundType()] = manager;
  if (managers_.size() != 2) engine::Log::Warning("options: {} sound managers, not one of each kind", managers_.size());
  SetMuteState();
  SetHapticState();
}

// Muting is the inverse of the switch: a stored 0 gives IsOnBGM false and so SetMuteState(true). A
// kind without a manager is passed over.
void OptionContext::SetMuteState() {
  if (auto it = managers_.find(SoundType::BGM); it != managers_.end()) it->second->SetMuteState(!IsOnBGM.Value());
  if (auto it = managers_.find(SoundType::SFX); it != managers_.end()) it->second->SetMuteState(!IsOnSound.Value());
}

void OptionContext::SetHapticState() { engine::MuteVibration(!IsOnHaptic.Value()); }

void OptionContext::OnClickBGM() {
  IsOnBGM = !IsOnBGM.Value();
  Store(BGM_SAVE_KEY, IsOnBGM.Value());
  SetMuteState();
}

void OptionContext::OnClickSound() {
  IsOnSound = !IsOnSound.Value();
  Store(SOUND_SAVE_KEY, IsOnSound.Value());
  SetMuteState();
}

void OptionContext::OnClickHaptic() {
  IsOnHaptic = !IsOnHaptic.Value();
  Store(HAPTIC_SAVE_KEY, IsOnHaptic.Value());
  SetHapticState();
}

void OptionContext::OnClickHelp() {
  if (!engine::CurrentDevice().OpenLink(helpLink)) engine::Log::Warning("options: the help page could not be opened");
}

void OptionContext::OnClcikPrivacy() { ZQXSDKManager::Instance().OpenPolicyPop(); }
void OptionContext::OnClcikTermURL() { ZQXSDKManager::Instance().OpenPolicyPop(); }

// A tap that does not continue the order starts the count over from nothing.
void OptionContext::Tap(Spot spot) {
  constexpr int LENGTH = static_cast<int>(std::size(DEBUG_ORDER));
  // The counter stays between 0 and 3 from tap to tap, so the index is within the order. A, C, B,
  // A counts 1, 2, 3, 4 and uncovers the button; A, C, A falls back to 0, and that last A does not
  // count as a new start.
  _debugCounter = DEBUG_ORDER[_debugCounter] == spot ? _debugCounter + 1 : 0;
  if (_debugCounter == LENGTH) {
    IsShowDebugButton = true;
    _debugCounter = 0;
  }
}

}  // namespace Contexts::Option

void Contexts::Option::OptionContext::SetDebugLoader(DebugGUILoader* loader) { debugLoader_ = loader; }

void Contexts::Option::OptionContext::OnClickDebug() {
  if (DebugGUILoader* loader = debugLoader_.Get()) loader->ShowMobileDebug();
}

void OptionUI::Inject(Contexts::Option::OptionContext& context, BGMManager& music, SFXManager& effects,
                      DebugGUILoader* debug) {
  context_ = &context;
  context.SetSoundManager({&music, &effects});
  if (debug) context.SetDebugLoader(debug);
}

}  // namespace tollmere

// An explicit instantiation must stand in a namespace enclosing its template, hence outside
// tollmere.
template class engine::Injectable<tollmere::OptionUI>;
