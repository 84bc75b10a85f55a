#pragma once
// When this process started, for `--report-startup`. Asked first thing in main, it takes the
// monotonic clock back by the processor time the process has spent so far: the work of loading
// the program and its libraries, which a player waits through too.
#include <time.h>

namespace vantor {

inline double monotonicMs(clockid_t clock = CLOCK_MONOTONIC) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The process's start on the monotonic clock, in milliseconds.
inline double processStartMs() {
  return monotonicMs() - monotonicMs(CLOCK_PROCESS_CPUTIME_ID);
}

}  // namespace vantor
