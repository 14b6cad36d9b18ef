/*
 * Keeps the table of developer scenes, from which both the lookup by name and the list shown for
 * an unknown name are made.
 */
#include "app/scenes/named_scenes.h"

#include <array>

namespace app {

namespace {
constexpr std::array SCENES{
    NamedScene{"showcase", "the showcase island: several alpha dragons and every work place at work", StartShowcase},
    NamedScene{"pet-test", "the pet system on its own: an egg by its pet id, the pet screen; keys A and Q move eggs",
               StartPetTest},
    NamedScene{"requirements-test", "requirement bubbles fed from a small table", StartRequirementsTest},
};
}  // namespace

std::span<const NamedScene> NamedScenes() { return SCENES; }

// The match is exact, capitals included; no match gives null. A found pointer refers to the
// constant table, so it stays valid.
const NamedScene* FindNamedScene(std::string_view name) {
  for (const NamedScene& s : SCENES)
    if (name == s.name) return &s;
  return nullptr;
}

std::string NamedSceneList() {
  std::string list;
  for (const NamedScene& s : SCENES) list += (list.empty() ? "" : ", ") + std::string(s.name);
  return list;
}

}  // namespace app
