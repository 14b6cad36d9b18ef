/*
 * Checks that saved documents and preferences reach the disk as whole commits, through crashes,
 * single failures, damaged files and a second running copy. FaultyDisk stands between the storage
 * and the real disk, counting operations and refusing the chosen ones. StorageTest saves one of
 * two known commits, OLD or NEW, then reopens the folder and asks Held which one it finds. A
 * storage has to be destroyed before the same folder is opened again, so many tests use a bare
 * block as one run of the game.
 */
#include "engine/storage/storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>
#include <functional>

#include "engine/core/engine.h"
#include "engine/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The disk, but the n-th operation fails; in a crash every later one fails too, as if the power went.
// A write that fails leaves half its content behind.
class FaultyDisk : public FileSystem {
 public:
  enum class Mode { Healthy, FailOnce, Crash };
  // Restarts the count, so the position is measured from the next operation and counts from 0.
  // Arming as Healthy therefore also serves to begin a fresh count.
  void Arm(Mode m, int at) {
    mode_ = m;
    failAt_ = at;
    count_ = 0;
  }
  int Count() const { return count_; }
  // Whether the storage can have noticed the failure: a failed look-up only reads as "not there".
  bool FailureIsVisible() const { return failed_ != "exists" && failed_ != "list" && failed_ != "read"; }

  std::optional<std::string> Read(const Path& f) override { return Fails("read") ? std::nullopt : disk_->Read(f); }
  bool WriteDurably(const Path& f, std::string_view c) override {
    if (Fails("write")) {
      // The half goes to the real disk, so a refused write of 10 bytes leaves a 5-byte file that
      // recovery has to cope with.
      disk_->WriteDurably(f, c.substr(0, c.size() / 2));
      return false;
    }
    return disk_->WriteDurably(f, c);
  }
  // A refused operation stops at the short circuit and leaves the disk untouched, unlike a refused
  // write.
  bool Rename(const Path& a, const Path& b) override { return !Fails("rename") && disk_->Rename(a, b); }
  bool Remove(const Path& p) override { return !Fails("remove") && disk_->Remove(p); }
  bool MakeFolder(const Path& p) override { return !Fails("folder") && disk_->MakeFolder(p); }
  bool SyncFolder(const Path& p) override { return !Fails("sync") && disk_->SyncFolder(p); }
  bool Exists(const Path& p) override { return !Fails("exists") && disk_->Exists(p); }
  std::vector<std::string> List(const Path& p) override {
    return Fails("list") ? std::vector<std::string>{} : disk_->List(p);
  }
  // Locking is neither counted nor refused, so the fault positions cover only the file operations.
  std::unique_ptr<FileLock> TryLock(const Path& f, std::string_view self, std::string& owner) override {
    return disk_->TryLock(f, self, owner);
  }
  std::string LastFailure() override { return failed_.empty() ? "" : failed_ + " refused"; }

 private:
  // Counts the call even when healthy, which is what lets a clean run measure a commit. With
  // failAt_ at 3, the fourth call fails; FailOnce lets the fifth through, while Crash refuses it
  // as well.
  bool Fails(const char* operation) {
    int n = count_++;
    bool fails = mode_ == Mode::Crash ? n >= failAt_ : mode_ == Mode::FailOnce && n == failAt_;
    // Keeps the name of the latest refused operation, which both LastFailure and FailureIsVisible
    // read. Arm does not clear it.
    if (fails) failed_ = operation;
    return fails;
  }
  std::shared_ptr<FileSystem> disk_ = DiskFileSystem();
  Mode mode_ = Mode::Healthy;
  int failAt_ = 0;
  int count_ = 0;
  std::string failed_;
};

// Two documents and a preference that a frame changes together.
struct Commit {
  int progress, level;
  std::string lastDate;
};
const Commit OLD{1, 10, "2024-01-01T00:00:00Z"};
const Commit NEW{2, 20, "2024-01-02T00:00:00Z"};

class StorageTest : public ::testing::Test {
 protected:
  fs::path folder;
  std::shared_ptr<FaultyDisk> disk = std::make_shared<FaultyDisk>();
  std::vector<std::string> errors;
  Log::Listener previous;

  void SetUp() override {
    // mkdtemp writes the chosen name over the X's, so this must be a writable array and not a
    // pointer to a literal.
    char name[] = "/tmp/storage-test-XXXXXX";
    folder = ::mkdtemp(name);
    // The listener captures this fixture, so TearDown must put the previous one back before the
    // fixture is gone.
    previous = Log::SetListener([this](LogLevel level, const std::string& line) {
      if (level == LogLevel::Error) errors.push_back(line);
    });
  }
  void TearDown() override {
    Log::SetListener(previous);
    fs::remove_all(folder);
  }
  std::unique_ptr<Storage> OpenStorage() {
    // No delay keeps retries instant. Two attempts let a flush get past one refused operation, yet
    // still give up on a disk that refuses everything.
    auto s = std::make_unique<Storage>(StorageSettings{.dataFolder = folder, .files = disk,
                                                       .retryDelay = std::chrono::milliseconds(0),
                                                       .attemptsWhenFlushing = 2});
    EXPECT_TRUE(s->Open());
    return s;
  }
  // Two documents and a preference are staged first and committed by a single call, so they have
  // to appear on the disk together or not at all.
  static void Save(Storage& s, const Commit& c) {
    Json progress;
    progress["world"] = c.progress;
    s.Write("player_progress", progress);
    Json alpha;
    alpha["level"] = c.level;
    s.Write("alpha_level", alpha);
    s.SetString("last_date", c.lastDate);
    s.Commit();
  }
  // Which commit the storage holds: it must be one of them, whole.
  static std::optional<Commit> Held(Storage& s) {
    // Both documents and the preference must match the same commit. Progress 2 beside level 10
    // matches neither, so a mixture comes back as nullopt.
    for (const Commit& c : {OLD, NEW}) {
      auto p = s.Read("player_progress");
      auto a = s.Read("alpha_level");
      if (p && a && (*p)["world"].AsInt() == c.progress && (*a)["level"].AsInt() == c.level &&
          s.GetString("last_date") == c.lastDate)
        return c;
    }
    return std::nullopt;
  }
  bool Any(std::string_view words) const {
    return std::any_of(errors.begin(), errors.end(), [&](auto& e) { return e.find(words) != std::string::npos; });
  }
  void Clear() {
    fs::remove_all(folder);
    fs::create_directories(folder);
  }
  // The number of file operations that committing NEW over OLD takes.
  int OperationsOfACommit() {
    Clear();
    { Save(*OpenStorage(), OLD); }
    auto s = OpenStorage();
    // Arming here leaves the operations of opening out of the count. The flush below must finish
    // before Count is read, or part of the commit would be missed.
    disk->Arm(FaultyDisk::Mode::Healthy, 0);
    Save(*s, NEW);
    EXPECT_TRUE(s->Flush());
    return disk->Count();
  }
};

TEST_F(StorageTest, WhatAFrameWritesIsReadBackAfterARestart) {
  {
    // Declared before the storage, so it is destroyed after it. Leaving the block is the restart.
    Engine engine;
    auto s = OpenStorage();
    s->CommitEachFrame(engine);
    Json record;
    // Needs more than 32 bits, so a narrower number anywhere on the way would show.
    record["id"] = uint64_t{1} << 40;
    record["seen"] = Json::Date(1709251199);
    s->Write("egg_manager_3", record);
    s->SetInt("session_count", 4);
    s->SetFloat("start_tracker_time", 12.5f);
    s->SetString("doomed", "x");
    s->DeleteKey("doomed");
    EXPECT_EQ(s->Read("egg_manager_3"), record) << "this frame's write is seen before it is saved";
    // The frame does the committing here; nothing in this test calls Commit itself.
    engine.Frame(1 / 60.f);
  }
  EXPECT_TRUE(fs::exists(folder / "save/egg_manager_3.json"));
  EXPECT_TRUE(fs::exists(folder / "save/preferences.json"));
  auto s = OpenStorage();
  auto record = s->Read("egg_manager_3");
  ASSERT_TRUE(record);
  EXPECT_EQ((*record)["id"].AsUInt(), uint64_t{1} << 40);
  // A date is kept as text, so the seconds written above read back as this string.
  EXPECT_EQ((*record)["seen"].AsString(), "2024-02-29T23:59:59Z");
  EXPECT_EQ(s->GetInt("session_count"), 4);
  EXPECT_EQ(s->GetFloat("start_tracker_time"), 12.5f);
  EXPECT_FALSE(s->HasKey("doomed"));
  EXPECT_EQ(s->GetInt("last_cleared_world_max", -1), -1);
  EXPECT_FALSE(s->Read("player_progress"));
  EXPECT_TRUE(errors.empty());
}

TEST_F(StorageTest, AnAbandonedStorageLeavesTheSavesAsTheyWere) {
  { Save(*OpenStorage(), OLD); }
  {
    auto s = OpenStorage();
    s->SetString("last_date", NEW.lastDate);  // staged before the game found its data broken
    // Has to drop the preference staged just before it as well as the whole commit that Save makes
    // after it.
    s->Abandon();
    Save(*s, NEW);
  }
  auto s = OpenStorage();
  auto held = Held(*s);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->progress, OLD.progress);
}

TEST_F(StorageTest, ACrashAtAnyOperationLeavesTheOldOrTheNewCommitWhole) {
  const int operations = OperationsOfACommit();
  // Guards the loop below, which would prove little if a commit took only a few operations.
  ASSERT_GT(operations, 10);
  bool sawOld = false, sawNew = false;
  // Includes both ends: at 0 nothing of the new commit gets through, and at k equal to the count
  // nothing is refused. The two flags at the end confirm that both outcomes really came up.
  for (int k = 0; k <= operations; k++) {
    Clear();
    { Save(*OpenStorage(), OLD); }
    {
      auto s = OpenStorage();
      // Armed after opening, so the crash falls inside the commit. The result of the flush is
      // ignored, since either outcome is allowed.
      disk->Arm(FaultyDisk::Mode::Crash, k);
      Save(*s, NEW);
      s->Flush();
    }
    disk->Arm(FaultyDisk::Mode::Healthy, 0);
    // Forgets what the crash itself logged, so the check below hears only the recovery.
    errors.clear();
    auto s = OpenStorage();
    auto held = Held(*s);
    ASSERT_TRUE(held) << "a mixed or lost commit after a crash at operation " << k;
    (held->progress == OLD.progress ? sawOld : sawNew) = true;
    EXPECT_FALSE(Any("did not read")) << "operation " << k;
  }
  EXPECT_TRUE(sawOld && sawNew);
}

TEST_F(StorageTest, AFailedOperationIsLoggedAndTriedAgain) {
  const int operations = OperationsOfACommit();
  // Stops short of the count, because a fault placed there would lie beyond the commit's last
  // operation.
  for (int k = 0; k < operations; k++) {
    Clear();
    { Save(*OpenStorage(), OLD); }
    errors.clear();
    {
      auto s = OpenStorage();
      disk->Arm(FaultyDisk::Mode::FailOnce, k);
      Save(*s, NEW);
      EXPECT_TRUE(s->Flush()) << "operation " << k;
    }
    // Failed look-ups are excused from the log check, but the new commit must still land after
    // them.
    if (disk->FailureIsVisible()) EXPECT_TRUE(Any("trying again")) << "operation " << k;
    disk->Arm(FaultyDisk::Mode::Healthy, 0);
    auto s = OpenStorage();
    auto held = Held(*s);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->progress, NEW.progress) << "operation " << k;
  }
}

TEST_F(StorageTest, ASaveThatDoesNotReadIsMovedAsideAndThePreviousCommitUsedWhole) {
  struct Damage {
    const char* name;
    std::function<void(const fs::path&)> apply;
  };
  // The temporary stream closes at the end of the statement, so the text is in the file before the
  // storage opens.
  auto overwrite = [](const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::trunc) << text; };
  // The altered file is still valid JSON, so parsing alone cannot catch it. In the manifest case
  // the documents themselves are intact.
  const std::vector<Damage> damages = {
      {"not JSON", [&](const fs::path& save) { overwrite(save / "alpha_level.json", "{\"level\": 2"); }},
      {"altered", [&](const fs::path& save) { overwrite(save / "alpha_level.json", "{\"level\": 99}"); }},
      {"missing", [](const fs::path& save) { fs::remove(save / "alpha_level.json"); }},
      {"manifest", [&](const fs::path& save) { overwrite(save / "commit.manifest", "garbage"); }},
  };
  for (auto& damage : damages) {
    Clear();
    { Save(*OpenStorage(), OLD); }
    { Save(*OpenStorage(), NEW); }
    const fs::path save = folder / "save";
    damage.apply(save);
    // Holds the bytes from before recovery, to compare with the copy set aside. It stays empty
    // when the file was removed, and the comparison is then skipped.
    std::string broken;
    if (fs::exists(save / "alpha_level.json")) broken = *DiskFileSystem()->Read(save / "alpha_level.json");
    errors.clear();
    auto s = OpenStorage();
    auto held = Held(*s);
    ASSERT_TRUE(held) << damage.name;
    // Only one file was damaged, yet the progress document must go back to OLD too, since mixing
    // commits is not allowed.
    EXPECT_EQ(held->progress, OLD.progress) << damage.name;
    EXPECT_TRUE(Any("did not read")) << damage.name;
    auto aside = DiskFileSystem()->List(save / "damaged");
    ASSERT_EQ(aside.size(), 1u) << damage.name;
    if (!broken.empty())
      EXPECT_EQ(DiskFileSystem()->Read(save / "damaged" / aside[0] / "alpha_level.json"), broken) << "kept untouched";
    s->Write("player_progress", Json());  // saving again works from the restored commit
    EXPECT_TRUE(s->Flush());
  }
}

TEST_F(StorageTest, ADiskThatKeepsFailingIsSaidOnceUntilSavingWorksAgain) {
  { Save(*OpenStorage(), OLD); }
  errors.clear();
  auto s = OpenStorage();
  disk->Arm(FaultyDisk::Mode::Crash, 0);  // full: every operation fails from now on
  Save(*s, NEW);
  EXPECT_FALSE(s->Flush());
  // Replaces the unsaved NEW with OLD, so the later flush must write the latest values and not the
  // first ones that failed.
  Save(*s, OLD);
  EXPECT_FALSE(s->Flush());
  disk->Arm(FaultyDisk::Mode::Healthy, 0);
  EXPECT_TRUE(s->Flush());
  // Two flushes failed, each free to try twice, and still only one line may be logged.
  EXPECT_EQ(std::count_if(errors.begin(), errors.end(), [](auto& e) { return e.find("trying again") != std::string::npos; }),
            1);
  // Gives up the folder's lock, without which the next storage could not open.
  s.reset();
  auto again = OpenStorage();
  auto held = Held(*again);
  ASSERT_TRUE(held);
  EXPECT_EQ(held->progress, OLD.progress) << "the newest writes land once the disk takes them";
}

TEST_F(StorageTest, TheFailureSaysWhatTheDiskRefused) {
  auto s = OpenStorage();
  disk->Arm(FaultyDisk::Mode::Crash, 0);
  Save(*s, NEW);
  EXPECT_FALSE(s->Flush());
  disk->Arm(FaultyDisk::Mode::Healthy, 0);
  // The writes refused above are still pending, so this flush saves them without another Save.
  EXPECT_TRUE(s->Flush());
  EXPECT_TRUE(Any(" refused); trying again")) << (errors.empty() ? "nothing said" : errors[0]);
}

TEST(DiskFileSystem, AFailedOperationSaysWhichAndWhy) {
  auto disk = DiskFileSystem();
  char name[] = "/tmp/disk-test-XXXXXX";
  ASSERT_TRUE(mkdtemp(name));
  // The parent folder does not exist, so opening or renaming this path fails. The folder case
  // fails differently, by asking for a folder beneath a plain file.
  const fs::path folder = name, missing = folder / "missing" / "file.json";
  std::ofstream(folder / "plain") << "a file";
  struct Case {
    const char* operation;
    std::function<bool()> run;
    std::string said;
  };
  const Case cases[] = {
      {"write", [&] { return disk->WriteDurably(missing, "{}"); }, "open " + missing.string()},
      {"rename", [&] { return disk->Rename(missing, folder / "b"); }, "rename " + missing.string()},
      {"sync", [&] { return disk->SyncFolder(folder / "missing"); }, "open " + (folder / "missing").string()},
      {"folder", [&] { return disk->MakeFolder(folder / "plain" / "sub"); }, "make folder"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(c.run()) << c.operation;
    // Read straight after the failing call, before another operation can replace the message.
    std::string said = disk->LastFailure();
    EXPECT_NE(said.find(c.said), std::string::npos) << c.operation << ": " << said;
    EXPECT_NE(said.find(": "), std::string::npos) << c.operation << " gives no reason: " << said;
  }
  fs::remove_all(folder);
}

TEST_F(StorageTest, ADocumentSetAsideIsKeptAsItWasBeforeTheNextCommitReplacesIt) {
  // The disk fails once at each operation in turn: the copy must still land before the new commit does.
  const int operations = OperationsOfACommit() + 6;
  // At -1 no fault is armed, which gives the plain case. Setting aside adds operations to those of
  // a commit, hence the longer range; a position past the last operation simply does not fire.
  for (int k = -1; k < operations; k++) {
    Clear();
    { Save(*OpenStorage(), OLD); }
    const fs::path save = folder / "save";
    const std::string before = *DiskFileSystem()->Read(save / "alpha_level.json");
    {
      auto s = OpenStorage();
      if (k >= 0) disk->Arm(FaultyDisk::Mode::FailOnce, k);
      // The repeat must do no harm, and a document with no file on the disk must neither block the
      // commit nor leave a copy.
      s->SetAside("alpha_level", "a level that is not a number");
      s->SetAside("alpha_level", "asked twice");
      s->SetAside("never_saved", "nothing on the disk");
      Save(*s, NEW);
      EXPECT_TRUE(s->Flush()) << "operation " << k;
    }
    disk->Arm(FaultyDisk::Mode::Healthy, 0);
    auto aside = DiskFileSystem()->List(save / "damaged");
    // Only asks for at least one folder, not exactly one, and then compares the last one listed.
    ASSERT_FALSE(aside.empty()) << "operation " << k;
    EXPECT_EQ(DiskFileSystem()->Read(save / "damaged" / aside.back() / "alpha_level.json"), before)
        << "operation " << k;
    EXPECT_FALSE(fs::exists(save / "damaged" / aside.back() / "never_saved.json"));
    auto s = OpenStorage();
    auto held = Held(*s);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->progress, NEW.progress) << "operation " << k;
  }
}

TEST_F(StorageTest, ASecondRunningCopyIsRefused) {
  auto first = OpenStorage();
  // Both storages live in this process, so the lock has to refuse a second holder even there, and
  // the process it names is the test's own.
  Storage second({.dataFolder = folder});
  EXPECT_FALSE(second.Open());
  EXPECT_TRUE(Any("Another copy of the game is already running"));
  EXPECT_TRUE(Any(fmt::format("process {}", ::getpid())));
  first.reset();
  // A refused storage can be opened later, once the holder has let go.
  EXPECT_TRUE(second.Open());
}

}  // namespace
