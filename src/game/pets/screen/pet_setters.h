#pragma once
// The small pieces of the pet screen's detail area, each following one value: the gem button's price, the videos
// left, the unknown, egg and hatched looks, the unlock condition, the name and the description.
#include <glm/glm.hpp>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/data/pet_database.h"

namespace engine {
class Button;
class LocalizedText;
class RectTransform;
class Text;
}  // namespace engine

namespace tollmere {

class MetaGoodDatabase;

// Price: the pet's unlockRVCount in gems. Pressable while the gems reach the price (equal is enough) and hatching
// is not locked.
class PetGemButtonSetter : public engine::Component {
 public:
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> gemButton;

  void OnValueChanged(const PetData* pet);
  void SetHatchLocked(bool locked);

 private:
  void UpdateButton();
  MetaGoodDatabase* metaGoodDatabase_ = nullptr;
  const PetData* currentData_ = nullptr;
  bool locked_ = false;
};

// The videos-left text: its parameter "rvcount".
class PetSpecialRVTextSetter : public engine::Component {
 public:
  engine::Ref<engine::LocalizedText> leftRVLocalizeParams;
  void OnValueChanged(int count);
};

// One look per state: unknown, egg, hatched; the description shows for every state but Unknown. Each is optional.
class PetStateGameObjectSetter : public engine::Component {
 public:
  engine::Ref<engine::Object> unknownObject, eggObject, hatchedObject, descriptionObject;
  void OnValueChanged(PetState state);
};

// "Pet/Unlock/Stage" with the island for an island pet, "Pet/Unlock/Update" for any other or none.
class PetUnlcokConditionSetter : public engine::Component {
 public:
  static constexpr const char* STAGE_TERM = "Pet/Unlock/Stage";
  static constexpr const char* UPDATE_TERM = "Pet/Unlock/Update";
  static constexpr const char* ISLAND_PARAM = "island";
  engine::Ref<engine::LocalizedText> localize;
  void OnValueChanged(const PetData* pet);
};

class PetNameSetter : public engine::Component {
 public:
  engine::Ref<engine::LocalizedText> targetLocalizeText;
  void OnValueChanged(const PetData* pet);
};

// The description, on a background that fits its text: the height follows the text's lines plus the margin, and
// the width stays what it was built with plus the margin, however often the pet changes.
class PetDescriptionSetter : public engine::Component {
 public:
  engine::Ref<engine::LocalizedText> targetLocalizeText;
  engine::Ref<engine::Text> descriptText;
  engine::Ref<engine::RectTransform> backgroundRect;
  glm::vec2 backgroundMargin{0};

  void OnValueChanged(const PetData* pet);
  // Fitted after layout: the text's lines are known only once its rect has its width.
  void LateUpdate() override;

 private:
  float baseWidth_ = -1;
};

}  // namespace tollmere
