/*
 * Finds the buttons a tap would reach and picks one by a table of rules. VisibleButtons walks the
 * loaded scenes, projects each candidate's centre to the screen and asks the UI system what lies
 * there. ButtonToTap then matches the result against the rules, whose order is their priority.
 */
#include "screens.h"

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace playtest {

namespace {

// A screen-space canvas needs only its scale; any other is projected through the UI camera. There
// is no point when w is not positive, since dividing by it would mirror what lies behind the
// camera onto the screen.
std::optional<glm::vec2> ScreenPoint(const engine::Canvas& canvas, glm::vec2 canvasPoint) {
  auto& ui = engine::UiSystem::Get();
  if (canvas.settings.space == engine::CanvasSpace::Screen) return canvasPoint * canvas.Scale();
  glm::vec4 clip = ui.screen.camera * canvas.ToWorld() * glm::vec4(canvasPoint, 0, 1);
  if (clip.w <= 1e-6f) return std::nullopt;
  glm::vec2 ndc = glm::vec2(clip) / clip.w;
  // Clip space has y up and the screen has y down, hence 1 - ndc.y: on a 1000 by 500 screen, ndc
  // (0, 1) becomes (500, 0).
  return glm::vec2((ndc.x + 1) / 2 * ui.screen.size.x, (1 - ndc.y) / 2 * ui.screen.size.y);
}

// An object counts as being under itself, so a button whose own graphic is hit passes as well as
// one hit on its label.
bool Under(const engine::Object* o, const engine::Object& top) {
  for (; o; o = o->Parent())
    if (o == &top) return true;
  return false;
}

}  // namespace

std::vector<SeenButton> VisibleButtons() {
  std::vector<SeenButton> seen;
  auto& ui = engine::UiSystem::Get();
  for (auto& scene : engine::Engine::Current().scenes.Loaded())
    for (engine::Button* b : scene->FindComponents<engine::Button>()) {
      if (!b->ActiveAndEnabled() || !b->Interactable()) continue;
      engine::Object& o = b->GetObject();
      auto* rect = o.Get<engine::RectTransform>();
      auto* canvas = o.GetInParent<engine::Canvas>();
      if (!rect || !canvas || !canvas->ActiveAndEnabled()) continue;
      glm::vec2 centre = (rect->CanvasRect().min + rect->CanvasRect().max) * 0.5f;
      auto at = ScreenPoint(*canvas, centre);
      if (!at || at->x < 0 || at->y < 0 || at->x >= ui.screen.size.x || at->y >= ui.screen.size.y) continue;
      // On top where it is drawn: the tap would reach it.
      engine::UiHit hit = ui.HitAt(*at);
      // Only the centre is tested: a button covered there is left out even if its edges show.
      if (!hit.graphic || !Under(&hit.graphic->GetObject(), o)) continue;
      engine::Object* root = &canvas->GetObject();
      std::string words;
      for (engine::Text* text : o.GetAllInChildren<engine::Text>())
        if (text->ActiveAndEnabled()) words += (words.empty() ? "" : " ") + text->Get();
      seen.push_back({b, o.Name(), root->Name(), *at, words});
    }
  return seen;
}

// Order matters: for a player who watches no videos, a free "Watch" comes before "NoThanks", so
// the gift is taken before the offer is refused.
const std::vector<ButtonRule>& ButtonRules() {
  static const std::vector<ButtonRule> rules = {
      {.name = "Watch", .only = Videos::Always},
      // A gift asks for no video: a player who watches none still takes it.
      {.name = "Watch", .saying = "free", .only = Videos::Never},
      {.name = "NoThanks", .only = Videos::Never},
      {.name = "Ok"},
      {.name = "Continue"},
      {.name = "Claim"},
      {.name = "Next"},
      // The ad card's close forfeits a reward while the video runs: a player who wants it waits the video out.
      {.name = "Close", .screen = "AdCard", .after = 31, .only = Videos::Always},
      {.name = "Close", .screen = "AdCard", .after = 1, .only = Videos::Never},
      {.name = "Close"},
  };
  return rules;
}

// The rule decides before the button does: with "Ok" and "Close" both ready, "Ok" is tapped
// wherever it stands in the list. A rule whose delay has not passed does not hold up the ones
// after it.
std::optional<SeenButton> ButtonToTap(const std::vector<SeenButton>& seen, Videos videos,
                                      const std::function<float(const std::string& screen)>& shownFor) {
  // A screen named by some rule is closed to the general ones, whichever video answer that rule is
  // for. Without this the plain "Close" would shut the AdCard after 0.6 seconds instead of 31.
  auto named = [](const std::string& screen) {
    for (const ButtonRule& r : ButtonRules())
      if (r.screen == screen) return true;
    return false;
  };
  for (const ButtonRule& rule : ButtonRules()) {
    if (rule.only && *rule.only != videos) continue;
    for (const SeenButton& b : seen)
      if (b.name == rule.name && (rule.screen.empty() ? !named(b.screen) : rule.screen == b.screen) &&
          shownFor(b.screen) >= rule.after && b.words.find(rule.saying) != std::string::npos)
        return b;
  }
  return std::nullopt;
}

}  // namespace playtest
