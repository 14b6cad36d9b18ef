/*
 * Forwards saves and preferences to one storage pointer kept as a service of the running engine.
 * Use sets that pointer, and each call looks it up again, so a change takes effect from the next
 * call. While it is null, writes are dropped and reads give the caller's fallback or an empty
 * optional.
 */
#include "game/foundation/save/save_store.h"

#include "engine/core/engine.h"
#include "engine/storage/storage.h"

namespace tollmere {
namespace {
// Holds a plain pointer and never deletes it, so whoever calls Use keeps ownership and must keep
// the storage alive while it is set here.
struct Door {
  engine::Storage* storage = nullptr;
};
engine::Storage* S() { return engine::Engine::Current().Service<Door>().storage; }
}  // namespace

namespace SaveStore {
void Use(engine::Storage* storage) { engine::Engine::Current().Service<Door>().storage = storage; }
engine::Storage* Current() { return S(); }
void Save(std::string_view saveId, engine::Json document) {
  if (auto* s = S()) s->Write(saveId, std::move(document));
}
std::optional<engine::Json> Load(std::string_view saveId) {
  if (auto* s = S()) return s->Read(saveId);
  return std::nullopt;
}
void SetAside(std::string_view saveId, std::string_view why) {
  if (auto* s = S()) s->SetAside(saveId, why);
}
void Abandon() {
  if (auto* s = S()) s->Abandon();
}
}  // namespace SaveStore

namespace Prefs {
// Without a storage the answer is false, the same as for a key that was never written.
bool HasKey(std::string_view key) { return S() && S()->HasKey(key); }
void DeleteKey(std::string_view key) {
  if (auto* s = S()) s->DeleteKey(key);
}
// With no storage, GetInt(key, 3) returns 3; the same fallback holds for the float and the string.
int GetInt(std::string_view key, int otherwise) { return S() ? S()->GetInt(key, otherwise) : otherwise; }
float GetFloat(std::string_view key, float otherwise) { return S() ? S()->GetFloat(key, otherwise) : otherwise; }
std::string GetString(std::string_view key, std::string otherwise) {
  return S() ? S()->GetString(key, otherwise) : otherwise;
}
void SetInt(std::string_view key, int value) {
  if (auto* s = S()) s->SetInt(key, value);
}
void SetFloat(std::string_view key, float value) {
  if (auto* s = S()) s->SetFloat(key, value);
}
void SetString(std::string_view key, std::string value) {
  if (auto* s = S()) s->SetString(key, std::move(value));
}
void Save() {
  // Every frame's writes are committed at its end, preferences included; nothing more to do here.
}
}  // namespace Prefs

}  // namespace tollmere
