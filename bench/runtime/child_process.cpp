/*
 * Starts other programs with posix_spawn and makes sure they end. runChild blocks: it reads one
 * child's output through a pipe until the output closes or the child has to be stopped, then
 * collects the exit status and processor time. BackgroundProcess leaves its child running
 * unattended and ends it in the destructor. Both ask with SIGTERM first and use SIGKILL only when
 * about a second passes without the child ending.
 */
#include "bench/runtime/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

extern char** environ;

namespace vantor::bench {

std::optional<ChildRun> runChild(const std::vector<std::string>& argv,
                                 const std::map<std::string, std::string>& env,
                                 std::chrono::milliseconds timeout,
                                 const std::function<bool(const std::string&)>& until) {
  std::vector<std::string> envStrings;
  // An inherited variable that `env` also names is left out, so the child sees one value for it:
  // with A=1 inherited and A=2 in `env`, only A=2 is passed.
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string key = entry.substr(0, entry.find('='));
    if (!env.count(key)) envStrings.push_back(entry);
  }
  for (const auto& [k, v] : env) envStrings.push_back(k + "=" + v);
  // These pointers lead into the strings of envStrings and argCopy, so neither vector may change
  // before the spawn. Both arrays must end in a null pointer.
  std::vector<char*> envp, args;
  for (auto& s : envStrings) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::vector<std::string> argCopy = argv;
  for (auto& s : argCopy) args.push_back(s.data());
  args.push_back(nullptr);

  int out[2];
  if (pipe(out) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  pid_t pid = 0;
  // args[0] is used as a path, without a search through PATH, and the error comes back as the
  // return value.
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While our copy of the write end is open, read() can never report the end of the output.
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }

  ChildRun run;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool asked = false;
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (!asked && (left.count() <= 0 || (until && until(run.output)))) {
      kill(pid, SIGTERM);
      asked = true;
    }
    pollfd p{out[0], POLLIN, 0};
    // Before the request, poll wakes at the deadline at the latest; after it, a full second of
    // silence leads to SIGKILL.
    const int ready = poll(&p, 1, asked ? 1000 : static_cast<int>(std::max<long>(left.count(), 1)));
    if (ready > 0) {
      char buf[4096];
      const ssize_t n = read(out[0], buf, sizeof buf);
      if (n <= 0) break;  // the child closed its output: it is ending
      run.output.append(buf, static_cast<std::size_t>(n));
      // `until` gets everything read so far, so a text split over two reads is still found.
      if (!asked && until && until(run.output)) {
        kill(pid, SIGTERM);
        asked = true;
      }
    } else if (asked) {
      kill(pid, SIGKILL);  // it did not stop when asked
      break;
    }
  }
  close(out[0]);
  int status = 0;
  rusage usage{};
  wait4(pid, &status, 0, &usage);
  // A child ended by a signal has no exit code and reports -1.
  run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  const auto ms = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
  };
  run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
  return run;
}

std::unique_ptr<BackgroundProcess> BackgroundProcess::start(const std::vector<std::string>& argv) {
  std::vector<std::string> argCopy = argv;
  std::vector<char*> args;
  for (auto& s : argCopy) args.push_back(s.data());
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return nullptr;
  return std::unique_ptr<BackgroundProcess>(new BackgroundProcess(pid));
}

bool BackgroundProcess::running() const {
  // WNOHANG returns 0 only while the child runs. The call that finds it ended also reaps it, and
  // later calls get -1, which counts as not running too.
  int status = 0;
  return waitpid(pid_, &status, WNOHANG) == 0;
}

BackgroundProcess::~BackgroundProcess() {
  kill(pid_, SIGTERM);
  int status = 0;
  // Up to 100 waits of 10 ms, about one second, for the child to end by itself.
  for (int i = 0; i < 100 && waitpid(pid_, &status, WNOHANG) == 0; ++i) usleep(10000);
  // Still 0 here means it outlived the wait; a child already reaped gives -1 and is left alone.
  if (waitpid(pid_, &status, WNOHANG) == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, &status, 0);
  }
}

}  // namespace vantor::bench
