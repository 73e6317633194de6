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

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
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

// A fresh component folder under the test program's temporary folder (its name begun with
// prefix) holding the files of examples/<example>; empty when it cannot be made.
inline std::string Example_Copy(const std::string& example, const std::string& prefix) {
    std::string t = ::testing::TempDir() + "/" + prefix + "XXXXXX";
    if (!mkdtemp(t.data())) return "";
    for (const auto& e : std::filesystem::directory_iterator(top() + "/examples/" + example + "/"))
        std::filesystem::copy_file(e.path(), t + "/" + e.path().filename().string());
    return t;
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

// The check points of the lines of sys3.xtr: per point its line and its station s.
struct Line_Point {
    int line;
    double s;
};
inline std::vector<Line_Point> line_points(const std::string& sys) {
    std::vector<Line_Point> p;
    int32_t head[4];
    std::memcpy(head, sys.data(), 16);
    for (int i = 0; i < head[1]; ++i) {
        int32_t number;
        float s;
        std::memcpy(&number, sys.data() + 16 + 32 * i, 4);
        std::memcpy(&s, sys.data() + 20 + 32 * i, 4);
        p.push_back({-number, double(s)});
    }
    return p;
}

// Value j of load case lc at row p of a result file as uvaldy3d writes it.
inline double raw_value(const std::string& file, int lc, int p, int j) {
    int32_t head[6];
    std::memcpy(head, file.data(), sizeof head);
    const size_t at = size_t(head[5]) + 8 * (size_t(lc - 1) * size_t(head[4]) +
                                             size_t(p) * size_t(head[3]) + size_t(j));
    double v;
    std::memcpy(&v, file.data() + at, 8);
    return v;
}

} // namespace designtest
