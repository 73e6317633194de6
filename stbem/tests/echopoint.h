// Test helpers of the design-input prints: a design point whose check-parameter record and
// stored state the test fills, installed as the read hook and state of a run, and a detail print
// stream that collects the output-list text.
#pragma once

#include "../../itools/tests/oli_capture.h"

#include "vemoextr/annex/nadmode.h"
#include "nwphook.h"
#include "olitext.h"
#include "workfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>
#include <filesystem>

#include <cstdint>
#include <string>
#include <vector>

// Position of real check parameter n of a layout among the reals, for a lookup (area or member):
// every place is given its own marker and the lookup says which one it reads; -1 for none.
inline int Real_Param_Place(double (*lookup)(const float*, int, int), int layout, int n) {
    float r[260];
    for (int i = 0; i < 260; ++i) r[i] = float(1000 + i);
    const double v = lookup(r, layout, n);
    return v >= 1000 && v < 1260 ? int(v) - 1000 : -1;
}

// The message log of a run (VEMO_LOG) holds the options message of the bending design of
// EN 1992-1-1 exactly once and never names DIN 1045-1; the log is removed.
inline void Expect_One_En_Options_Message(const std::string& log) {
    const std::string s = Read_All(log);
    std::remove(log.c_str());
    const std::string needle = "Nachweis Biegebemessung EN 1992-1-1";
    ASSERT_NE(s.find(needle), std::string::npos) << s;
    EXPECT_EQ(s.find(needle, s.find(needle) + 1), std::string::npos) << s;
    EXPECT_EQ(s.find("DIN 1045-1"), std::string::npos) << s;
}

struct Echo_Point {
    int32_t header[100] = {};
    float reals[260] = {};
    char name[40] = "P1";
    bool readable = true;
};

inline Echo_Point*& Current_Echo_Point() {
    static Echo_Point* p = nullptr;
    return p;
}

inline int Echo_Read_Hook(int, int32_t** header, float** reals, char** name) {
    Echo_Point* p = Current_Echo_Point();
    if (!p || !p->readable) return 0;
    *header = p->header;
    *reals = p->reals;
    *name = p->name;
    return 1;
}

// Installs the point as the check type's read hook, sets the engine's point state buffer up for
// the printed point 1 (values given by Set_State) and opens the run's detail print file
// NWDP.TMP in a folder of its own; the text of the run comes from Text().
struct Echo_Run {
    std::string dir;
    Echo_Point point;
    Echo_Run() {
        char tmpl[] = "/tmp/echorunXXXXXX";
        dir = mkdtemp(tmpl);
        Set_Work_Folder((dir + "/").c_str());
        Current_Echo_Point() = &point;
        Hook_Table().Read_Point_Parameters = Echo_Read_Hook;
        Free_Point_State();
        Alloc_Point_State(2, 14);
        Open_Nwdp_File("w+");
        Oli_Writer_End(nullptr);
        Oli_Writer_Begin();
    }
    ~Echo_Run() {
        Discard_Nwdp_File();
        Set_Work_Folder("");
        std::filesystem::remove_all(dir);
        Hook_Table().Read_Point_Parameters = nullptr;
        Free_Point_State();
        Current_Echo_Point() = nullptr;
    }
    // Stored state value i of the printed point (point 1).
    void Set_State(int i, double v) {
        double row[14] = {};
        row[i] = v;
        Raise_Point_State(1, row, 14);
    }
    // The list as the writer leaves it after the print.
    std::string Text() {
        FILE* f = Get_Nwdp_File();
        Oli_Writer_End(f);
        std::fflush(f);
        return Read_All(dir + "/NWDP.TMP");
    }
};

// One paragraph block of the list writer's default style holding the lines (each written by the
// writer with its leading blank).
inline std::string Para_Block(const std::vector<std::string>& lines) {
    std::string s = "\n#SHOWPARA\n0x0\n4\n-1\n";
    for (const std::string& l : lines) s += " " + l + "\n";
    return s + "#END_OF_TEXT\n0x0\n-1\n";
}
