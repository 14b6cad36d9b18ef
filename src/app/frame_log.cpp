#include "app/frame_log.h"

#include <cstdlib>

namespace app {

FrameLog::FrameLog() {
  const char* path = std::getenv("TOLLMERE_FRAME_LOG");
  if (path && *path) file_ = std::fopen(path, "w");
  if (path && *path && !file_) std::fprintf(stderr, "tollmere: cannot write the frame log %s\n", path);
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

void FrameLog::Start() {
  if (file_) start_ = std::chrono::steady_clock::now();
}

void FrameLog::End(bool loading) {
  if (!file_) return;
  using namespace std::chrono;
  auto work = duration<double, std::milli>(steady_clock::now() - start_).count();
  auto wall = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  std::fprintf(file_, "%lld.%06lld %.3f %d\n", static_cast<long long>(wall / 1000000),
               static_cast<long long>(wall % 1000000), work, loading ? 1 : 0);
}

}  // namespace app
