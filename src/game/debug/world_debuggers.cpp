/*
 * One page completes the merchant's purchase; the other shows the invasion countdown, starts an
 * invasion and kills creatures by key. The merchant is held through a Ref that is resolved at each
 * press, while the firer is a plain pointer and must stay alive as long as the page uses it. Tick
 * is separate from OnGUI, so the kill key does not depend on which page is shown.
 */
#include "game/debug/world_debuggers.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/gui/gui.h"
#include "game/debug/debug_gui_utility.h"
#include "game/invasions/creature_spawner.h"
#include "game/invasions/invasion_rules.h"
#include "game/merchants/upgrade_merchant.h"

namespace tollmere {

void UpgradeMerchantDebugger::Inject(DebugGUILoader* loader, UpgradeMerchant* merchant) {
  loader_ = loader;
  merchant_ = merchant;
}

void UpgradeMerchantDebugger::OnGUI() {
  engine::Gui& gui = engine::Gui::Get();
  gui.BeginArea(DebugGUIUtility::GetArea());
  if (gui.Button("Upgrade Now", gui.skin.button.Sized(0, 100, 30))) UpgradeNow();
  gui.EndArea();
}

void UpgradeMerchantDebugger::UpgradeNow() {
  UpgradeMerchant* merchant = merchant_.Get();
  if (!merchant || merchant->IsSoldOut()) return;
  merchant->OnPurchaseComplete();
}

float InvasionEventFirer::Debugger::TimeLeft() const {
  const InvasionSchedule* schedule = firer_ ? firer_->Schedule() : nullptr;
  // Without a firer or a schedule the label reads 0.00.
  return schedule ? schedule->TimeLeft() : 0;
}

void InvasionEventFirer::Debugger::Tick() {
  if ((!loader_ && !withoutPanel_) || !firer_ || !engine::Engine::Current().Service<engine::KeyInput>().Down(KILL_KEY)) return;
  for (CreatureSpawner* spawner : firer_->Controller().CreatureSpawners()) spawner->KillAll();
}

void InvasionEventFirer::Debugger::OnGUI() {
  engine::Gui& gui = engine::Gui::Get();
  // This page has its own area, from 50 to 260 below the safe top, which ends above "Back" at 350.
  gui.BeginArea(DebugGUIUtility::At(50, DebugGUIUtility::SafeTop() + 50, DebugGUIUtility::Width() - 100, 210));
  gui.Label(fmt::format("Next Invasion: {:.2f}", TimeLeft()), gui.skin.label.Sized(0, 0, 40));
  if (gui.Button("Start Invasion Now", gui.skin.button.Sized(0, 50, 30)) && firer_) firer_->StartInvasion();
  gui.EndArea();
}

}  // namespace tollmere
