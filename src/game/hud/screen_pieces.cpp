/*
 * Four widgets that turn a bound value into what is seen. Two show goods in rows taken from a
 * fixed set and size their panel to the rows on show; goods beyond the set get no row. The other
 * two tween on an open flag and kill the tween still running before starting the next, so quick
 * changes do not fight. Positions are written with y running down, so a row higher up has a
 * smaller y.
 */
#include "game/hud/screen_pieces.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tollmere {

namespace {
engine::RectTransform* RectOf(engine::Object& o) { return o.Get<engine::RectTransform>(); }
}  // namespace

void ItemListBubble::OnValueChanged(std::vector<ItemWithAmount>& list) {
  // Descending ids put the highest in rows[0], the bottom line. When the list is longer than the
  // rows, it is the lowest ids that go unshown.
  std::sort(list.begin(), list.end(), [](auto& a, auto& b) { return a.itemId > b.itemId; });
  // All rows are hidden first, so none is left over from a longer list.
  for (auto& row : rows)
    if (row) row->GetObject().SetActive(false);
  for (size_t i = 0; i < list.size() && i < rows.size(); i++) {
    ItemRow* row = rows[i].Get();
    if (!row) continue;
    row->GetObject().SetActive(true);
    if (auto* image = row->iconImage.Get(); image && icons) icons->ShowIcon(*image, list[i].itemId);
    if (auto* text = row->countText.Get()) text->SetText(fmt::format("+{}", list[i].amount));
  }
  RebuildLayout();
}

void ItemListBubble::RebuildLayout() {
  int k = 0;
  for (auto& row : rows) {
    if (!row || !row->GetObject().ActiveSelf()) continue;
    // Negative y climbs from the bottom: with bottomPadding 10, rowHeight 40 and spacing 5, the
    // rows stand at -10, -55 and -100. Only active rows advance k, so a missing row leaves no gap.
    if (auto* rect = RectOf(row->GetObject())) rect->settings.position = {0, -(bottomPadding + (rowHeight + spacing) * k)};
    k++;
  }
  if (auto* rect = RectOf(GetObject()))
    rect->settings.size.y = bottomPadding + topPadding + (rowHeight + spacing) * static_cast<float>(k - 1);
}

void ItemWithAmountUI::Initialize() {
  // Both Awake and PopUp call this, and whichever comes first does the work.
  if (initialized_) return;
  initialized_ = true;
  // The height of the first pooled row replaces the rowHeight set on the object; with an empty
  // pool the set value stands.
  if (!unusedRequirementRows.empty())
    if (auto* first = unusedRequirementRows.front().Get())
      if (auto* rect = RectOf(first->GetObject())) rowHeight = rect->settings.size.y;
  for (auto& row : unusedRequirementRows)
    if (row) row->GetObject().SetActive(false);
}

void ItemWithAmountUI::UpdateRequirements(const std::vector<ItemWithAmount>* requirements) {
  // Null hides the whole panel, while an empty list sets the rows in use to 0. A good merely
  // absent from a list with entries keeps its last count.
  if (!requirements) {
    Hide();
    return;
  }
  if (requirements->empty()) {
    for (auto& row : inUse_)
      if (row) row->UpdateCount(0);
    MarkLayoutRebuild();
  }
  for (const ItemWithAmount& entry : *requirements) {
    auto used = std::find_if(inUse_.begin(), inUse_.end(), [&](auto& r) { return r && r->CollectableId == entry.itemId; });
    if (used != inUse_.end()) {
      (*used)->UpdateCount(entry.amount);
      MarkLayoutRebuild();
      continue;
    }
    // A good without a row gets one only if its amount is above 0 and the pool still has rows.
    if (entry.amount <= 0 || unusedRequirementRows.empty()) continue;
    engine::Ref<CollectableRow> row = unusedRequirementRows.front();
    unusedRequirementRows.erase(unusedRequirementRows.begin());
    if (!row) continue;
    row->Setup(entry.itemId, {}, entry.amount);
    if (auto* image = row->iconImage.Get(); image && icons) icons->ShowIcon(*image, entry.itemId);
    inUse_.push_back(row);
    MarkLayoutRebuild();
  }
  // Entries only mark the layout, so it is rebuilt once however many changed.
  if (rebuild_) RebuildLayout();
}

void ItemWithAmountUI::RebuildLayout() {
  rebuild_ = false;
  // SetTopPadding can arrive before Initialize, when the row height is not yet measured; PopUp
  // lays out again afterwards.
  if (!initialized_) return;
  std::sort(inUse_.begin(), inUse_.end(),
                   [](auto& a, auto& b) { return (a ? a->CollectableId : 0) < (b ? b->CollectableId : 0); });
  int shown = 0;
  for (auto& row : inUse_)
    if (row && row->IsShowing) shown++;
  if (shown == 0) {
    Hide();
    return;
  }
  float step = rowHeight + spacing;
  float content = step * static_cast<float>(shown);
  // With a step of 50, two rows and paddings of 10, content is 100 and height 120. A heightMin of
  // 200 raises the height to 200 and content to 180, so the rows stay centred between the
  // paddings.
  float height = std::max(content + bottomPadding + topPadding, heightMin);
  content = std::max(content, height - bottomPadding - topPadding);
  if (auto* rect = RectOf(GetObject())) rect->settings.size.y = height;
  // From the highest id down: in a screen whose y runs down, the lowest id ends on top.
  int k = 0;
  for (auto it = inUse_.rbegin(); it != inUse_.rend(); ++it) {
    CollectableRow* row = it->Get();
    if (!row || !row->IsShowing) continue;
    // The offset is from the panel's centre, upward. In the case of height 120 and content 100,
    // the first two terms less half the height cancel to 0, and the rows get -25 and 25, written
    // as y 25 and -25.
    float up = content / 2 + bottomPadding - height / 2 + (static_cast<float>(k) - (shown - 1) / 2.f) * step;
    if (auto* rect = RectOf(row->GetObject())) rect->settings.position.y = -up;
    k++;
  }
}

void ItemWithAmountUI::PopUp() {
  GetObject().SetActive(true);
  Initialize();
  // With no row on show this hides the panel again straight after it was activated.
  RebuildLayout();
  GetObject().SetLocalScale(0);
  engine::Tween::Scale(GetObject(), 1, 0.5f).Ease(engine::Ease::OutBack);
}

void ItemWithAmountUI::Hide() { GetObject().SetActive(false); }

void UIScaleOpen::OnValueChanged(bool open) {
  tween_.Kill();
  tween_ = engine::Tween::Scale(GetObject(), open ? 1.f : 0.f, TIME).Ease(open ? engine::Ease::OutBack : engine::Ease::InBack);
}

void PopUpCanvas::OnValueChanged(bool open) {
  sequence_.Kill();
  engine::Ref<engine::Image> dim = screenImage;
  auto fade = [this, dim](float to) {
    return engine::Tween::Float(
        *this, [dim] { return dim ? dim->settings.colour.a : 0.f; },
        [dim](float a) {
          if (dim) dim->settings.colour.a = a;
        },
        to, TIME);
  };
  if (open) {
    // A first value of open clears the flag too, so the close that follows is animated.
    firstValue_ = false;
    if (auto* c = GetObject().Get<engine::Canvas>()) c->SetEnabled(true);
    engine::Sequence show(*this);
    show.Append(fade(DIM_ALPHA));
    if (auto* window = windowRect.Get()) {
      // The window grows from 0 on each opening, even one that interrupts a close, whereas the dim
      // fades on from its present alpha.
      window->SetLocalScale(0);
      show.Join(engine::Tween::Scale(*window, 1, TIME).Ease(engine::Ease::OutBack));
    }
    show.Unscaled();
    sequence_ = show;
    return;
  }
  // The canvas is switched off at once; the dim's alpha and the window's scale are left as they
  // were.
  if (firstValue_) {
    firstValue_ = false;
    if (auto* c = GetObject().Get<engine::Canvas>()) c->SetEnabled(false);
    return;
  }
  engine::Sequence close(*this);
  close.Append(fade(0));
  if (auto* window = windowRect.Get()) close.Join(engine::Tween::Scale(*window, 0, TIME).Ease(engine::Ease::InBack));
  // The canvas goes off only after the fade, or the close would not be seen. Opening again before
  // then kills the sequence and this step with it.
  close.AppendCallback(*this, [this] {
    if (auto* c = GetObject().Get<engine::Canvas>()) c->SetEnabled(false);
  });
  close.Unscaled();
  sequence_ = close;
}

}  // namespace tollmere
