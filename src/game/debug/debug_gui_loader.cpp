/*
 * The panel's state is two members, the page shown and whether the menu is open; keys change it in
 * Update, touches in HandleTouches and buttons in OnGUI. Pages are plain pointers the loader does
 * not own, so a page has to unregister before it is destroyed. Update and OnGUI do nothing until
 * SetUp has run.
 */
#include "game/debug/debug_gui_loader.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/time.h"
#include "engine/gui/gui.h"
#include "engine/input/keys.h"
#include "game/debug/debug_gui_utility.h"
#include "game/debug/i_debug_gui.h"
#include "game/foundation/data/game_context.h"

namespace tollmere {

// Replaces the whole list, so pages that join through Register have to do so after this call.
void DebugGUILoader::SetUp(std::vector<IDebugGUI*> pages) {
  pages_ = std::move(pages);
  hasPages_ = true;
}

void DebugGUILoader::Register(IDebugGUI& page) {
  // A page already listed keeps its place, so registering it twice still gives one button.
  if (std::find(pages_.begin(), pages_.end(), &page) == pages_.end()) pages_.push_back(&page);
}

void DebugGUILoader::Unregister(IDebugGUI& page) {
  std::erase(pages_, &page);
  if (shown_ == &page) shown_ = nullptr;  // its world is going: the panel closes rather than show nothing
}

void DebugGUILoader::ShowMobileDebug() {
  shown_ = nullptr;
  showMenu_ = !showMenu_;
  GameContext::SetEnterDebugOnce(true);
}

void DebugGUILoader::Awake() { engine::Gui::Get().OnGui(*this, [this] { OnGUI(); }); }

void DebugGUILoader::Update() {
  if (!hasPages_) return;
  auto& keys = engine::Engine::Current().Service<engine::KeyInput>();
  if (keys.Down(engine::KeyCode::ESCAPE) || (shown_ && keys.Down(shown_->OpenKey()))) {
    shown_ = nullptr;
    showMenu_ = false;
  }
  HandleTouches(engine::Engine::Current().Service<engine::PointerInput>(), engine::Time::UnscaledDelta());
}

void DebugGUILoader::HandleTouches(const engine::PointerInput& input, float seconds) {
  int began = 0;
  for (const engine::PointerEvent& e : input.events) {
    if (e.id == 0) continue;  // the mouse is no finger
    if (e.phase == engine::PointerEvent::Down) {
      if (std::find(fingers_.begin(), fingers_.end(), e.id) == fingers_.end()) fingers_.push_back(e.id);
      began++;
    } else if (e.phase == engine::PointerEvent::Up || e.phase == engine::PointerEvent::Cancel) {
      std::erase(fingers_, e.id);
    }
  }
  // The time is never set back, so once it reaches two seconds the gesture stays armed. The frame
  // that completes it returns here, so opening the menu takes a new landing.
  if (!GestureArmed()) {
    if (static_cast<int>(fingers_.size()) >= GESTURE_FINGERS) armingTime_ += seconds;
    return;
  }
  // Only landings among this frame's events count; fingers already resting on the glass do not.
  if (began >= GESTURE_FINGERS) ShowMobileDebug();
}

void DebugGUILoader::OnGUI() {
  if (!hasPages_) return;
  engine::Gui& gui = engine::Gui::Get();
  const int inner = DebugGUIUtility::InnerWidth();
  if (showMenu_ && !shown_) {
    engine::GuiStyle button = gui.skin.button.Sized(static_cast<float>(inner / 3 - 30), 80, 30);
    gui.BeginArea(DebugGUIUtility::GetArea2());
    // The pick is applied after the area is closed, so the panel's state stays the same throughout
    // the loop and each Begin meets its End.
    IDebugGUI* picked = nullptr;
    // Seven pages give rows starting at 0, 3 and 6; the last holds one button, centred by the
    // flexible space on both sides.
    for (size_t row = 0; row < pages_.size(); row += 3) {
      gui.BeginHorizontal();
      gui.FlexibleSpace();
      for (size_t i = row; i < std::min(row + 3, pages_.size()); i++)
        if (gui.Button(pages_[i]->Name(), button)) picked = pages_[i];
      gui.FlexibleSpace();
      gui.EndHorizontal();
    }
    gui.EndArea();
    if (picked) {
      showMenu_ = false;
      shown_ = picked;
    }
  } else if (shown_) {
    shown_->OnGUI();
  }
  // After a pick this pass goes on to draw "Back", while the page's own controls first appear in
  // the next pass.
  if (!showMenu_ && !shown_) return;
  gui.BeginArea(DebugGUIUtility::GetBackButtonArea());
  if (gui.Button("Back", gui.skin.button.Sized(100, 80, 30))) {
    if (shown_) {
      shown_ = nullptr;
      showMenu_ = true;
    } else {
      showMenu_ = false;
    }
  }
  gui.EndArea();
}

}  // namespace tollmere
