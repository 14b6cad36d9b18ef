/*
 * Fills the bubble from the evolution handler's current level: once when the handler is ready, and
 * again after each finished evolution. Refresh rewrites the level text, replaces the reward icon
 * and adjusts the panel's top padding to match.
 */
#include "game/alpha/alpha_dragon_requirement_bubble.h"

#include "engine/di/container.h"
#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/locale/terms.h"
#include "game/alpha/alpha_dragon_evolution.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/level_up_reward_database.h"
#include "game/requirements/requirements_ui.h"

namespace tollmere {

RequirementsUI* AlphaDragonRequirementBubble::Panel() const {
  if (RequirementsUI* ui = requirementsUI.Get()) return ui;
  return GetObject().Get<RequirementsUI>();
}

void AlphaDragonRequirementBubble::Start() {
  // Read before the first Refresh can change it, since later paddings are worked out from this
  // value.
  if (RequirementsUI* ui = Panel()) _originalTopPadding = ui->TopPadding();
  AlphaDragonEvolutionHandler* handler = alphaDragonEvolutionHandler.Get();
  if (!handler) return;
  // The handler may be ready before or after this Start; checking the flag first avoids waiting
  // for a signal that has already passed.
  if (handler->IsInitialized())
    Refresh();
  else
    handler->OnInitialized().First().Subscribe(*this, [this] { Refresh(); });
  // After the evolution, not at its start: the bubble is hidden meanwhile and pops with the new numbers.
  handler->OnLevelUpSequenceDone().Subscribe(*this, [this] { Refresh(); });
}

void AlphaDragonRequirementBubble::Refresh() {
  AlphaDragonEvolutionHandler* handler = alphaDragonEvolutionHandler.Get();
  if (!handler) return;
  // The next level, not the current one: a dragon at level 0 shows 1.
  shownLevel_ = handler->CurrentLevel() + 1;
  if (engine::Text* text = levelText.Get())
    text->settings.text = engine::Terms::Fill(levelFormat, {{"level", std::to_string(shownLevel_)}});

  engine::Object* point = levelUpResultImagePoint.Get();
  if (!point) return;
  // The old icon goes before the new one is asked for, so that repeated refreshes do not stack
  // icons.
  if (engine::Object* old = _currentRewardImage.Get()) old->Destroy();
  _currentRewardImage = nullptr;
  LevelUpReward reward;
  if (auto* rewards = DatabaseCenter::Get<AlphaDragonLevelUpRewardDatabase>())
    reward = rewards->GetLevelUpRewardResources(_worldId, shownLevel_, point);
  RequirementsUI* ui = Panel();
  if (!reward.icon) {
    point->SetActive(false);
    if (ui) ui->SetTopPadding(_originalTopPadding);
  } else {
    point->SetActive(true);
    _currentRewardImage = reward.icon;
    // Added to the original padding, not the present one, so refreshes do not add up: 1 becomes
    // 2.35 each time with the default 1.35.
    if (ui) ui->SetTopPadding(_originalTopPadding + rewardPadding);
  }
  rewardTerm_ = reward.textTerm;
  if (engine::Text* text = rewardText.Get()) {
    auto& terms = engine::Engine::Current().Service<engine::Terms>();
    text->settings.text = rewardTerm_.empty() ? std::string() : terms.Get(rewardTerm_);
    // Moves the words to the last place among their siblings: with three children, index 2.
    text->GetObject().SetSiblingIndex(int(text->GetObject().Parent() ? text->GetObject().Parent()->Children().size() : 0) - 1);
  }
}

}  // namespace tollmere

template class engine::Injectable<tollmere::AlphaDragonRequirementBubble>;
