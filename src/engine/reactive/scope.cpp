#include "engine/reactive/scope.h"

namespace engine {

std::shared_ptr<Scope> Scope::Within(Lifetime& parent) {
  auto scope = std::make_shared<Scope>();
  scope->tie_ = parent.OnEnd([scope] {
    scope->ended_ = true;
    scope->EndWork();
  });
  return scope;
}

void Scope::End() {
  // Cutting the tie lets go of the parent's hold on this scope; keep it alive until its work has ended.
  auto self = shared_from_this();
  ended_ = true;
  tie_.Cut();
  EndWork();
}

}  // namespace engine
