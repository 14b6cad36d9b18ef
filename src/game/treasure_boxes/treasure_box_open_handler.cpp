/*
 * Carries an opened box from the loader's event to its removal. Handle saves the opening, raises
 * the level and locks the stick at once, then leaves two callbacks behind: one opens the pop-up
 * context when the box's animation is done, the other cleans up when that context closes. Inject
 * must come before Initialize, which uses the loader unchecked; the player may be null.
 */
#include "game/treasure_boxes/treasure_box_open_handler.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "game/foundation/data/database.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/sequences/mutex_sequence.h"
#include "game/player/tollmere_player.h"
#include "game/treasure_boxes/treasure_box.h"

namespace tollmere {

// Pads to two digits: 1 gives "Box01", while 201 stays "Box201".
std::string TreasureBoxOpenHandler::PopUpPath(int boxId) { return fmt::format("{}Box{:02}", POP_UP_FOLDER, boxId); }

TreasureBoxOpenHandler::~TreasureBoxOpenHandler() {
  // An island left with a pop-up still waiting gives the stick back: the lock outlives the island.
  for (; locks_ > 0; locks_--) MutexSequenceManager::UnlockJoystick();
}

void TreasureBoxOpenHandler::Inject(TollmerePlayer* player, TreasureBoxLoader& loader) {
  player_ = player;
  loader_ = &loader;
}

void TreasureBoxOpenHandler::Initialize() {
  loader_->OnTreasureBoxOpen.Subscribe(*this, [this](const TreasureBoxLoader::BoxOpenPayload& opened) { Handle(opened); });
}

void TreasureBoxOpenHandler::Reward(TreasureBoxRewardType type) {
  // Without a player no level is raised, but the rest of Handle still runs.
  if (!player_) return;
  switch (type) {
    case TreasureBoxRewardType::Inventory: player_->IncreaseInventoryLevel(); break;
    case TreasureBoxRewardType::Speed: player_->IncreaseSpeedLevel(); break;
    case TreasureBoxRewardType::Weapon: player_->IncreaseWeaponLevel(); break;
  }
}

engine::Object* TreasureBoxOpenHandler::InstantiatePopUp(int boxId) {
  auto& resources = engine::Engine::Current().Service<engine::Resources>();
  // A box without a pop-up of its own gets the one of FALLBACK_POP_UP_ID; null comes back only
  // when that is missing too.
  const engine::Template* popUp = resources.LoadTemplate(PopUpPath(boxId));
  if (!popUp) popUp = resources.LoadTemplate(PopUpPath(FALLBACK_POP_UP_ID));
  return popUp ? &engine::Instantiate(*popUp) : nullptr;
}

void TreasureBoxOpenHandler::Handle(const TreasureBoxLoader::BoxOpenPayload& opened) {
  // Recorded and saved at once: a game that ends now still finds the box opened and the level raised.
  if (auto* boxes = DatabaseCenter::Get<TreasureBoxDatabase>()) {
    boxes->OpenBox(opened.boxData.id);
    boxes->Save();
  }
  Reward(opened.boxData.rewardType);
  MutexSequenceManager::LockJoystick();
  // Counts one lock per opened box. With two boxes opened before either pop-up is closed it stands
  // at 2, each closing gives one back, and the destructor returns what is left.
  locks_++;

  auto context = std::make_shared<Contexts::PopUpContext>();
  engine::Ref<engine::Object> popUp;
  if (engine::Object* made = InstantiatePopUp(opened.boxData.id)) {
    popUp = *made;
    if (auto* holder = made->Get<TreasureBoxPopUp>()) holder->Context = context;
  }
  engine::Ref<TreasureBox> box = opened.boxInstance;
  // Subscribed before anything can open or close the context, since the callback further down may
  // close it at once. popUp is captured by copy, so it has to be filled in by now. The box and the
  // pop-up are held as refs and looked up again because either may be gone when the player closes
  // the screen.
  context->OnClosed().First().Subscribe(*this, [this, box, popUp] {
    if (TreasureBox* b = box.Get()) b->Remove();
    if (engine::Object* shown = popUp.Get()) shown->Destroy();
    if (locks_ > 0) {
      locks_--;
      MutexSequenceManager::UnlockJoystick();
    }
  });
  if (TreasureBox* b = box.Get())
    b->OnOpenAnimationDone.First().Subscribe(*this, [context, popUp] {
      context->SetIsOpen(true);
      // Without a pop-up to show there is nothing to wait for: the box goes at once.
      if (!popUp) context->Close();
    });
  // Goes out at the last blow, without waiting for the animation or the pop-up.
  EventBroadcaster::Broadcast(Events::TreasureBoxOpen{});
}

}  // namespace tollmere
