// Console signals of the viewer: the type lines, the handler that only records, one sheet for
// signals that came before the event loop ran, keys that ignore or abort, the scripted
// floating-point sub-codes, a real arithmetic fault, and the program aborted from the sheet.
#include "talmurix/app/tlx_signals.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fenv.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "talmurix/app/tests/tlx_screen_fixture.h"
#include "talmurix/objects/tests/tlx_test_util.h"
#include "vemowin/gfx.h"
#include "vemowin/input.h"

namespace fs = std::filesystem;

namespace {

int aborts = 0;
void Count_Abort() {
    ++aborts;
}

// One pass of the event loop.
void Event_Loop_Pass() {
    QRNMessage m;
    InitQRNMessage(&m, 0);
    GetQRNMessage(QRN_EV_KEY | QRN_EV_TIMEOUT, &m);
}

struct SignalTest : ScreenTest {
    void SetUp() override {
        ScreenTest::SetUp();
        aborts = 0;
        Install_Signal_Handlers(Count_Abort);
    }
    void TearDown() override {
        for (int s :
             {CONSOLE_SIGNAL_INT, CONSOLE_SIGNAL_FPE, CONSOLE_SIGNAL_BREAK, CONSOLE_SIGNAL_ABORT})
            Set_Console_Signal(s, nullptr);
        Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
        Put_Termination_Response_to_Event_Loop(nullptr);
        std::signal(SIGINT, SIG_DFL);
        std::signal(SIGQUIT, SIG_DFL);
        std::signal(SIGTERM, SIG_DFL);
        std::signal(SIGFPE, SIG_DFL);
        std::signal(SIGABRT, SIG_DFL);
        ScreenTest::TearDown();
    }
};

} // namespace

TEST(SignalTypes, TheTypeLines) {
    struct Case {
        int signal, sub;
        const char* text;
    } cases[] = {
        {22, 0, "TYP: ABNORMAL TERM."},
        {21, 5, "TYP: CONTROL BREAK"},
        {2, 131, "TYP: CONTROL C"},
        {8, 129, "TYP: INVALID FLOAT-OP"},
        {8, 130, "TYP: DENORMAL FLOAT-OP"},
        {8, 131, "TYP: ZERODIVIDE"},
        {8, 132, "TYP: OVERFLOW FLOAT-OP"},
        {8, 133, "TYP: UNDERFLOW FLOAT-OP"},
        {8, 134, "TYP: INEXACT FLOAT-OP"},
        {8, 135, "TYP: UNEMULATED FLOAT-OP"},
        {8, 136, "TYP: SQRTNEG FLOAT-OP"},
        {8, 137, ""},
        {8, 138, "TYP: STACKOVERFLOW"},
        {8, 139, "TYP: STACKUNDERFLOW"},
        {8, 140, "TYP: EXPLICITGEN FLOAT-OP"},
        {8, 0, ""},
        {15, 0, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(Signal_Type_Text(c.signal, c.sub), c.text) << c.signal << " " << c.sub;
}

TEST_F(SignalTest, TheHandlerOnlyRecords) {
    On_Signal(CONSOLE_SIGNAL_BREAK, 0);
    EXPECT_EQ(Signal_Pending(), 1);
    EXPECT_EQ(Last_Signal(), 21);
    std::raise(SIGINT);
    EXPECT_EQ(Last_Signal(), 2);
    EXPECT_EQ(Last_Signal_Sub_Code(), 0);
    // Handled once, the handler stays installed: a further signal is recorded again.
    Script("sleep 20\nkey 'a'\n");
    Event_Loop_Pass();
    EXPECT_EQ(Signal_Pending(), 0);
    std::raise(SIGQUIT);  // the break key of the terminal
    EXPECT_EQ(Last_Signal(), 21);
    EXPECT_EQ(Signal_Pending(), 1);
    // A termination request is none of the four: no sheet is pending for it.
    Script("sleep 20\nkey 'a'\n");
    Event_Loop_Pass();
    Put_Termination_Response_to_Event_Loop([] { std::_Exit(70); });
    std::raise(SIGTERM);
    EXPECT_EQ(Signal_Pending(), 0);
    EXPECT_EQ(Termination_Pending(), 1);
    Put_Termination_Response_to_Event_Loop(nullptr);
    EXPECT_EQ(Termination_Pending(), 0);
}

TEST_F(SignalTest, TwoInterruptsBeforeTheLoopShowOneSheetAndAKeyIgnoresThem) {
    const int before = Signal_Sheet_Count();
    Script("signal INT\nsignal INT\nsleep 30\nkey 'q'\n");
    Event_Loop_Pass();
    EXPECT_EQ(Signal_Sheet_Count(), before + 1);
    EXPECT_EQ(Last_Signal(), CONSOLE_SIGNAL_INT);
    EXPECT_EQ(Signal_Pending(), 0);
    EXPECT_EQ(aborts, 0);
    // The key was the sheet's: none waits afterwards.
    EXPECT_EQ(hitkey(), -1);
    // A later pass shows no further sheet.
    Event_Loop_Pass();
    EXPECT_EQ(Signal_Sheet_Count(), before + 1);
}

TEST_F(SignalTest, ScriptedFloatingPointErrorsCarryTheirSubCode) {
    const struct {
        const char* line;
        int signal, sub;
    } cases[] = {{"signal FPE 137\n", 8, 137},
                 {"signal FPE 131\n", 8, 131},
                 {"signal ABRT\n", 22, 0},
                 {"signal BREAK\n", 21, 0}};
    for (const auto& c : cases) {
        const int before = Signal_Sheet_Count();
        Script(std::string(c.line) + "sleep 20\nkey 13\n");
        Event_Loop_Pass();
        EXPECT_EQ(Signal_Sheet_Count(), before + 1) << c.line;
        EXPECT_EQ(Last_Signal(), c.signal) << c.line;
        EXPECT_EQ(Last_Signal_Sub_Code(), c.sub) << c.line;
    }
    EXPECT_EQ(aborts, 0);
}

// Escape or the abort button: the clean-up runs and the run ends with exit code 3.
TEST_F(SignalTest, EscapeAndTheAbortButtonEndTheRunWithThree) {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const std::string press =
        "press " + std::to_string(cx + 88 + 20) + " " + std::to_string(cy - 30 + 10) +
        "\nrelease " + std::to_string(cx + 88 + 20) + " " + std::to_string(cy - 30 + 10) + "\n";
    for (const std::string& answer : {std::string("key 27\n"), press}) {
        const std::string marker = dir + "/aborted";
        EXPECT_EXIT(
            {
                setenv("TLX_TEST_MARKER", marker.c_str(), 1);
                Install_Signal_Handlers(
                    [] { std::ofstream(std::getenv("TLX_TEST_MARKER")) << "clean-up\n"; });
                Script("signal INT\nsleep 30\n" + answer);
                Event_Loop_Pass();
                std::exit(0);
            },
            testing::ExitedWithCode(3), "")
            << answer;
        EXPECT_TRUE(fs::exists(marker)) << answer;
        fs::remove(marker);
    }
}

// A termination request (SIGTERM) shows no sheet: at the next wait the clean-up runs and the
// run ends with exit code 3.
TEST_F(SignalTest, ATerminationRequestEndsTheRunWithThreeWithoutASheet) {
    const std::string marker = dir + "/terminated";
    EXPECT_EXIT(
        {
            setenv("TLX_TEST_MARKER", marker.c_str(), 1);
            Install_Signal_Handlers(
                [] { std::ofstream(std::getenv("TLX_TEST_MARKER")) << "clean-up\n"; });
            const int before = Signal_Sheet_Count();
            Script("signal TERM\nsleep 30\nkey 27\n");
            Event_Loop_Pass();
            std::exit(Signal_Sheet_Count() == before ? 0 : 1);
        },
        testing::ExitedWithCode(3), "");
    EXPECT_TRUE(fs::exists(marker));
}

// A real floating-point division by zero (with the trap switched on) cannot return into the
// fault: after the sheet the run ends with 3.
TEST_F(SignalTest, ARealArithmeticFaultEndsTheRunAfterTheSheet) {
    EXPECT_EXIT(
        {
            Install_Signal_Handlers(Count_Abort);
            feenableexcept(FE_DIVBYZERO);
            // Both operands read at run time, so that the division is really done.
            volatile double zero = 0;
            volatile double seven = 7;
            volatile double x = seven / zero;
            (void)x;
            std::exit(0);
        },
        testing::ExitedWithCode(3), "");
}

// The program itself on the chain's square plate: two interrupts before its event loop runs,
// one sheet on the screen (the separator line black across the centre), Escape ends the run
// with 3 and the value cache is removed.
TEST(SignalChain, TheViewerAbortedFromTheSheet) {
    const fs::path chain = Run_Square_Chain("tlx_signal_chain");
    // The key comes once the sheet is shown, after the sheet emptied the keyboard buffer, so
    // that the sheet reads it however long the program takes to get there.
    const Viewer_Run run = Run_Viewer_On_Copy(
        chain, "tlx_signal_run", "signal INT\nsignal INT\nsheet SIGNAL EMPFANGEN\nkey 27\n");
    const fs::path& d = run.folder;
    ASSERT_GE(run.status, 0);
    EXPECT_EQ(run.status, 3) << Read_Whole_File(d / "log");
    EXPECT_FALSE(fs::exists(d / "QUADTLQZ.TMP"));
    // The frames shown: one of them has the sheet, its separator line black at the centre's x.
    int sheets = 0;
    for (const auto& e : fs::directory_iterator(d)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("frame_", 0) != 0) continue;
        Png_File png(e.path().string());
        if (!png.Ok()) continue;
        const std::string bytes = Read_Whole_File(e.path());
        auto be = [&](size_t at) {
            return int(uint8_t(bytes[at])) << 24 | int(uint8_t(bytes[at + 1])) << 16 |
                   int(uint8_t(bytes[at + 2])) << 8 | int(uint8_t(bytes[at + 3]));
        };
        const int cx = be(16) / 2, cy = be(20) / 2;
        if (png.At(cx, cy - 43) == 0 && png.At(cx - 140, cy - 43) == 0 && png.At(cx, cy - 44) != 0)
            ++sheets;
    }
    EXPECT_GE(sheets, 1);
}
