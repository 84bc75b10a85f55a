#pragma once
// Running another program for a measurement: its standard output, and a way to stop it.
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantor::bench {

struct ChildRun {
  std::string output;  // its standard output and standard error
  int exitStatus = -1;
};

// Starts `argv` with `env` added to our environment and reads its output. `until` sees the
// output so far and returns true when the child may be asked to stop (SIGTERM). The child is
// asked to stop at the latest after `timeout`. Nothing when it cannot be started.
std::optional<ChildRun> runChild(const std::vector<std::string>& argv,
                                 const std::map<std::string, std::string>& env,
                                 std::chrono::milliseconds timeout,
                                 const std::function<bool(const std::string&)>& until = {});

}  // namespace vantor::bench
