#pragma once
// The few file operations that saving needs, behind an interface so that tests can make any of them fail.
// Every operation reports failure by returning false (or nothing); none throws.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Held while this process owns a folder; released when destroyed.
class FileLock {
 public:
  virtual ~FileLock() = default;
};

class FileSystem {
 public:
  using Path = std::filesystem::path;
  virtual ~FileSystem() = default;

  virtual std::optional<std::string> Read(const Path& file) = 0;
  // Creates or replaces the file's content and waits until it is on the disk. A failure may leave it partly written.
  virtual bool WriteDurably(const Path& file, std::string_view content) = 0;
  virtual bool Rename(const Path& from, const Path& to) = 0;  // atomic; replaces a file at `to`
  virtual bool Remove(const Path& path) = 0;                   // a file or an empty folder; true when already gone
  virtual bool MakeFolder(const Path& folder) = 0;             // true when it exists already
  virtual bool SyncFolder(const Path& folder) = 0;             // makes the renames inside it durable
  virtual bool Exists(const Path& path) = 0;
  virtual std::vector<std::string> List(const Path& folder) = 0;  // names, sorted
  // Nothing when another process (or another lock in this one) holds the file; `owner` then tells who does.
  virtual std::unique_ptr<FileLock> TryLock(const Path& file, std::string_view self, std::string& owner) = 0;
  // What the last failed operation on the calling thread was and why, for the log; empty when it cannot tell.
  virtual std::string LastFailure() { return {}; }
};

// The real disk.
std::shared_ptr<FileSystem> DiskFileSystem();

}  // namespace engine
