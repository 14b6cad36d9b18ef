#include "game/debug/load_world_debugger.h"

#include <charconv>

#include "engine/core/scene.h"
#include "engine/gui/gui.h"
#include "game/debug/debug_gui_utility.h"
#include "game/debug/world_lookup.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/dragon_slot_database.h"
#include "game/foundation/data/player_status_database.h"
#include "game/foundation/loading/loading_manager.h"
#include "game/foundation/loading/world_scene_manager.h"
#include "game/foundation/save/auto_saver.h"
#include "game/foundation/sequences/joystick_lock.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/pets/pet_system.h"
#include "game/stage/stage_clear_handler.h"

namespace tollmere {

void LoadWorldDebugger::OnGUI() {
  engine::Gui& gui = engine::Gui::Get();
  gui.BeginArea(DebugGUIUtility::GetArea());
  gui.TextField(text, gui.skin.textField.Sized(0, 70, 30));
  if (gui.Button("Load World", gui.skin.button.Sized(0, 70, 30))) {
    if (auto world = ParseWorld(text)) LoadWorld(*world);
    gui.ReleaseFocus();
  }
  gui.EndArea();
}

std::optional<int> LoadWorldDebugger::ParseWorld(const std::string& text) {
  int world = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), world);
  if (error != std::errc() || end != text.data() + text.size() || text.empty() || world < 1 || world > MOST_WORLD)
    return std::nullopt;
  return world;
}

void LoadWorldDebugger::LoadWorld(int world) {
  if (!worlds_ || LoadingManager::Instance().Loading()) return;
  auto* status = DatabaseCenter::Get<PlayerStatusDatabase>();
  int left = status ? status->GetWorld() : 0;
  StageClearHandler::CleanDatabases();
  if (status) status->ForceSetWorld(world);
  if (auto* slots = DatabaseCenter::Get<DragonSlotDatabase>()) slots->Reset();
  if (auto* eggs = InCurrentWorld<IWorldEggs>()) eggs->ClearContainers();
  if (auto* pets = InCurrentWorld<PetSystem>())
    if (PetData* egg = pets->GetPetEggDataOfWorld(left); egg && egg->state == PetState::Unknown)
      pets->ReceiveEgg(egg->id);  // as at a stage clear: an egg already had keeps its hatching clock
  // Whatever the island was in the middle of (its intro, an invasion, its clear, a hatch) ends with it: what it
  // queued and the stick it held are given back, so the next island starts free.
  if (engine::Scene* leaving = worlds_->CurrentScene())
    leaving->OnEnd([] {
      MutexSequenceManager::Clear();
      JoystickLock::Release();
    });
  // As at a stage clear, the reset records reach the save together, before the next island loads.
  AutoSaver::Get().SaveNow();
  worlds_->LoadWorldScene(world, true);
}

}  // namespace tollmere
