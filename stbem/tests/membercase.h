// Test fixture of the member design: a verification, a member point in the mesh generator's
// record shape (ten head words, then the reals) and its rows with their forces.
#pragma once

#include "verifcase.h"

#include "vemoextr/results/nchwdata.h"
#include "stbcode.h"
#include "stbfr15.h"
#include "stbfr15run.h"

#include <cstdio>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

// A verification, a member point in the mesh generator's record shape (ten head words, then
// the reals) and its rows: by default a 30 x 50 cm beam (member kind 0), axis distances 5 cm,
// C30/37, B500, design switched on.
struct Member_Case : Verification_Case {
    std::vector<Design_Row> rows;
    std::vector<std::vector<double>> results;
    std::vector<std::array<int32_t, 2>> status;
    std::vector<std::array<double, 6>> forces; // N, Vy, Vz, T, My, Mz of each row
    std::string aborts;

    explicit Member_Case(int kind_id, int memberKind = 0, int shape = 1) : Verification_Case(kind_id) {
        Reset_Member15_Design_Run();
        Member15_Design_Record().abortStream = &aborts;
        int32_t* w = run.point.header;
        w[0] = 3, w[5] = shape, w[7] = memberKind;
        R(0, 30), R(1, 50); // width, height: as the mesh generator writes a rectangle
        R(16, 1);
        R(41, 5), R(42, 5), R(43, 5), R(44, 5);
        if (layout != 0) {
            Pn(35, 10); // C30/37
            Pn(36, 2);  // B500
            Pn(55, 2200);
        } else {
            R(25, 9), R(26, 3);
        }
        Row();
    }
    ~Member_Case() {
        Member15_Design_Record().abortStream = nullptr;
        Reset_Member15_Design_Run();
    }
    void R(int at, double v) { run.point.reals[at] = float(v); }
    void Pn(int n, double v) {
        const int at = Real_Param_Place(Decode_Member_Option_Real, layout, n);
        ASSERT_GE(at, 0) << n;
        run.point.reals[at] = float(v);
    }
    void Row(int kind = -1) {
        results.emplace_back(MEMBER_RESULT_COMPONENTS, 0.0);
        status.push_back({1, 0});
        forces.push_back({});
        Design_Row row{};
        row.kind = kind;
        row.number = int(rows.size()) + 1;
        rows.push_back(row);
    }
    Design_Row_List list{};
    Member15_Point& Setup(int direction = 0) {
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].status = status[i].data();
            rows[i].result = results[i].data();
            rows[i].forces = forces[i].data();
        }
        list = {int(rows.size()), rows.data()};
        Member15_Point& c = Member15_Point_Record();
        code = Member15_Setup(c, &data, 1, &list, direction);
        return c;
    }
    int code = 0;
    // A row with its forces (N, Vy, Vz, T, My, Mz) and situation word.
    void Load(std::array<double, 6> f, int situation = 0, int kind = -1) {
        if (loaded) Row(kind);
        loaded = true;
        forces.back() = f;
        rows.back().situation = situation;
        rows.back().kind = kind;
    }
    bool loaded = false;
    // The design of the point; the report (code page 850 text) into `report`.
    int Design(int direction = 0) {
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].status = status[i].data();
            rows[i].result = results[i].data();
            rows[i].forces = forces[i].data();
        }
        list = {int(rows.size()), rows.data()};
        return Capture(Member15_Design_Record().reportStream,
                       [&] { return DesignMemberGen15(&data, 1, &list, direction, nullptr); });
    }
    // Runs a design with its report going to a temporary stream (the design state's report
    // stream, set for the call), appends the report text and keeps the code.
    template <class Design>
    int Capture(FILE*& reportStream, Design design) {
        FILE* f = std::tmpfile();
        reportStream = f;
        code = design();
        reportStream = nullptr;
        if (f) {
            std::rewind(f);
            for (int ch; (ch = std::fgetc(f)) != EOF;) report += char(ch);
            std::fclose(f);
        }
        return code;
    }
    std::string report;
    double V(size_t row, int place) const { return results[row][size_t(place)]; }
    Calc15_Record& D() { return Member15_Design_Record().section; }
};
