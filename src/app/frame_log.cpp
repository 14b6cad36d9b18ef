/*
 * Times each frame's work between Start and End and appends one line for it to the file opened at
 * construction. With no file open both calls return at once, and End relies on the marks the last
 * Start left. Both must run on the same thread, since the CPU clock read is the calling thread's
 * own.
 */
#include "app/frame_log.h"

#include <time.h>

#include <cstdlib>

namespace app {

namespace {
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}
}  // namespace

FrameLog::FrameLog() {
  const char* path = std::getenv("TOLLMERE_FRAME_LOG");
  if (path && *path) file_ = std::fopen(path, "w");
  if (path && *path && !file_) std::fprintf(stderr, "tollmere: cannot write the frame log %s\n", path);
}

FrameLog::~FrameLog() {
  if (file_) std::fclose(file_);
}

void FrameLog::Start() {
  if (!file_) return;
  start_ = std::chrono::steady_clock::now();
  startCpuMs_ = ThreadCpuMs();
}

void FrameLog::End(bool loading) {
  if (!file_) return;
  using namespace std::chrono;
  auto work = duration<double, std::milli>(steady_clock::now() - start_).count();
  auto wall = duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
  // The remainder is padded to six digits so it reads as a fraction: 5000042 microseconds prints
  // as 5.000042.
  std::fprintf(file_, "%lld.%06lld %.3f %d %.3f\n", static_cast<long long>(wall / 1000000),
               static_cast<long long>(wall % 1000000), work, loading ? 1 : 0, ThreadCpuMs() - startCpuMs_);
}

}  // namespace app
