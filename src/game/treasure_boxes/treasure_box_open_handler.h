#pragma once
// Hands out what an opened treasure box holds: records it as opened (so it gives its reward once and stays
// opened in later games), raises the player's level, and shows the box's pop-up once the opening is over; closing
// the pop-up takes the box away and gives the stick back.
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/reactive/property.h"
#include "game/foundation/screens_common/contexts.h"
#include "game/treasure_boxes/treasure_box_loader.h"

namespace tollmere {

class TollmerePlayer;

// On the root of a box's pop-up: the screen binds to the context handed over here.
class TreasureBoxPopUp : public engine::Component {
 public:
  engine::Property<std::shared_ptr<Contexts::PopUpContext>> Context;
};

class TreasureBoxOpenHandler : public engine::Lifetime {
 public:
  static constexpr std::string_view POP_UP_FOLDER = "UI/PopUp/TreasureBox/";
  static constexpr int FALLBACK_POP_UP_ID = 1;
  static std::string PopUpPath(int boxId);  // "UI/PopUp/TreasureBox/Box201"; at least two digits

  ~TreasureBoxOpenHandler() override;
  void Inject(TollmerePlayer* player, TreasureBoxLoader& loader);
  void Initialize();

 private:
  void Handle(const TreasureBoxLoader::BoxOpenPayload& opened);
  void Reward(TreasureBoxRewardType type);
  engine::Object* InstantiatePopUp(int boxId);

  TollmerePlayer* player_ = nullptr;
  TreasureBoxLoader* loader_ = nullptr;
  int locks_ = 0;  // the stick locks still held by pop-ups not yet closed
};

}  // namespace tollmere
