/*
 * Reaches the disk through POSIX calls and std::filesystem, and reports failures by return value.
 * The operations that change files or folders go through Failed, which leaves a message for
 * LastFailure on the same thread; Read, Exists, List and TryLock leave none, and success doesn't
 * clear an old one. To replace a file so that it survives a crash, a caller needs WriteDurably on
 * another name, then Rename, then SyncFolder.
 */
#include "engine/storage/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {
namespace {

// Each thread's own: the storage's writer reads what went wrong right after its commit failed.
thread_local std::string lastFailure;

// Returns false so that callers can write `ok || Failed(...)`. `error` comes by value because the
// string work may change errno.
bool Failed(const char* operation, const std::filesystem::path& path, int error) {
  lastFailure = std::string(operation) + " " + path.string() + ": " + std::strerror(error);
  return false;
}

// One write may take only part: 4096 of 10000 bytes leaves 5904 for the next round.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n == 0) errno = EIO;  // a write that takes nothing says no more
    if (n <= 0) return false;
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

class DiskLock : public FileLock {
 public:
  explicit DiskLock(int fd) : fd_(fd) {}
  ~DiskLock() override { ::close(fd_); }  // closing releases the lock

 private:
  int fd_;
};

class Disk : public FileSystem {
 public:
  std::optional<std::string> Read(const Path& file) override {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    std::string content;
    char buffer[1 << 14];
    for (;;) {
      ssize_t n = ::read(fd, buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) {
        ::close(fd);
        // A failed read yields nothing rather than half a file; an empty file yields an empty
        // string.
        return std::nullopt;
      }
      if (n == 0) break;
      content.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return content;
  }

  bool WriteDurably(const Path& file, std::string_view content) override {
    constexpr mode_t MODE = 0644;
    // O_TRUNC empties the file at once, so a later failure can leave it short.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, MODE);
    if (fd < 0) return Failed("open", file, errno);
    bool ok = WriteAll(fd, content) ? ::fsync(fd) == 0 || Failed("sync", file, errno) : Failed("write", file, errno);
    // Closed whatever happened before, and a failed close fails the write too.
    bool closed = ::close(fd) == 0 || Failed("close", file, errno);
    return ok && closed;
  }

  bool Rename(const Path& from, const Path& to) override {
    return std::rename(from.c_str(), to.c_str()) == 0 || Failed("rename", from, errno);
  }

  bool Remove(const Path& path) override {
    std::error_code error;
    // A path that isn't there gives no error, so removing it succeeds.
    std::filesystem::remove(path, error);
    return !error || Failed("remove", path, error.value());
  }

  bool MakeFolder(const Path& folder) override {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return Failed("make folder", folder, error.value());
    // Catches a path that exists but is no folder.
    return std::filesystem::is_directory(folder, error) || Failed("make folder", folder, ENOTDIR);
  }

  bool SyncFolder(const Path& folder) override {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Failed("open", folder, errno);
    // Syncing a folder stores its entries, without which a rename may be lost in a power cut.
    bool ok = ::fsync(fd) == 0 || Failed("sync", folder, errno);
    ::close(fd);
    return ok;
  }

  bool Exists(const Path& path) override {
    std::error_code error;
    return std::filesystem::exists(path, error);
  }

  std::vector<std::string> List(const Path& folder) override {
    std::vector<std::string> names;
    std::error_code error;
    for (auto it = std::filesystem::directory_iterator(folder, error); !error && it != std::filesystem::end(it);
         it.increment(error))
      names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  std::string LastFailure() override { return lastFailure; }

  std::unique_ptr<FileLock> TryLock(const Path& file, std::string_view self, std::string& owner) override {
    constexpr mode_t MODE = 0644;
    // No O_TRUNC here: a copy that fails to get the lock must still read the holder's text.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, MODE);
    if (fd < 0) {
      owner = "the lock file cannot be opened";
      return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      owner = Read(file).value_or("");
      return nullptr;
    }
    // Say who holds it, for the message a second copy shows.
    if (::ftruncate(fd, 0) == 0) (void)WriteAll(fd, self);
    // The lock lasts as long as this object; the file stays behind, and its presence alone doesn't
    // mean it is held.
    return std::make_unique<DiskLock>(fd);
  }
};

}  // namespace

std::shared_ptr<FileSystem> DiskFileSystem() { return std::make_shared<Disk>(); }

}  // namespace engine
