/*
 * Runs the check point bar: set-up matches the row of points to the dragon's level count, sizes
 * and fills the gauge, then listens for finished level-ups. A finished level-up tweens the gauge
 * to the new level, and only when that tween completes does the level's mark pop in. The two panel
 * switches go through one shared sequence, so a new switch replaces a running one. Inject comes
 * before Initialize, because the island's id and the levels are read from what it stores.
 */
#include "game/hud/progress_ui.h"

#include <fmt/format.h>

#include "engine/di/container.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/tween/sequence.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"

namespace tollmere {

void ProgressCheckPoint::Initialize(bool checked) {
  if (auto* mark = checkMark.Get()) {
    // A pop still running would go on writing the scale after it is set to 1, so it is killed
    // first.
    engine::Tween::Kill(*mark);
    mark->SetLocalScale(1);
    mark->SetActive(checked);
  }
}

void ProgressCheckPoint::Check() {
  auto* mark = checkMark.Get();
  if (!mark) return;
  mark->SetActive(true);
  // The pop grows from 0, and OutBack carries it a little past 1 before it settles.
  mark->SetLocalScale(0);
  engine::Tween::Scale(*mark, 1, POP_TIME).Ease(engine::Ease::OutBack);
  if (checkSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(checkSFXId, glm::vec3(0)));
}

bool ProgressCheckPoint::IsChecked() const { return checkMark && checkMark->ActiveSelf(); }

void ProgressUI::Inject(World& world, IAlphaProgress& alphaDragon) {
  world_ = world;
  alphaDragon_ = &alphaDragon;
}

float ProgressUI::GetFillAmount(int currentLevel, int levelCount) {
  // A dragon of one level has no way to go: its gauge stays empty rather than divide by zero.
  if (levelCount < 2) return 0;
  // The gauge spans the gaps between points, one fewer than the levels: with 5 levels, level 2
  // gives 2 / 4 = 0.5 and the last, level 4, gives 1.
  return static_cast<float>(currentLevel) / static_cast<float>(levelCount - 1);
}

void ProgressUI::Initialize() {
  if (auto* label = stageNameParamsManager.Get()) label->SetParam(ISLAND_PARAM, fmt::format("{}", world_.id));
  if (auto* invasion = invasionUIParent.Get()) invasion->SetActive(false);
  if (auto* points = checkPointsParent.Get()) points->SetActive(true);
  InitializeCheckPoints();
}

void ProgressUI::InitializeCheckPoints() {
  if (!alphaDragon_) {
    engine::Log::Error("ProgressUI: no alpha dragon to follow");
    return;
  }
  checkPoints_.clear();
  for (ProgressCheckPoint* point : GetObject().GetAllInChildren<ProgressCheckPoint>())
    checkPoints_.push_back(*point);
  int levelCount = alphaDragon_->LevelCount();
  int current = alphaDragon_->CurrentLevel();
  if (checkPoints_.empty()) {
    engine::Log::Error("ProgressUI: the bar has no check point to copy");
    return;
  }
  engine::Object* parent = checkPoints_.front()->GetObject().Parent();
  // Points already in the scene are reused in order and the shortfall is made by copyCheckPoint.
  // With no copier, or no parent to copy under, the row stays shorter than the level count.
  for (int i = 0; i < levelCount; i++) {
    if (static_cast<int>(checkPoints_.size()) < i + 1) {
      if (!copyCheckPoint || !parent) break;
      checkPoints_.push_back(copyCheckPoint(*parent));
    }
    if (auto* point = checkPoints_[i].Get()) {
      point->level = i;
      // Levels count from 0 and the current one is already reached: at level 2 the marks of points
      // 0, 1 and 2 show.
      point->Initialize(i <= current);
    }
  }
  // Spare points are hidden but stay in the list. A negative count is raised to 0 first, as the
  // cast would turn it into a huge index and hide nothing.
  for (size_t i = static_cast<size_t>(std::max(levelCount, 0)); i < checkPoints_.size(); i++)
    if (auto* point = checkPoints_[i].Get()) point->GetObject().SetActive(false);

  // One step per gap: points 80 wide and 5 levels give (80 + 20) * 4 = 400.
  if (auto* gauge = gaugeRect.Get())
    if (auto* first = checkPoints_.front()->GetObject().Get<engine::RectTransform>())
      gauge->settings.size.x = (first->settings.size.x + GAUGE_SPACING) * static_cast<float>(std::max(levelCount - 1, 0));
  if (auto* image = gaugeImage.Get()) image->settings.amount = GetFillAmount(current, levelCount);

  alphaDragon_->OnLevelUpSequenceDone().Subscribe(*this, [this] { OnLevelUpSequenceDone(); });
}

void ProgressUI::OnLevelUpSequenceDone() {
  int level = alphaDragon_->CurrentLevel();
  float to = GetFillAmount(level, alphaDragon_->LevelCount());
  // Two fills must not write the amount at once; the new one goes on from wherever the old one
  // left the gauge.
  fill_.Kill();
  engine::Ref<engine::Image> image = gaugeImage;
  if (!image) return;
  fill_ = engine::Tween::Float(
              *this, [image] { return image ? image->settings.amount : 0.f; },
              [image](float v) {
                if (image) image->settings.amount = v;
              },
              to, FILL_TIME)
              .Ease(engine::Ease::OutQuad)
              .OnComplete(*this, [this, level] {
                // The level is the one read when the fill began. It is checked against the list
                // because the row can be shorter than the level count.
                if (level >= 0 && level < static_cast<int>(checkPoints_.size()))
                  if (auto* point = checkPoints_[level].Get()) point->Check();
              });
}

void ProgressUI::Swap(engine::Object* from, engine::Object* to) {
  if (!from || !to) return;
  swap_.Kill();
  to->SetActive(true);
  to->SetLocalScale(0);
  engine::Ref<engine::Object> hidden = *from;
  engine::Sequence swap(*this);
  // The old panel shrinks and is switched off before the new one grows. The new one is active from
  // the start but unseen at scale 0, which also undoes the 0 an earlier swap left on it.
  swap.Append(engine::Tween::Scale(*from, 0, SHRINK_TIME).Ease(engine::Ease::InBack))
      .AppendCallback(*this, [hidden] {
        if (hidden) hidden->SetActive(false);
      })
      .Append(engine::Tween::Scale(*to, 1, GROW_TIME).Ease(engine::Ease::OutBack));
  swap_ = swap;
}

void ProgressUI::SwitchToInvasionUI() { Swap(checkPointsParent.Get(), invasionUIParent.Get()); }
void ProgressUI::SwitchToCheckPointsUI() { Swap(invasionUIParent.Get(), checkPointsParent.Get()); }

}  // namespace tollmere

// Its injection is made here, so whoever makes one need not see the container.
template class engine::Injectable<tollmere::ProgressUI>;
