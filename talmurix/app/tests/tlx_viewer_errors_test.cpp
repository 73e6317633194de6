// The viewer's error handler, headless: the message window in the log, its title, lines of at
// most 60 characters, and the exit status.
#include "talmurix/app/tlx_viewer_errors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "talmurix/objects/tlx_error.h"
#include "talmurix/objects/tlx_library.h"

namespace {

// The process id keeps test programs that run at the same time apart. Callers build the name
// before the child process starts, so parent and child use the same file.
std::string Log_Path() {
    return testing::TempDir() + "tlx_viewer_errors_" + std::to_string(getpid()) + ".log";
}

// A file that can't be opened gives an empty string, so a log that was not written shows up in the
// text checks.
std::string Read(const std::string& path) {
    std::ifstream f(path);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Raises one error through the viewer's handler in a child process that must exit with the
// status; answers the message log it wrote.
std::string Fatal_Log(unsigned code, int severity, const char* argument, int status) {
    const std::string log = Log_Path();
    // Text left by an earlier run must not satisfy the checks on this one.
    std::remove(log.c_str());
    // The block runs in a child process, so its environment and error handler don't reach the
    // parent. If Raise_Error returned, the child would not exit with the status and the check
    // would fail. The empty pattern accepts any output on stderr.
    EXPECT_EXIT(
        {
            setenv("VEMO_LOG", log.c_str(), 1);
            Init_Object_Library();
            Set_Error_Handler(Viewer_Error_Handler);
            Raise_Error(code, severity, argument);
        },
        testing::ExitedWithCode(status), "");
    std::string text = Read(log);
    std::remove(log.c_str());
    return text;
}

TEST(ViewerErrors, BreakLinesAtBlanks) {
    struct Case {
        std::string text;
        std::vector<std::string> lines;
    };
    const std::string sixty(60, 'x');
    // A run of blanks becomes one, the blank at a break is dropped, and a word longer than the
    // limit is cut. The last row fills a line exactly: 30 + 1 + 29 = 60, so c moves to the next
    // line. Empty text still gives one line.
    const Case cases[] = {
        {"kurz", {"kurz"}},
        {"", {""}},
        {"eins  zwei", {"eins zwei"}},
        {sixty, {sixty}},
        {sixty + " y", {sixty, "y"}},
        {sixty + "zz", {sixty, "zz"}},
        {std::string(75, 'q'), {std::string(60, 'q'), std::string(15, 'q')}},
        {std::string(30, 'a') + " " + std::string(29, 'b') + " c",
         {std::string(30, 'a') + " " + std::string(29, 'b'), "c"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> got = Break_Message_Lines(c.text, 60);
        EXPECT_EQ(got, c.lines) << c.text;
        for (const std::string& line : got)
            EXPECT_LE(line.size(), 60u);
    }
}

// The exit status is at least 3 in these tests: severities 2 and 3 both end with 3, severity 5
// with 5.
TEST(ViewerErrors, FatalErrorShowsFehlerAndExitsWithTheSeverity) {
    std::string text = Fatal_Log(0x2005, 2,
                                 "/daten/komponente/ergebnisse/sehr/lange/pfade/ergeben/lange/"
                                 "zeilen/L001.TLX",
                                 3);
    EXPECT_NE(text.find("FEHLER !!!"), std::string::npos) << text;
    EXPECT_NE(text.find("[READ] Fehler beim Lesen von Datei |"), std::string::npos) << text;
    // Every line of the box is at most 60 characters; the long word is cut at 60.
    size_t bar = text.find("] ");
    ASSERT_NE(bar, std::string::npos);
    std::string body = text.substr(bar + 2);
    size_t pos = 0;
    while (pos < body.size()) {
        size_t end = body.find(" | ", pos);
        std::string line = body.substr(pos, end == std::string::npos ? std::string::npos : end - pos);
        if (end == std::string::npos) line = line.substr(0, line.find(" -> "));
        EXPECT_LE(line.size(), 60u) << line;
        if (end == std::string::npos) break;
        pos = end + 3;
    }
}

TEST(ViewerErrors, MessageIsCutAt200Characters) {
    const std::string word(70, 'w');
    const std::string argument = word + " " + word + " " + word + " " + word;
    std::string text = Fatal_Log(0x2008, 2, argument.c_str(), 3);
    // "[NULL] Unzulaessiger Null-Pointer: " (35) + the argument, cut to 200 characters, in lines
    // of at most 60.
    std::string expected = ("[NULL] Unzulaessiger Null-Pointer: " + argument).substr(0, 200);
    // The w are counted because line breaks change the blanks but not the words. Of the 200
    // characters 35 are prefix and 165 argument: 70 + 1 + 70 + 1 + 23, which makes 163 w. The
    // title must not contain a w.
    size_t count = 0;
    for (char c : expected)
        count += c == 'w';
    size_t logged = 0;
    for (char c : text)
        logged += c == 'w';
    EXPECT_EQ(logged, count) << text;
}

TEST(ViewerErrors, WarningShowsWarnungAndReturns) {
    const std::string log = Log_Path();
    std::remove(log.c_str());
    setenv("VEMO_LOG", log.c_str(), 1);
    Init_Object_Library();
    ErrorHandler previous = Set_Error_Handler(Viewer_Error_Handler);
    int32_t result = Raise_Error(0x2001, 1, "Reader", "zu viele Werte");
    // Code 0 is no error: even with severity 3 it returns 0, and the highest severity below stays
    // 1.
    int32_t zero = Raise_Error(0, 3);
    // This test runs in the test process itself, so handler and environment have to be put back
    // for the tests that follow.
    Set_Error_Handler(previous);
    unsetenv("VEMO_LOG");
    std::string text = Read(log);
    std::remove(log.c_str());
    EXPECT_EQ(result, 0);
    EXPECT_EQ(zero, 0);
    EXPECT_EQ(Viewer_Highest_Severity(), 1);
    EXPECT_NE(text.find("WARNUNG !!!"), std::string::npos) << text;
    EXPECT_NE(text.find("[GENFCT] Fehler in Funktion Reader; zu viele Werte"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("FEHLER !!!"), std::string::npos);
}

TEST(ViewerErrors, UnknownCodeAndSeverityThree) {
    // 0x7000 is 28672; a code without a text of its own is shown by its decimal number.
    std::string text = Fatal_Log(0x7000, 3, nullptr, 3);
    EXPECT_NE(text.find("FEHLER !!!] Fehler 28672."), std::string::npos) << text;
    // A severity above 3 is the exit status.
    text = Fatal_Log(0x2009, 5, "Ausgabe", 5);
    EXPECT_NE(text.find("FEHLER !!!] [NOTIMPL] Nicht implementiert: Ausgabe"), std::string::npos)
        << text;
}

// The viewer's file errors through the interactive handler that the frame installs.
TEST(ViewerErrors, FileErrorsOfTheViewer) {
    struct Case {
        unsigned code;
        int severity;
        const char* argument;
        int status;
        const char* text;
    };
    // The second row ends the program although its severity is 1, and its code 0x6005 appears as
    // the number 24581.
    const Case cases[] = {
        {0x6004, 2, nullptr, 3, "FEHLER !!!] Es sind keine Ergebnisse vorhanden."},
        {0x6005, 1, nullptr, 3, "FEHLER !!!] Fehler 24581."},
        {0x6002, 3, "FWTABLES.DEF", 3,
         "FEHLER !!!] Fehler beim Lesen der Eingabedatei (FWTABLES.DEF)."},
    };
    for (const Case& c : cases) {
        const std::string log = Log_Path();
        std::remove(log.c_str());
        EXPECT_EXIT(
            {
                setenv("VEMO_LOG", log.c_str(), 1);
                Init_Object_Library();
                Init_Viewer_Error_Facility();
                Set_Error_Handler(Show_Error_Message);
                Raise_Error(c.code, c.severity, c.argument);
            },
            testing::ExitedWithCode(c.status), "");
        const std::string text = Read(log);
        std::remove(log.c_str());
        EXPECT_NE(text.find(c.text), std::string::npos) << text;
    }
}

// Runs the batch handler with memory as its log file and answers the text. When the error is fatal
// it doesn't return, so such calls belong inside EXPECT_EXIT.
std::string Batch_Log(unsigned code, int severity, const char* argument) {
    char buffer[400] = {};
    // The stream gets one byte less than the zeroed buffer, so the text stays terminated even when
    // it fills the stream.
    FILE* out = fmemopen(buffer, sizeof buffer - 1, "w");
    Set_Error_Log_File(out);
    ErrorHandler previous = Set_Error_Handler(Print_Error_Message);
    Raise_Error(code, severity, argument);
    Set_Error_Handler(previous);
    // The handler and the log file are reset before the stream is closed, so no later error can
    // write to it. The buffer is read after fclose, which flushes the text.
    Set_Error_Log_File(nullptr);
    std::fclose(out);
    return buffer;
}

TEST(ViewerErrors, BatchHandlerWritesTextLines) {
    Init_Object_Library();
    Init_Viewer_Error_Facility();
    // A warning is written and the program goes on.
    EXPECT_EQ(Batch_Log(0x6002, 1, "FWTABLES.DEF"),
              "\n#TX\n MOBRANTEL:\n Fehler beim Lesen der Eingabedatei (FWTABLES.DEF).\n");
    EXPECT_EQ(Batch_Log(0, 3, nullptr), "");
    EXPECT_EXIT(Batch_Log(0x6004, 2, nullptr), testing::ExitedWithCode(3), "");
    // With stderr as the log file the message can be matched by the pattern of EXPECT_EXIT. 0x6007
    // is 24583, and the program ends in spite of severity 1.
    EXPECT_EXIT(
        {
            Set_Error_Log_File(stderr);
            Set_Error_Handler(Print_Error_Message);
            Raise_Error(0x6007, 1);
        },
        testing::ExitedWithCode(3), "MOBRANTEL-Fehler 24583[.]");
    EXPECT_STREQ(Format_Error_Code(24581), "Fehler 24581.");
    Exit_Viewer_Error_Facility();
}

} // namespace
