// Saves damaged on the disk after a short real play: every document the game wrote is in turn emptied, cut
// short, or given the wrong shapes, and the game starts again. It must start, say what happened, keep the damaged
// file in damaged/ and lose at most the last commit of the other documents. A full disk loses at most what it
// would not take.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_visit.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "game/foundation/data/alpha_dragon_database.h"
#include "game/foundation/data/database.h"
#include "game/foundation/data/database_loader.h"
#include "game/foundation/data/resource_folder.h"
#include "game/foundation/save/save_store.h"
#include "game/hud/game_play_side_ui.h"
#include "game/foundation/data/player_status_database.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using engine::Json;
using namespace tollmere;

std::string ReadFile(const fs::path& file) { return engine::DiskFileSystem()->Read(file).value_or(""); }
void WriteFile(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc | std::ios::binary) << text; }

// The storage's checksum of a document, so that a document given wrong shapes passes it and reaches the readers,
// as a save written by a faulty game would.
std::string Checksum(std::string_view text) {
  uint64_t h = 14695981039346656037ull;
  for (unsigned char c : text) h = (h ^ c) * 1099511628211ull;
  return fmt::format("{:016x}", h);
}

// Every line the log gets, for the checks of what the game said.
struct LogLines {
  std::vector<std::string> lines;
  engine::Log::Listener previous;
  LogLines() {
    previous = engine::Log::SetListener([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  }
  ~LogLines() { engine::Log::SetListener(previous); }
  bool Names(std::string_view id) const {
    std::string quoted = fmt::format("'{}'", id);
    for (auto& l : lines)
      if (l.find(quoted) != std::string::npos || l.rfind(std::string(id) + ":", 0) == 0) return true;
    return false;
  }
};

// A short real play of island 1, saved as the game saves it: the result is the data folder it leaves.
class Played {
 public:
  static const Played& Once() {
    static Played played;
    return played;
  }
  fs::path folder = fs::temp_directory_path() / fmt::format("tollmere-damaged-saves-{}", ::getpid());
  bool finished = false;
  ~Played() { fs::remove_all(folder); }

 private:
  Played() {
    fs::remove_all(folder);
    Visit* visit = nullptr;
    constexpr glm::vec2 STICK{270, 1500};
    Visit v({
                {"island 1 is playable", [&](engine::Engine& e) {
                   auto* side = InWorld<GamePlaySideUI>(e, "World001");
                   if (!side || !side->IsEnabled()) return false;
                   DatabaseCenter::Get<AlphaDragonDatabase>()->LevelUp();
                   visit->Tap(STICK);
                   return true;
                 }},
                {"a walk", [&](engine::Engine&) {
                   visit->Drag(STICK + glm::vec2(30, -60));
                   visit->Wait(2);
                   return true;
                 }},
                {"a stop, and time for the saver", [&](engine::Engine&) {
                   visit->Lift();
                   visit->Wait(6);
                   return true;
                 }},
            },
            {.maxFrames = 30 * 60, .drawing = false});
    visit = &v;
    RunGame({.dataDir = folder}, &v);
    finished = v.Finished();
  }
};

// One start of the game's data against a data folder: the storage and every database, as start-up makes them.
struct Start {
  std::unique_ptr<engine::Storage> storage;
  std::unique_ptr<engine::Engine> engine;
  std::vector<std::string> problems;
  bool opened = false;
  Start(const fs::path& folder, std::shared_ptr<engine::FileSystem> files = nullptr) {
    storage = std::make_unique<engine::Storage>(engine::StorageSettings{
        .dataFolder = folder, .files = std::move(files), .retryDelay = std::chrono::milliseconds(0),
        .attemptsWhenFlushing = 2});
    opened = storage->Open();
    engine = std::make_unique<engine::Engine>();
    storage->CommitEachFrame(*engine);
    SaveStore::Use(storage.get());
    ResourceFolder::Use(TOLLMERE_ASSETS);
    problems = DatabaseLoader::Game().Load();
  }
  void SaveEverything() {
    for (Database* d : DatabaseCenter::GetAll())
      if (auto* s = dynamic_cast<ISaveable*>(d)) s->Save();
    engine->Frame(.02f);
  }
  ~Start() {
    SaveStore::Use(nullptr);
    engine.reset();
    storage.reset();
  }
};

// The save folder's documents as they are on the disk, by save id.
std::map<std::string, Json> Documents(const fs::path& save) {
  std::map<std::string, Json> documents;
  for (auto& entry : fs::directory_iterator(save))
    if (entry.path().extension() == ".json")
      documents[entry.path().stem().string()] = Json::Parse(ReadFile(entry.path())).value_or(Json());
  return documents;
}

// Whether a damaged/ folder keeps this exact text under the document's name.
bool KeptAside(const fs::path& save, const std::string& id, const std::string& text) {
  if (!fs::exists(save / "damaged")) return false;
  for (auto& entry : fs::recursive_directory_iterator(save / "damaged"))
    if (entry.path().filename() == id + ".json" && ReadFile(entry.path()) == text) return true;
  return false;
}

// Wrong shapes, each applied to every value of a document.
Json Reshape(const Json& j, const std::function<std::optional<Json>(const Json&)>& leaf, bool objectsAsArrays,
             bool unknownKeys) {
  switch (j.GetType()) {
    case Json::Type::Array: {
      Json a = Json::MakeArray();
      for (auto& e : j.Elements()) a.Push(Reshape(e, leaf, objectsAsArrays, unknownKeys));
      return a;
    }
    case Json::Type::Object: {
      Json o = objectsAsArrays ? Json::MakeArray() : Json::MakeObject();
      int n = 0;
      for (auto& [k, v] : j.Members()) {
        Json value = Reshape(v, leaf, objectsAsArrays, unknownKeys);
        if (objectsAsArrays)
          o.Push(std::move(value));
        else
          o[unknownKeys ? fmt::format("{}{}", k.empty() || !std::isdigit(k[0]) ? "Unknown" : "98765", n++) : k] =
              std::move(value);
      }
      return o;
    }
    default: return leaf(j).value_or(j);
  }
}

struct Shape {
  const char* name;
  std::function<Json(const Json&)> apply;
};
const std::vector<Shape>& WrongShapes() {
  auto numbers = [](Json to) {
    return [to](const Json& j) { return Reshape(j, [to](const Json& v) { return v.IsNumber() ? std::optional(to) : std::nullopt; }, false, false); };
  };
  static const std::vector<Shape> shapes = {
      {"text where a number is", numbers(Json("12"))},
      {"a huge number", numbers(Json(1e300))},
      {"the largest integer", numbers(Json(uint64_t{18446744073709551615ull}))},
      {"a negative count", numbers(Json(-3))},
      {"an unknown id", numbers(Json(987654))},
      {"an array where an object is", [](const Json& j) { return Reshape(j, [](const Json&) { return std::nullopt; }, true, false); }},
      {"unknown keys", [](const Json& j) { return Reshape(j, [](const Json&) { return std::nullopt; }, false, true); }},
      {"an object where anything is", [](const Json&) { Json o; o["what"] = "else"; return o; }},
      {"a text for the document", [](const Json&) { return Json("broken"); }},
  };
  return shapes;
}

class DamagedSaves : public ::testing::Test {
 protected:
  fs::path work = fs::temp_directory_path() / fmt::format("tollmere-damaged-work-{}", ::getpid());
  void SetUp() override {
    ASSERT_TRUE(Played::Once().finished) << "the short play did not finish";
    ASSERT_TRUE(fs::exists(Played::Once().folder / "save" / "commit.manifest"));
  }
  void TearDown() override { fs::remove_all(work); }
  fs::path Fresh() {
    fs::remove_all(work);
    fs::copy(Played::Once().folder, work, fs::copy_options::recursive);
    fs::remove(work / "save" / "lock");
    return work / "save";
  }
  // What each document held in the last two commits (nothing, when it was first saved in the last): after damage,
  // each must hold one of them.
  std::map<std::string, std::vector<std::optional<Json>>> Commits() {
    fs::path save = Played::Once().folder / "save";
    std::map<std::string, std::vector<std::optional<Json>>> commits;
    auto previous = fs::exists(save / "previous") ? Documents(save / "previous") : std::map<std::string, Json>{};
    for (auto& [id, j] : Documents(save)) {
      commits[id].push_back(j);
      auto before = previous.find(id);
      commits[id].push_back(before == previous.end() ? std::nullopt : std::optional(before->second));
    }
    return commits;
  }
};

TEST_F(DamagedSaves, EachDocumentEmptiedOrCutShortLosesAtMostTheLastCommit) {
  const auto commits = Commits();
  ASSERT_GT(commits.size(), 10u) << "the play should have saved most of the game's records";
  struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
  };
  const std::vector<Damage> damages = {
      {"emptied", [](const std::string&) { return std::string(); }},
      {"cut short", [](const std::string& text) { return text.substr(0, text.size() / 2); }},
      {"wrong shapes, stale checksum", [](const std::string& text) {
         return WrongShapes()[0].apply(Json::Parse(text).value_or(Json())).Dump(true);
       }},
  };
  for (auto& [id, versions] : commits)
    for (auto& damage : damages) {
      SCOPED_TRACE(fmt::format("{} {}", id, damage.name));
      fs::path save = Fresh();
      std::string original = ReadFile(save / (id + ".json"));
      std::string damaged = damage.apply(original);
      if (damaged == original) continue;  // nothing of that shape in the document
      WriteFile(save / (id + ".json"), damaged);
      LogLines log;
      {
        Start start(work);
        ASSERT_TRUE(start.opened);
        EXPECT_TRUE(start.problems.empty()) << start.problems.front();
        EXPECT_TRUE(log.Names(id));
        for (auto& [other, kept] : commits) {
          if (other == "preferences") continue;  // handed out by key, not as a document
          auto now = start.storage->Read(other);
          EXPECT_NE(std::find(kept.begin(), kept.end(), now), kept.end()) << other << " holds neither commit";
        }
        start.SaveEverything();
        EXPECT_TRUE(start.storage->Flush());
      }
      EXPECT_TRUE(KeptAside(save, id, damaged)) << "the damaged file is not kept";
    }
}

TEST_F(DamagedSaves, EachDocumentGivenWrongShapesIsSaidAndKeptWhenTheGameCannotUseIt) {
  const auto commits = Commits();
  for (auto& [id, versions] : commits)
    for (auto& shape : WrongShapes()) {
      SCOPED_TRACE(fmt::format("{} {}", id, shape.name));
      fs::path save = Fresh();
      Json wrong = shape.apply(*versions.front());
      if (wrong == *versions.front()) continue;  // nothing of this shape in the document
      std::string damaged = wrong.Dump(true);
      WriteFile(save / (id + ".json"), damaged);
      std::string manifest = ReadFile(save / "commit.manifest");
      auto m = Json::Parse(manifest);
      ASSERT_TRUE(m);
      (*m)["documents"][id] = Checksum(damaged);
      WriteFile(save / "commit.manifest", m->Dump(true));
      LogLines log;
      {
        Start start(work);
        ASSERT_TRUE(start.opened);
        EXPECT_TRUE(start.problems.empty()) << start.problems.front();
        start.SaveEverything();
        EXPECT_TRUE(start.storage->Flush());
      }
      // The game either took the document as it stands, or it said so and kept the file.
      Json now = Documents(save)[id];
      if (now == wrong) continue;
      EXPECT_TRUE(log.Names(id)) << "changed silently to " << now.Dump();
      EXPECT_TRUE(KeptAside(save, id, damaged)) << "the damaged file is not kept";
    }
}

// The disk, until it fills up: then every write fails halfway, as a full disk's do.
class FillingDisk : public engine::FileSystem {
 public:
  bool full = false;
  std::optional<std::string> Read(const Path& f) override { return disk_->Read(f); }
  bool WriteDurably(const Path& f, std::string_view c) override {
    if (!full) return disk_->WriteDurably(f, c);
    disk_->WriteDurably(f, c.substr(0, c.size() / 2));
    return false;
  }
  bool Rename(const Path& a, const Path& b) override { return disk_->Rename(a, b); }
  bool Remove(const Path& p) override { return disk_->Remove(p); }
  bool MakeFolder(const Path& p) override { return disk_->MakeFolder(p); }
  bool SyncFolder(const Path& p) override { return disk_->SyncFolder(p); }
  bool Exists(const Path& p) override { return disk_->Exists(p); }
  std::vector<std::string> List(const Path& p) override { return disk_->List(p); }
  std::unique_ptr<engine::FileLock> TryLock(const Path& f, std::string_view self, std::string& owner) override {
    return disk_->TryLock(f, self, owner);
  }

 private:
  std::shared_ptr<engine::FileSystem> disk_ = engine::DiskFileSystem();
};

TEST_F(DamagedSaves, AFullDiskLosesOnlyWhatItWouldNotTake) {
  fs::path save = Fresh();
  const auto before = Documents(save);
  auto disk = std::make_shared<FillingDisk>();
  LogLines log;
  {
    Start start(work, disk);
    ASSERT_TRUE(start.opened);
    disk->full = true;
    DatabaseCenter::Get<AlphaDragonDatabase>()->LevelUp();
    start.SaveEverything();
    start.engine->Frame(.02f);  // the game plays on while the writer tries again
    EXPECT_FALSE(start.storage->Flush());
  }
  EXPECT_TRUE(std::any_of(log.lines.begin(), log.lines.end(),
                          [](auto& l) { return l.find("unsaved changes") != std::string::npos; }));
  disk->full = false;
  Start again(work);
  ASSERT_TRUE(again.opened);
  EXPECT_TRUE(again.problems.empty());
  for (auto& [id, document] : before) {
    if (id == "preferences") continue;
    EXPECT_EQ(again.storage->Read(id), document) << id << " changed without its commit";
  }
}

// The whole game started again on saves whose every document has one wrong shape: it reaches a playable island.
TEST_F(DamagedSaves, TheGameStartsOnSavesOfWrongShapes) {
  for (auto& shape : WrongShapes()) {
    SCOPED_TRACE(shape.name);
    fs::path save = Fresh();
    auto m = Json::Parse(ReadFile(save / "commit.manifest"));
    ASSERT_TRUE(m);
    for (auto& [id, document] : Documents(save)) {
      std::string text = shape.apply(document).Dump(true);
      WriteFile(save / (id + ".json"), text);
      (*m)["documents"][id] = Checksum(text);
    }
    WriteFile(save / "commit.manifest", m->Dump(true));
    bool playable = false;
    Visit visit({{"an island is playable", [&](engine::Engine& e) {
                   bool loaded = DatabaseCenter::IsRegistered(typeid(PlayerStatusDatabase));
                   auto* status = loaded ? DatabaseCenter::Get<PlayerStatusDatabase>() : nullptr;
                   auto* side = status ? InWorld<GamePlaySideUI>(e, WorldName(status->GetWorld()).c_str()) : nullptr;
                   playable = side && side->IsEnabled();
                   return playable;
                 }}},
                {.maxFrames = 30 * 30, .drawing = false});
    EXPECT_EQ(RunGame({.dataDir = work}, &visit), 0);
    EXPECT_TRUE(playable);
  }
}

}  // namespace
}  // namespace app
