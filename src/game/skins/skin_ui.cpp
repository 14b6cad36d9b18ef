/*
 * Shows the previewed skin on a 3D figure and keeps its price and buy button up to date. SkinUI
 * passes each preview change from the screen's context to SkinPreviewModel, which builds a look on
 * first request, keeps it by skin id and from then on only switches it on and off.
 * SkinPreviewUISetter works apart from the figure: it gets its skin through OnValue and refreshes
 * when the gem count changes or a skin is gained.
 */
#include "game/skins/skin_ui.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/layers.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/di/container.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/player/player_mesh_control.h"
#include "game/skins/skin_ui_context.h"

namespace tollmere {

// Empties the slot it is given, so ShownHat or ShownModel returns null afterwards. The object
// itself stays in its map for the next showing.
void SkinPreviewModel::Hide(engine::Ref<engine::Object>& shown) {
  if (engine::Object* o = shown.Get()) o->SetActive(false);
  shown = nullptr;
}

// Any type other than Model is worn as a hat; null leaves the figure as it is.
void SkinPreviewModel::SetSkin(const SkinData* skin) {
  if (!skin) return;
  if (skin->skinType == SkinType::Model) SetModel(*skin);
  else SetHat(*skin);
}

void SkinPreviewModel::SetHat(const SkinData& skin) {
  Hide(viewModel_);
  if (auto* plain = defaultCharacter.Get()) plain->SetActive(true);
  if (!hats_.contains(skin.id)) AddHatObject(skin);
  auto found = hats_.find(skin.id);
  if (found == hats_.end() || !found->second) return;
  // The old hat goes off before the new one comes on. When the same hat is chosen twice both are
  // one object, and the other order would leave it hidden.
  Hide(viewHat_);
  found->second->SetActive(true);
  viewHat_ = found->second;
}

void SkinPreviewModel::SetModel(const SkinData& skin) {
  if (auto* plain = defaultCharacter.Get()) plain->SetActive(false);
  if (!models_.contains(skin.id)) AddModelObject(skin);
  auto found = models_.find(skin.id);
  if (found == models_.end() || !found->second) return;
  Hide(viewModel_);
  found->second->SetActive(true);
  viewModel_ = found->second;
}

// The whole build goes on the preview layer, so that only the preview's camera sees it.
engine::Object* SkinPreviewModel::Build(const SkinData& skin, engine::Object* parent) {
  std::string path = std::string(PlayerMeshControl::SKIN_FOLDER) + skin.skinPrefab;
  const engine::Template* look = engine::Engine::Current().Service<engine::Resources>().LoadTemplate(path);
  if (!look) return nullptr;
  engine::Object& built = engine::Instantiate(*look, parent);
  built.SetLayerInChildren(engine::Layers::Get(LAYER));
  built.SetActive(true);
  return &built;
}

// Only a successful build is stored, so a failed one is tried again at the next request. On
// failure the earlier hat is hidden, so that it does not pass for the chosen skin.
engine::Object* SkinPreviewModel::AddHatObject(const SkinData& skin) {
  engine::Object* hat = Build(skin, hatTransform.Get());
  if (hat) hats_[skin.id] = *hat;
  else Hide(viewHat_);
  return hat;
}

engine::Object* SkinPreviewModel::AddModelObject(const SkinData& skin) {
  engine::Object* model = Build(skin, spawnTransform.Get());
  if (model) models_[skin.id] = *model;
  else Hide(viewModel_);
  return model;
}

void SkinUI::Inject(Contexts::Skin::SkinUIContext& context) {
  context_ = &context;
  // Ends with the preview figure's object.
  if (auto* preview = previewModel.Get())
    context.OnChangePreviewSkin().Subscribe(preview->GetObject(), [this](const SkinData* skin) {
      if (auto* model = previewModel.Get()) model->SetSkin(skin);
    });
}

// Each database is fetched and subscribed to in the same step, and only while its pointer is null,
// so repeated calls add no second subscription. One that is missing at Start is tried again at the
// next OnValue.
bool SkinPreviewUISetter::LoadDatabase() {
  if (!metaGoodDatabase_)
    if ((metaGoodDatabase_ = DatabaseCenter::Get<MetaGoodDatabase>()))
      metaGoodDatabase_->OnChangeCount().Subscribe(GetObject(), [this](int) { RestoreUI(); });
  if (!skinDatabase_)
    if ((skinDatabase_ = DatabaseCenter::Get<SkinDatabase>()))
      skinDatabase_->OnGetSkin().Subscribe(GetObject(), [this](const SkinData&) { RestoreUI(); });
  return metaGoodDatabase_ && skinDatabase_;
}

void SkinPreviewUISetter::OnValue(const SkinData* skin) {
  // Stored before the databases are checked, so a later RestoreUI has the skin to work with.
  skin_ = skin;
  if (!LoadDatabase()) return;
  if (skin) RestoreUI();
  else if (auto* buy = buyButton.Get()) buy->GetObject().SetActive(false);
}

void SkinPreviewUISetter::RestoreUI() {
  if (!skin_ || !skinDatabase_ || !metaGoodDatabase_) return;
  if (auto* price = priceText.Get()) price->SetText(std::to_string(static_cast<int>(skin_->priceCount)));
  auto* buy = buyButton.Get();
  if (!buy) return;
  // The same rule as SkinUIContext::IsBuyShown, and the line for interactable matches CanBuy.
  // Change them together, or the button and the purchase will disagree.
  bool shown = skin_->skinPriceType == SkinPriceType::Gem && !skinDatabase_->HasSkin(skin_->id);
  buy->GetObject().SetActive(shown);
  if (shown) buy->interactable = skin_->priceCount <= metaGoodDatabase_->MetaGoodCount();
}

}  // namespace tollmere
