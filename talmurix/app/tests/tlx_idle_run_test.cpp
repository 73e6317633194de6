// The viewer program on the chain's square plate, idle and ended from outside: a run that waits
// in an open sheet costs no CPU time (headless, and in a window where the machine can open one),
// a termination request (kill -TERM) ends it at once with exit status 3 and writes nothing, and
// a headless run whose script ends (also one whose script waits for frames that never come)
// ends by itself as "Ende" without saving would.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "platform/tests/xvfb_child.h"
#include "talmurix/objects/tests/tlx_test_util.h"

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

const fs::path& Chain() {
    static const fs::path chain = Run_Square_Chain("tlx_idle_chain");
    return chain;
}

// A copy of the chain's folder with the script, and the viewer started on it headless (no
// pictures kept: they would cost the time measured).
struct Started {
    pid_t pid = -1;
    fs::path folder;
};
Started Start_Viewer(const std::string& name, const std::string& script) {
    Started s;
    s.folder = Fresh_Test_Dir(name);
    for (const auto& e : fs::directory_iterator(Chain()))
        if (e.is_regular_file()) fs::copy_file(e.path(), s.folder / e.path().filename());
    Write_Whole_File(s.folder / "script", script);
    const std::string viewer = std::string(SUITE_BINARY_DIR) + "/talmurix/talmurix";
    const std::string prefix = (s.folder / "QUAD").string();
    const std::string scriptPath = (s.folder / "script").string();
    const std::string logPath = (s.folder / "log").string();
    s.pid = fork();
    if (s.pid == 0) {
        setenv("VEMO_HEADLESS", "1", 1);
        unsetenv("VEMO_PNG_DIR");
        unsetenv("VEMO_PNG_EVERY");
        setenv("VEMO_INPUT_SCRIPT", scriptPath.c_str(), 1);
        setenv("VEMO_LOG", logPath.c_str(), 1);
        if (chdir(s.folder.c_str()) != 0) _exit(120);
        std::freopen("/dev/null", "w", stdout);
        execl(viewer.c_str(), viewer.c_str(), prefix.c_str(), static_cast<char*>(nullptr));
        _exit(121);
    }
    return s;
}

// Waits for the run to end (at most the limit): its exit status (-1 when it did not exit by
// itself in time; it is killed then), the seconds from the call and its CPU time.
struct Ended {
    int status = -1;
    double seconds = 0, cpu = 0;
};
Ended Wait_For(const Started& s, double limit) {
    Ended e;
    const auto from = Clock::now();
    int raw = 0;
    rusage use{};
    for (;;) {
        const pid_t r = wait4(s.pid, &raw, WNOHANG, &use);
        if (r == s.pid) break;
        if (std::chrono::duration<double>(Clock::now() - from).count() > limit) {
            kill(s.pid, SIGKILL);
            wait4(s.pid, &raw, 0, &use);
            return e;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    e.seconds = std::chrono::duration<double>(Clock::now() - from).count();
    e.cpu = double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
            1e-6 * double(use.ru_utime.tv_usec + use.ru_stime.tv_usec);
    e.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return e;
}

// The CPU time a running process has used so far (user and system, all threads) and whether it
// sits waiting (state S): a run that is only starved of a core on a loaded machine shows R.
struct Cpu_State {
    double cpu = -1;
    bool waiting = false;
};
Cpu_State Cpu_So_Far(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    Cpu_State st;
    if (close == std::string::npos) return st;
    std::istringstream rest(text.substr(close + 2));
    std::string field;
    double utime = 0, stime = 0;
    for (int k = 3; k <= 15 && rest >> field; ++k) {
        if (k == 3) st.waiting = field == "S";
        if (k == 14) utime = std::atof(field.c_str());
        if (k == 15) stime = std::atof(field.c_str());
    }
    st.cpu = (utime + stime) / double(sysconf(_SC_CLK_TCK));
    return st;
}

// The CPU time of three seconds once the run has come to rest: its start (reading the results,
// building the sheet) takes a loaded or instrumented machine a long while, so the run is first
// given up to two minutes until two seconds in a row pass with less than 0.03 s of CPU time each
// and the run waiting at their ends; a run that keeps polling never rests and is measured
// anyway. -1 when the run ended.
double Idle_Cpu(pid_t pid) {
    Cpu_State last = Cpu_So_Far(pid);
    int quiet = 0;
    for (int k = 0; k < 120 && last.cpu >= 0 && quiet < 2; ++k) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        const Cpu_State now = Cpu_So_Far(pid);
        if (now.cpu < 0) return -1;
        quiet = now.cpu - last.cpu < 0.03 && last.waiting && now.waiting ? quiet + 1 : 0;
        last = now;
    }
    if (last.cpu < 0) return -1;
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const Cpu_State now = Cpu_So_Far(pid);
    return now.cpu < 0 ? -1 : now.cpu - last.cpu;
}

// The settings sheet of "Ende" waited for in the script: the run sits in an open sheet.
const char Open_Sheet[] = "frame 3\nmenu Ende\nsheet Einstellungen\n";

// Once the run has come to rest in the open sheet, three seconds there cost less than 0.1 s of
// CPU time; then kill -TERM ends the run within three seconds (a run that ignored it would sit
// out the script's minute), with exit status 3, without writing its settings or a print file and
// with its value cache removed.
TEST(ViewerIdle, WaitingCostsNoTimeAndATerminationRequestEndsTheRunAtOnce) {
    const Started s = Start_Viewer("tlx_idle_term", std::string(Open_Sheet) + "sleep 60000\n");
    ASSERT_GT(s.pid, 0);
    const double cpu = Idle_Cpu(s.pid);
    ASSERT_GE(cpu, 0) << "the run ended early: " << Read_Whole_File(s.folder / "log");
    EXPECT_LT(cpu, 0.1);
    ASSERT_EQ(kill(s.pid, SIGTERM), 0);
    const Ended e = Wait_For(s, 10);
    EXPECT_EQ(e.status, 3);
    EXPECT_LT(e.seconds, 3.0);
    EXPECT_FALSE(fs::exists(s.folder / "QUADTLXS.INI"));
    EXPECT_FALSE(fs::exists(s.folder / "QUAD_TLX.OLI"));
    EXPECT_FALSE(fs::exists(s.folder / "QUADTLQZ.TMP"));
}

// The same in a window (an X server of its own, where the machine has Xvfb): three seconds
// in the open sheet cost less than 0.1 s of CPU time, 3 % of a core (the window waits on its
// events and shows a frame only when it changed; polling every few milliseconds and showing
// the frame on every wait took several times that even on the X server's plain frame buffer),
// and kill -TERM ends the run within three seconds with status 3.
TEST(ViewerIdle, InAWindowWaitingCostsNoTimeEither) {
    Own_Xvfb x("1024x768x24");
    if (x.Display().empty()) GTEST_SKIP() << "no Xvfb";
    const fs::path folder = Fresh_Test_Dir("tlx_idle_window");
    for (const auto& e : fs::directory_iterator(Chain()))
        if (e.is_regular_file()) fs::copy_file(e.path(), folder / e.path().filename());
    Write_Whole_File(folder / "script", std::string(Open_Sheet) + "sleep 60000\n");
    const std::string viewer = std::string(SUITE_BINARY_DIR) + "/talmurix/talmurix";
    const std::string prefix = (folder / "QUAD").string();
    const std::string scriptPath = (folder / "script").string();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("DISPLAY", x.Display().c_str(), 1);
        unsetenv("VEMO_HEADLESS");
        unsetenv("VEMO_PNG_DIR");
        unsetenv("VEMO_PNG_EVERY");
        setenv("VEMO_INPUT_SCRIPT", scriptPath.c_str(), 1);
        // In a sanitizer build: the X and session-bus libraries keep allocations past a run
        // ended from outside, which the leak check would report as the run's; the headless run
        // above takes the same way out with the leak check on.
        const char* asan = std::getenv("ASAN_OPTIONS");
        setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
        if (chdir(folder.c_str()) != 0) _exit(120);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execl(viewer.c_str(), viewer.c_str(), prefix.c_str(), static_cast<char*>(nullptr));
        _exit(121);
    }
    ASSERT_GT(pid, 0);
    const double cpu = Idle_Cpu(pid);
    EXPECT_GE(cpu, 0) << "the run ended early";
    EXPECT_LT(cpu, 0.1);
    ASSERT_EQ(kill(pid, SIGTERM), 0);
    const auto killed = Clock::now();
    int raw = 0;
    bool reaped = false;
    while (!reaped && Clock::now() - killed < std::chrono::seconds(10)) {
        reaped = waitpid(pid, &raw, WNOHANG) == pid;
        if (!reaped) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_LT(std::chrono::duration<double>(Clock::now() - killed).count(), 3.0);
    if (!reaped) {
        kill(pid, SIGKILL);
        waitpid(pid, &raw, 0);
    }
    EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 3) << raw;
    EXPECT_FALSE(fs::exists(folder / "QUADTLQZ.TMP"));
}

// A script that ends in an open sheet ends the run by itself within three seconds of a run that
// ends at once, with exit status 0 and nothing saved; so does a script whose next line waits
// for frames that never come (given up after a second of waiting).
TEST(ViewerIdle, ARunWhoseScriptEndsEndsByItself) {
    const Ended quick = Wait_For(Start_Viewer("tlx_idle_quick", "frame 3\n"), 60);
    ASSERT_EQ(quick.status, 0);
    const Started sheet = Start_Viewer("tlx_idle_sheet", Open_Sheet);
    const Ended ended = Wait_For(sheet, 60);
    EXPECT_EQ(ended.status, 0);
    EXPECT_LT(ended.seconds, quick.seconds + 3.0);
    EXPECT_FALSE(fs::exists(sheet.folder / "QUADTLXS.INI"));
    const Started stalled =
        Start_Viewer("tlx_idle_stalled", std::string(Open_Sheet) + "frame 100000\nkey 13\n");
    const Ended given = Wait_For(stalled, 60);
    EXPECT_EQ(given.status, 0);
    EXPECT_LT(given.seconds, quick.seconds + 5.0);
    EXPECT_NE(Read_Whole_File(stalled.folder / "log").find("Skript beendet"), std::string::npos);
    EXPECT_FALSE(fs::exists(stalled.folder / "QUADTLXS.INI"));
    // An open menu waits like a sheet: a script waiting there for a sheet the menu does not
    // open is given up as well.
    const Started menu = Start_Viewer("tlx_idle_menu", "frame 3\nmenu Darstellung\nsheet Niemals\n");
    const Ended left = Wait_For(menu, 60);
    EXPECT_EQ(left.status, 0);
    EXPECT_LT(left.seconds, quick.seconds + 5.0);
    EXPECT_NE(Read_Whole_File(menu.folder / "log").find("kein Blatt Niemals"), std::string::npos);
}

}  // namespace
