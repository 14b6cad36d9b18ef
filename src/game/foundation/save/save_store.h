#pragma once
// The game's doors to its storage: one JSON document per save id, and the stored preferences.
// The app opens the storage and hands it over; with none (a test that does not care) reads find nothing
// and writes go nowhere.
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/json.h"

namespace engine {
class Storage;
}

namespace tollmere {

namespace SaveStore {
void Use(engine::Storage* storage);  // for the running engine
engine::Storage* Current();
void Save(std::string_view saveId, engine::Json document);
std::optional<engine::Json> Load(std::string_view saveId);
// The saved document does not read as what the game wrote: logged, its file kept aside, and the caller starts
// that record over. Safe to call for every value that does not fit.
void SetAside(std::string_view saveId, std::string_view why);
// The game found its data broken: nothing of this run may reach the saves.
void Abandon();
}  // namespace SaveStore

// Stored preferences. Persistent flags are integers set to 1.
namespace Prefs {
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
int GetInt(std::string_view key, int otherwise = 0);
float GetFloat(std::string_view key, float otherwise = 0);
std::string GetString(std::string_view key, std::string otherwise = {});
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);
// Preferences go to the disk with the frame's commit; Save only says that they should now.
void Save();
}  // namespace Prefs

}  // namespace tollmere
