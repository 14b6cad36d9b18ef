#pragma once
// With TOLLMERE_FRAME_LOG naming a file, the game writes one line a frame for timing it from outside: the wall
// clock when the frame's work ended (seconds since 1970, to the microsecond), the milliseconds of main-thread work
// it took (events, the frame, drawing, the swap; not the wait for the frame rate), 1 while loading, else 0, and
// the milliseconds of CPU the main thread itself spent in them: the rest of the work's time is spent waiting, for
// the GL's own threads mostly.
#include <chrono>
#include <cstdio>

namespace app {

class FrameLog {
 public:
  FrameLog();  // reads the variable; without it, it writes nothing
  ~FrameLog();
  FrameLog(const FrameLog&) = delete;
  FrameLog& operator=(const FrameLog&) = delete;

  bool On() const { return file_ != nullptr; }
  void Start();  // the frame's work begins
  void End(bool loading);

 private:
  std::FILE* file_ = nullptr;
  std::chrono::steady_clock::time_point start_;
  double startCpuMs_ = 0;
};

}  // namespace app
