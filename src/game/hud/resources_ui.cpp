/*
 * Keeps the column of goods in step with the bag. UpdateUI tallies the bag by id, gets a row for
 * each id through GetResourceSlot, and RebuildLayout stacks the rows under the gem counter, which
 * looks after its own number. Rows move from pool_ to inUse_ and are not handed back. Inject or
 * SetUp must come before Initialize, which subscribes to the bag only if it is already set.
 */
#include "game/hud/resources_ui.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/di/container.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/foundation/data/meta_good_database.h"
#include "game/goods/collectable.h"

namespace tollmere {

void ResourceSlot::SetCollectable(int collectableId, IGoodIcons* icons) {
  collectableId_ = collectableId;
  if (auto* image = resourceIconImage.Get(); image && icons) icons->ShowIcon(*image, collectableId);
}

void ResourceSlot::SetCount(int count) {
  count_ = count;
  if (auto* text = countText.Get()) text->SetText(fmt::format("{}", count));
}

void GemSlot::Start() {
  auto* gems = DatabaseCenter::Get<MetaGoodDatabase>();
  if (!gems) return;
  Show(gems->MetaGoodCount());
  gems->OnChangeCount().Subscribe(*this, [this](int count) { Show(count); });
  InitAlwaysActive();
}

void GemSlot::Show(int count) {
  if (auto* text = countText.Get()) text->SetText(fmt::format("{}", count));
}

void GemSlot::InitAlwaysActive() {
  auto* gems = DatabaseCenter::Get<MetaGoodDatabase>();
  // A counter that is always active, or whose player already has hasGood set, is left as it is.
  if (isAlwaysActive || !gems || gems->MetaGoodData().hasGood) return;
  GetObject().SetActive(false);
  // Hidden, the slot cannot listen itself: it is listened for, and shows again with the first gem.
  engine::Ref<engine::Object> self = GetObject();
  // The filter stands before First, so changes that leave hasGood false do not use up the single
  // shot. The subscription is tied to the object rather than to this component.
  gems->OnChangeCount()
      .Where([gems](int) { return gems->MetaGoodData().hasGood; })
      .First()
      .Subscribe(GetObject(), [self] {
        if (self) self->SetActive(true);
      });
}

void ResourcesUI::Inject(IInventoryProvider& player, IGoodIcons* icons) { SetUp(player.Inventory(), icons); }

void ResourcesUI::SetUp(IInventory& bag, IGoodIcons* icons) {
  bag_ = &bag;
  icons_ = icons;
}

void ResourcesUI::Initialize() {
  pool_.clear();
  for (engine::Object* child : GetObject().Children()) {
    // Only slots active in the scene join the pool; they are hidden until a good needs them.
    if (!child->ActiveSelf()) continue;
    if (auto* slot = child->Get<ResourceSlot>()) {
      child->SetActive(false);
      pool_.push_back(*slot);
    }
  }
  if (GemSlot* gem = GetObject().GetInChildren<GemSlot>(true)) gemSlot_ = *gem;
  UpdateUI();
  if (bag_) bag_->OnInventoryUpdated().Subscribe(*this, [this] { UpdateUI(); });
  if (auto* gems = DatabaseCenter::Get<MetaGoodDatabase>())
    gems->OnChangeCount().Subscribe(*this, [this] { UpdateUI(); });
  // UpdateUI skips the layout while no good is carried, so an empty bag still needs this call to
  // place the gem counter.
  RebuildLayout();
}

void ResourcesUI::UpdateUI() {
  // A kind that left the bag shows 0.
  for (auto& slot : inUse_)
    if (slot) counts_[slot->CollectableId()] = 0;
  // Each good in the bag adds one to its id. A bag of 7, 7, 9 with a row already up for 4 tallies
  // 4: 0, 7: 2, 9: 1.
  if (bag_)
    for (const Collectable* good : bag_->GetInventory())
      if (good) counts_[good->Id()]++;
  bool any = false;
  for (auto [id, count] : counts_) {
    ResourceSlot& slot = GetResourceSlot(id);
    slot.SetCount(count);
    slot.GetObject().SetActive(true);
    any |= count > 0;
  }
  // A new row comes only from a good in the bag, so when every count is 0 no row was added.
  if (any) RebuildLayout();
  counts_.clear();
}

ResourceSlot& ResourcesUI::GetResourceSlot(int collectableId) {
  for (auto& slot : inUse_)
    if (slot && slot->CollectableId() == collectableId) return *slot;
  ResourceSlot* slot = nullptr;
  // Pooled slots may have been destroyed; those are dropped until a live one turns up or the pool
  // is empty.
  while (!pool_.empty() && !slot) {
    slot = pool_.front().Get();
    pool_.erase(pool_.begin());
  }
  if (!slot) {
    if (slotTemplate)
      slot = &slotTemplate(GetObject());
    else
      slot = &GetObject().GetScene().Create("ResourceSlot", &GetObject()).Add<ResourceSlot>();
  }
  slot->SetCollectable(collectableId, icons_);
  // The row goes in before the first higher id, or at the end if there is none: 5 joining 3 and 8
  // lands between them. This keeps inUse_ ascending, which the layout relies on.
  auto before = std::find_if(inUse_.begin(), inUse_.end(),
                             [collectableId](auto& s) { return s && s->CollectableId() > collectableId; });
  inUse_.insert(before, *slot);
  return *slot;
}

engine::Object* ResourcesUI::GemSlotTransform() const { return gemSlot_ ? &gemSlot_->GetObject() : nullptr; }

namespace {
void PlaceAt(engine::Object& o, float y) {
  if (auto* rect = o.Get<engine::RectTransform>()) rect->settings.position.y = y;
}
}  // namespace

void ResourcesUI::RebuildLayout() {
  int g = 0;
  if (auto* gem = gemSlot_.Get()) {
    PlaceAt(gem->GetObject(), 0);
    // A visible gem counter takes the first place. With a space of 100, goods start at y 100 below
    // it, or at 0 when it is hidden.
    g = gem->GetObject().ActiveSelf() ? 1 : 0;
  }
  for (size_t i = 0; i < inUse_.size(); i++)
    if (auto* slot = inUse_[i].Get()) PlaceAt(slot->GetObject(), static_cast<float>((static_cast<int>(i) + g) * space));
}

}  // namespace tollmere

// Its injection is made here, so whoever makes one need not see the container.
template class engine::Injectable<tollmere::ResourcesUI>;
