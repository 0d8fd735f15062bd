#pragma once

// Forked children for the store's crash and permission tests.

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <thread>

// Tells the parent how far the child got: one number per step, after the step is done.
class Reporter {
 public:
  explicit Reporter(int fd) : fd_(fd) {}
  void operator()(int64_t value) const {
    if (write(fd_, &value, sizeof value) != sizeof value) _exit(3);
  }

 private:
  int fd_;
};

// Runs `body` in a child, lets it report its first step, waits a random time below `within` and
// kills it with SIGKILL. Answers the last number the child reported, or nothing when it died
// before its first report. A body that finishes waits to be killed.
inline std::optional<int64_t> KillAtRandomMoment(const std::function<void(const Reporter&)>& body, std::mt19937& random,
                                                 std::chrono::microseconds within) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    body(Reporter(fds[1]));
    for (;;) pause();
  }
  close(fds[1]);
  std::optional<int64_t> last;
  int64_t value = 0;
  if (child > 0 && read(fds[0], &value, sizeof value) == sizeof value) {
    last = value;
    std::uniform_int_distribution<int64_t> delay(0, within.count());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
  }
  if (child > 0) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
  }
  // The child is gone: whatever it wrote before dying is there to read, then the end.
  while (read(fds[0], &value, sizeof value) == sizeof value) last = value;
  close(fds[0]);
  return last;
}

// Runs `check` in a child as an ordinary user, so that file permissions hold even when the tests
// run as root: root becomes "nobody", anyone else stays who they are. Answers what `check`
// answered (empty for success) or why the child could not run it.
inline std::string RunAsOrdinaryUser(const std::function<std::string()>& check) {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child < 0) return "no child";
  if (child == 0) {
    close(fds[0]);
    std::string answer;
    if (getuid() == 0) {
      const passwd* nobody = getpwnam("nobody");
      const uid_t uid = nobody ? nobody->pw_uid : 65534;
      const gid_t gid = nobody ? nobody->pw_gid : 65534;
      if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) {
        answer = std::string("cannot become nobody: ") + std::strerror(errno);
      }
    }
    if (answer.empty()) answer = check();
    if (answer.empty()) answer = "ok";
    if (write(fds[1], answer.data(), answer.size()) < 0) _exit(3);
    _exit(0);
  }
  close(fds[1]);
  std::string answer;
  char buffer[512];
  ssize_t got;
  while ((got = read(fds[0], buffer, sizeof buffer)) > 0) answer.append(buffer, static_cast<size_t>(got));
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the child died: " + answer;
  return answer == "ok" ? std::string() : answer;
}
