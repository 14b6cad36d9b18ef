#pragma once
// The pet screen: connects the screen's context to its pieces (the tab row, the grid of cards, the detail area
// with its texts and egg panel, the buttons) and closes it at the stage clear. While hatching is locked (an
// invasion) or a hatch is being shown, the hatch, hatch-now, video and gem buttons cannot be pressed.
#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/pets/pet_system_ui_context.h"

namespace engine {
class Button;
}

namespace tollmere {

class PetCardView;
class PetDescriptionSetter;
class PetEggButtons;
class PetEggInfoUI;
class PetGemButtonSetter;
class PetHatchSequencePlayer;
class BackButtonCommand;
class PetNameSetter;
class PetStateGameObjectSetter;
class PetUnlcokConditionSetter;
class UITutorial_Button;

class PetSystemUI : public engine::Component, public engine::Injectable<PetSystemUI> {
 public:
  struct TabButton {
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> selectedLook;  // shown while its tab is the current one
    engine::Ref<engine::Object> videoMark;     // the special tab's mark
  };

  // Set on the scene object.
  engine::Ref<PetHatchSequencePlayer> petHatchSequencePlayer;
  engine::Ref<engine::Object> window;  // shown while the screen is open
  engine::Ref<engine::Button> closeButton;
  engine::Ref<BackButtonCommand> backCommand;  // listed while the screen is open
  std::array<TabButton, 3> tabs;       // island, special, shop
  std::vector<engine::Ref<PetCardView>> cardViews;
  engine::Ref<PetStateGameObjectSetter> detailState;
  engine::Ref<PetNameSetter> nameSetter;
  engine::Ref<PetDescriptionSetter> descriptionSetter;
  engine::Ref<PetUnlcokConditionSetter> unlockConditionSetter;
  engine::Ref<PetEggButtons> eggButtons;
  engine::Ref<PetGemButtonSetter> gemButtonSetter;
  engine::Ref<engine::Button> hatchButton, hatchNowButton, videoButton, gemButton;
  engine::Ref<engine::Object> hatchNowFreeLook, hatchNowVideoLook;  // IsHatchNowTrial
  engine::Ref<engine::Object> hatchLockedNote;

  void Inject(Contexts::Pet::PetSystemUIContext& context);
  void Start() override;
  Contexts::Pet::PetSystemUIContext* Context() const { return petSystemUIContext_; }

  // Highlights the hatch-now button, holding every egg countdown on the screen until the highlight ends. Null
  // when the button is not shown.
  UITutorial_Button* PlayHatchNowTutorial();

 private:
  void Bind();
  void ShowCards(const std::vector<Contexts::Pet::PetCardContext*>& cards);
  void ShowLock();
  void HoldTimers(bool hold);

  Contexts::Pet::PetSystemUIContext* petSystemUIContext_ = nullptr;
  std::vector<engine::Ref<PetEggInfoUI>> heldInfos_;
  bool started_ = false, bound_ = false;
};

}  // namespace tollmere
