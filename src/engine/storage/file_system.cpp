#include "engine/storage/file_system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>

namespace engine {
namespace {

bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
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
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, MODE);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
  }

  bool Rename(const Path& from, const Path& to) override { return std::rename(from.c_str(), to.c_str()) == 0; }

  bool Remove(const Path& path) override {
    std::error_code error;
    std::filesystem::remove(path, error);
    return !error;
  }

  bool MakeFolder(const Path& folder) override {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return !error && std::filesystem::is_directory(folder, error);
  }

  bool SyncFolder(const Path& folder) override {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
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

  std::unique_ptr<FileLock> TryLock(const Path& file, std::string_view self, std::string& owner) override {
    constexpr mode_t MODE = 0644;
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
    return std::make_unique<DiskLock>(fd);
  }
};

}  // namespace

std::shared_ptr<FileSystem> DiskFileSystem() { return std::make_shared<Disk>(); }

}  // namespace engine
