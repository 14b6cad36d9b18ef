/*
 * Shows a requirement list as rows, each bound to one good, and fits the panel's height to the
 * rows that show. UpdateRequirements takes the list, updates or binds rows and marks the layout;
 * RebuildLayout then sorts, measures and places them. A row moves one way, from the unused pool to
 * the using list, and is found again by its good's id. A layout without a showing row hides the
 * panel, and of the methods here only PopUp makes it visible again.
 */
#include "game/requirements/requirements_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "game/foundation/data/collectable_database.h"
#include "game/foundation/data/database.h"
#include "game/requirements/requirement_handler.h"

namespace tollmere {

engine::RectTransform* RequirementsUI::PanelRect() const {
  if (auto* own = panel.Get()) return own;
  return GetObject().Get<engine::RectTransform>();
}

void RequirementsUI::Initialize() {
  if (isInitialized_) return;
  // Handles of destroyed rows go first, because the code below uses the remaining ones without
  // checking them.
  std::erase_if(unusedRequirementRows, [](const engine::Ref<CollectableRow>& row) { return !row; });
  if (unusedRequirementRows.empty() && addRow)
    if (CollectableRow* made = addRow()) unusedRequirementRows.emplace_back(made);
  // The first row's height stands for all rows and replaces the one set on the scene object, which
  // is kept only if there is no row or the row has no rect.
  if (unusedRequirementRows.empty())
    engine::Log::Error("The requirement panel '{}' has no rows", GetObject().Name());
  else if (auto* rect = unusedRequirementRows.front()->GetObject().Get<engine::RectTransform>())
    rowHeight = rect->settings.size.y;
  requirementRowsDictionary_.clear();
  usingRequirementRows_.clear();
  collectableDatabase_ = DatabaseCenter::Get<CollectableDatabase>();
  for (auto& row : unusedRequirementRows) row->GetObject().SetActive(false);
  isInitialized_ = true;
}

void RequirementsUI::LinkRequirementHandler(RequirementHandler& handler) {
  Initialize();
  // Cut before the new list is shown, so the last handler can no longer write into the panel.
  link_.EndWork();
  // A handler that is not set up yet gives null and hides the panel. Its later updates fill the
  // rows, but the panel stays hidden until PopUp.
  UpdateRequirements(handler.GetRequirements());
  handler.OnRequirementsUpdated().Subscribe(
      link_, [this](const std::vector<ItemWithAmount>& requirements) { UpdateRequirements(&requirements); });
}

CollectableRow* RequirementsUI::GetUnusedRow() {
  std::erase_if(unusedRequirementRows, [](const engine::Ref<CollectableRow>& row) { return !row; });
  if (unusedRequirementRows.empty() && addRow) {
    // Goods seen over the panel's life can outnumber the rows placed in it.
    if (CollectableRow* made = addRow()) {
      made->GetObject().SetActive(false);
      unusedRequirementRows.emplace_back(made);
    }
  }
  if (unusedRequirementRows.empty()) {
    engine::Log::Error("The requirement panel '{}' is out of rows", GetObject().Name());
    return nullptr;
  }
  CollectableRow* row = unusedRequirementRows.front().Get();
  unusedRequirementRows.erase(unusedRequirementRows.begin());
  usingRequirementRows_.push_back(row);
  return row;
}

void RequirementsUI::UpdateRequirements(const std::vector<ItemWithAmount>* requirements) {
  if (!requirements) {
    GetObject().SetActive(false);
    return;
  }
  Initialize();
  for (const ItemWithAmount& entry : *requirements) {
    auto bound = requirementRowsDictionary_.find(entry.itemId);
    if (bound != requirementRowsDictionary_.end()) {
      bound->second->UpdateCount(entry.amount);
      MarkLayoutRebuild();
      continue;
    }
    // A good already paid off gets no row, so a panel linked to a partly paid list starts with
    // only what is left.
    if (entry.amount <= 0) continue;
    CollectableRow* row = GetUnusedRow();
    if (!row) continue;
    if (collectableDatabase_ && !collectableDatabase_->Has(entry.itemId))
      engine::Log::Warning("The requirement panel shows good {}, which has no data", entry.itemId);
    row->Setup(entry.itemId, engine::Sprite{}, entry.amount);
    if (dressRow) dressRow(*row);
    requirementRowsDictionary_[entry.itemId] = row;
    MarkLayoutRebuild();
  }
  // An empty list names no good, so the loop above reached no row and the bound ones are set to 0
  // here. A good merely missing from a longer list keeps its last amount.
  if (requirements->empty()) {
    for (CollectableRow* row : usingRequirementRows_) row->UpdateCount(0);
    MarkLayoutRebuild();
  }
  if (layoutRebuildFlag_) RebuildLayout();
}

void RequirementsUI::RebuildLayout() {
  // SetTopPadding may come before Initialize; the padding is then just stored, and the first
  // layout uses it.
  if (!isInitialized_) return;
  layoutRebuildFlag_ = false;
  // One row per good: ids never tie.
  std::ranges::sort(usingRequirementRows_, {}, [](const CollectableRow* row) { return row->CollectableId; });
  const int n = static_cast<int>(std::ranges::count_if(usingRequirementRows_, &CollectableRow::IsShowing));
  const float pitch = rowHeight + spacing;
  // Three showing rows of 20 with spacing 4 and paddings of 10 above and 5 below give a content of
  // 72 and a height of 87. With a heightMin of 100 the content grows to 85, which centres the rows
  // between the paddings.
  float content = pitch * static_cast<float>(n);
  const float height = std::max(content + bottomPadding + topPadding, heightMin);
  content = std::max(content, height - bottomPadding - topPadding);
  height_ = height;
  if (auto* rect = PanelRect()) rect->settings.size.y = height;
  // Measured upwards from the panel's middle; the UI's y runs down. The lowest id ends on top.
  int k = 0;
  for (auto row = usingRequirementRows_.rbegin(); row != usingRequirementRows_.rend(); ++row) {
    if (!(*row)->IsShowing) continue;
    // In the example without a minimum the content's middle lies at -2.5, so k = 0, 1 and 2 give
    // -26.5, -2.5 and 21.5. Only showing rows raise k, so a hidden one leaves no gap.
    const float up = content * 0.5f + bottomPadding - height * 0.5f +
                     (static_cast<float>(k) - static_cast<float>(n - 1) * 0.5f) * pitch;
    if (auto* rect = (*row)->GetObject().Get<engine::RectTransform>()) rect->settings.position.y = -up;
    k++;
  }
  if (n == 0) GetObject().SetActive(false);
}

void RequirementsUI::PopUp() {
  // Has to come before the layout, which hides the panel again when no row shows; the check below
  // relies on that.
  GetObject().SetActive(true);
  Initialize();
  RebuildLayout();
  if (!GetObject().ActiveSelf()) return;  // nothing to show
  engine::RectTransform* rect = PanelRect();
  if (!rect) return;
  // Two running tweens would both write the scale, so the last one ends before it is set to 0.
  popTween_.Kill();
  rect->scale = glm::vec2(0);
  engine::Ref<engine::RectTransform> target(rect);
  popTween_ = engine::Tween::Float(*this, 0, 1, POP_TIME, [target](float s) {
                if (auto* r = target.Get()) r->scale = glm::vec2(s);
              }).Ease(engine::Ease::OutBack);
}

void RequirementsUI::Hide() { GetObject().SetActive(false); }

void RequirementsUI::SetTopPadding(float padding) {
  topPadding = padding;
  RebuildLayout();
}

CollectableRow* RequirementsUI::RowOf(int collectableId) const {
  auto found = requirementRowsDictionary_.find(collectableId);
  return found == requirementRowsDictionary_.end() ? nullptr : found->second;
}

}  // namespace tollmere
