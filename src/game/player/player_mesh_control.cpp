/*
 * Sends animator writes to the worn look and to the basic character, and swaps that look when the
 * skin changes. SetSkin routes to SetHat or SetModel; each first gets its object, from its map or
 * built from a template, and only then changes what is shown. The two exclude each other: showing
 * one hides the other and clears its reference. targetAnimator_ follows the swap, and a model with
 * its own animator takes its parameters from the basic one.
 */
#include "game/player/player_mesh_control.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"

namespace tollmere {

void PlayerMeshControl::Start() {
  targetAnimator_ = basicAnimator;
  auto* skins = DatabaseCenter::Get<SkinDatabase>();
  if (!skins) return;
  skins->OnChangeSkin().Subscribe(GetObject(), [this](const SkinData& skin) { SetSkin(&skin); });
  SetSkin(skins->Find(skins->SaveData().equipmentId));
}

template <class F>
void PlayerMeshControl::Write(F write) {
  engine::Animator* target = TargetAnimator();
  engine::Animator* basic = basicAnimator.Get();
  if (target) write(*target);
  // When the basic animator is also the target, the second write is skipped, so a trigger is set
  // once.
  if (basic && basic != target) write(*basic);
}

void PlayerMeshControl::SetFloat(int id, float value) {
  Write([&](engine::Animator& a) { a.SetFloat(id, value); });
}
void PlayerMeshControl::SetFloat(std::string_view name, float value) {
  Write([&](engine::Animator& a) { a.SetFloat(name, value); });
}
void PlayerMeshControl::SetBool(std::string_view name, bool value) {
  Write([&](engine::Animator& a) { a.SetBool(name, value); });
}
void PlayerMeshControl::SetInteger(std::string_view name, int value) {
  Write([&](engine::Animator& a) { a.SetInteger(name, value); });
}
void PlayerMeshControl::SetTrigger(std::string_view name) {
  Write([&](engine::Animator& a) { a.SetTrigger(name); });
}
void PlayerMeshControl::SetLayerWeight(int layerIndex, float weight) {
  Write([&](engine::Animator& a) {
    // Checked for each animator on its own, since a model may have fewer layers than the basic
    // character; one without the layer is passed over.
    if (layerIndex >= 0 && layerIndex < a.LayerCount()) a.SetLayerWeight(layerIndex, weight);
  });
}

void PlayerMeshControl::SetSkin(const SkinData* skinData) {
  if (!skinData) return;
  if (skinData->skinType == SkinType::Model) SetModel(*skinData);
  else SetHat(*skinData);
}

engine::Object* PlayerMeshControl::Build(const SkinData& skinData, engine::Object* parent) {
  std::string path = std::string(SKIN_FOLDER) + skinData.skinPrefab;
  const engine::Template* look = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(path);
  if (!look) {
    engine::Log::Warning("No skin model {} for skin {}; the look stays as it is", path, skinData.id);
    return nullptr;
  }
  engine::Object& built = engine::Instantiate(*look, parent);
  built.SetActive(true);
  return &built;
}

// Hats are authored for our rigs as they are: no factor on their pose.
engine::Object* PlayerMeshControl::AddHatObject(const SkinData& skinData) {
  engine::Object* hat = Build(skinData, hatTransform.Get());
  // Kept by skin id, so putting the same hat on again reuses the object instead of building
  // another.
  if (hat) previewHat_[skinData.id] = *hat;
  return hat;
}

engine::Object* PlayerMeshControl::AddModelObject(const SkinData& skinData) {
  engine::Object* model = Build(skinData, spawnTransform.Get());
  if (model) skinCharacters_[skinData.id] = *model;
  return model;
}

void PlayerMeshControl::ShowDefaults(bool shown) {
  for (auto& mesh : defaultMeshes)
    if (mesh) mesh->SetEnabled(shown);
  for (auto& trail : defaultTrail)
    if (trail) trail->SetEnabled(shown);
}

void PlayerMeshControl::SetHat(const SkinData& skinData) {
  // The contains test comes first because operator[] would add an empty entry for an id not seen
  // yet. An entry whose reference yields null counts as not built.
  engine::Object* hat = previewHat_.contains(skinData.id) ? previewHat_[skinData.id].Get() : nullptr;
  if (!hat) hat = AddHatObject(skinData);
  if (!hat) return;
  if (engine::Object* model = viewModelCharacter_.Get()) model->SetActive(false);
  viewModelCharacter_ = nullptr;
  // No state has to be copied back: the basic animator received the same writes while the model
  // was worn.
  targetAnimator_ = basicAnimator;
  if (originMeshRenderer) originMeshRenderer->SetEnabled(true);
  // The default hat shows for DEFAULT_SKIN alone; with another hat it would sit in the same look.
  if (defaultHat) defaultHat->SetEnabled(skinData.id == SkinDatabase::DEFAULT_SKIN);
  if (engine::Object* shown = viewHat_.Get(); shown && shown != hat) shown->SetActive(false);
  hat->SetActive(true);
  viewHat_ = *hat;
  ShowDefaults(true);
}

void PlayerMeshControl::SetModel(const SkinData& skinData) {
  engine::Object* model = skinCharacters_.contains(skinData.id) ? skinCharacters_[skinData.id].Get() : nullptr;
  if (!model) model = AddModelObject(skinData);
  if (!model) return;
  if (originMeshRenderer) originMeshRenderer->SetEnabled(false);
  if (defaultHat) defaultHat->SetEnabled(false);
  if (engine::Object* shown = viewModelCharacter_.Get(); shown && shown != model) shown->SetActive(false);
  if (engine::Object* hat = viewHat_.Get()) hat->SetActive(false);
  viewHat_ = nullptr;
  model->SetActive(true);
  viewModelCharacter_ = *model;
  engine::Animator* animator = model->GetInChildren<engine::Animator>(true);
  // A model without an animator leaves the basic one as the target, so writes still have somewhere
  // to go.
  targetAnimator_ = animator ? engine::Ref<engine::Animator>(*animator) : basicAnimator;
  if (animator) CarryStateTo(*animator);
  ShowDefaults(false);
}

// Triggers are not carried: they would fire again on the new model.
void PlayerMeshControl::CarryStateTo(engine::Animator& model) {
  engine::Animator* basic = basicAnimator.Get();
  if (!basic || basic == &model) return;
  for (int i = 0; i < model.ParameterCount(); i++) {
    // The id comes from the model's own parameter list, while the basic animator is asked by name,
    // so the two need not number their parameters alike.
    auto p = model.Parameter(i);
    switch (p.type) {
      case engine::ParameterType::Float: model.SetFloat(p.id, basic->GetFloat(p.name)); break;
      case engine::ParameterType::Int: model.SetInteger(p.id, basic->GetInteger(p.name)); break;
      case engine::ParameterType::Bool: model.SetBool(p.id, basic->GetBool(p.name)); break;
      case engine::ParameterType::Trigger: break;
    }
  }
}

}  // namespace tollmere
