#pragma once
// An X server of our own (Xvfb) for tests of the real host's windows.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

// An X server of our own on a free display; gone when this goes.
class XServer {
 public:
  XServer() {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      std::string fd = std::to_string(fds[1]);
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
               "tcp", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(fds[1]);
    // The server writes the number and the line end separately; the pipe stays open until it
    // goes, so that no write of its finds the pipe closed.
    read_end_ = fds[0];
    std::string number;
    char c = 0;
    while (pid_ > 0 && ::read(read_end_, &c, 1) == 1 && c != '\n') number += c;
    if (!number.empty()) display_ = ":" + number;
  }
  ~XServer() {
    if (read_end_ >= 0) ::close(read_end_);
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  int read_end_ = -1;
  std::string display_;
};
