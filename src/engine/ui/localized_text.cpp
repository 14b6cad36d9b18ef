/*
 * Keeps a term and its parameters and writes the formatted result into the Text on the same object
 * whenever either is set.
 */
#include "engine/ui/localized_text.h"

#include "engine/core/engine.h"
#include "engine/ui/text.h"

namespace engine {

void LocalizedText::SetTerm(std::string term) {
  term_ = std::move(term);
  Refresh();
}

// Replaces the value of a parameter already there, so a name set twice keeps one entry.
void LocalizedText::SetParam(const std::string& name, std::string value) {
  auto found = std::find_if(params_.begin(), params_.end(), [&](auto& p) { return p.first == name; });
  if (found != params_.end()) found->second = std::move(value);
  else params_.emplace_back(name, std::move(value));
  Refresh();
}

void LocalizedText::Refresh() {
  Text* text = GetObject().Get<Text>();
  // Without a Text the term and parameters are still kept for a later Refresh.
  if (!text) return;
  text->SetText(term_.empty() ? std::string() : Engine::Current().Service<Terms>().Format(term_, params_));
}

}  // namespace engine
