// Test fixture of the design print kinds: a chunk of three design points (0 and 1 detail points
// 4 and 6 at x = 1.5 + i, y = 2.25) with the design point record of the read hook, NWDP.TMP and the
// detail table file NWND.TMP, the detail records of points 0 and 1, and the helpers that read what
// the prints wrote into a stream and into the verification protocol.
#pragma once

#include "vemoextr/results/extrinfo.h"
#include "vemoextr/results/nchwdata.h"
#include "vemoextr/loads/loadnchw.h"
#include "vemoextr/results/nwdetail.h"
#include "vemoextr/results/nwoutput.h"
#include "vemoextr/results/nwprint.h"
#include "vemoextr/results/nwtagged.h"
#include "vemoextr/results/vemonwfc.h"
#include "vemoextr/results/vemoextr.h"
#include "vemowin/core.h"
#include "qrnparam.h"
#include "stbprint.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

#include "echopoint.h"

inline void Set_Application(int number) {
    if (number) setenv("VEMO_APPNR", std::to_string(number).c_str(), 1);
    else unsetenv("VEMO_APPNR");
    plat::Reset_Current_Object();
}

// Text of a stream from the given offset on.
inline std::string Text_From(FILE* f, long from) {
    std::fflush(f);
    const long end = std::ftell(f);
    std::string s(size_t(end - from), '\0');
    std::fseek(f, from, SEEK_SET);
    EXPECT_EQ(std::fread(s.data(), 1, s.size(), f), s.size());
    std::fseek(f, 0, SEEK_END);
    return s;
}

// The numbers of the entries of the verification protocol, in order.
inline std::vector<int> Protocol_Numbers(const std::string& dir) {
    Close_Verification_Error_Files();
    const std::string text = Read_All(dir + "/nw.erf");
    std::vector<int> numbers;
    const std::regex entry("#NO (-?[0-9]+) ");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), entry);
         it != std::sregex_iterator(); ++it)
        numbers.push_back(-std::stoi((*it)[1]));
    std::remove((dir + "/nw.erf").c_str());
    std::remove((dir + "/nw.rti").c_str());
    return numbers;
}

// A chunk of three area points (0 and 1 detail points 4 and 6 at x = 1.5 + i, y = 2.25), the
// design point record of the read hook (a 20 cm plate unless a test changes it), NWDP.TMP and
// the detail table file NWND.TMP, and the detail records of points 0 and 1.
struct Print_Point_Fixture : ::testing::Test {
    Echo_Run run;
    Detail_Record details[2] = {};
    Detail_Table saved{};

    void SetUp() override {
        // A protocol left open by an earlier test would take this test's messages elsewhere.
        Close_Verification_Error_Files();
        run.point.header[0] = 3;
        run.point.reals[0] = 20;
        System_Data_Descriptor d{};
        d.number_capacity = 4;
        d.point_count = 3;
        d.point_value_count = 2;
        d.point_detail_entries = 2;
        d.point = [](int i, int* number, int* flags, float* values, void*) {
            *number = i + 1;
            *flags = 1;
            values[0] = 1.5f + float(i);
            values[1] = 2.25f;
            return 1;
        };
        d.point_detail = [](int entry, int* id, int* row, void*) {
            *id = entry ? 6 : 4;
            *row = entry;
            return 1;
        };
        ASSERT_EQ(Build_System_Data(&d), 1);
        Set_Engine_Window(0, 3);
        ASSERT_NE(Open_Print_Table_File(0), nullptr);
        details[0].w[0] = 0;
        details[1].w[0] = 1;
        Detail_Table& t = Detail_Point_Table();
        saved = t;
        t.records = details;
        t.count = 2;
        t.capacity = 2;
        Reset_Area_Design_Warning();
        Set_Application(0);
    }
    void TearDown() override {
        Detail_Point_Table() = saved;
        Close_Print_Table_File(0);
        Close_Verification_Error_Files();
        Hook_Table().Summary = nullptr;
        Hook_Table().Report_Point_Message = nullptr;
        Set_Print_Verification(nullptr);
        Free_System_Data();
        Set_Plate_Component_Names(nullptr);
        Set_Application(0);
    }
    // Point 0 prints its summaries as tables.
    void Tables_On() {
        details[0].w[11] = 1;
        details[0].w[18] = 1;
    }
    // The current point print stream opened on point 0; the text printed into it by f.
    template <class F> std::string Summary_Text(F f) {
        EXPECT_NE(Select_Point_Print(0, 0xFFFF), 0);
        FILE* s = Get_Point_Print_Stream();
        EXPECT_NE(s, nullptr);
        if (!s) return "";
        const long from = (std::fflush(s), std::ftell(s));
        f();
        return Text_From(s, from);
    }
    template <class F> std::string Detail_Text(F f) {
        FILE* s = Get_Nwdp_File();
        const long from = (std::fflush(s), std::ftell(s));
        f();
        return Text_From(s, from);
    }
};

// A member point record: a 30 x 50 cm rectangle (A_c = 0.15 m²) unless the shape says otherwise,
// of the given structure kind.
inline void Set_Member_Point(Echo_Point& p, int shape, int structure) {
    p.header[0] = 3;
    p.header[5] = shape;
    p.header[7] = structure;
    p.reals[0] = 30;
    p.reals[1] = 50;
}

// Both sides of a member design envelope of n vectors of n values (the member result vector);
// e[k] is the extreme of component k (the diagonal of the maximum side).
struct Member_Side {
    static constexpr int n = 36;
    std::vector<double> max = std::vector<double>(size_t(n) * n, 0.0);
    std::vector<double> min = std::vector<double>(size_t(n) * n, 0.0);
    double& operator[](int k) { return max[size_t(k) * (n + 1)]; }
    double& Max(int j, int k) { return max[size_t(j) * n + size_t(k)]; }
    double& Min(int j, int k) { return min[size_t(j) * n + size_t(k)]; }
};
