// The design program of the build run in a component folder, and the source tree of the
// examples, for the chain tests of the design module.
#pragma once

#include "../../uvaldy3d/tests/fe_test_util.h"

#include "area_inputs.h"
#include "workfile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace designtest {

inline std::string top() { return SUITE_SOURCE_DIR; }

// uvalnw3d with args in dir; its exit status (128 + signal when killed).
inline int run(const std::string& dir, std::vector<std::string> args) {
    const std::string exe = std::string(SUITE_BINARY_DIR) + "/uvalnw3d/uvalnw3d";
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 1), dup2(devnull, 2);
        std::vector<char*> argv{const_cast<char*>(exe.c_str())};
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

inline int count_of(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The rows of a viewer layer file that hold count values: per row its values.
using areainputs::layer_rows;

// A temporary folder as the work folder of the data-file routines (component "T").
struct Work_Folder : ::testing::Test {
    std::string dir;
    void SetUp() override {
        char t[] = "/tmp/uvnwXXXXXX";
        dir = mkdtemp(t);
        Set_Work_Folder((dir + "/T").c_str());
    }
    void TearDown() override {
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
    }
    std::string state() { return fetest::slurp(dir + "/TXXUV.002"); }
};

} // namespace designtest
