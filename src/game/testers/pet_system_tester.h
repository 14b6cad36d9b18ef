#pragma once
// The pet test scene's controls: a field for a pet id with a button that hands that pet's egg over, and a button
// that opens the pet screen. Text that is not a whole number hands nothing over.
#include <optional>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"

namespace engine {
class Button;
class TextField;
}  // namespace engine

namespace tollmere {

class PetSystem;
namespace Contexts::Pet {
class PetSystemUIContext;
}

class PetSystemTester : public engine::Component, public engine::Injectable<PetSystemTester> {
 public:
  // Set on the scene object.
  engine::Ref<engine::TextField> inputField;
  engine::Ref<engine::Button> button;      // receive the egg of the pet id in the field
  engine::Ref<engine::Button> openButton;  // open the pet screen

  void Inject(PetSystem& petSystem, Contexts::Pet::PetSystemUIContext& context);
  void Start() override;

  // The field's pet id: a whole number, spaces around it allowed.
  static std::optional<int> ParsePetId(std::string_view text);
  void ReceiveEgg();
  void OpenPetScreen();

 private:
  PetSystem* petSystem_ = nullptr;
  Contexts::Pet::PetSystemUIContext* context_ = nullptr;
};

}  // namespace tollmere
