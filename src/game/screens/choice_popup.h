#pragma once
// The choice pop-up: a question with two answers, asked by any feature that needs a yes or a no.
// One question shows at a time; one asked meanwhile waits its turn, and an answer reaches only its own asker.
#include <deque>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/di/container.h"
#include "engine/reactive/property.h"
#include "game/foundation/screens_common/contexts.h"

namespace tollmere {

struct ChoiceQuestion {
  std::string title;
  std::string message;
  std::string yes = "Yes";
  std::string no = "No";
};

class ChoicePopupContext : public Contexts::PopUpContext {
 public:
  ChoicePopupContext();
  engine::Property<std::string> Title, Message, YesText, NoText;
  engine::Subject<engine::Unit> yes, no;  // the two buttons' commands; closing counts as no

  // `answer` hears true or false once, unless its owner ends first.
  void Ask(engine::Lifetime& owner, ChoiceQuestion question, std::function<void(bool)> answer);
  size_t Waiting() const { return waiting_.size(); }

 private:
  struct Asked {
    ChoiceQuestion question;
    std::function<void(bool)> answer;
    engine::Tie tie;
    std::shared_ptr<bool> ownerAlive;
  };
  void ShowNext();
  void Answer(bool choice);
  void AskerEnded();
  std::deque<Asked> waiting_;
  std::optional<Asked> showing_;
  std::shared_ptr<ChoicePopupContext*> self_ = std::make_shared<ChoicePopupContext*>(this);
};

// The pop-up's screen, kept in the loading scene; it shows while its context is open.
class ChoicePopup : public engine::Component, public engine::Injectable<ChoicePopup> {
 public:
  void Inject(ChoicePopupContext& context);
  ChoicePopupContext* Context() const { return context_; }

 private:
  ChoicePopupContext* context_ = nullptr;
};

}  // namespace tollmere
