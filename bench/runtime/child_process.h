#pragma once
// Running another program for a measurement: its standard output, and a way to stop it.
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantor::bench {

struct ChildRun {
  std::string output;  // its standard output and standard error
  int exitStatus = -1;
  double cpuMs = 0;  // processor time it used, all its threads, user and system
};

// Starts `argv` with `env` added to our environment and reads its output. `until` sees the
// output so far and returns true when the child may be asked to stop (SIGTERM). The child is
// asked to stop at the latest after `timeout`. Nothing when it cannot be started.
std::optional<ChildRun> runChild(const std::vector<std::string>& argv,
                                 const std::map<std::string, std::string>& env,
                                 std::chrono::milliseconds timeout,
                                 const std::function<bool(const std::string&)>& until = {});

// A program that runs beside the measurements (a display server) and is stopped with this
// object.
class BackgroundProcess {
 public:
  // Null when it cannot be started.
  static std::unique_ptr<BackgroundProcess> start(const std::vector<std::string>& argv);
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;
  bool running() const;

 private:
  explicit BackgroundProcess(int pid) : pid_(pid) {}
  int pid_;
};

}  // namespace vantor::bench
