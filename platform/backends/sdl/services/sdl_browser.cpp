#include "platform/backends/sdl/services/sdl_browser.h"

#include <SDL.h>

#include "platform/core/log.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define VANTOR_XDG_OPEN 1
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;
#endif

namespace vantor {

SdlBrowser::SdlBrowser(const BuildSettings& settings) : safe_(settings, system_) {
  safe_.onFailure([this](const std::string& url) { reportFailure(url); });
}

#ifdef VANTOR_XDG_OPEN

namespace {

// What xdg-open's exit status says (its manual lists them).
std::string openerFault(int status) {
  if (WIFSIGNALED(status)) return "it was stopped by signal " + std::to_string(WTERMSIG(status));
  switch (WEXITSTATUS(status)) {
    case 1:
      return "it did not understand the address";
    case 2:
      return "it found nothing at the address";
    case 3:
      return "no program to open web pages is installed";
    case 4:
      return "the program that should open it failed";
    default:
      return "it ended with status " + std::to_string(WEXITSTATUS(status));
  }
}

}  // namespace

// SDL_OpenURL would report success even without an opener; running the opener ourselves tells
// whether it found one. Its output goes nowhere: the game says what happened in one line.
void SdlBrowser::SystemBrowser::open(const std::string& url) {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  for (int fd : {0, 1, 2})
    posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
  std::string program = opener;
  std::string address = url;
  char* argv[] = {program.data(), address.data(), nullptr};
  pid_t pid = 0;
  const int fault = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  if (fault != 0) {
    log::warn("the system browser cannot open \"" + url + "\": " + program +
              " cannot be started (" + std::strerror(fault) + ")");
    reportFailure(url);
    return;
  }
  pending_.push_back({pid, url});
}

void SdlBrowser::SystemBrowser::poll() {
  for (auto it = pending_.begin(); it != pending_.end();) {
    int status = 0;
    const pid_t done = waitpid(it->pid, &status, WNOHANG);
    if (done == 0) {
      ++it;  // still trying (some openers stay until the browser closes)
      continue;
    }
    const std::string url = it->url;
    it = pending_.erase(it);
    if (done < 0) continue;  // not ours to collect any more
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) continue;
    log::warn("the system browser did not open \"" + url + "\": " + openerFault(status));
    reportFailure(url);
    return;  // the handler may have opened another: the list is looked at again next time
  }
}

#else

void SdlBrowser::SystemBrowser::open(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warn("the system browser did not open \"" + url + "\": " + SDL_GetError());
    reportFailure(url);
  }
}

void SdlBrowser::SystemBrowser::poll() {}

#endif

}  // namespace vantor
