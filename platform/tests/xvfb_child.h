// Test helper: runs some steps of a test in a child process on its own Xvfb display, so that a
// real SDL2 window opens without a desktop and the window system's libraries are not held to
// the leak check (the child leaves with _exit).
#pragma once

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

// Starts Xvfb on a free display, runs f in a child with DISPLAY set to it and stops the
// server; answers the child's status, or -1 when there is no Xvfb.
template <class F> int Under_Xvfb(F f) {
    if (std::system("command -v Xvfb > /dev/null 2>&1") != 0) return -1;
    int n = 0;
    for (n = 90 + getpid() % 300; n < 900; ++n)
        if (!std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock")) break;
    std::string disp = ":" + std::to_string(n);
    pid_t xvfb = fork();
    if (xvfb == 0) {
        execlp("Xvfb", "Xvfb", disp.c_str(), "-screen", "0", "800x600x24", "-nolisten", "tcp",
               (char*)nullptr);
        _exit(127);
    }
    std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
    for (int i = 0; i < 100 && !std::filesystem::exists(sock); ++i)
        usleep(50000);
    int rc = In_Child([&] {
        setenv("DISPLAY", disp.c_str(), 1);
        unsetenv("VEMO_HEADLESS");
        return f();
    });
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return rc;
}
