#pragma once
// The one door to the character's animator, and its skin: a hat on the basic character or a whole model with an
// animator of its own. Every write reaches the basic animator too, so it always holds the current state and a
// skin put on later starts from it.
#include <map>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/foundation/data/skin_database.h"

namespace tollmere {

class PlayerMeshControl : public engine::Component {
 public:
  static constexpr std::string_view SKIN_FOLDER = "Skin/";

  engine::Ref<engine::Animator> basicAnimator;
  engine::Ref<engine::Component> originMeshRenderer;  // the basic character's body
  engine::Ref<engine::Object> spawnTransform;         // where model skins stand
  engine::Ref<engine::Object> hatTransform;           // where hats sit
  engine::Ref<engine::Component> defaultHat;
  std::vector<engine::Ref<engine::Component>> defaultMeshes;  // shown with the basic character only
  std::vector<engine::Ref<engine::Component>> defaultTrail;

  engine::Animator* TargetAnimator() const { return targetAnimator_ ? targetAnimator_.Get() : basicAnimator.Get(); }
  engine::Animator* BasicAnimator() const { return basicAnimator.Get(); }

  void Initialize() {}
  // Puts on the worn skin and follows every change of it. Call once the scene's pieces are set.
  void Start() override;

  void SetFloat(int id, float value);
  void SetFloat(std::string_view name, float value);
  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetTrigger(std::string_view name);
  void SetLayerWeight(int layerIndex, float weight);

  // A skin whose model cannot be built leaves the present look.
  void SetSkin(const SkinData* skinData);
  void SetHat(const SkinData& skinData);
  void SetModel(const SkinData& skinData);

  engine::Object* ShownHat() const { return viewHat_.Get(); }
  engine::Object* ShownModel() const { return viewModelCharacter_.Get(); }

 private:
  template <class F>
  void Write(F write);
  engine::Object* AddHatObject(const SkinData& skinData);
  engine::Object* AddModelObject(const SkinData& skinData);
  engine::Object* Build(const SkinData& skinData, engine::Object* parent);
  void ShowDefaults(bool shown);
  void CarryStateTo(engine::Animator& model);

  engine::Ref<engine::Animator> targetAnimator_;
  engine::Ref<engine::Object> viewModelCharacter_;
  engine::Ref<engine::Object> viewHat_;
  std::map<int, engine::Ref<engine::Object>> skinCharacters_;
  std::map<int, engine::Ref<engine::Object>> previewHat_;
};

}  // namespace tollmere
