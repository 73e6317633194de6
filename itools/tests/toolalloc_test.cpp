#include "toolalloc.h"
#include "qrnalloc.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct AllocState : ::testing::Test {
    void SetUp() override {
        Set_Alloc_Extra(0);
        Reset_Alloc_Count();
    }
    void TearDown() override { Set_Alloc_Extra(0); }
};

TEST_F(AllocState, EdgeCasesOfTheCounterAndTheExtraSize) {
    struct Case {
        const char* what;
        int extra;
        void (*run)(int count_before);
    };
    const Case cases[] = {
        {"realloc of nothing to 0 bytes answers none", 0,
         [](int before) {
             EXPECT_EQ(Tool_Realloc(nullptr, 0, 0), nullptr);
             EXPECT_EQ(Get_Alloc_Count(), before);
         }},
        {"with extra size 8 the same request is a block of 8 bytes", 8,
         [](int before) {
             auto* p = static_cast<unsigned char*>(Tool_Realloc(nullptr, 0, 1));
             ASSERT_NE(p, nullptr);
             EXPECT_EQ(Get_Alloc_Count(), before + 1);
             for (int i = 0; i < 8; ++i)
                 EXPECT_EQ(p[i], 0); // zero flag covers the whole block, extra included
             Tool_Free(&p);
             EXPECT_EQ(p, nullptr);
             EXPECT_EQ(Get_Alloc_Count(), before);
         }},
        {"a 3 x 2 matrix has row pointers two doubles apart", 0,
         [](int before) {
             double** m = Tool_Alloc_Matrix(nullptr, 3, 2);
             ASSERT_NE(m, nullptr);
             EXPECT_EQ(Get_Alloc_Count(), before + 1);
             EXPECT_EQ(reinterpret_cast<char*>(m[0]), reinterpret_cast<char*>(m) + 3 * sizeof(double*));
             for (int r = 1; r < 3; ++r)
                 EXPECT_EQ(reinterpret_cast<uintptr_t>(m[r]) - reinterpret_cast<uintptr_t>(m[r - 1]), 16u);
             m[2][1] = 7.5; // last value lies inside the block
             m = Tool_Alloc_Matrix(m, 4, 2); // resizing keeps the count and re-points
             EXPECT_EQ(Get_Alloc_Count(), before + 1);
             EXPECT_EQ(reinterpret_cast<char*>(m[3]) - reinterpret_cast<char*>(m[0]), 6 * 8);
             EXPECT_EQ(reinterpret_cast<char*>(m[0]), reinterpret_cast<char*>(m) + 4 * sizeof(double*));
             Tool_Free(&m);
             EXPECT_EQ(Get_Alloc_Count(), before);
         }},
        {"a matrix without rows or columns is none", 0,
         [](int before) {
             EXPECT_EQ(Tool_Alloc_Matrix(nullptr, 0, 4), nullptr);
             EXPECT_EQ(Tool_Alloc_Matrix(nullptr, 4, 0), nullptr);
             EXPECT_EQ(Get_Alloc_Count(), before);
         }},
        {"resizing leaves the count, freeing none does nothing", 0,
         [](int before) {
             void* p = Tool_Realloc(nullptr, 10, 0);
             p = Tool_Realloc(p, 1000, 0);
             EXPECT_EQ(Get_Alloc_Count(), before + 1);
             Tool_Free(&p);
             Tool_Free(&p);
             Tool_Free(nullptr);
             EXPECT_EQ(Get_Alloc_Count(), before);
         }},
        {"copied doubles and a copied text are counted blocks", 0,
         [](int before) {
             const double v[3] = {1.0, -2.0, 3.5};
             double* d = nullptr;
             Tool_Copy_Doubles(3, &d, v);
             ASSERT_NE(d, nullptr);
             EXPECT_EQ(d[2], 3.5);
             char* t = Tool_Strdup("Platte");
             EXPECT_STREQ(t, "Platte");
             EXPECT_EQ(Get_Alloc_Count(), before + 2);
             Tool_Free(&d);
             Tool_Free(&t);
             EXPECT_EQ(Get_Alloc_Count(), before);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Set_Alloc_Extra(c.extra);
        c.run(Get_Alloc_Count());
    }
}

TEST_F(AllocState, NegativeExtraSizeIsZero) {
    Set_Alloc_Extra(-5);
    EXPECT_EQ(Get_Alloc_Extra(), 0);
    Set_Alloc_Extra(12);
    EXPECT_EQ(Get_Alloc_Extra(), 12);
}

std::string Read_All(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs work in a child process with its standard error in a file and VEMO_LOG set; answers the
// exit status and what the child wrote.
int Run_Child(void (*work)(), std::string* err, std::string* log, bool with_log = true) {
    char templ[] = "/tmp/toolallocXXXXXX";
    std::string dir = mkdtemp(templ);
    std::string err_path = dir + "/stderr", log_path = dir + "/log";
    fflush(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        if (with_log)
            setenv("VEMO_LOG", log_path.c_str(), 1);
        else
            unsetenv("VEMO_LOG");
        if (!freopen(err_path.c_str(), "w", stderr)) _exit(99);
        work();
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    *err = Read_All(err_path);
    *log = Read_All(log_path);
    std::remove(err_path.c_str());
    std::remove(log_path.c_str());
    rmdir(dir.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool Under_Sanitizer() {
#if defined(__SANITIZE_ADDRESS__)
    return true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return true;
#endif
#endif
    return false;
}

TEST(ToolAllocStop, ExhaustedMemoryEndsWithTheMessageAndAFailureStatus) {
    struct Case {
        const char* what;
        void (*work)();
        bool needs_budget;
    };
    const Case cases[] = {
        {"a failing request of the wrappers",
         [] {
             qrn::Alloc_Fail_At(0);
             Tool_Calloc(64);
         },
         false},
        {"Check_Alloc of none", [] { Check_Alloc(nullptr); }, false},
        {"a memory budget of 64 MB in the child",
         [] {
             rlimit lim{64u << 20, 64u << 20};
             setrlimit(RLIMIT_AS, &lim);
             for (;;)
                 Tool_Realloc(nullptr, 16u << 20, 1);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.needs_budget && Under_Sanitizer()) continue; // the sanitizer reserves far more
        std::string err, log;
        int status = Run_Child(c.work, &err, &log);
        EXPECT_NE(status, 0);
        EXPECT_NE(status, -1);
        EXPECT_EQ(err, "Speicher nicht aussreichend!\n");
        EXPECT_EQ(log, "Speicher nicht aussreichend!\n");
    }
    // Without a log file standard error is the log: the message stands there once.
    std::string err, log;
    EXPECT_EQ(Run_Child([] { Check_Alloc(nullptr); }, &err, &log, false), 1);
    EXPECT_EQ(err, "Speicher nicht aussreichend!\n");
    EXPECT_EQ(log, "");
}

} // namespace
