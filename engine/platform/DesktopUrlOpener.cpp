#include "engine/platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

bool OpenWithDesktopOpener(const std::string& url) {
  std::string program = "xdg-open";
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failure != 0) {
    log::Warn("Cannot open '{}': {} did not start ({})", url, program, std::strerror(failure));
    return false;
  }
  // Reaped on the side, so that the opener leaves no zombie and the game does not wait for it.
  std::thread([child] {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace engine
