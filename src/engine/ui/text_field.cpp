/*
 * Edits UTF-8 text at its end by whole characters. Which field has the focus is known to the UI
 * system alone; the field asks it, and LateUpdate brings the label up to date each frame.
 */
#include "engine/ui/text_field.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace engine {
namespace {
// Counts the bytes that begin a character: a two-byte letter counts once.
size_t CodePoints(std::string_view s) {
  return std::count_if(s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; });
}
}  // namespace

bool TextField::Focused() const { return UiSystem::Get().FocusedField() == this; }
void TextField::Focus() { UiSystem::Get().SetFocus(this); }
void TextField::Blur() {
  if (Focused()) UiSystem::Get().SetFocus(nullptr);
}

void TextField::Type(std::string_view typed) {
  for (size_t i = 0; i < typed.size();) {
    size_t end = i + 1;
    while (end < typed.size() && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) end++;
    // Checked before each character, so text over the limit is cut between characters and never
    // inside one.
    if (CodePoints(text) >= maxLength) break;
    text += typed.substr(i, end - i);
    i = end;
  }
}

void TextField::Key(int key) {
  if (key == KeyCode::BACKSPACE && !text.empty()) {
    size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) at--;
    text.erase(at);
  } else if (key == KeyCode::ENTER) {
    // The focus goes first, so a submit handler may give it to a field again.
    Blur();
    submits_.OnNext(text);
  }
}

void TextField::LateUpdate() {
  if (label) label->SetText(text.empty() && !Focused() ? placeholder : text);
}

}  // namespace engine
