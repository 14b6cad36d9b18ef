#pragma once
// The column at the right of the play screen: the gem counter on top, then one row per kind of good the bag
// has carried, in ascending id, each with its icon and how many are carried now. A row once shown stays for the
// island, with 0 when none of its goods are carried.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/di/injectable.h"
#include "game/goods/inventory.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tollmere {

// Shows a good's icon on an image; the look of goods is not the rules' business.
class IGoodIcons {
 public:
  virtual ~IGoodIcons() = default;
  virtual void ShowIcon(engine::Image& image, int collectableId) = 0;
};

class IResourcesSlot {
 public:
  virtual ~IResourcesSlot() = default;
  virtual int CollectableId() const = 0;
};

class ResourceSlot : public engine::Component, public IResourcesSlot {
 public:
  engine::Ref<engine::Image> resourceIconImage;
  engine::Ref<engine::Text> countText;

  int CollectableId() const override { return collectableId_; }
  void SetCollectable(int collectableId, IGoodIcons* icons);
  void SetCount(int count);
  int Count() const { return count_; }

 private:
  int collectableId_ = -1;
  int count_ = 0;
};

// The gem counter. It may stay hidden until the player has had a gem.
class GemSlot : public engine::Component {
 public:
  engine::Ref<engine::Text> countText;
  bool isAlwaysActive = true;

  void Start() override;
  void InitAlwaysActive();

 private:
  void Show(int count);
};

class ResourcesUI : public engine::Component, public engine::Injectable<ResourcesUI> {
 public:
  // Set on the scene object.
  std::function<ResourceSlot&(engine::Object& parent)> slotTemplate;  // when the pool runs dry
  int space = 100;  // canvas units from one row to the next, downward

  void Inject(IInventoryProvider& player, IGoodIcons* icons);
  void SetUp(IInventory& bag, IGoodIcons* icons);
  void Initialize();
  void UpdateUI();
  void RebuildLayout();
  ResourceSlot& GetResourceSlot(int collectableId);
  engine::Object* GemSlotTransform() const;

  const std::vector<engine::Ref<ResourceSlot>>& SlotsInUse() const { return inUse_; }

 private:
  IInventory* bag_ = nullptr;
  IGoodIcons* icons_ = nullptr;
  std::map<int, int> counts_;
  std::vector<engine::Ref<ResourceSlot>> pool_;
  std::vector<engine::Ref<ResourceSlot>> inUse_;
  engine::Ref<GemSlot> gemSlot_;
};

}  // namespace tollmere
