/*
 * Connects the scene's two buttons to the pet system. Start subscribes to the clicks, and each
 * click runs a public method that can also be called directly. The typed text goes through
 * ParsePetId first, so only a whole number reaches the pet system. The injected pointers are
 * checked at the click rather than in Start, so a click before injection does nothing.
 */
#include "game/testers/pet_system_tester.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "engine/ui/button.h"
#include "engine/ui/text_field.h"
#include "game/pets/pet_system.h"
#include "game/pets/pet_system_ui_context.h"

namespace tollmere {

void PetSystemTester::Inject(PetSystem& petSystem, Contexts::Pet::PetSystemUIContext& context) {
  petSystem_ = &petSystem;
  context_ = &context;
}

void PetSystemTester::Start() {
  if (engine::Button* b = button.Get()) b->OnClick().Subscribe(*this, [this] { ReceiveEgg(); });
  if (engine::Button* b = openButton.Get()) b->OnClick().Subscribe(*this, [this] { OpenPetScreen(); });
}

std::optional<int> PetSystemTester::ParsePetId(std::string_view text) {
  auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  int id = 0;
  // from_chars stops at the first character that does not fit, so the end check below is what
  // turns down "12a". "-3" parses, "+3" does not, and a number too big for an int comes back as an
  // error.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return id;
}

void PetSystemTester::ReceiveEgg() {
  engine::TextField* field = inputField.Get();
  std::optional<int> id = field ? ParsePetId(field->text) : std::nullopt;
  if (!id) {
    engine::Log::Warning("'{}' is no pet id", field ? field->text : "");
    return;
  }
  if (petSystem_) petSystem_->ReceiveEgg(*id);
}

void PetSystemTester::OpenPetScreen() {
  // The screen's own open: it is shown on the tab of the pet it shows.
  if (context_) context_->Open();
}

}  // namespace tollmere
