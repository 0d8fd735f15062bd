/*
 * Launches a separate opener program for an address and reports whether it started, not whether a
 * page appeared. The address is checked byte by byte first, then passed as a plain argument with
 * an environment built from a fixed list of names. A detached thread collects the child's exit
 * status, so the caller goes on at once.
 */
#include "engine/platform/DesktopUrlOpener.h"

#include "engine/core/Log.h"
#include "engine/util/JsonLimits.h"

#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace engine {
namespace {

constexpr const char* kDesktopOpener = "/usr/bin/xdg-open";
constexpr const char* kOpenerPath = "PATH=/usr/local/bin:/usr/bin:/bin";

// What an opener needs to find the session, the user's settings and the browser.
constexpr std::array<const char*, 13> kPassedVariables = {"HOME",
                                                          "DISPLAY",
                                                          "WAYLAND_DISPLAY",
                                                          "XAUTHORITY",
                                                          "XDG_RUNTIME_DIR",
                                                          "XDG_CURRENT_DESKTOP",
                                                          "XDG_SESSION_TYPE",
                                                          "XDG_CONFIG_HOME",
                                                          "XDG_DATA_HOME",
                                                          "XDG_DATA_DIRS",
                                                          "DBUS_SESSION_BUS_ADDRESS",
                                                          "LANG",
                                                          "LC_ALL"};

std::vector<std::string> OpenerEnvironment() {
  // Variables the game itself does not have are left out, not passed on as empty ones.
  std::vector<std::string> environment{kOpenerPath};
  for (const char* name : kPassedVariables) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  return environment;
}

}  // namespace

bool HasOnlyUrlCharacters(std::string_view url) {
  constexpr std::string_view kMarks = "-._~:/?#[]@!$&'()*+,;=%";
  for (const char c : url) {
    const bool alphanumeric = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (!alphanumeric && kMarks.find(c) == std::string_view::npos) return false;
  }
  // The loop accepts an empty address because it finds no bad byte in it, so emptiness is refused
  // here.
  return !url.empty();
}

bool OpenWithDesktopOpener(const std::string& url) { return OpenWithOpener(kDesktopOpener, url); }

bool OpenWithOpener(const std::string& program, const std::string& url) {
  if (!HasOnlyUrlCharacters(url)) {
    log::Warn("Cannot open '{}': it holds characters that no address may hold", LogExcerpt(url));
    return false;
  }
  // The argument array wants writable char pointers, hence the local copies; they must live until
  // posix_spawn returns.
  std::string programArgument = program;
  std::string urlArgument = url;
  char* argv[] = {programArgument.data(), urlArgument.data(), nullptr};
  std::vector<std::string> environment = OpenerEnvironment();
  std::vector<char*> envp;
  // Pointers are taken once the vector is complete; if it grew afterwards, its strings could move
  // and leave them dangling.
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t child = 0;
  // The result is the error number itself, not errno. The program path is used as given, with no
  // search along PATH.
  const int failure = posix_spawn(&child, program.c_str(), nullptr, nullptr, argv, envp.data());
  if (failure != 0) {
    log::Warn("Cannot open '{}': {} did not start ({})", url, program, std::strerror(failure));
    return false;
  }
  // Reaped on the side, so that the opener leaves no zombie and the game does not wait for it.
  std::thread([child] {
    // The pid is captured by value because the thread outlives this call. A wait interrupted by a
    // signal is repeated; any other outcome ends the thread.
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  return true;
}

}  // namespace engine
