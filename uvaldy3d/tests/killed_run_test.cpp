// A calculation stopped from outside while it works, as an impatient user or a shutdown stops
// it: in a folder that holds the results of an earlier complete run, killed at 40 % of its
// time, it leaves neither a result file nor a layer, neither its own nor the earlier run's.
#include "fe_test_util.h"
#include "system_data.h"

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

namespace {

using Killed = fetest::Component_Folder;

TEST_F(Killed, AKilledCalculationLeavesNoResultNorTheEarlierRunsOnes) {
    // The simply supported plate of 120 x 120 elements under a uniform load.
    fetest::Model m = fetest::Simply_Supported_Square(4, 120, 3e7, 0.2, 0.2, 0);
    m.load(1, -1, 1, 1, {0, 0, -5, 0, 0, -5, 0, 0, -5, 0, 0, -5});
    m.sums = {{0, 0, -5.0 * 16}};
    fetest::spit(dir + "/ABCDXXUV.000", m.text());
    const std::string exe = std::string(SUITE_BINARY_DIR) + "/uvaldy3d/uvaldy3d";
    // Starts the calculation; with a signal, sends it after the given time.
    auto start = [&](int signal, double after) {
        pid_t pid = fork();
        if (pid == 0) {
            if (chdir(dir.c_str()) != 0) _exit(127);
            int devnull = open("/dev/null", O_WRONLY);
            if (devnull >= 0) dup2(devnull, 1), dup2(devnull, 2);
            execl(exe.c_str(), exe.c_str(), "ABCDXXUV.000", static_cast<char*>(nullptr));
            _exit(127);
        }
        if (signal) {
            std::this_thread::sleep_for(std::chrono::duration<double>(after));
            kill(pid, signal);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    };
    // The complete run: its results, and its time.
    const auto t0 = std::chrono::steady_clock::now();
    ASSERT_EQ(start(0, 0), 0);
    const double whole = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    ASSERT_NE(file("ABCD.RTI").find("STAT"), std::string::npos);
    ASSERT_TRUE(has("ABCDXX.ERG"));
    ASSERT_TRUE(has("ABCDL001.tlx"));
    const std::string earlier = file("ABCDXX.ERG");
    for (int signal : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(signal);
        if (!has("ABCDXX.ERG")) fetest::spit(dir + "/ABCDXX.ERG", earlier);
        fetest::spit(dir + "/ABCDL001.tlx", "TALMURIX 200\n");
        const int status = start(signal, 0.4 * whole);
        // A SIGTERM ends the run through the protocol; a SIGKILL leaves the aborted state the
        // status file held from the protocol's opening on.
        EXPECT_EQ(status, signal == SIGTERM ? 3 : 128 + SIGKILL);
        EXPECT_EQ(file("ABCD.RTI").rfind("STAT 3", 0), 0u) << file("ABCD.RTI");
        EXPECT_FALSE(has("ABCDXX.ERG"));
        EXPECT_FALSE(has("ABCDL001.tlx"));
        if (signal == SIGTERM) {
            EXPECT_FALSE(has("ABCDXX.ERG.part"));
            EXPECT_FALSE(has("ABCDL001.tlx.part"));
        }
    }
}

} // namespace
