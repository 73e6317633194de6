// A system matrix that the memory budget cuts into two blocks is assembled, factorised and
// solved in memory: the run writes none of its values to the tapes, and its result file is the
// one of the same plate kept in one block.
#include "fe_test_util.h"

#include "dbphase.h"
#include "febahp.h"
#include "vemolib.h"
#include "xtapes.h"

#include <climits>
#include <cstdio>
#include <string>

namespace {

// What one run in a child process reports after its end.
struct Run_Figures {
    int64_t status = -1;        // FEBAHP's answer; -1 when the child ended before it
    int64_t blocks = 0;         // blocks of the system matrix
    int64_t matrix_values = -1; // bytes of values written to the matrix records of the tapes
    int64_t all_values = -1;    // bytes of values written to all records of unit 10
    int64_t matrix_bytes = 0;   // bytes of the values of all matrix blocks
};

// The FE calculation of QUADXXUV.000 in the folder under the budget (MB), run by its main
// routine in a child of this process, so that the tape counters can be read after its end.
Run_Figures run_calculation(const std::string& dir, const char* budget) {
    int fd[2];
    if (pipe(fd) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        if (chdir(dir.c_str()) != 0) _exit(127);
        setenv("VEMOMEM", budget, 1);
        Init_Memory_Pool(); // the budget anew: an earlier test in this process may have read it
        const int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) dup2(devnull, 1);
        static char a0[] = "uvaldy3d", a1[] = "QUADXXUV.000";
        static char* argv[] = {a0, a1, nullptr};
        Run_Figures f;
        f.status = FEBAHP(2, argv);
        const Fe_Band_Layout& b = FE_BAND;
        f.blocks = b.system_blocks;
        f.matrix_values =
            Xtapes_Values_Written(10, b.system_base, b.system_base + 3 * b.system_blocks - 1);
        f.all_values = Xtapes_Values_Written(10, 0, INT32_MAX);
        f.matrix_bytes = 8 * b.system_block_length * b.system_blocks;
        const ssize_t w = write(fd[1], &f, sizeof f);
        _exit(w == static_cast<ssize_t>(sizeof f) ? 0 : 126);
    }
    close(fd[1]);
    Run_Figures f;
    const ssize_t r = read(fd[0], &f, sizeof f);
    close(fd[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (r != static_cast<ssize_t>(sizeof f)) return {};
    return f;
}

using HeldPair = fetest::Component_Folder;

// The example square plate meshed with 96 x 96 elements (56,454 equations, a matrix of about
// 170 MB): whole under 2000 MB, two blocks under 256 MB, the smallest budget there is.
TEST_F(HeldPair, TwoBlocksWriteNoMatrixValuesAndGiveTheResultOfOneBlock) {
    const std::string ex = fetest::data_dir() + "/../../../examples/square/";
    std::string uv = fetest::slurp(ex + "QUADXXUV.EIN");
    uv = fetest::replaced(uv, "1 1 1 1 0.500 1 50.00 50.00", "1 1 1 1 0.041667 1 50.00 50.00");
    uv = fetest::replaced(uv, "XYZTOL\n0.015000", "XYZTOL\n0.002083");
    fetest::spit(dir + "/QUADXXUV.EIN", uv);
    fetest::spit(dir + "/QUADXXQZ.EIN", fetest::slurp(ex + "QUADXXQZ.EIN"));
    ASSERT_EQ(fetest::Run_Program(dir, "uvalgn3d", "QUADXXUV.EIN"), 0) << file("QUAD.ERF");
    ASSERT_TRUE(has("QUADXXUV.000"));
    struct Case {
        const char* budget;
        int64_t blocks;
    };
    const Case cases[] = {{"2000", 1}, {"256", 2}};
    std::string results[2];
    for (int c = 0; c < 2; ++c) {
        const Run_Figures f = run_calculation(dir, cases[c].budget);
        SCOPED_TRACE(cases[c].budget);
        ASSERT_EQ(f.status, 0) << file("QUAD.ERF");
        EXPECT_NE(file("QUAD.RTI").find("\nSTAT 1\n"), std::string::npos) << file("QUAD.ERF");
        ASSERT_EQ(f.blocks, cases[c].blocks);
        // The solution's right-hand-side block goes to the tapes: the counter sees the run.
        EXPECT_GT(f.all_values, 0);
        // Not one value of the matrix or its factor: the layout wrote its blocks as zeros.
        EXPECT_EQ(f.matrix_values, 0) << "of " << f.matrix_bytes;
        EXPECT_GT(f.matrix_bytes, 100000000);
        results[c] = file("QUADXX.ERG");
        ASSERT_GT(results[c].size(), 0u);
    }
    EXPECT_TRUE(results[0] == results[1]) << "the result files differ";
}

} // namespace
