#pragma once
// Silences the process's standard error while it lives. The audio libraries under SDL_mixer
// (ALSA's above all) print their own lines straight to it when no device answers; the game says
// what happened in one line of its own instead. Nothing of the game's may be printed meanwhile.
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#endif

namespace vantor {

class QuietStderr {
 public:
#if defined(__unix__) && !defined(__EMSCRIPTEN__)
  QuietStderr() {
    std::fflush(stderr);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere < 0) return;
    saved_ = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
    if (saved_ >= 0) ::dup2(nowhere, 2);
    ::close(nowhere);
  }
  ~QuietStderr() {
    if (saved_ < 0) return;
    std::fflush(stderr);
    ::dup2(saved_, 2);
    ::close(saved_);
  }

 private:
  int saved_ = -1;
#else
  // Nothing to silence here; user-provided, so that a guard is no "unused variable".
  QuietStderr() {}
  ~QuietStderr() {}
#endif

 public:
  QuietStderr(const QuietStderr&) = delete;
  QuietStderr& operator=(const QuietStderr&) = delete;
};

}  // namespace vantor
