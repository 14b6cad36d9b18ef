#pragma once
// The game's saves and preferences in a data folder: one JSON document per save id at <data>/save/<id>.json and
// the preferences at <data>/save/preferences.json. What a frame writes is committed together or not at all, on a
// background thread, so a frame never waits for the disk; destruction waits for what was committed.
//
//   Storage storage({.dataFolder = folder});
//   if (!storage.Open()) return;  // another copy of the game is running
//   storage.CommitEachFrame(engine);
//   storage.Write("player_progress", progress);
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/lifetime.h"
#include "engine/storage/file_system.h"
#include "engine/storage/json.h"

namespace engine {

class Engine;

struct StorageSettings {
  std::filesystem::path dataFolder;
  std::shared_ptr<FileSystem> files;  // the disk when empty
  std::chrono::milliseconds retryDelay{500};  // after a failed write, before trying again
  int attemptsWhenFlushing = 3;  // a flush (at quit) gives up after this many failures in a row
};

class Storage : public Lifetime {
 public:
  static constexpr std::string_view PREFERENCES = "preferences";

  explicit Storage(StorageSettings settings);
  ~Storage() override;  // flushes, then lets the folder go

  // Takes the folder (refusing it, with a message, when another copy of the game holds it), finishes or undoes a
  // commit that was interrupted and reads the current one. A commit that does not read is moved aside and the
  // previous commit is used whole.
  bool Open();
  bool IsOpen() const { return writer_ != nullptr; }

  // Reads see this frame's writes.
  std::optional<Json> Read(std::string_view saveId) const;
  void Write(std::string_view saveId, Json document);  // staged until Commit

  // A document that reads as JSON but not as what the game saved: says so in the log (a line that names the
  // document and the kept file, then a line for each further fault) and keeps its file in damaged/ before anything
  // can be saved over it. The game then starts that record over.
  void SetAside(std::string_view saveId, std::string_view why);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  int GetInt(std::string_view key, int otherwise = 0) const;
  float GetFloat(std::string_view key, float otherwise = 0) const;
  std::string GetString(std::string_view key, std::string otherwise = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);

  // Hands what was written since the last commit to the writer, as one commit. The engine's commit phase calls it.
  void Commit();
  void CommitEachFrame(Engine& engine);
  // Waits until every commit is on the disk; false when the disk kept failing.
  bool Flush();
  // Writes nothing more, and forgets what is staged: for a game that found its own data broken and must leave
  // the saves as they were.
  void Abandon();

 private:
  struct Writer;
  void Report();  // logs, on this thread, what the writer had to say
  static bool ValidId(std::string_view id);

  StorageSettings settings_;
  std::unique_ptr<FileLock> lock_;
  std::unique_ptr<Writer> writer_;
  std::map<std::string, Json, std::less<>> documents_;
  std::map<std::string, Json, std::less<>> staged_;
  std::set<std::string, std::less<>> setAside_;
  Json preferences_ = Json::MakeObject();
  bool preferencesChanged_ = false;
  bool abandoned_ = false;
};

}  // namespace engine
