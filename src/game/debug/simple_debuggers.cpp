/*
 * Each page draws its buttons in the shared page area and passes a press to a static method, which
 * looks up one database and makes one call on it. The methods need no page object, and they do
 * nothing when the lookup finds no database.
 */
#include "game/debug/simple_debuggers.h"

#include "engine/gui/gui.h"
#include "game/debug/debug_gui_utility.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/foundation/data/pet_database.h"
#include "game/foundation/data/skin_database.h"

namespace tollmere {
namespace {
engine::GuiStyle Tall() { return engine::Gui::Get().skin.button.Sized(0, 100, 30); }
}  // namespace

void PetDebugger::OnGUI() {
  engine::Gui& gui = engine::Gui::Get();
  gui.BeginArea(DebugGUIUtility::GetArea());
  if (gui.Button("Receive Every Pet", Tall())) ReceiveEveryPet();
  gui.EndArea();
}

void PetDebugger::ReceiveEveryPet() {
  if (auto* pets = DatabaseCenter::Get<PetDatabase>()) pets->SetAllHatched();
}

void GemDebugger::OnGUI() {
  engine::Gui& gui = engine::Gui::Get();
  // Side by side, so that the four tall buttons keep inside the page's area, clear of "Back".
  gui.BeginArea(DebugGUIUtility::GetArea());
  // Before the skin's spacing, the row and the button under it end 100 + 2 * 100 = 300 below the
  // safe top, and "Back" begins at 350. Four buttons in a column would reach 500.
  gui.BeginHorizontal();
  for (int count : {10, 100, 1000})
    if (gui.Button("GetGem " + std::to_string(count), Tall())) GetGem(count);
  gui.EndHorizontal();
  if (gui.Button("RESET RV", Tall())) ResetRV();
  gui.EndArea();
}

void GemDebugger::GetGem(int count) {
  if (auto* gems = DatabaseCenter::Get<MetaGoodDatabase>()) gems->AddMetaGoodCount(count);
}

void GemDebugger::ResetRV() {
  if (auto* gems = DatabaseCenter::Get<MetaGoodDatabase>()) gems->SetShowRVCount(0);
}

void SkinDebugger::OnGUI() {
  engine::Gui& gui = engine::Gui::Get();
  gui.BeginArea(DebugGUIUtility::GetArea());
  if (gui.Button("Receive Every Skin", Tall())) ReceiveEverySkin();
  gui.EndArea();
}

void SkinDebugger::ReceiveEverySkin() {
  if (auto* skins = DatabaseCenter::Get<SkinDatabase>()) skins->GetAllSkin();
}

}  // namespace tollmere
