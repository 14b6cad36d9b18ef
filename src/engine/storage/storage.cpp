/*
 * Keeps saves and preferences in memory and hands changes to a background thread that writes them.
 * Write updates the readable copy and a staged one; Commit, once per frame if hooked up, moves
 * everything staged into the writer's pending map under one lock, and Writer::Run turns that into
 * a single SaveFolder commit. Open has to come first: it takes the lock file, recovers the folder
 * and starts the thread. Log messages travel back through Report, and Flush waits until the writer
 * has nothing left or has failed too often.
 */
#include "engine/storage/storage.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/storage/save_folder.h"

namespace engine {
namespace {
constexpr const char* SAVE_FOLDER = "save";
constexpr const char* LOCK_FILE = "lock";
constexpr size_t MAX_ID_LENGTH = 100;
}  // namespace

// Commits on its own thread, one after the other. Commits that wait while the disk fails merge, newer writes
// winning, so each frame's writes still land together or not at all.
struct Storage::Writer {
  Writer(FileSystem& files, FileSystem::Path folder, std::chrono::milliseconds delay)
      : files(files), folder(files, std::move(folder)), retryDelay(delay) {}

  FileSystem& files;
  // Open uses it before the thread starts; after that it belongs to Run and needs no lock.
  SaveFolder folder;
  std::chrono::milliseconds retryDelay;
  // Guards the maps, messages, counters and flags below, but is not held during disk work, so a
  // frame that commits does not wait for the disk.
  std::mutex mutex;
  // `wake` tells the thread about work or stopping; `idle` tells Flush that a round has ended,
  // well or badly.
  std::condition_variable wake, idle;
  std::map<std::string, Json> pending;
  std::set<std::string> asides;  // kept in damaged/ before the pending commit may replace them
  std::vector<std::pair<LogLevel, std::string>> messages;
  // Never reset, so Flush can count the failures since it began.
  uint64_t failures = 0;
  uint64_t failing = 0;  // failures since the last commit that landed
  // The pending map is already empty while a job is being written; without this flag Flush would
  // report success too early.
  bool busy = false;
  bool stop = false;
  std::thread thread;

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      wake.wait(lock, [&] { return stop || !pending.empty() || !asides.empty(); });
      // Leaves pending work behind, which is why the destructor flushes before it sets stop.
      if (stop) return;
      std::map<std::string, Json> job = std::move(pending);
      std::set<std::string> keep = std::move(asides);
      // A moved-from container has unspecified content, so it is emptied explicitly.
      pending.clear();
      asides.clear();
      busy = true;
      lock.unlock();
      bool kept = true;
      // Ids are erased as their copies succeed, so a retry repeats only the rest. The first
      // failure also holds back the commit, which could otherwise overwrite a document that has no
      // copy yet.
      for (auto it = keep.begin(); it != keep.end() && kept;)
        if ((kept = folder.KeepAside(*it))) it = keep.erase(it);
      bool saved = kept;
      if (kept && !job.empty()) {
        SaveFolder::Documents texts;
        for (auto& [id, document] : job) texts[id] = document.Dump(true);
        saved = folder.Commit(texts);
      }
      lock.lock();
      busy = false;
      if (!saved) {
        // A full disk fails every try: said once, and once more when saving works again.
        if (failing++ == 0) {
          std::string why = files.LastFailure();
          if (!why.empty()) why = " (" + why + ")";
          messages.emplace_back(LogLevel::Error, fmt::format("Saving {} document(s) failed{}; trying again",
                                                             job.size() + keep.size(), why));
        }
        failures++;
        // An id already pending was written during the failed try and is newer, so try_emplace
        // leaves it. If the job held version 1 and version 2 arrived meanwhile, version 2 stays.
        for (auto& [id, document] : job) pending.try_emplace(id, std::move(document));
        asides.merge(keep);
        idle.notify_all();
        // Only stop cuts the pause short; new work does not, so a failing disk is not hammered
        // each frame.
        wake.wait_for(lock, retryDelay, [&] { return stop; });
        continue;
      }
      if (failing > 0)
        messages.emplace_back(LogLevel::Info, fmt::format("Saving works again, after {} failed tries", failing));
      failing = 0;
      idle.notify_all();
    }
  }
};

Storage::Storage(StorageSettings settings) : settings_(std::move(settings)) {
  if (!settings_.files) settings_.files = DiskFileSystem();
}

Storage::~Storage() {
  EndWork();  // the commit hook first: nothing may commit while the writer stops
  if (!writer_) return;
  if (!Flush()) Log::Error("Quitting with unsaved changes: the disk kept failing");
  {
    // Set under the mutex so that the thread cannot miss it between testing its condition and
    // going to sleep.
    std::lock_guard lock(writer_->mutex);
    writer_->stop = true;
  }
  writer_->wake.notify_all();
  writer_->thread.join();
  // After the join no more messages can arrive, so this logs the last of them.
  Report();
}

bool Storage::Open() {
  if (IsOpen()) return true;
  FileSystem& files = *settings_.files;
  FileSystem::Path folder = settings_.dataFolder / SAVE_FOLDER;
  if (!files.MakeFolder(folder)) {
    Log::Error("Cannot make the save folder {}", folder.string());
    return false;
  }
  std::string owner;
  lock_ = files.TryLock(folder / LOCK_FILE, fmt::format("process {}", ::getpid()), owner);
  if (!lock_) {
    Log::Error("Another copy of the game is already running with the data folder {} ({}); only one can run at a "
               "time, so close it first",
               settings_.dataFolder.string(), owner.empty() ? "unknown process" : owner);
    return false;
  }
  auto writer = std::make_unique<Writer>(files, folder, settings_.retryDelay);
  bool recovered = false;
  // Tries at least once, even if the setting is zero or negative. Recover may be repeated because
  // it starts by settling what the last try left.
  for (int attempt = 0; attempt < std::max(1, settings_.attemptsWhenFlushing) && !recovered; attempt++)
    recovered = writer->folder.Recover();
  if (!recovered) {
    Log::Error("The saves in {} cannot be read: the disk keeps failing", folder.string());
    lock_.reset();
    return false;
  }
  for (auto& id : writer->folder.Damaged())
    Log::Error("Save '{}' in {} did not read: its commit was moved to damaged/ and the previous commit is used", id,
               folder.string());

  documents_.clear();
  for (auto& [id, text] : writer->folder.Current())
    if (auto document = Json::Parse(text)) documents_[id] = std::move(*document);
  preferences_ = Json::MakeObject();
  bool preferencesFit = true;
  if (auto found = documents_.find(PREFERENCES); found != documents_.end()) {
    preferencesFit = found->second.GetType() == Json::Type::Object;
    if (preferencesFit) preferences_ = std::move(found->second);
    // Preferences share the commit but are kept out of documents_, so Read does not hand them out
    // as a save.
    documents_.erase(found);
  }
  // Comes after loading so that these win over the disk; they also remain staged for the next
  // Commit.
  for (auto& [id, document] : staged_) documents_[id] = document;  // written before opening: still to be saved
  writer_ = std::move(writer);
  writer_->thread = std::thread([w = writer_.get()] { w->Run(); });
  // Has to wait for writer_, which receives the request to keep the file.
  if (!preferencesFit) SetAside(PREFERENCES, "not an object");
  return true;
}

// Ids become file names, so a path separator or a leading dot is refused: "hero-1.v2" passes,
// "a/b" and ".." do not. The preferences id is reserved.
bool Storage::ValidId(std::string_view id) {
  if (id.empty() || id.size() > MAX_ID_LENGTH || id.front() == '.' || id == PREFERENCES) return false;
  return std::all_of(id.begin(), id.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '.';
  });
}

std::optional<Json> Storage::Read(std::string_view saveId) const {
  auto found = documents_.find(saveId);
  if (found == documents_.end()) return std::nullopt;
  return found->second;
}

void Storage::Write(std::string_view saveId, Json document) {
  if (!ValidId(saveId)) {
    Log::Error("'{}' cannot be a save id: use letters, digits, '_', '-' and '.'", saveId);
    return;
  }
  // One copy makes the change visible to Read at once, the other waits for Commit. A second write
  // of the same id before that replaces the first.
  documents_[std::string(saveId)] = document;
  staged_[std::string(saveId)] = std::move(document);
}

void Storage::SetAside(std::string_view saveId, std::string_view why) {
  // Only the first call for an id asks for a copy. Run handles these requests before the commit it
  // takes with them, so a replacement written afterwards cannot overtake the copy.
  if (!setAside_.emplace(saveId).second) {
    Log::Warning("Save '{}': {}", saveId, why);  // the document's further faults, each on its own line
    return;
  }
  Log::Warning("Save '{}' does not fit ({}): that record starts over, and its file is kept in damaged/", saveId, why);
  if (!writer_ || abandoned_) return;
  {
    std::lock_guard lock(writer_->mutex);
    writer_->asides.emplace(saveId);
  }
  writer_->wake.notify_all();
}

bool Storage::HasKey(std::string_view key) const { return preferences_.Has(key); }

void Storage::DeleteKey(std::string_view key) {
  if (preferences_.Remove(key)) preferencesChanged_ = true;
}

int Storage::GetInt(std::string_view key, int otherwise) const {
  // In a const method the const operator[] is chosen, so asking for a missing key does not add it.
  return static_cast<int>(preferences_[key].AsInt(otherwise));
}

float Storage::GetFloat(std::string_view key, float otherwise) const { return preferences_[key].AsFloat(otherwise); }

std::string Storage::GetString(std::string_view key, std::string otherwise) const {
  return preferences_[key].AsString(std::move(otherwise));
}

void Storage::SetInt(std::string_view key, int value) {
  // The member takes the type of the new value, whatever it held before.
  preferences_[key] = value;
  preferencesChanged_ = true;
}

void Storage::SetFloat(std::string_view key, float value) {
  preferences_[key] = value;
  preferencesChanged_ = true;
}

void Storage::SetString(std::string_view key, std::string value) {
  preferences_[key] = std::move(value);
  preferencesChanged_ = true;
}

// Drops what is staged and makes later commits drop theirs; what the writer has already received
// is still saved.
void Storage::Abandon() {
  abandoned_ = true;
  staged_.clear();
  preferencesChanged_ = false;
}

void Storage::Commit() {
  Report();
  if (abandoned_) {
    staged_.clear();
    preferencesChanged_ = false;
    return;
  }
  if (staged_.empty() && !preferencesChanged_) return;
  if (!writer_) {
    Log::Error("Nothing can be saved before the storage is open");
    return;
  }
  // Goes straight into staged_ because Write refuses this id. The whole object is saved even if
  // one key changed.
  if (preferencesChanged_) staged_[std::string(PREFERENCES)] = preferences_;
  preferencesChanged_ = false;
  {
    std::lock_guard lock(writer_->mutex);
    // One lock for the whole batch keeps a frame's writes in the same job. A newer document
    // replaces one still waiting.
    for (auto& [id, document] : staged_) writer_->pending[id] = std::move(document);
  }
  staged_.clear();
  writer_->wake.notify_all();
}

void Storage::CommitEachFrame(Engine& engine) {
  engine.On(Phase::Commit, *this, [this] { Commit(); });
}

// Blocks until everything handed over is on disk or the allowed failures are used up: with 5
// failures so far and 3 attempts, it gives up at 8. Returns false when the storage is not open.
bool Storage::Flush() {
  Commit();
  if (!writer_) return false;
  bool flushed;
  {
    std::unique_lock lock(writer_->mutex);
    uint64_t before = writer_->failures;
    auto attempts = static_cast<uint64_t>(std::max(1, settings_.attemptsWhenFlushing));
    writer_->idle.wait(lock, [&] {
      return (writer_->pending.empty() && writer_->asides.empty() && !writer_->busy) ||
             writer_->failures - before >= attempts;
    });
    // The wait may have ended for either reason, so the outcome is tested again while the lock is
    // held.
    flushed = writer_->pending.empty() && writer_->asides.empty() && !writer_->busy;
  }
  Report();
  return flushed;
}

void Storage::Report() {
  if (!writer_) return;
  std::vector<std::pair<LogLevel, std::string>> messages;
  {
    std::lock_guard lock(writer_->mutex);
    // Swapped out so that logging happens without holding up the writer.
    messages.swap(writer_->messages);
  }
  for (auto& [level, m] : messages) Log::Write(level, m);
}

}  // namespace engine
