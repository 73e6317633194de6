#include "olitrace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string Temp_File(const char* name) {
    return testing::TempDir() + "/trace_" + std::to_string(getpid()) + "_" + name;
}

void Write_File(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string Read_File(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(TraceFile, ReplacesInLinesOfAnyLength) {
    std::string path = Temp_File("rep.txt");
    // A line of 3000 characters with the pattern at both ends and across the old 1023 cut, and
    // a result of more than 4095 characters.
    std::string longline = "ab" + std::string(1020, 'x') + "ab" + std::string(1976, 'y') + "ab\n";
    Write_File(path, "ab ab\n" + longline + "kein\nab");
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "ab", "ZWEI"), 6);
    std::string expected_long =
        "ZWEI" + std::string(1020, 'x') + "ZWEI" + std::string(1976, 'y') + "ZWEI\n";
    EXPECT_EQ(Read_File(path), "ZWEI ZWEI\n" + expected_long + "kein\nZWEI");
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "ab", "x"), 0);
    std::string big(5000, 'q');
    Write_File(path, "a\n");
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "a", big.c_str()), 1);
    EXPECT_EQ(Read_File(path), big + "\n");
    EXPECT_NE(access((path + ".tmp").c_str(), F_OK), 0);
    std::remove(path.c_str());
}

TEST(TraceFile, AFailureLeavesTheOriginal) {
    std::string path = Temp_File("keep.txt");
    Write_File(path, "ab\n");
    // The temporary file cannot be made: a folder stands at its name.
    ASSERT_EQ(mkdir((path + ".tmp").c_str(), 0700), 0);
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "ab", "cd"), -1);
    EXPECT_EQ(Read_File(path), "ab\n");
    rmdir((path + ".tmp").c_str());
    EXPECT_EQ(Replace_In_Text_File(nullptr, "a", "b"), -1);
    EXPECT_EQ(Replace_In_Text_File(path.c_str(), "", "b"), -1);
    EXPECT_EQ(Replace_In_Text_File((path + ".none").c_str(), "a", "b"), -1);
    EXPECT_GT(File_Mtime(path.c_str()), 0);
    EXPECT_EQ(File_Mtime((path + ".none").c_str()), -1);
    EXPECT_EQ(File_Stat((path + ".none").c_str()), 1);
    std::remove(path.c_str());
}

int g_calls = 0;
void Hook_A() { ++g_calls; }
void Hook_B() { g_calls += 10; }

TEST(TraceHooks, StackInstallsTheTop) {
    Clear_Progress_Hooks();
    Pop_Progress_Hook();
    EXPECT_EQ(Progress_Hook_Depth(), 0);
    for (int i = 0; i < 12; ++i) Push_Progress_Hook(i % 2 ? Hook_B : Hook_A);
    EXPECT_EQ(Progress_Hook_Depth(), 12);
    Pop_Progress_Hook();
    EXPECT_EQ(Progress_Hook_Depth(), 11);
    Suspend_Progress_Hook();
    Resume_Progress_Hook();
    Clear_Progress_Hooks();
    EXPECT_EQ(Progress_Hook_Depth(), 0);
}

TEST(TraceTiming, PrintsOnlyWithTraceOutputAndIgnoresBadSlots) {
    int on = 1;
    testing::internal::CaptureStdout();
    Set_Trace_Output(&on);
    Set_Timing(&on);
    Start_Timer(3);
    Stop_Timer(3, "Aufbau");
    Start_Timer(100);
    Stop_Timer(-1, "x");
    Stop_Timer(4, nullptr);
    Set_Trace_Output(nullptr);
    Stop_Timer(3, "still");
    Set_Timing(nullptr);
    Set_Trace_Output(&on);
    Set_Timing(nullptr); // already off: nothing
    std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(out.substr(0, 33), "\n>> Rechenzeitmessung aktiviert\n>");
    EXPECT_NE(out.find(">> Rechenzeit  3:       0.00 sec (Aufbau)\n"), std::string::npos);
    EXPECT_NE(out.find(">> Rechenzeit  4:"), std::string::npos);
    EXPECT_EQ(out.find("still"), std::string::npos);
    EXPECT_EQ(out.find("deaktiviert"), std::string::npos);
    EXPECT_EQ(Fprintf_If(nullptr, "%d", 5), 0);
}

TEST(TraceCompare, SortOrders) {
    double v[] = {2, 5, 1, 5};
    std::qsort(v, 4, sizeof(double), Compare_Doubles_Desc);
    EXPECT_EQ(v[0], 5);
    EXPECT_EQ(v[3], 1);
    std::qsort(v, 4, sizeof(double), Compare_Doubles_Asc);
    EXPECT_EQ(v[0], 1);
    double p[] = {0, 3, 1, 1, 2, 2};
    std::qsort(p, 3, 2 * sizeof(double), Compare_Pairs_Asc);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[4], 0);
    std::qsort(p, 3, 2 * sizeof(double), Compare_Pairs_Desc);
    EXPECT_EQ(p[1], 3);
}

} // namespace
