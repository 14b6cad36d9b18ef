#pragma once
// One card of the pet screen's grid: the egg's or the pet's portrait, a look per state, a highlight when shown in
// the detail area, a mark when it is the pet that follows the player, and a tap that selects it. A card that is
// Unknown (or a placeholder) cannot be tapped.
#include <memory>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/render/render_texture.h"
#include "game/foundation/data/pet_database.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace tollmere {

namespace Contexts::Pet {
class PetCardContext;
}
class PetEggInfoUI;
class PetStateGameObjectSetter;

// The pictures of pets and eggs, drawn by the look.
class IPetPortraits {
 public:
  virtual ~IPetPortraits() = default;
  virtual std::shared_ptr<engine::RenderTexture> EggPortrait(const PetData& pet) = 0;
  virtual std::shared_ptr<engine::RenderTexture> PetPortrait(const PetData& pet) = 0;
};

// Shows the pet's egg portrait and pet portrait (a placeholder shows neither).
class PetCard : public engine::Component {
 public:
  engine::Ref<engine::Image> eggPortrait, dragonPortrait;
  IPetPortraits* portraits = nullptr;

  void OnValueChanged(const PetData* pet);
};

class PetCardButtonInteractableSetter : public engine::Component {
 public:
  engine::Ref<engine::Button> targetButton;
  void OnValueChanged(PetState state);
};

// Binds one card place of the grid to the card context it shows now.
class PetCardView : public engine::Component {
 public:
  engine::Ref<engine::Button> button;
  engine::Ref<PetCard> card;
  engine::Ref<PetCardButtonInteractableSetter> interactable;
  engine::Ref<PetStateGameObjectSetter> stateLooks;
  engine::Ref<PetEggInfoUI> eggInfo;
  engine::Ref<engine::Object> selectedFrame;  // Selected
  engine::Ref<engine::Object> petSelectedMark;  // PetSelected, once hatched
  engine::Ref<engine::Object> dummyLook;

  void Show(Contexts::Pet::PetCardContext* context);  // null: the place stays empty
  Contexts::Pet::PetCardContext* Shown() const { return shown_; }
  void Start() override;

 private:
  Contexts::Pet::PetCardContext* shown_ = nullptr;
  engine::Lifetime bound_;
};

}  // namespace tollmere
