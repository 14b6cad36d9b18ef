#pragma once
// Shows a term in the current language in the text on its object, filling in its named parameters.
#include <string>

#include "engine/core/component.h"
#include "engine/locale/terms.h"

namespace engine {

class LocalizedText : public Component {
 public:
  explicit LocalizedText(std::string term = {}, TermParams params = {}) : term_(std::move(term)), params_(std::move(params)) {}
  void SetTerm(std::string term);
  void SetParam(const std::string& name, std::string value);
  const std::string& Term() const { return term_; }
  void Refresh();  // again, after the terms were loaded or the language changed
  void Start() override { Refresh(); }

 private:
  std::string term_;
  TermParams params_;
};

}  // namespace engine
