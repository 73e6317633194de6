// Test helper: runs some steps of a test in a child process on its own Xvfb display, so that a
// real SDL2 window opens without a desktop and the window system's libraries are not held to
// the leak check (the child leaves with _exit).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

// In_Child: the child's exit status (100 when it did not exit).
template <class F> int In_Child(F f) {
    pid_t pid = fork();
    if (pid == 0) _exit(f());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// An X server of its own (Xvfb) for a test: the server takes a free display number itself and
// reports it once it accepts connections (-displayfd), so that tests starting servers side by
// side never race for one number. The display is empty when there is no Xvfb or it did not
// start within ten seconds; the server stops with the object.
class Own_Xvfb {
  public:
    explicit Own_Xvfb(const char* screen = "800x600x24") {
        if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            const int null = open("/dev/null", O_WRONLY);
            if (null >= 0) dup2(null, 2);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen, "-nolisten",
                   "tcp", (char*)nullptr);
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd p{fds[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && poll(&p, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (c == '\n' && !number.empty())
            display_ = ":" + number;
        else
            Stop();
    }
    ~Own_Xvfb() { Stop(); }
    Own_Xvfb(const Own_Xvfb&) = delete;
    Own_Xvfb& operator=(const Own_Xvfb&) = delete;
    // ":N", empty without a server.
    const std::string& Display() const { return display_; }
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
        display_.clear();
    }

  private:
    pid_t pid_ = -1;
    std::string display_;
};

// Starts an Xvfb of its own, runs f in a child with DISPLAY set to it and stops the server;
// answers the child's status, or -1 when there is no Xvfb.
template <class F> int Under_Xvfb(F f) {
    Own_Xvfb x;
    if (x.Display().empty()) return -1;
    return In_Child([&] {
        setenv("DISPLAY", x.Display().c_str(), 1);
        unsetenv("VEMO_HEADLESS");
        return f();
    });
}
