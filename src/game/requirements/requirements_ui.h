#pragma once
// The world-space panel over a payable thing (alpha dragon, nest, locked work place, merchant): one row per
// good still wanted, its icon and the amount left, the lowest good id on top. It follows one handler, so the
// numbers count down as the player pays. A row stays bound to its good for the panel's life and shows while its
// amount is above 0; a panel out of rows makes one more.
#include <functional>
#include <map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/ref.h"
#include "engine/tween/tween.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/data/item_with_amount.h"
#include "game/foundation/screens_common/collectable_row.h"

namespace tollmere {

class CollectableDatabase;
class RequirementHandler;

class RequirementsUI : public engine::Component {
 public:
  static constexpr float POP_TIME = 0.5f;

  // Set on the scene object: the rows not bound yet (at least one), and the layout in the panel's units.
  std::vector<engine::Ref<CollectableRow>> unusedRequirementRows;
  float topPadding = 0, bottomPadding = 0, spacing = 0, rowHeight = 0, heightMin = 0;
  engine::Ref<engine::RectTransform> panel;  // whose height follows the rows; the own object's when unset
  // Makes one more row in the panel, for a panel whose rows are all bound; the look sets it.
  std::function<CollectableRow*()> addRow;
  // Dresses a row newly bound to its good (its icon); the look sets it.
  std::function<void(CollectableRow& row)> dressRow;

  // Initialises the panel, shows the handler's list and follows its updates (a new link replaces the last).
  void LinkRequirementHandler(RequirementHandler& handler);
  // Null hides the panel.
  void UpdateRequirements(const std::vector<ItemWithAmount>* requirements);
  void PopUp();  // shows, lays out and scales it up
  void Hide();

  float TopPadding() const { return topPadding; }
  void SetTopPadding(float padding);  // lays the panel out again at once
  void MarkLayoutRebuild() { layoutRebuildFlag_ = true; }

  // Read by the look and the tests.
  CollectableRow* RowOf(int collectableId) const;
  const std::vector<CollectableRow*>& UsingRows() const { return usingRequirementRows_; }
  float Height() const { return height_; }

 private:
  void Initialize();
  void RebuildLayout();
  CollectableRow* GetUnusedRow();
  engine::RectTransform* PanelRect() const;

  std::map<int, CollectableRow*> requirementRowsDictionary_;
  std::vector<CollectableRow*> usingRequirementRows_;
  bool layoutRebuildFlag_ = false;
  bool isInitialized_ = false;
  float height_ = 0;
  CollectableDatabase* collectableDatabase_ = nullptr;
  engine::Lifetime link_;  // the subscription to the linked handler
  engine::Tween popTween_;
};

}  // namespace tollmere
