#pragma once
// Small pieces of screens and world widgets: a bubble listing goods with amounts, a panel of goods counts, a
// scale-in for a bound flag, and a dimmed pop-up window. Each reacts to the value it is bound to.
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "game/foundation/data/item_with_amount.h"
#include "game/foundation/screens_common/collectable_row.h"
#include "game/hud/resources_ui.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace tollmere {

// One line of a list bubble: a good's icon and "+amount".
class ItemRow : public engine::Component {
 public:
  engine::Ref<engine::Image> iconImage;
  engine::Ref<engine::Text> countText;
};

// Rows stacked from the bottom up, highest good id at the bottom; the bubble's height follows its rows.
class ItemListBubble : public engine::Component {
 public:
  std::vector<engine::Ref<ItemRow>> rows;
  float topPadding = 0, bottomPadding = 0, spacing = 0, rowHeight = 0;
  IGoodIcons* icons = nullptr;

  void OnValueChanged(std::vector<ItemWithAmount>& list);  // sorts the list it is given
  void RebuildLayout();
};

// A panel of goods counts, a row per good still above 0, centred in the panel in ascending id.
class ItemWithAmountUI : public engine::Component {
 public:
  std::vector<engine::Ref<CollectableRow>> unusedRequirementRows;  // the pool
  float topPadding = 0, bottomPadding = 0, spacing = 0, rowHeight = 0, heightMin = 0;
  IGoodIcons* icons = nullptr;

  void Initialize();
  void UpdateRequirements(const std::vector<ItemWithAmount>* requirements);
  void RebuildLayout();
  void MarkLayoutRebuild() { rebuild_ = true; }
  void PopUp();
  void Hide();
  float TopPadding() const { return topPadding; }
  void SetTopPadding(float padding) {
    topPadding = padding;
    RebuildLayout();
  }
  const std::vector<engine::Ref<CollectableRow>>& RowsInUse() const { return inUse_; }

  void Awake() override { Initialize(); }

 private:
  std::vector<engine::Ref<CollectableRow>> inUse_;
  bool rebuild_ = false, initialized_ = false;
};

// Scales its object in (true) or out (false).
class UIScaleOpen : public engine::Component {
 public:
  static constexpr float TIME = 0.5f;
  void OnValueChanged(bool open);

 private:
  engine::Tween tween_;
};

// A window over a dimmed screen; a first value of closed hides it without a show.
class PopUpCanvas : public engine::Component {
 public:
  static constexpr float TIME = 0.35f, DIM_ALPHA = 0.7f;
  engine::Ref<engine::Image> screenImage;
  engine::Ref<engine::Object> windowRect;

  void OnValueChanged(bool open);

 private:
  engine::Tween sequence_;
  bool firstValue_ = true;
};

}  // namespace tollmere
