/*
 * Queues yes-or-no questions and shows them one at a time. Ask appends a question and shows it if
 * none is up; an answer, or the end of its asker, clears the shown one, and ShowNext then brings
 * the next or closes the pop-up.
 */
#include "game/screens/choice_popup.h"

#include "engine/core/object.h"

namespace tollmere {

ChoicePopupContext::ChoicePopupContext() {
  yes.Subscribe(*this, [this] { Answer(true); });
  no.Subscribe(*this, [this] { Answer(false); });
  close.Subscribe(*this, [this] { Answer(false); });
}

void ChoicePopupContext::Ask(engine::Lifetime& owner, ChoiceQuestion question, std::function<void(bool)> answer) {
  auto alive = std::make_shared<bool>(true);
  // The asker may end while its question shows (its world closes): the question goes with it.
  std::weak_ptr<ChoicePopupContext*> self = self_;
  engine::Tie tie = owner.OnEnd([alive, self] {
    *alive = false;
    // The pop-up may be gone before the owner ends; the lock then fails and nothing is called.
    if (auto popup = self.lock()) (*popup)->AskerEnded();
  });
  waiting_.push_back({std::move(question), std::move(answer), std::move(tie), alive});
  if (!showing_) ShowNext();
}

void ChoicePopupContext::ShowNext() {
  // Questions whose askers have gone are passed over.
  while (!waiting_.empty() && !*waiting_.front().ownerAlive) waiting_.pop_front();
  if (waiting_.empty()) {
    SetIsOpen(false);
    return;
  }
  showing_ = std::move(waiting_.front());
  waiting_.pop_front();
  Title = showing_->question.title;
  Message = showing_->question.message;
  YesText = showing_->question.yes;
  NoText = showing_->question.no;
  SetIsOpen(true);
}

void ChoicePopupContext::Answer(bool choice) {
  if (!showing_) return;
  Asked asked = std::move(*showing_);
  showing_.reset();
  // The question is settled, so the owner's later end no longer has to reach the pop-up.
  asked.tie.Cut();
  if (*asked.ownerAlive && asked.answer) asked.answer(choice);
  ShowNext();
}

void ChoicePopupContext::AskerEnded() {
  // If the asker's question was still waiting, the one on screen stays, and ShowNext drops the
  // dead entry when its turn comes.
  if (showing_ && !*showing_->ownerAlive) {
    showing_.reset();
    ShowNext();
  }
}

void ChoicePopup::Inject(ChoicePopupContext& context) { context_ = &context; }

}  // namespace tollmere
