// Check options of steel and general-material positions: defaults, AREA_NCHW of both levels, the
// exchange records, the verification position lists, the reinforcement values and the sheets by
// script.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "kwint/geometry/tests/geo_fixture.h"
#include "kwint/modelling/kwmeshgen.h"
#include "kwint/positions/kwareamat.h"
#include "kwint/positions/kwchkopt.h"
#include "kwint/positions/tests/script_events.h"
#include "platform/tests/frame_capture.h"

namespace {

class CheckOptions : public GeoTest {
  protected:
    Area_Check_Options* Read(const std::string& text, int* number = nullptr) {
        FILE* f = Open_Text(text);
        int n = -1;
        Area_Check_Options* r = Read_Check_Options(&n, f);
        std::fclose(f);
        if (number) *number = n;
        return r;
    }
};


// A sheet of the size centred on the screen: its view area's corner and the bottom buttons.
struct Sheet_At {
    int w, h, x0, y0, ax, ay;
    Sheet_At(int width, int height)
        : w(width), h(height), x0(NPIXEL_X / 2 - width / 2), y0(NPIXEL_Y / 2 - height / 2),
          ax(x0 + 10), ay(y0 + 32) {}
    // The check box of a check text placed at (x, y) of the view area.
    std::string Tick(int x, int y) const { return Click(ax + x - 15, ay + y - 5); }
    std::string Cancel() const { return Click(x0 + 20, y0 + h - 22); }
    std::string Ok() const { return Click(x0 + w - 25, y0 + h - 22); }
    std::string Beside_Ok() const { return Click(x0 + w - 63, y0 + h - 20); }
};

} // namespace

TEST_F(CheckOptions, DefaultsAndTheCopy) {
    Area_Check_Options* r = New_Check_Options();
    ASSERT_NE(r, nullptr);
    const double h[4] = {115, 115, 70, 150}, hz[4] = {130, 130, 80, 160};
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(r->limits_h[k], h[k]);
        EXPECT_EQ(r->limits_hz[k], hz[k]);
    }
    EXPECT_EQ(r->din18800_normal + r->din18800_shear + r->din18800_equivalent + r->ec3_elastic +
                  r->check_compression + r->check_tension + r->check_shear + r->check_equivalent,
              8);
    Area_Check_Options other;
    other.check_shear = 0, other.limits_hz[3] = 99;
    EXPECT_EQ(Copy_Check_Options(&other, r), r);
    EXPECT_EQ(r->check_shear, 0);
    EXPECT_EQ(r->limits_hz[3], 99.0);
    EXPECT_EQ(Copy_Check_Options(&other, nullptr), &other);
    EXPECT_EQ(Copy_Check_Options(nullptr, r), nullptr);
    Free_Check_Options(r);
    Free_Check_Options(nullptr);
}

TEST_F(CheckOptions, BothLevelsOfAreaNchwRead) {
    // Level 1: no EC3 flag, which then is on.
    int number = 0;
    Area_Check_Options* one = Read("4 1 0 1 0 1 0 1 0 100 101 60 140 120 121 70 150\n", &number);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(number, 4);
    EXPECT_EQ(one->din18800_normal, 0);
    EXPECT_EQ(one->din18800_shear, 1);
    EXPECT_EQ(one->check_tension, 0);
    EXPECT_EQ(one->check_equivalent, 0);
    EXPECT_EQ(one->limits_h[1], 101.0);
    EXPECT_EQ(one->limits_hz[0], 120.0);
    EXPECT_EQ(one->limits_hz[3], 150.0);
    EXPECT_EQ(one->ec3_elastic, 1);
    Free_Check_Options(one);
    Area_Check_Options* two = Read("4 2 1 1 1 1 1 1 1 1 2 3 4 5 6 7 8 0\n");
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->ec3_elastic, 0);
    Free_Check_Options(two);
    // A level below 1 and every record cut short yield none.
    for (const char* text : {"4 0 1 1 1 1 1 1 1 1 2 3 4 5 6 7 8\n", "4 2 1 1 1 1 1 1 1 1 2 3 4 5 6 7 8\n",
                             "4 1 1 1 1 1 1 1 1 1 2 3 4 5 6 7\n", "4\n", ""})
        EXPECT_EQ(Read(text), nullptr) << text;
    // Written at level 2 and read back.
    Area_Check_Options r;
    r.din18800_shear = 0, r.check_compression = 0, r.limits_h[2] = 65.5, r.ec3_elastic = 0;
    const std::string text = Written([&](FILE* f) { return Write_Check_Options(&r, 7, f); });
    EXPECT_EQ(text, "7 2 1 0 1 0 1 1 1 115.000000 115.000000 65.500000 150.000000 130.000000 "
                    "130.000000 80.000000 160.000000 0\n");
    Area_Check_Options* back = Read(text, &number);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(Written([&](FILE* f) { return Write_Check_Options(back, 7, f); }), text);
    Free_Check_Options(back);
    // A file that refuses the line is told by the answer, as for the design-module record.
    FILE* full = std::fopen("/dev/full", "w");
    if (full) {
        std::setvbuf(full, nullptr, _IONBF, 0);
        EXPECT_EQ(Write_Check_Options(&r, 7, full), 0);
        EXPECT_EQ(Write_Check_Options_Record(full, &r, 2, 0), 0);
        std::fclose(full);
    }
}

TEST_F(CheckOptions, TheExchangeRecordFollowsTheMaterialKind) {
    Area_Check_Options r;
    r.din18800_shear = 0, r.ec3_elastic = 0;
    r.check_compression = r.check_tension = r.check_shear = r.check_equivalent = 0;
    EXPECT_EQ(Written([&](FILE* f) { return Write_Check_Options_Record(f, &r, 1, 3); }),
              "   7 0\n      32 1 0 1      0 0 0\n");
    // Kind 2 with every check off still writes its limits, H and HZ side by side.
    EXPECT_EQ(Written([&](FILE* f) { return Write_Check_Options_Record(f, &r, 2, 0); }),
              "   4 8\n      0 0 0 0 115.000000 130.000000 115.000000 130.000000 70.000000 "
              "80.000000 150.000000 160.000000\n");
    EXPECT_EQ(Written([&](FILE* f) { return Write_Check_Options_Record(f, &r, 0, 0); }), "   0 0\n");
}

TEST_F(CheckOptions, ThePositionListsOfTheVerifications) {
    Area_Check_Options on, off;
    off.din18800_normal = 0, off.check_tension = 0, off.ec3_elastic = 0;
    auto list = [&](int kind, int type, int count) {
        FILE* f = std::fopen("list.txt", "wb");
        Print_Check_Position_List(f, 3, 0, nullptr, kind, type);
        for (int k = 1; k <= count; ++k)
            Print_Check_Position_List(f, 3, k, k == 2 ? &off : &on, kind, type);
        Print_Check_Position_List(f, 3, -1, nullptr, kind, type);
        std::fclose(f);
        return Geo_Read_Text("list.txt");
    };
    const std::string din = list(11, 5, 2);
    EXPECT_NE(din.find("    1   ja    ja    ja\n    2  nein   ja    ja\n#END_OF_TEXT\n\n"),
              std::string::npos)
        << din;
    EXPECT_EQ(din.rfind("#SHOWTABLE\n 0 1 2\n", 0), 0u);
    // EC3: the positions with the check, a break after the 20th and a last one only when pending.
    const std::string ec3 = list(211, 5, 21); // 20 of 21 have the check
    const size_t body = ec3.find("nachgewiesen\n") + 13;
    std::string numbers;
    for (int k = 1; k <= 21; ++k)
        if (k != 2) numbers += (k < 10 ? "    " : "   ") + std::to_string(k) + " ";
    numbers.insert(numbers.size(), "\n");
    EXPECT_EQ(ec3.substr(body), numbers + "#END_OF_TEXT\n\n");
    const std::string ec3b = list(211, 5, 22); // 21 numbers: one pending after the break
    EXPECT_NE(ec3b.find("   22 \n#END_OF_TEXT"), std::string::npos) << ec3b;
    const std::string general = list(902, 6, 2);
    EXPECT_NE(general.find("    1   130.00   130.00    80.00   160.00\n"
                           "    2   130.00   -----     80.00   160.00\n#END_OF_TEXT"),
              std::string::npos)
        << general;
}

TEST_F(CheckOptions, AReplacingThicknessOfNothingLosesItsFlag) {
    const struct {
        int thickness_mode;
        double thickness;
        int bedding_mode;
        double cb;
        bool thickness_flag, bedding_flag;
    } cases[] = {
        {1, 0, 1, -5, true, true},   // "addieren": the flags stay
        {0, 0, 0, 0, false, true},   // "ersetzen": t = 0 goes, Cb = 0 stays
        {0, -1, 0, -0.5, false, false},
        {0, 12, 0, 100, true, true},
    };
    for (const auto& c : cases) {
        Area_Material work, m;
        work.grade = 1, work.bedding = 1;
        work.thickness_point[0] = c.thickness_mode, work.thickness = c.thickness;
        work.thickness_point[1] = c.bedding_mode, work.subgrade_modulus = c.cb;
        Apply_Reinforcement_Values(&work, &m, 2 | 4 | 16);
        EXPECT_EQ(m.grade != 0, c.thickness_flag) << c.thickness_mode << " " << c.thickness;
        EXPECT_EQ(m.bedding != 0, c.bedding_flag) << c.bedding_mode << " " << c.cb;
    }
    // Only the groups of the mask are taken over.
    Area_Material work, m;
    work.thickness = 40, work.subgrade_modulus = 900, work.additions = 1;
    Apply_Reinforcement_Values(&work, &m, 4);
    EXPECT_EQ(m.thickness, 25.0);
    EXPECT_EQ(m.subgrade_modulus, 900.0);
    EXPECT_EQ(m.additions, 0);
}

TEST_F(CheckOptions, TheSteelSheetWritesItsFlagsOnConfirmationOnly) {
    const Sheet_At s(319, 280);
    const struct {
        std::string end;
        int result, normal, ec3;
    } cases[] = {
        {s.Ok(), 1, 0, 0},
        {s.Beside_Ok(), 2, 0, 0},
        {s.Cancel(), 0, 1, 1},
    };
    for (const auto& c : cases) {
        Area_Check_Options r;
        Script("sheet Positionsbezogene Nachweisoptionen\n" + s.Tick(20, 58) + s.Tick(20, 166) +
               c.end);
        EXPECT_EQ(Edit_Position_Check_Options(&r, 1), c.result);
        EXPECT_EQ(r.din18800_normal, c.normal);
        EXPECT_EQ(r.ec3_elastic, c.ec3);
        EXPECT_EQ(r.din18800_shear, 1);
    }
    Area_Check_Options r;
    EXPECT_EQ(Edit_Position_Check_Options(&r, 0), 0);
}

TEST_F(CheckOptions, TheGeneralSheetWritesItsChecksOnConfirmationOnly) {
    const Sheet_At s(494, 256);
    Area_Check_Options r;
    Script("sheet Positionsbezogene Nachweisoptionen\n" + s.Tick(26, 84 + 24) + s.Ok());
    EXPECT_EQ(Edit_Position_Check_Options(&r, 2), 1);
    EXPECT_EQ(r.check_tension, 0);
    EXPECT_EQ(r.check_compression, 1);
    EXPECT_EQ(r.limits_h[1], 115.0);
    Script("sheet Positionsbezogene Nachweisoptionen\n" + s.Tick(26, 84) + s.Cancel());
    EXPECT_EQ(Edit_General_Material_Checks(&r), 0);
    EXPECT_EQ(r.check_compression, 1);
}

TEST_F(CheckOptions, TheSelectionSheetGivesTheTickedMask) {
    const Sheet_At s(230, 210);
    const struct {
        std::string clicks;
        int result, mask;
    } cases[] = {
        {s.Ok(), 1, 2 | 4 | 16},
        {s.Tick(20, 94) + s.Ok(), 1, 2 | 16},
        {s.Tick(20, 74) + s.Tick(20, 114) + s.Ok(), 1, 4},
        {s.Tick(20, 74) + s.Cancel(), 0, 255},
    };
    for (const auto& c : cases) {
        // The sheet opens beside the pointer: put it where the centred sheet would be.
        msStCu(NPIXEL_X / 2 - 115 + 165, NPIXEL_Y / 2 - 105 + 205);
        Script("sheet Auswahl\n" + c.clicks);
        int mask = 255;
        EXPECT_EQ(Select_Reinforcement_Groups(&mask), c.result);
        EXPECT_EQ(mask, c.mask);
    }
}

TEST_F(CheckOptions, PointGenerationRecordsAreCopiedFieldByField) {
    Point_Generation a, b;
    a.fix_point = 1, a.fix_star = 1, a.r_inner = 0.1, a.r_outer = 0.3;
    EXPECT_EQ(Copy_Point_Generation_Record(&a, &b), &b);
    EXPECT_EQ(b.fix_star, 1);
    EXPECT_EQ(b.r_outer, 0.3);
    EXPECT_EQ(Copy_Point_Generation_Record(&a, nullptr), &a);
}

// The reinforcement sheet: "addieren" with t = 0 keeps the thickness flag, "ersetzen" loses it.
TEST_F(CheckOptions, TheReinforcementSheetKeepsAnAddedThicknessOfNothing) {
    const Sheet_At s(336, 352);
    for (bool add : {true, false}) {
        Area_Material m;
        m.grade = 1, m.thickness = 0, m.thickness_point[0] = 0;
        Script("sheet Kennwerte der Verst\x84rkung\n" + (add ? s.Tick(150, 64) : std::string()) +
               s.Ok());
        int mask = 255;
        EXPECT_EQ(Edit_Reinforcement_Values(&m, &mask), 1);
        EXPECT_EQ(mask, 255);
        EXPECT_EQ(m.thickness_point[0], add ? 1 : 0);
        EXPECT_EQ(m.grade, add ? 1 : 0) << add;
    }
    Area_Material m;
    m.thickness = 30;
    Script("sheet Kennwerte der Verst\x84rkung\n" + s.Tick(26, 16) + s.Cancel());
    int mask = 255;
    EXPECT_EQ(Edit_Reinforcement_Values(&m, &mask), 0);
    EXPECT_EQ(m.grade, 8);
}


// A row's two limits are usable only while its check is set: typed into while it is, drawn
// without their white field once it is cleared, while the other rows keep theirs.
TEST_F(CheckOptions, TheGeneralSheetsLimitsFollowTheirCheckButtons) {
    const Sheet_At s(494, 256);
    const int tension_y = 84 + 24, compression_y = 84;
    Area_Check_Options r;
    Script("sheet Positionsbezogene Nachweisoptionen\n" +
           Type_Into(s.ax + 265 + 5, s.ay + tension_y - 5, "99") + s.Ok());
    EXPECT_EQ(Edit_General_Material_Checks(&r), 1);
    EXPECT_EQ(r.limits_h[1], 99.0);

    const std::string frames = dir + "/frames";
    Capture_Frames(frames, [&] {
        Script("sheet Positionsbezogene Nachweisoptionen\n" + s.Tick(26, tension_y) + "sleep 50\n" +
               s.Ok());
        EXPECT_EQ(Edit_General_Material_Checks(&r), 1);
    });
    EXPECT_EQ(r.check_tension, 0);
    // The white pixels of a row's two fields in a frame.
    auto white = [&](const Snapshot& f, int y) {
        return f.Count(0xFFFFFF, s.ax + 262, s.ay + y - 14, s.ax + 440, s.ay + y + 4);
    };
    int last_with_sheet = -1, tension = -1, first_tension = -1;
    std::vector<std::string> names = Frame_Files(frames);
    for (size_t k = 0; k < names.size(); ++k) {
        const Snapshot f(names[k], Snapshot::ReadPng{});
        // A frame with the sheet shows the compression limits in their white fields.
        const int c = white(f, compression_y);
        if (!f.Ok() || c == 0 || c > 2500) continue;
        if (first_tension < 0) first_tension = white(f, tension_y);
        last_with_sheet = int(k), tension = white(f, tension_y);
    }
    ASSERT_GE(last_with_sheet, 0);
    EXPECT_GT(first_tension, 0); // a field while the check was set
    EXPECT_EQ(tension, 0);       // none once it was cleared
}
