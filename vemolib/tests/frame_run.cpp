// Runs the small numeric main in a temporary component folder and compares the error and
// status files it leaves with the expected files, byte for byte.
#include <gtest/gtest.h>

#include <chrono>
#include <sys/resource.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string Slurp(const std::string& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return "<missing>";
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

bool Exists(const std::string& p) {
    return access(p.c_str(), F_OK) == 0;
}

std::string Component_Folder() {
    std::string templ = testing::TempDir() + "frameXXXXXX";
    std::string d = mkdtemp(templ.data());
    std::string src = std::string(SUITE_TEST_DATA) + "/ABCDXXUV.000";
    std::ofstream(d + "/ABCDXXUV.000", std::ios::binary) << Slurp(src);
    return d;
}

// How a run is started: with a file-size limit (bytes, 0 none), killed from outside after a
// delay (signal 0: not), its standard error kept outside the folder.
struct Start {
    long long file_limit = 0;
    int kill_signal = 0;
    double kill_after = 0;
    std::string* err = nullptr;
};

// Starts the program in the folder; answers its exit status (-1 for a crash, 128 + the signal
// for a kill).
int Run_Program(const std::string& dir, const std::string& scenario,
                const std::vector<std::string>& args, std::string* out = nullptr,
                const Start& start = Start()) {
    std::string exe = std::string(SUITE_BINARY_DIR) + "/vemolib/vemo_frame_run";
    std::string errt = testing::TempDir() + "frameerrXXXXXX";
    const int errfd = mkstemp(errt.data());
    pid_t pid = fork();
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(120);
        setenv("VEMO_SCENARIO", scenario.c_str(), 1);
        // The component folder is the program folder: a test puts a catalogue there or not.
        setenv("VEMO_PROGRAMPATH", dir.c_str(), 1);
        FILE* f = freopen("stdout.txt", "w", stdout);
        (void)f;
        if (errfd >= 0) dup2(errfd, 2);
        if (start.file_limit > 0) {
            struct rlimit r {rlim_t(start.file_limit), rlim_t(start.file_limit)};
            setrlimit(RLIMIT_FSIZE, &r);
        }
        std::vector<char*> argv{exe.data()};
        std::vector<std::string> copy = args;
        for (std::string& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(exe.c_str(), argv.data());
        _exit(121);
    }
    if (start.kill_signal) {
        usleep(useconds_t(start.kill_after * 1e6));
        kill(pid, start.kill_signal);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (out) *out = Slurp(dir + "/stdout.txt");
    if (start.err) *start.err = Slurp(errt);
    if (errfd >= 0) close(errfd);
    unlink(errt.c_str());
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Golden(const char* name) {
    return Slurp(std::string(SUITE_TEST_DATA) + "/" + name);
}

struct Case {
    const char* scenario;
    std::vector<std::string> args;
    const char* id;  // file prefix the run writes
    const char* erf; // expected error file, or null when it must be deleted
    const char* rti;
    int status;
};

TEST(FrameRun, ErrorAndStatusFiles) {
    const Case cases[] = {
        {"clean", {"ABCDXXUV.000"}, "ABCD", nullptr, "clean.RTI", 0},
        {"message", {"ABCDXXUV.000"}, "ABCD", "message.ERF", "message.RTI", 0},
        {"fatal", {"ABCDXXUV.000"}, "ABCD", "fatal.ERF", "abort.RTI", 3},
        {"keyword", {"ABCDXXUV.000"}, "ABCD", "keyword.ERF", "abort.RTI", 3},
        {"fpe", {"ABCDXXUV.000"}, "ABCD", "fpe.ERF", "abort.RTI", 3},
        {"abort", {"ABCDXXUV.000"}, "ABCD", "abort.ERF", "abort.RTI", 3},
        {"interrupt", {"ABCDXXUV.000"}, "ABCD", "interrupt.ERF", "abort.RTI", 3},
        {"clean", {}, "", "noarg.ERF", "abort.RTI", 3},
        {"clean", {"ABCDXXUV.001"}, "ABCD", "missing.ERF", "abort.RTI", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scenario) +
                     (c.args.empty() ? " without argument" : " " + c.args[0]));
        std::string dir = Component_Folder();
        // A stale error file of an earlier run must not survive.
        std::ofstream(dir + "/" + c.id + ".ERF") << "#NO 1111 alt\n";
        EXPECT_EQ(Run_Program(dir, c.scenario, c.args), c.status);
        std::string erf = dir + "/" + c.id + ".ERF";
        if (c.erf)
            EXPECT_EQ(Slurp(erf), Golden(c.erf));
        else
            EXPECT_FALSE(Exists(erf));
        EXPECT_EQ(Slurp(dir + "/" + c.id + ".RTI"), Golden(c.rti));
    }
}

TEST(FrameRun, PrintProtocolAndConsoleLines) {
    std::string dir = Component_Folder();
    std::string out;
    EXPECT_EQ(Run_Program(dir, "fatal", {"ABCDXXUV.000"}, &out), 3);
    EXPECT_EQ(Slurp(dir + "/ABCDXXUV.DRU"),
              " Eingabe ABCDXXUV.000\n Abbruch wegen FEHLER        4711 .\n\n");
    // Without a catalogue the message stands in the console as the error file has it.
    EXPECT_EQ(out, "SIGHND(ABCD)\n#NO 4711 Knoten fehlt   (nicht n\x84her beschrieben)\n");

    dir = Component_Folder();
    EXPECT_EQ(Run_Program(dir, "fpe", {"ABCDXXUV.000"}, &out), 3);
    EXPECT_EQ(out, "SIGHND(ABCD)\nSignal_Handler 0x8 0x83\n");
    std::string dru = Slurp(dir + "/ABCDXXUV.DRU");
    EXPECT_NE(dru.find(" Abbruch wegen FEHLER          -6 .\n\n"), std::string::npos) << dru;

    dir = Component_Folder();
    EXPECT_EQ(Run_Program(dir, "interrupt", {"ABCDXXUV.000"}, &out), 3);
    EXPECT_EQ(out, "SIGHND(ABCD)\nSignal_Handler 0x2 0\n#NO    -3   (nicht n\x84her beschrieben)\n");
    EXPECT_EQ(
        Slurp(dir + "/ABCDXXUV.DRU"),
        " Eingabe ABCDXXUV.000\n nach dem Interrupt\n Abbruch wegen FEHLER          -3 .\n\n");
}

// With the catalogue in the program folder every message of the error file goes into the
// console log with its text, the parameters filled in: a counted warning of a normal end, a
// fatal message, the stop of an interrupt.
TEST(FrameRun, MessagesWithTheirTextsInTheConsole) {
    const struct {
        const char* scenario;
        const char* console;
    } cases[] = {
        {"message", "SIGHND(ABCD)\n#NO 1234 Warnung\n    Warnung des Testlaufs: Warnung.\n"},
        {"fatal", "SIGHND(ABCD)\n#NO 4711 Knoten fehlt\n    Der Knoten fehlt (fehlt).\n"
                  "    Zweite Zeile.\n"},
        {"interrupt", "SIGHND(ABCD)\nSignal_Handler 0x2 0\n#NO    -3\n    Abgebrochen.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scenario);
        std::string dir = Component_Folder();
        std::ofstream(dir + "/ERRORS.TXT", std::ios::binary)
            << "#1234\nWarnung des Testlaufs: @1.\n#4711\nDer @1 fehlt (@2).\nZweite Zeile.\n"
               "#-3\nAbgebrochen.\n";
        std::string out;
        Run_Program(dir, c.scenario, {"ABCDXXUV.000"}, &out);
        EXPECT_EQ(out, c.console);
    }
}

// An interrupt during a step that tests no counter still ends the run through the protocol,
// about a second later, as the interrupt check would.
TEST(FrameRun, InterruptDuringALongStepEndsTheRunWithinSeconds) {
    std::string dir = Component_Folder();
    std::string out;
    const auto t0 = std::chrono::steady_clock::now();
    EXPECT_EQ(Run_Program(dir, "busy", {"ABCDXXUV.000"}, &out), 3);
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    EXPECT_LT(s, 5.0);
    EXPECT_GT(s, 0.3);
    EXPECT_EQ(out, "SIGHND(ABCD)\nSignal_Handler 0x2 0\n#NO    -3   (nicht n\x84her beschrieben)\n");
    EXPECT_NE(Slurp(dir + "/ABCD.ERF").find("#NO    -3"), std::string::npos) << Slurp(dir + "/ABCD.ERF");
    EXPECT_EQ(Slurp(dir + "/ABCD.RTI").find("STAT 3"), 0u) << Slurp(dir + "/ABCD.RTI");
}

// The run's result: in place after a good end (the earlier one replaced); after a failed run,
// a stop from a signal, a value that is not finite or a file larger than the limit neither the
// earlier run's result nor this one's, nor its temporary. A file-size limit ends the run through
// the protocol, not by the signal of the limit.
TEST(FrameRun, AFailedRunLeavesNoResult) {
    struct Result_Case {
        const char* scenario;
        long long limit;
        int status;
        const char* erf; // a text the error file holds, or null
    } cases[] = {
        {"clean", 0, 0, nullptr},
        {"message", 0, 0, "#NO 1234 Warnung"},
        {"fatal", 0, 3, "#NO 4711"},
        {"keyword", 0, 3, "#NO 9998"},
        {"abort", 0, 3, "#NO    -1"},
        {"interrupt", 0, 3, "#NO    -3"},
        {"nan", 0, 3, "#NO 9997 ABCDRES.TXT: Zahlenwert nicht endlich"},
        {"big", 64 * 1024, 3, "#NO 9997 ABCDRES.TXT: Datei zu gro\xe1"}, // groß
    };
    for (const Result_Case& c : cases) {
        SCOPED_TRACE(c.scenario);
        const std::string dir = Component_Folder();
        std::ofstream(dir + "/ABCDRES.TXT") << "Ergebnis des vorigen Laufs\n";
        std::ofstream(dir + "/ABCDRES.TXT.part") << "Teil eines abgebrochenen Laufs\n";
        Start start;
        start.file_limit = c.limit;
        EXPECT_EQ(Run_Program(dir, c.scenario, {"ABCDXXUV.000"}, nullptr, start), c.status);
        if (c.status == 0) {
            EXPECT_EQ(Slurp(dir + "/ABCDRES.TXT"), " Ergebnis     1.500\n");
        } else {
            EXPECT_FALSE(Exists(dir + "/ABCDRES.TXT"));
            EXPECT_EQ(Slurp(dir + "/ABCD.RTI"), Golden("abort.RTI"));
        }
        EXPECT_FALSE(Exists(dir + "/ABCDRES.TXT.part"));
        if (c.erf) {
            EXPECT_NE(Slurp(dir + "/ABCD.ERF").find(c.erf), std::string::npos)
                << Slurp(dir + "/ABCD.ERF");
        }
    }
}

// A run killed from outside: by SIGTERM it ends through the protocol; a SIGKILL leaves the
// status that the protocol held from its opening, "STAT 3", and no result.
TEST(FrameRun, AKilledRunLeavesTheAbortedStatusAndNoResult) {
    for (int sig : {SIGTERM, SIGKILL}) {
        SCOPED_TRACE(sig);
        const std::string dir = Component_Folder();
        std::ofstream(dir + "/ABCDRES.TXT") << "Ergebnis des vorigen Laufs\n";
        Start start;
        start.kill_signal = sig;
        start.kill_after = 0.3;
        EXPECT_EQ(Run_Program(dir, "sleep", {"ABCDXXUV.000"}, nullptr, start),
                  sig == SIGKILL ? 128 + SIGKILL : 3);
        EXPECT_EQ(Slurp(dir + "/ABCD.RTI"), Golden("abort.RTI"));
        EXPECT_FALSE(Exists(dir + "/ABCDRES.TXT"));
        if (sig == SIGTERM) {
            EXPECT_FALSE(Exists(dir + "/ABCDRES.TXT.part"));
        }
    }
}

// A status file that cannot be written (here a folder stands in its place): the status lines
// go to standard error.
TEST(FrameRun, TheStatusGoesToStandardErrorWhenTheStatusFileCannotTakeIt) {
    for (const char* scenario : {"clean", "fatal"}) {
        SCOPED_TRACE(scenario);
        const std::string dir = Component_Folder();
        std::filesystem::create_directory(dir + "/ABCD.RTI");
        std::string err;
        Start start;
        start.err = &err;
        Run_Program(dir, scenario, {"ABCDXXUV.000"}, nullptr, start);
        const std::string want = std::string(scenario) == "clean" ? Golden("clean.RTI")
                                                                  : Golden("abort.RTI");
        EXPECT_NE(err.find(want), std::string::npos) << err;
    }
}

} // namespace
