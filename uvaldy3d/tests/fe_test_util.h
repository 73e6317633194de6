// Helpers of the FE calculation tests: a temporary component folder as the current directory,
// files read back whole, and the program run as the launcher runs it.
#pragma once

#include <clcfile.h>
#include <vemolib.h>
#include <workfile.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fetest {

// Fixtures of the FE calculation lie in uvaldy3d/tests/data.
inline std::string data_dir() {
    return SUITE_TEST_DATA;
}

inline std::string slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline bool exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

inline void spit(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// The text with the first occurrence of old replaced by now; a missing one fails the test.
inline std::string replaced(std::string text, const std::string& old, const std::string& now) {
    const size_t at = text.find(old);
    EXPECT_NE(at, std::string::npos) << old;
    if (at != std::string::npos) text.replace(at, old.size(), now);
    return text;
}

inline int32_t word(const std::string& b, size_t at) {
    auto u = [&](size_t i) { return uint32_t(static_cast<unsigned char>(b[at + i])); };
    return static_cast<int32_t>(u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24);
}

// Files of the folder (sorted).
inline std::vector<std::string> listing(const std::string& dir) {
    std::vector<std::string> out;
    std::string cmd = "ls -1 " + dir;
    FILE* p = popen(cmd.c_str(), "r");
    char line[512];
    while (p && fgets(line, sizeof line, p)) {
        std::string s(line);
        while (!s.empty() && (s.back() == '\n' || s.back() == '\r'))
            s.pop_back();
        out.push_back(s);
    }
    if (p) pclose(p);
    return out;
}

// Runs program (uvalgn3d, uvaldy3d, uvalnw3d) of the suite in dir with the arguments, its output
// discarded; answers its exit status.
inline int Run_Program(const std::string& dir, const std::string& program, const std::vector<std::string>& args) {
    std::string exe = std::string(SUITE_BINARY_DIR) + "/" + program + "/" + program;
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(127);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 1), dup2(devnull, 2);
        execv(exe.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
inline int Run_Program(const std::string& dir, const std::string& program, const std::string& arg) {
    return Run_Program(dir, program, std::vector<std::string>{arg});
}

// A fresh component folder, made the current directory for the test.
struct Component_Folder : ::testing::Test {
    std::string dir, old;
    void SetUp() override {
        char tmpl[] = "/tmp/fecalc_XXXXXX";
        dir = mkdtemp(tmpl);
        char buf[4096];
        old = getcwd(buf, sizeof buf);
        ASSERT_EQ(chdir(dir.c_str()), 0);
        setenv("VEMOMEM", "256", 1);
        // An element data file without elements, as the mesh generator writes it for a system
        // without hinges; the hand-written system data of the tests goes with it.
        ClcGroupEntry t[6];
        const int fixed[6] = {12, 4, 4, 4, 0, 16};
        for (int i = 0; i < 6; ++i)
            t[i] = {i + 1, 0, fixed[i], 0};
        ASSERT_TRUE(Set_Work_Folder("ABCD"));
        ASSERT_EQ(Clc_Create(6, t), 1);
        Clc_Close();
    }
    void TearDown() override {
        // A protocol the test opened ends here, in its folder: left open, the next test's
        // FEHLE1(99) would keep it and write that test's messages into this folder's files.
        if (Vemo_Protocol_Open()) {
            int32_t end = -99;
            FEHLE1(&end);
        }
        ASSERT_EQ(chdir(old.c_str()), 0);
        std::string cmd = "rm -rf " + dir;
        ASSERT_EQ(std::system(cmd.c_str()), 0);
    }
    std::string file(const std::string& name) const { return slurp(dir + "/" + name); }
    bool has(const std::string& name) const { return exists(dir + "/" + name); }
    void copy_fixture(const std::string& name, const std::string& as) const {
        spit(dir + "/" + as, slurp(data_dir() + "/" + name));
    }
    // Runs the program in the folder with the arguments; answers its exit status. Its standard
    // output goes to the file of the folder named out, or nowhere.
    int run(const std::vector<std::string>& args, const std::string& out = "") const {
        std::string exe = std::string(SUITE_BINARY_DIR) + "/uvaldy3d/uvaldy3d";
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            std::vector<char*> argv;
            argv.push_back(const_cast<char*>(exe.c_str()));
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            int sink = out.empty() ? open("/dev/null", O_WRONLY)
                                   : open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            if (sink >= 0) dup2(sink, 1);
            execv(exe.c_str(), argv.data());
            _exit(127);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

} // namespace fetest
