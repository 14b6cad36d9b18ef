#pragma once
// The skin screen's scene pieces in the loading scene: SkinUI takes the screen's context from the system
// container and hands the previewed skin to the 3D preview figure; the setters follow the context's values.
#include <map>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/foundation/data/skin_database.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tollmere {

class MetaGoodDatabase;

namespace Contexts::Skin {
class SkinUIContext;
}

// The preview figure: the plain character wearing the previewed hat, or the previewed whole character in its
// place. Each hat and character is built once, on the "Preview" layer, and kept for the run.
class SkinPreviewModel : public engine::Component {
 public:
  static constexpr const char* LAYER = "Preview";

  // Set on the scene object.
  engine::Ref<engine::Object> spawnTransform;    // where whole characters stand
  engine::Ref<engine::Object> hatTransform;      // where hats sit on the plain character
  engine::Ref<engine::Object> defaultCharacter;  // the plain character

  void SetSkin(const SkinData* skin);
  void SetHat(const SkinData& skin);
  void SetModel(const SkinData& skin);

  engine::Object* ShownHat() const { return viewHat_.Get(); }
  engine::Object* ShownModel() const { return viewModel_.Get(); }

 private:
  engine::Object* AddHatObject(const SkinData& skin);
  engine::Object* AddModelObject(const SkinData& skin);
  engine::Object* Build(const SkinData& skin, engine::Object* parent);
  static void Hide(engine::Ref<engine::Object>& shown);

  std::map<int, engine::Ref<engine::Object>> models_, hats_;
  engine::Ref<engine::Object> viewModel_, viewHat_;
};

class SkinUI : public engine::Component, public engine::Injectable<SkinUI> {
 public:
  engine::Ref<SkinPreviewModel> previewModel;  // set on the scene object

  void Inject(Contexts::Skin::SkinUIContext& context);
  Contexts::Skin::SkinUIContext* Context() const { return context_; }

 private:
  Contexts::Skin::SkinUIContext* context_ = nullptr;
};

// The price and the buy button under the preview: shown for a skin sold for gems and not owned, pressable while
// the gems cover the price. Follows the gems and every skin gained once both databases are there.
class SkinPreviewUISetter : public engine::Component {
 public:
  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Button> buyButton;

  void OnValue(const SkinData* skin);
  bool LoadDatabase();
  void RestoreUI();
  void Start() override { LoadDatabase(); }

 private:
  const SkinData* skin_ = nullptr;
  SkinDatabase* skinDatabase_ = nullptr;
  MetaGoodDatabase* metaGoodDatabase_ = nullptr;
};

}  // namespace tollmere
