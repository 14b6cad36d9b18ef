#include "game/tutorials/tutorial_handler.h"

#include <fmt/format.h>

#include <memory>

#include "engine/di/container.h"
#include "engine/reactive/subscription.h"
#include "game/foundation/events/event_broadcaster.h"
#include "game/foundation/events/events.h"
#include "game/foundation/save/save_store.h"

namespace tollmere {

std::string TutorialHandler::GetSaveKey(int id) { return fmt::format("tutorial_{}", id); }
bool TutorialHandler::HaveCompleted(int id) { return Prefs::HasKey(GetSaveKey(id)); }
void TutorialHandler::SetCompleted(int id) { Prefs::SetInt(GetSaveKey(id), 1); }

void TutorialHandler::Initialize() {
  for (ITutorial* tutorial : tutorials_) {
    if (!tutorial || HaveCompleted(tutorial->Id())) continue;
    tutorial->OnTutorialStart().Subscribe(*this, [this, tutorial] { OnTutorialStarted(*tutorial); });
    tutorial->Activate();
  }
  // The arrow stays out of the intro's pictures.
  EventBroadcaster::GetSubject<Events::StageIntroStart>().Subscribe(*this, [this] {
    if (auto* arrow = tutorialArrow.Get()) arrow->SetInvisible(true);
    EventBroadcaster::GetSubject<Events::StageIntroDone>().First().Subscribe(*this, [this] {
      if (auto* arrow = tutorialArrow.Get()) arrow->SetInvisible(false);
    });
  });
}

void TutorialHandler::OnTutorialStarted(ITutorial& tutorial) {
  auto run = std::make_shared<engine::Subscription>();
  *run = tutorial.Target().Subscribe(*this, [this](engine::Ref<engine::Object> target) {
    if (auto* arrow = tutorialArrow.Get()) arrow->SetTarget(target.Get());
  });
  int id = tutorial.Id();
  // Each start adds an end listener of its own for the rest of the scene, so a tutorial started twice ends twice.
  tutorial.OnTutorialEnd().Subscribe(*this, [this, run, id] {
    run->Dispose();
    SetCompleted(id);
    if (auto* arrow = tutorialArrow.Get()) arrow->Deactivate();
    if (completedSFXId >= 0) EventBroadcaster::Broadcast(Events::PlaySFX(completedSFXId, glm::vec3(0)));
    EventBroadcaster::Broadcast(Events::TutorialCompleted{.id = id});
  });
}

}  // namespace tollmere

// Its injection is made here, so whoever makes one need not see the container.
template class engine::Injectable<tollmere::TutorialHandler>;
