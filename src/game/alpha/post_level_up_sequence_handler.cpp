/*
 * Turns each level-up into rewards in two stages. Expand and Reveal run on OnLevelUp, where they
 * raise the counts in the databases and pick the work places; what they pick waits for
 * OnLevelUpSequenceDone, when the guide camera is sent and its callback opens the slot or reveals
 * the place. Inject must come before Initialize, which subscribes nothing without a controller.
 */
#include "game/alpha/post_level_up_sequence_handler.h"

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/alpha/alpha_dragon_controller.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/work_place_database.h"
#include "game/foundation/data/work_place_reveal_database.h"
#include "game/foundation/sequences/guide_camera_controller.h"
#include "game/workplaces/dragon_slot.h"
#include "game/workplaces/dragon_work_place.h"

namespace tollmere {

void PostLevelUpSequenceHandler::Inject(World& world, std::vector<DragonWorkPlace*> workPlaces,
                                        GuideCameraController& guide, AlphaDragonController& controller) {
  // The handler keeps a World of its own rather than a reference; only its id is read here.
  _world = world;
  _workPlaces = std::move(workPlaces);
  _guideCameraController = &guide;
  _alphaDragonController = &controller;
}

AlphaDragonEvolutionHandler* PostLevelUpSequenceHandler::EvolutionHandler() const {
  return _alphaDragonController ? _alphaDragonController->alphaDragonEvolutionHandler.Get() : nullptr;
}

void PostLevelUpSequenceHandler::Initialize() {
  if (!_alphaDragonController) return;
  // The expansion first, then the reveals: their guides are queued in that order.
  _alphaDragonController->OnLevelUp.Subscribe(*this, [this](int level) { Expand(level); });
  // Initialize must run once: a second pair of subscriptions would raise the counts twice for one
  // level.
  _alphaDragonController->OnLevelUp.Subscribe(*this, [this](int level) { Reveal(level); });
}

void PostLevelUpSequenceHandler::Expand(int level) {
  auto* database = DatabaseCenter::Get<DragonWorkPlaceDatabase>();
  if (!database) return;
  DragonWorkPlaceType type = database->GetLevelExpansionData(_world.id, level);
  if (type == DragonWorkPlaceType::None) return;
  std::vector<engine::Ref<DragonWorkPlace>> targets;
  for (DragonWorkPlace* w : _workPlaces)
    if (w && w->workPlaceType == type) targets.push_back(*w);
  // Checked before the count is raised, so a level that names a kind this island lacks leaves the
  // slot count as it was.
  if (targets.empty()) {
    engine::Log::Warning("Level {} expands a kind of work place island {} does not have", level, _world.id);
    return;
  }
  int count = database->IncreaseWorkPlaceSlotCount(type);
  for (auto& t : targets) t->FetchSlotIndexToExpand(count);
  AlphaDragonEvolutionHandler* evolution = EvolutionHandler();
  if (!evolution) return;
  float after = type == DragonWorkPlaceType::Grill || type == DragonWorkPlaceType::Freezer ? GUIDE_WAIT_AFTER_BIG_SLOT
                                                                                          : GUIDE_WAIT;
  // Slots are numbered from 0: a count of 3 means the new slot is number 2.
  int slot = count - 1;
  // First() ties the subscription to this level-up alone; without it, every later evolution would
  // replay this reward. The targets are held as refs because they are used only after the
  // evolution and again after the camera's move.
  evolution->OnLevelUpSequenceDone().First().Subscribe(*this, [this, targets, after, slot] {
    // The camera aims at one place only, the first of the kind, at its new slot or else at the
    // place itself. The callback still expands all of them.
    engine::Object* aim = targets.front() ? targets.front()->GetExpandedSlot() : nullptr;
    if (!aim && targets.front()) aim = &targets.front()->GetObject();
    if (!aim || !_guideCameraController) return;
    _guideCameraController->PlayCameraGuidingSequence(GUIDE_WAIT, after, *aim, [targets, slot] {
      for (auto& t : targets) {
        DragonWorkPlace* w = t.Get();
        if (!w || w->Locked()) continue;
        // A slot the work place does not have, or one open already, opens nothing and counts nothing.
        DragonSlot* s = w->GetDragonSlot(slot);
        if (!s || s->IsOpen()) continue;
        w->ExpandSlot();
      }
    });
  });
}

void PostLevelUpSequenceHandler::Reveal(int level) {
  auto* database = DatabaseCenter::Get<DragonWorkPlaceRevealDatabase>();
  if (!database) return;
  const std::vector<DragonWorkPlaceType>* types = database->GetRevealedWorkPlaceType(_world.id, level);
  if (!types) return;
  AlphaDragonEvolutionHandler* evolution = EvolutionHandler();
  for (DragonWorkPlaceType type : *types) {
    // The count doubles as the position to look for: at 2, the second work place of this kind in
    // _workPlaces is revealed. The order of that list therefore decides which place appears, and
    // must stay the same from one run to the next.
    int n = database->IncreaseRevealCount(type);
    engine::Ref<DragonWorkPlace> target;
    int seen = 0;
    for (DragonWorkPlace* w : _workPlaces)
      if (w && w->workPlaceType == type && ++seen == n) {
        target = *w;
        break;
      }
    if (!target) {
      engine::Log::Warning("Level {} reveals work place {} of a kind island {} has fewer of", level, n, _world.id);
      continue;
    }
    if (!evolution) continue;
    evolution->OnLevelUpSequenceDone().First().Subscribe(*this, [this, target] {
      DragonWorkPlace* w = target.Get();
      if (!w || !_guideCameraController) return;
      _guideCameraController->PlayCameraGuidingSequence(GUIDE_WAIT, w->GetObject(), [target] {
        if (DragonWorkPlace* revealed = target.Get()) revealed->Reveal();
      });
    });
  }
}

}  // namespace tollmere
